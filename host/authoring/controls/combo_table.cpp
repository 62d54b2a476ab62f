#include "controls/combo_table.h"

namespace ox::authoring {

ComboTablePart::ComboTablePart(const std::wstring& name) : ComboPart(name) {
  dropDown = Table(name);
  editable = 0;
}

ComboTablePart& ComboTablePart::Titles(bool shown) {
  constexpr size_t kHeaderBandWord = 3;
  Drop().tableStyle.layout[kHeaderBandWord] = shown ? 1 : 0;
  return *this;
}

void ComboTablePart::WriteOwn(RecordWriter& out) const {
  ComboPart::WriteOwn(out);
  out.Text(displayColumn);
  out.Signed(ownWidth);
  out.Signed(sizeMemorable);
}

Control ComboTable(std::wstring name) {
  auto part = std::make_unique<ComboTablePart>(name);
  return Control(ControlType::kComboBoxVariant, std::move(name), std::move(part));
}

}  // namespace ox::authoring
