#include "controls/combo.h"

namespace ox::authoring {

namespace {
constexpr uint32_t kShadeWindowText = 0xF4000000;
constexpr uint32_t kShadeButtonText = 0xF4000000;
constexpr int32_t kFrameRaisedLightInner = 14;
// Integer type codes that the typed value's flag covers (the low byte of the type code in 2..15).
constexpr int32_t kIntegerFlag = 1;
}  // namespace

ComboElementRecord::ComboElementRecord() {
  field.field.kind = static_cast<int32_t>(FrameKind::kSunken3D);
  field.field.background = kShadeFace;
  edit.field.kind = static_cast<int32_t>(FrameKind::kBackground);
  edit.element.frame.frame.kind = static_cast<int32_t>(FrameKind::kBackground);
  edit.font.colour = kShadeWindowText;
  button.kind = kFrameRaisedLightInner;
  button.background = kShadeFace;
  arrowColour = kShadeButtonText;
}

void ComboElementRecord::Write(RecordWriter& out) const {
  field.Write(out);
  out.Word(kVersion);
  edit.Write(out);
  list.Write(out);
  out.Signed(setting);
  button.Write(out);
  out.Word(arrowColour);
}

ComboPart::ComboPart(const std::wstring& name) : dropDown(ListBox(name)), edit(Edit(name)) {
  // A combo's drop-down never shows a horizontal bar.
  List().horizontal = ListBars::kNever;
}

void ComboPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  std::optional<size_t> block;
  if (version >= 4) block = out.BeginBlock();
  // The drop-down and the edit part read their elements into the combo's own parts of its element: they carry
  // the same, unless the drop-down keeps an element of its own.
  Control list = dropDown;
  if (!dropDownOwnStyle) list.Own<ListPart>().style = style.list;
  list.Write(out);
  out.Signed(buttonWidth);
  out.Signed(editable);
  out.Signed(legacyHeight);
  out.Signed(completion);
  if (version >= 3) {
    out.Signed(ownDropDownWidth);
    out.Signed(nullWhenEmpty);
    out.Signed(dropDownKind);
    out.Signed(0);
  }
  if (editable) {
    Control part = edit;
    part.Own<EditPart>().style = style.edit;
    part.Write(out);
  }
  if (version >= 4) out.Text(popupWindow);
  if (version >= 5) {
    out.Signed(sizeMemorable);
    out.Signed(rememberSize);
  }
  if (version >= 6) out.Signed(rememberInputHistory);
  if (version >= 7) out.Signed(valueOfRow);
  if (version >= 8) out.Signed(rememberSelectionHistory);
  if (version >= 9) out.Signed(0);
  if (version >= 10) {
    out.Flag(inputValue.has_value());
    if (inputValue) {
      out.Signed(inputValue->integer ? kIntegerFlag : 0);
      if (inputValue->integer) {
        out.Signed(inputValue->number);
      } else {
        out.Text(inputValue->text);
      }
      out.Text(inputMask);
    }
  }
  if (version >= 11) out.Signed(setting);
  if (!laterFields.empty()) out.Raw(laterFields.data(), laterFields.size());
  if (block) out.EndBlock(*block);
}

Control ComboBox(std::wstring name) {
  auto part = std::make_unique<ComboPart>(name);
  return Control(ControlType::kComboBox, std::move(name), std::move(part));
}

}  // namespace ox::authoring
