// The hierarchical table in window descriptions: the tree-table style element (its version, the table's element,
// then a block of the mark image, a word and the two default node images), the table's own part, then the
// hierarchical table's block: the tree column, the height-based scroll option, the blocked members, two ignored
// texts and the default indentation. A `treeVersion` below the current one writes the fields of that older version.
//
//   window.Add(TreeTable(L"Plan").At(16, 16, 300, 160).Own<TreeTablePart>().Column(L"Task", Edit(L"cellTask")))
#ifndef OX220_HOST_AUTHORING_CONTROLS_TREE_TABLE_H
#define OX220_HOST_AUTHORING_CONTROLS_TREE_TABLE_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/table.h"

namespace ox::authoring {

struct TreeTablePart : TablePart {
  static constexpr uint32_t kElementVersion = 3;
  static constexpr uint32_t kTreeVersion = 5;
  std::wstring markImage;
  int32_t elementWord = 0;
  std::wstring firstImage;
  std::wstring secondImage;
  int32_t treeColumn = 0;
  int32_t heightScroll = 1;
  std::vector<uint8_t> treeBlockedMembers;  // members of the blocked set
  int32_t defaultIndent = -1;               // at 96 DPI; -1 the built-in one
  std::vector<uint8_t> laterTreeFields;     // bytes of a newer version, inside the block
  uint32_t treeVersion = kTreeVersion;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<TreeTablePart>(*this); }
  void WriteElement(RecordWriter& element) const override;
  void WriteOwn(RecordWriter& out) const override;

  TreeTablePart& Column(std::wstring name, Control cell, int32_t width = 100) {
    TablePart::Column(std::move(name), std::move(cell), width);
    return *this;
  }
  TreeTablePart& TreeColumn(int32_t column) {
    treeColumn = column;
    return *this;
  }
  TreeTablePart& Indent(int32_t pixels) {
    defaultIndent = pixels;
    return *this;
  }
};

Control TreeTable(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_TREE_TABLE_H
