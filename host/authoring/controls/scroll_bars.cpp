#include "controls/scroll_bars.h"

namespace ox::authoring {
namespace {
// The arrows and the thumb of a designed bar: a raised face; the track a checker of the face and white.
constexpr int32_t kRaisedFace = 14;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kReserved = 0;
}  // namespace

ScrollBarElementRecord::ScrollBarElementRecord() {
  element.frame.captionVisible = 0;
  track.background = kShadeFace;
  track.line = kWhite;
  for (FrameRecord* frame : {&firstArrow, &secondArrow, &thumb}) {
    frame->kind = kRaisedFace;
    frame->background = kShadeFace;
  }
}

void ScrollBarElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  out.Word(kReserved);
  track.Write(out);
  out.Signed(marginX);
  out.Signed(marginY);
  firstArrow.Write(out);
  secondArrow.Write(out);
  thumb.Write(out);
  out.Word(glyphColour);
  const Block block(out);
  out.Text(verticalSkin);
  out.Text(horizontalSkin);
  out.Signed(skinned);
}

void ScrollBarRecord::Write(RecordWriter& out) const {
  const bool withStep = lineStep != 1;
  out.Word(withStep ? kVersionWithStep : kVersionWithoutStep);
  out.Signed(orientation);
  out.Signed(minimum);
  out.Signed(maximum);
  out.Signed(page);
  out.Signed(repeatDelay);
  out.Signed(repeatInterval);
  out.Word(kReserved);
  const Block block(out);
  if (withStep) out.Signed(lineStep);
}

void RangeScrollBarRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Signed(orientation);
  out.Signed(minimum);
  out.Signed(maximum);
  out.Signed(page);
  out.Signed(repeatDelay);
  out.Signed(repeatInterval);
  out.Word(kReserved);
  const Block block(out);
  out.Signed(count);
  out.Signed(explicitCount);
}

// A scroll bar is designed out of the tab order: it takes the focus only when the application gives it.
Control ScrollBar(std::wstring name) {
  Control bar(ControlType::kScrollBar, std::move(name), std::make_unique<ScrollBarPart>());
  bar.Common().inTabOrder = 0;
  return bar;
}

Control RangeScrollBar(std::wstring name) {
  Control bar(ControlType::kScrollBarVariant, std::move(name), std::make_unique<RangeScrollBarPart>());
  bar.Common().inTabOrder = 0;
  return bar;
}

}  // namespace ox::authoring
