/*
 * Gives the splitter its raised bar look and writes its own part, in which only the version and
 * the orientation stand before the block.
 */
#include "controls/splitter.h"

namespace ox::authoring {

namespace {
// A raised bar on the face shade.
constexpr int32_t kBarFrameKind = 6;
}  // namespace

SplitterPart::SplitterPart() {
  style.frame.captionVisible = 0;
  style.frame.frame.kind = kBarFrameKind;
  style.frame.frame.background = kShadeFace;
}

void SplitterPart::WriteOwn(RecordWriter& out) const {
  // No field is tested against this constant, so the layout is the same for each splitter.
  out.Signed(kVersion);
  out.Signed(orientation);
  const Block block(out);
  out.Signed(fixedMinimum);
  out.Signed(fixedMaximum);
  out.Signed(remember);
  out.Text(imageName);
  image.Write(out);
}

Control Splitter(std::wstring name) {
  return Control(ControlType::kSplitter, std::move(name), std::make_unique<SplitterPart>());
}

}  // namespace ox::authoring
