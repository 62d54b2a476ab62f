#include "controls/image.h"

namespace ox::authoring {

namespace {
// The versions that add fields.
constexpr uint32_t kVersionAnimation = 2;
constexpr uint32_t kVersionClickOption = 3;
constexpr uint32_t kVersionBlock = 5;
constexpr uint32_t kVersionFrame = 6;
constexpr uint32_t kVersionNoEditor = 7;
constexpr uint32_t kVersionScrolling = 8;
constexpr uint32_t kVersionReserve9 = 9;
constexpr uint32_t kVersionZoomReserve = 10;
constexpr uint32_t kVersionReload = 11;
constexpr uint32_t kVersionOption13 = 13;
}  // namespace

void ImageAnimationRecord::Write(RecordWriter& out) const {
  out.Signed(0);
  const Block level(out);
  out.Signed(0);
  {
    const Block base(out);
    out.Signed(twoWay);
    out.Signed(loop);
    out.Signed(reverse);
    out.Signed(period);
  }
  for (int32_t word : own) out.Signed(word);
}

ImagePart::ImagePart() {
  style.frame.captionVisible = 0;
  display.options = 1;
}

void ImagePart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  out.Signed(clickable);
  for (int32_t value : source) out.Signed(value);
  out.Text(name);
  display.Write(out);
  if (version >= kVersionAnimation) out.Signed(initialAnimation);
  if (version >= kVersionClickOption) out.Signed(clickOption);
  if (version < kVersionBlock) return;
  const Block block(out);
  out.Signed(animationMode);
  if (animationMode != 0) animation.Write(out);
  if (version >= kVersionFrame) out.Signed(0);  // no image frame
  if (version >= kVersionNoEditor) out.Signed(noEditorOption);
  if (version >= kVersionScrolling) {
    out.Signed(scrolling);
    out.Signed(0);
    out.Signed(0);
    out.Signed(descriptionValue);
    out.Signed(0);
    scrollBars.Write(out);
  }
  if (version >= kVersionReserve9) out.Signed(0);
  if (version == kVersionReserve9) {
    out.Signed(0);
    out.Signed(0);
  } else if (version >= kVersionZoomReserve) {
    out.Real(100.0);
    out.Real(100.0);
    out.Signed(0);
  }
  if (version >= kVersionReload) {
    out.Signed(reloadFollowUp);
    out.Signed(backgroundLoading);
  }
  if (version >= kVersionOption13) out.Signed(option13);
}

Control Image(std::wstring name) {
  return Control(ControlType::kImage, std::move(name), std::make_unique<ImagePart>());
}

}  // namespace ox::authoring
