/*
 * Writes the plain and the rotary slider as two records each, a style element and an own part, in
 * a fixed field order. The rotary slider reuses the plain one's output and appends its own words,
 * so a field added to the shared code moves them too. Only the plain slider's own part tests its
 * version.
 */
#include "controls/sliders.h"

namespace ox::authoring {

namespace {
// The track: a sunken border on the face shade; the thumb: raised on the face shade.
constexpr int32_t kTrackFrameKind = 4;
constexpr int32_t kThumbFrameKind = 3;
}  // namespace

SliderElementRecord::SliderElementRecord() {
  element.frame.captionVisible = 0;
  track.kind = kTrackFrameKind;
  track.background = kShadeFace;
  thumb.kind = kThumbFrameKind;
  thumb.background = kShadeFace;
  thumbImage.drawingsX = 2;
}

void SliderElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  backgroundImage.Write(out);
  thumbImage.Write(out);
  out.Word(kSubVersion);
  out.Word(tickColour);
  track.Write(out);
  thumb.Write(out);
}

void SliderPart::WriteOwn(RecordWriter& out) const {
  out.Signed(version);
  for (const int32_t word : {maximum, minimum, orientation, page, ticksBefore, ticksAfter}) out.Signed(word);
  out.Text(backgroundImage);
  out.Signed(backgroundDrawings);
  out.Text(thumbImage);
  for (const int32_t word : {thumbStates, repeatDelay, repeatInterval, thumbKind}) out.Signed(word);
  // Version 2 has no block at all, while version 3 writes an empty one; version 5 puts options A
  // and B in it but not flag C.
  if (version < 3) return;
  const Block block(out);
  if (version >= 4) out.Signed(optionA);
  if (version >= 5) out.Signed(optionB);
  if (version >= 6) out.Signed(flagC);
}

// The base's default of 1 is already set when this body runs.
RotarySliderPart::RotarySliderPart() { ticksAfter = 0; }

void RotarySliderPart::WriteElement(RecordWriter& element) const {
  style.Write(element);
  element.Word(0);
  for (const int32_t word : {ringWidth, rim, rangeArc}) element.Signed(word);
}

void RotarySliderPart::WriteOwn(RecordWriter& out) const {
  // The base's block ends when this call returns, so the words below stand after it, not inside
  // it.
  SliderPart::WriteOwn(out);
  // The tick length and the radius are laid out again from the size.
  for (const int32_t word : {0, startAngle, endAngle, rotation, innerCircle, ringOutline, 0, 0, indicator})
    out.Signed(word);
}

Control RotarySlider(std::wstring name) {
  return Control(ControlType::kRotarySlider, std::move(name), std::make_unique<RotarySliderPart>());
}

Control Slider(std::wstring name) {
  return Control(ControlType::kSlider, std::move(name), std::make_unique<SliderPart>());
}

}  // namespace ox::authoring
