#include "style_records.h"

namespace ox::authoring {

namespace {
// The kinds of frame whose record carries the size of their corners.
bool HasCorners(int32_t kind) { return kind == 23 || kind == 27 || kind == 28 || kind == 29; }
// The background frame of a window's background element.
constexpr int32_t kWindowBackgroundFrame = 5;
// Image parameter options of a window's background picture: drawn in its natural size.
constexpr uint32_t kBackgroundImageOptions = 4;
// The record of an image frame's nine zones.
constexpr uint32_t kNineZoneVersion = 701;
}  // namespace

void FontRecord::Write(RecordWriter& out) const {
  for (int32_t value : {height, width, escapement, orientation, weight}) out.Signed(value);
  for (uint8_t value : {italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily})
    out.Byte(value);
  out.Text(face, false);
  out.Word(colour);
}

void TextStyleRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Word(background);
  out.Signed(richText);
  out.Signed(static_cast<int32_t>(horizontal));
  out.Signed(static_cast<int32_t>(vertical));
  font.Write(out);
  out.Signed(multiline);
}

void FrameRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Signed(kind);
  out.Word(background);
  out.Word(line);
  out.Word(second);
  out.Signed(width);
  if (HasCorners(kind)) {
    out.Signed(cornerWidth);
    out.Signed(cornerHeight);
  }
  const Block block(out);
  if (kind == static_cast<int32_t>(FrameKind::kImage)) {
    out.Text(image);
    out.Word(kNineZoneVersion);
    for (int32_t i = 0; i < 7; ++i) out.Word(0);  // no margins, no repeated zones
    for (int32_t i = 0; i < 9; ++i) out.Word(1);  // every zone drawn
    out.Signed(imageCells);
  }
  out.Word(0);  // no fill of its own
  if (kind == static_cast<int32_t>(FrameKind::kModel)) {
    out.Word(static_cast<uint32_t>(model.size()));
    if (!model.empty()) out.Raw(model.data(), model.size());
  }
  out.Signed(side);
}

void CaptionFrameRecord::Write(RecordWriter& out) const {
  frame.Write(out);
  out.Word(kVersion);
  out.Signed(captionVisible);
  caption.Write(out);
  out.Signed(captionMode);
  for (int32_t margin : innerMargins) out.Signed(margin);
  out.Signed(storedCaptionWidth);
  out.Word(lineHeight);
  const Block block(out);
  for (int32_t margin : captionMargins) out.Signed(margin);
}

void ImageParametersRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Word(options);
  for (int32_t value : {kind, drawingsX, drawingsY, settingA, settingB, originX, originY, extentX, extentY})
    out.Signed(value);
  out.Word(transparentColour);
  out.Real(scaleX);
  out.Real(scaleY);
  for (int32_t value : pairC) out.Signed(value);
  for (int32_t value : settingsDToG) out.Signed(value);
}

void StyleElementRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Text(name);
  frame.Write(out);
  out.Signed(option);
  const Block block(out);
  out.Word(TransparencyWord(opacity));
  out.Word(animations.empty() ? 0 : 1);
  if (animations.empty()) return;
  out.Word(kAnimationsVersion);
  const Block settings(out);
  out.Word(static_cast<uint32_t>(animations.size()));
  for (const Animation& animation : animations) {
    out.Signed(animation.situation);
    out.Signed(animation.kind);
    out.Signed(animation.duration);
  }
}

LabelElementRecord::LabelElementRecord() {
  // A static text draws its caption inside its frame, over several lines when they fit.
  constexpr int32_t kCaptionInside = 3;
  element.frame.captionMode = kCaptionInside;
  element.frame.caption.multiline = 1;
}

void LabelElementRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  element.Write(out);
  out.Word(0);  // no opening effect
}

WindowBackgroundRecord::WindowBackgroundRecord() {
  element.option = 0;
  image1.options = kBackgroundImageOptions;
  background.kind = kWindowBackgroundFrame;
}

void WindowBackgroundRecord::Write(RecordWriter& out) const {
  element.Write(out);
  image1.Write(out);
  background.Write(out);
  image2.Write(out);
  out.Word(workspaceColour);
}

void ButtonElementRecord::Write(RecordWriter& out) const {
  // Flags of the element: its option and the second background mode.
  constexpr uint32_t kOptionFlag = 1;
  constexpr uint32_t kSecondBackgroundFlag = 2;
  constexpr int32_t kSecondBackgroundMode = 2;
  // The six per-state slots after the first: hover, pressed, default, then two that repeat the normal state.
  constexpr int32_t kStateSlots = 6;

  out.Word(kVersion);
  out.Word(1);
  out.Signed(setting1);
  out.Signed(setting2);
  out.Word(1);
  image1.Write(out);
  image2.Write(out);
  out.Signed(setting3);
  out.Signed(setting4);
  for (const ButtonState& state : states) {
    state.frame.Write(out);
    state.text.Write(out);
  }
  out.Word(outlineColour);
  uint32_t flags = option ? kOptionFlag : 0;
  if (backgroundMode == kSecondBackgroundMode) flags |= kSecondBackgroundFlag;
  out.Word(flags);
  const Block block(out);
  out.Signed(setting6);
  out.Signed(states[0].value1);
  out.Signed(states[0].value2);
  out.Flag(backgroundMode == kSecondBackgroundMode);
  for (int32_t slot = 1; slot <= kStateSlots; ++slot) {
    const ButtonState& state = states[static_cast<size_t>(slot < kStates ? slot : 0)];
    out.Signed(state.value1);
    out.Signed(state.value2);
  }
  out.Word(TransparencyWord(opacity));
  out.Signed(haloHorizontal);
  out.Signed(haloVertical);
  out.Text(name);
  out.Signed(backgroundMode);
  out.Signed(textSpacing);
  out.Word(separatorColour);
  out.Signed(separatorOpacity);
  out.Signed(setting10);
  out.Word(0);  // no extra state parameters
}

}  // namespace ox::authoring
