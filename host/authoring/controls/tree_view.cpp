#include "controls/tree_view.h"

#include <utility>

namespace ox::authoring {

namespace {
// The word of the first element version that the reader skips; the content mode of rows in memory; the three words
// of the control base.
constexpr uint32_t kIgnoredWord = 0xFBADC0DE;
constexpr int32_t kRowsInMemory = 0;
constexpr int32_t kBaseWords = 3;
}  // namespace

void TreeViewPart::WriteElement(RecordWriter& element) const {
  style.Write(element);
  element.Word(kElementVersion);
  element.Signed(topLevelMarks);
  element.Signed(textRectangle);
  headerFont.Write(element);
  element.Word(headerColour);
  element.Word(headerBackground);
  rowFont.Write(element);
  element.Word(rowColour);
  element.Word(rowBackground);
  element.Word(frameBackground);
  element.Word(kIgnoredWord);
}

void TreeViewPart::WriteOwn(RecordWriter& out) const {
  out.Word(kVersion);
  out.Signed(displayOption);
  Block block(out);
  out.Signed(edit);
  out.Signed(checkBoxes);
  out.Signed(variableHeight);
  out.Signed(selectionMode);
  for (int32_t i = 0; i < kBaseWords; ++i) out.Signed(0);
  out.Signed(kRowsInMemory);
  out.Text(L"");
  out.Text(L"");
  out.Signed(0);
  out.Text(L"");
  out.Text(L"");
  out.Signed(checkOption);
  out.Signed(heightScroll);
}

Control TreeView(std::wstring name) {
  return Control(ControlType::kTreeView, std::move(name), std::make_unique<TreeViewPart>());
}

}  // namespace ox::authoring
