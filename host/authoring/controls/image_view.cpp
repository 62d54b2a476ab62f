#include "controls/image_view.h"

namespace ox::authoring {

namespace {
constexpr uint32_t kShadeWindow = 0xF4800000;
constexpr uint32_t kShadeWindowText = 0xF4000000;
constexpr uint32_t kShadeSelection = 0xF5000000;
constexpr uint32_t kShadeSelectionText = 0xF5800000;
// The caption of a cell lies below its image, in the frame's border band.
constexpr int32_t kCaptionInBorder = 2;
// The display parameters' kind words (their position codes) and display mode.
constexpr int32_t kLargePosition = 0x50005;
constexpr int32_t kSmallPosition = 0x50001;
constexpr uint32_t kDisplayCentred = 2;
}  // namespace

ImageViewElementRecord::ImageViewElementRecord()
    : cellBackgrounds{kShadeWindow, kShadeWindow},
      selectedBackground(kShadeSelection),
      captionColours{kShadeWindowText, kShadeWindowText} {
  for (size_t i = 0; i < tiles.size(); ++i) {
    CaptionFrameRecord& tile = tiles[i];
    tile.captionMode = kCaptionInBorder;
    tile.caption.horizontal = Align::kCentre;
    tile.caption.vertical = Align::kCentre;
    tile.caption.font.colour = i == 2 ? kShadeSelectionText : kShadeWindowText;
  }
}

void ImageViewElementRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  {
    const Block block(out);
    list.Write(out);
  }
  const Block block(out);
  for (const CaptionFrameRecord& tile : tiles) tile.Write(out);
  for (uint32_t colour : {cellBackgrounds[0], cellBackgrounds[1], hotBackground, selectedBackground, captionColours[0],
                          captionColours[1]})
    out.Word(colour);
}

ImageViewPart::ImageViewPart() {
  large.kind = kLargePosition;
  large.options = kDisplayCentred;
  small.kind = kSmallPosition;
  small.options = kDisplayCentred;
}

void ImageViewPart::WriteOwn(RecordWriter& out) const {
  ListPart::WriteOwn(out);
  out.Word(imageVersion);
  const Block block(out);
  for (int32_t value : {captionLines, minimumPerLine, horizontalFill, imageWidth, imageHeight, horizontalMargin,
                        verticalMargin, spacing, imageMode})
    out.Signed(value);
  out.Text(defaultImage);
  if (imageVersion >= 801) {
    large.Write(out);
    small.Write(out);
  }
  if (imageVersion >= 802) out.Text(imageItem);
  if (imageVersion >= 803) out.Signed(threeD);
}

Control ImageView(std::wstring name) {
  return Control(ControlType::kImageListView, std::move(name), std::make_unique<ImageViewPart>());
}

}  // namespace ox::authoring
