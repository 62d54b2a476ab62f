#include "control_records.h"

#include <algorithm>

namespace ox::authoring {

void BasePart::Write(RecordWriter& out) const {
  constexpr uint32_t kEmptyExtension = 4;
  out.Word(kVersion);
  out.Text(name);
  out.Word64(identifier);
  for (int32_t value : {x, y, width, height, minWidth, minHeight, maxWidth, maxHeight, visible}) out.Signed(value);
  out.Text(groups);
  out.Text(textB14);
  out.Text(text6);
  out.Signed(integer29);
  out.Text(tooltip);
  out.Text(text7);
  out.Text(text59);
  out.Text(textB20);
  out.Text(textB21);
  out.Signed(integer134);
  out.Text(text3);
  out.Half(cursor);
  out.Text(cursorFile);
  out.Word(kEmptyExtension);
}

namespace {
void WriteList(RecordWriter& out, const std::vector<int32_t>& values) {
  out.Word(static_cast<uint32_t>(values.size()));
  for (int32_t value : values) out.Signed(value);
}
}  // namespace

void CommonPart::Write(RecordWriter& out, ControlType type, const std::function<void(RecordWriter&)>& element) const {
  out.Signed(static_cast<int32_t>(type));
  out.Word(kVersion);
  const Block block(out);
  element(out);
  base.Write(out);
  out.Signed(base.x);  // the current position, at 96 DPI in a design
  out.Signed(base.y);
  out.Text(displayedText);
  out.Signed(layer);
  out.Text(initialValue);
  out.Half(anchoring);
  out.Text(boundText);
  for (int32_t value : {inTabOrder, secondOrderFlag, shortcut, paneAnchored, tabNumber}) out.Signed(value);
  out.Text(text79);
  for (int32_t value : {plane, integer13, integer14, moveXRate, widthRate, moveYRate, heightRate, rememberedValueMode})
    out.Signed(value);
  out.Word(0);  // reserved
  out.Text(text28);
  out.Text(text44);
  std::vector<uint8_t> members = blockedMembers;
  std::sort(members.begin(), members.end());
  uint64_t lowMembers = 0;
  for (uint8_t member : members)
    if (member < 64) lowMembers |= uint64_t(1) << member;
  out.Word64(lowMembers);
  out.Word(0);  // no formatting rules
  if (layer != 0) WriteList(out, layers);
  WriteList(out, panes);
  out.Signed(integer302);
  out.Signed(verticalMoveRate);
  out.Signed(verticalHeightRate);
  out.Byte(static_cast<uint8_t>(members.size()));
  for (uint8_t member : members) out.Byte(member);
  out.Flag(!attachedText.empty());
  if (!attachedText.empty()) out.Text(attachedText);
}

void ButtonPart::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Signed(visualStateOverride);
  out.Signed(viewMode);
  out.Signed(viewOption);
  frame.Write(out);
  out.Text(caption);
  out.Text(imageName);
  out.Signed(imageStates);
  out.Text(contentImageName);
  out.Signed(contentImageStates);
  out.Signed(kind);
  const Block block(out);
  out.Signed(toggle);
  out.Signed(ellipsis);
  out.Signed(imageFrames);
  out.Signed(layoutFlag);
  out.Signed(menuMode);
  out.Text(menuName);
  out.Text(procedureName);
  out.Signed(zoneOption1);
  out.Signed(zoneOption2);
  out.Word(0);  // no state images
}

void LabelPart::Write(RecordWriter& out) const {
  const Block block(out);
  out.Word(kVersion);
  out.Signed(effectEnabled);
  out.Signed(effectKind);
  if (effectKind != 0) {
    // The effect's block, then its animation's record: each a zero word and a size word before its fields.
    out.Word(0);
    const Block effect(out);
    out.Word(0);
    {
      const Block animation(out);
      out.Signed(0);  // there and back
      out.Signed(0);  // loop
      out.Signed(0);  // reversed
      out.Signed(effectPeriod);
    }
    if (effectKind == 2) {
      out.Signed(scrollDirection);
      out.Signed(scrollStep);
    } else {
      out.Word(blinkColour);
    }
  }
  out.Signed(ellipsis);
  out.Signed(utf8);
  out.Signed(displayFlag);
  out.Word(0);  // no display mask
  out.Word(0);  // reserved
  out.Word(0);  // no auxiliary record
}

void WriteControlBlock(RecordWriter& out, const std::vector<std::function<void(RecordWriter&)>>& records) {
  out.Word(kControlBlockMarker);
  out.Signed(kControlBlockVersion);
  out.Word(static_cast<uint32_t>(records.size()));
  for (const auto& record : records) {
    const Block block(out);
    record(out);
  }
}

}  // namespace ox::authoring
