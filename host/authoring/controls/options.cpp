/*
 * Turns the settings of check boxes and radio buttons into records: a style element, and an own
 * part holding one record per option. The chained setters only change fields in memory; bytes are
 * produced when the Write methods run. Options() has to come before Grey, Hide and ReturnValues,
 * since those work on options already in the list. The order of the calls on the writer is the
 * layout of the record, so moving a line changes it.
 */
#include "controls/options.h"

#include <algorithm>

namespace ox::authoring {

void OptionRecord::Write(RecordWriter& out) const {
  out.Text(caption);
  out.Word(kVersion);
  out.Signed(static_cast<int32_t>(state));
  out.Signed(static_cast<int32_t>(value));
  out.Signed(visible);
  out.Text(tooltip);
  out.Signed(threeState);
  // The block lasts until the function returns, so the fields from here on land inside it.
  const Block block(out);
  out.Signed(number134);
  out.Text(secondary);
  out.Text(image);
  out.Signed(imageStates);
  out.Signed(height);
  out.Word(0);  // reserved
  out.Text(returnValue);
}

OptionsElementRecord::OptionsElementRecord() {
  // The second frame: a plain background of the selection's colour, lined with the selection's text colour.
  frame2.kind = static_cast<int32_t>(FrameKind::kBackground);
  frame2.background = 0xF5000000;
  frame2.line = 0xF5800000;
  secondary.multiline = 1;
  // The options fill the control: no caption above them unless a design asks for one.
  element.frame.captionVisible = 0;
}

void OptionsElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Byte(kVersion);
  out.Byte(kind);
  frame1.Write(out);
  out.Word(colour1);
  out.Word(colour2);
  caption.Write(out);
  out.Word(colour3);
  out.Word(colour4);
  out.Signed(showFocus);
  const Block block(out);
  frame2.Write(out);
  secondary.Write(out);
  for (int32_t value : {glyphPlacement, glyphInFrame, framedSize, word3}) out.Signed(value);
  image.Write(out);
  out.Signed(count);
  out.Word(colour5);
  out.Text(glyphImage, true);
  out.Word(checkedCaptionColour);
  for (int32_t value : rect) out.Signed(value);
  for (int32_t value : {word4, word5, word6}) out.Signed(value);
}

void OptionsPart::WriteOwn(RecordWriter& out) const {
  out.Word(kVersion);
  // A column count of 0 or below is written as 1, while the field keeps its value.
  out.Signed(std::max(1, columns));
  out.Word(static_cast<uint32_t>(options.size()));
  for (const OptionRecord& option : options) option.Write(out);
  // The style element writes this same field too, so both places carry one name.
  out.Text(style.glyphImage);
  // The flag is the reverse of the field: threeState 0 writes true, 1 writes false.
  out.Flag(threeState == 0);
  out.Signed(singleRowSpread);
  const Block block(out);
  for (int32_t value : {contentColumns, frameStyle1, frameStyle2, glyphRows, wholeOptionGlyph, returnValueMode,
                        textLayout, distribute, heightMode, imageOption, placedOnly})
    out.Signed(value);
  // Sorting a copy leaves blockedMembers in its own order: {7, 2} is written as the count 2, then
  // 2 and 7.
  std::vector<uint8_t> members = blockedMembers;
  std::sort(members.begin(), members.end());
  out.Byte(static_cast<uint8_t>(members.size()));
  for (uint8_t member : members) out.Byte(member);
  out.Signed(uncheckedCell);
}

OptionsPart& OptionsPart::Options(std::initializer_list<std::wstring> captions) {
  // Clearing also drops any greying, hiding and return values set on the earlier options.
  options.clear();
  for (const std::wstring& caption : captions) {
    OptionRecord option;
    option.caption = caption;
    // ThreeState() updates the options already there and this line covers later ones, so the two
    // calls work in either order.
    option.threeState = threeState;
    options.push_back(option);
  }
  return *this;
}

OptionsPart& OptionsPart::Columns(int32_t count) {
  columns = count;
  return *this;
}

OptionsPart& OptionsPart::ThreeState() {
  threeState = 1;
  for (OptionRecord& option : options) option.threeState = 1;
  return *this;
}

OptionsPart& OptionsPart::Grey(size_t option) {
  // Positions count from 0, and one past the end is ignored.
  if (option < options.size()) options[option].state = OptionState::kGreyed;
  return *this;
}

OptionsPart& OptionsPart::Hide(size_t option) {
  // Only the visible word changes, so a greyed option stays greyed while hidden.
  if (option < options.size()) options[option].visible = 0;
  return *this;
}

OptionsPart& OptionsPart::ReturnValues(std::initializer_list<std::wstring> values) {
  size_t i = 0;
  for (const std::wstring& value : values) {
    // With two options and three values the third is dropped; with fewer values the remaining
    // options keep theirs.
    if (i >= options.size()) break;
    options[i++].returnValue = value;
  }
  return *this;
}

Control CheckBox(std::wstring name) {
  return Control(ControlType::kCheckBox, std::move(name), std::make_unique<OptionsPart>());
}

Control RadioButton(std::wstring name) {
  return Control(ControlType::kRadioButton, std::move(name), std::make_unique<OptionsPart>());
}

}  // namespace ox::authoring
