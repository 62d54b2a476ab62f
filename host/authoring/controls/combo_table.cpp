#include "controls/combo_table.h"

namespace ox::authoring {

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kShadeWindow = 0xF4800000;
}  // namespace

ComboTablePart::ComboTablePart(const std::wstring& name) : ComboPart(name) {
  dropDown = Table(name);
  editable = 0;
  // The drop-down table keeps its own style element, as the designer prepared it: a one-line black frame
  // without a caption around it, the rows on the window's colour.
  dropDownOwnStyle = true;
  CaptionFrameRecord& frame = Drop().style.element.frame;
  frame.captionVisible = 0;
  frame.frame.kind = static_cast<int32_t>(FrameKind::kLine);
  frame.frame.line = kBlack;
  frame.frame.second = kBlack;
  FrameRecord& rows = Drop().style.rowFrame;
  rows.kind = static_cast<int32_t>(FrameKind::kBackground);
  rows.background = kShadeWindow;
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
