/*
 * Writes the spin button's style element and own part, and keeps the two glyph directions in step
 * with the orientation.
 */
#include "controls/spin.h"

namespace ox::authoring {

void SpinElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(imageName.empty() ? kNoImageTag : kImageTag);
  out.Word(fill);
  out.Word(line);
  out.Word(second);
  out.Word(glyph);
  // The tag above already tells which form this is, so the block appears only with a name.
  if (imageName.empty()) return;
  const Block block(out);
  out.Text(imageName, false);
}

SpinPart::SpinPart() {
  // A spin's frame is a plain background without a caption.
  style.element.frame.captionVisible = 0;
}

SpinPart& SpinPart::Vertical(bool on) {
  // Passing false puts back the default directions, 3 and 1; true gives 0 and 2.
  vertical = on ? 1 : 0;
  increaseDirection = on ? 0 : 3;
  decreaseDirection = on ? 2 : 1;
  return *this;
}

void SpinPart::WriteOwn(RecordWriter& out) const {
  for (const int32_t word :
       {increaseDirection, decreaseDirection, maximum, minimum, step, repeatDelay, repeatInterval, vertical})
    out.Signed(word);
  out.Signed(version);
  out.Word(0);
  out.Word(0);
  out.Text(text);
  // Version 2 writes the block empty, version 1 leaves it out.
  if (version < 2) return;
  const Block block(out);
  if (version >= 3) out.Signed(wrap);
}

Control Spin(std::wstring name) {
  return Control(ControlType::kSpinButton, std::move(name), std::make_unique<SpinPart>());
}

}  // namespace ox::authoring
