// The image list view in window descriptions: the list box's record with the image view's element (the list's
// element, the three caption frames of its cells and their colours) and its own block after the list's (the image
// box, margins, spacing, fill direction, mode, default image, display parameters, bound image item, 3D flag).
//
//   window.Add(ImageView(L"Photos").At(16, 16, 500, 300).Own<ImageViewPart>().DefaultImage(L"missing.png"))
#ifndef OX220_HOST_AUTHORING_CONTROLS_IMAGE_VIEW_H
#define OX220_HOST_AUTHORING_CONTROLS_IMAGE_VIEW_H

#include <stdint.h>

#include <array>
#include <memory>
#include <string>

#include "authoring.h"
#include "controls/list.h"

namespace ox::authoring {

struct ImageViewElementRecord {
  static constexpr uint32_t kVersion = 800;
  ListElementRecord list;                   // written from the list part's `style`
  std::array<CaptionFrameRecord, 3> tiles;  // a cell, a hovered cell, a selected cell
  std::array<uint32_t, 2> cellBackgrounds;  // even and odd cells
  uint32_t hotBackground = kDefaultColour;
  uint32_t selectedBackground;
  std::array<uint32_t, 2> captionColours;  // even and odd cells

  ImageViewElementRecord();
  void Write(RecordWriter& out) const;
};

struct ImageViewPart : ListPart {
  static constexpr uint32_t kImageVersion = 803;
  ImageViewElementRecord element;
  int32_t captionLines = 1;
  int32_t minimumPerLine = 1;
  int32_t horizontalFill = 1;
  int32_t imageWidth = 100;  // at 96 dpi
  int32_t imageHeight = 100;
  int32_t horizontalMargin = 10;
  int32_t verticalMargin = 20;
  int32_t spacing = 2;
  int32_t imageMode = 1;
  std::wstring defaultImage;
  ImageParametersRecord large;
  ImageParametersRecord small;
  std::wstring imageItem;
  int32_t threeD = 0;
  uint32_t imageVersion = kImageVersion;  // older versions write fewer fields

  ImageViewPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ImageViewPart>(*this); }
  // The list's element is the list part's `style`, which a combo box gives its drop-down.
  void WriteElement(RecordWriter& out) const override {
    ImageViewElementRecord record = element;
    record.list = style;
    record.Write(out);
  }
  void WriteOwn(RecordWriter& out) const override;

  ImageViewPart& DefaultImage(std::wstring name) {
    defaultImage = std::move(name);
    return *this;
  }
  ImageViewPart& ImageSize(int32_t width, int32_t height) {
    imageWidth = width;
    imageHeight = height;
    return *this;
  }
};

Control ImageView(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_IMAGE_VIEW_H
