/*
 * Writes the hierarchical table on top of the plain table's records. The element puts its version
 * word before the TablePart data, while the own part puts it after; in both, a sized block with
 * the added fields comes last.
 */
#include "controls/tree_table.h"

#include <utility>

namespace ox::authoring {

namespace {
// The versions of the hierarchical table's block that brought its fields.
constexpr uint32_t kTreeColumnField = 1, kHeightScrollField = 2, kBlockedMembersField = 3, kTextsField = 4;
constexpr uint32_t kIndentField = 5;
}  // namespace

void TreeTablePart::WriteElement(RecordWriter& element) const {
  element.Word(kElementVersion);
  TablePart::WriteElement(element);
  Block block(element);
  element.Text(markImage);
  element.Signed(elementWord);
  element.Text(firstImage);
  element.Text(secondImage);
}

void TreeTablePart::WriteOwn(RecordWriter& out) const {
  TablePart::WriteOwn(out);
  const uint32_t v = treeVersion;
  out.Word(v);
  Block block(out);
  // The tests are cumulative: a treeVersion of 3 writes the column, the scroll option and the
  // blocked members, then stops.
  if (v >= kTreeColumnField) out.Signed(treeColumn);
  if (v >= kHeightScrollField) out.Signed(heightScroll);
  if (v >= kBlockedMembersField) {
    // The count takes one byte, so the list must stay within 255 members.
    out.Byte(static_cast<uint8_t>(treeBlockedMembers.size()));
    for (uint8_t member : treeBlockedMembers) out.Byte(member);
  }
  if (v >= kTextsField) {
    out.Text(L"");
    out.Text(L"");
  }
  if (v >= kIndentField) out.Signed(defaultIndent);
  if (!laterTreeFields.empty()) out.Raw(laterTreeFields.data(), laterTreeFields.size());
}

Control TreeTable(std::wstring name) {
  return Control(ControlType::kHierarchicalTable, std::move(name), std::make_unique<TreeTablePart>());
}

}  // namespace ox::authoring
