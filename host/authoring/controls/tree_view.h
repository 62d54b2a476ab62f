// The tree view in window descriptions: the tree view's own style element (the plain element, then its first
// version: the top-level marks word, the text-rectangle flag, the header and second-row fonts and colours), then
// the tree view's block after the common part: the display option word, then in a block the edit, check-box and
// variable-height flags, the selection mode, three words of the control base, the list's binding, the check-box
// option word and the height-based scroll option.
//
//   window.Add(TreeView(L"Files").At(16, 16, 240, 200).Own<TreeViewPart>().CheckBoxes())
#ifndef OX220_HOST_AUTHORING_CONTROLS_TREE_VIEW_H
#define OX220_HOST_AUTHORING_CONTROLS_TREE_VIEW_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "style_records.h"

namespace ox::authoring {

struct TreeViewPart : ControlPart {
  static constexpr uint32_t kElementVersion = 1;
  static constexpr uint32_t kVersion = 7;
  StyleElementRecord style;
  int32_t topLevelMarks = 1;  // the top level shows its expand marks
  int32_t textRectangle = 0;
  FontRecord headerFont;
  uint32_t headerColour = kDefaultColour;      // the rows' text colour (the window text)
  uint32_t headerBackground = kDefaultColour;  // and their background (the window's)
  FontRecord rowFont;
  uint32_t rowColour = 0xFFFFFF;      // the selected row's text colour
  uint32_t rowBackground = 0xD77800;  // and its background
  uint32_t frameBackground = 0xFF000000;
  int32_t displayOption = 2;
  int32_t edit = 0;
  int32_t checkBoxes = 0;
  int32_t variableHeight = 0;
  int32_t selectionMode = 3;  // 3 single, 4 multiple
  int32_t checkOption = 1;
  int32_t heightScroll = 1;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<TreeViewPart>(*this); }
  void WriteElement(RecordWriter& element) const override;
  void WriteOwn(RecordWriter& out) const override;

  TreeViewPart& Editable(bool on = true) {
    edit = on ? 1 : 0;
    return *this;
  }
  TreeViewPart& CheckBoxes(bool on = true) {
    checkBoxes = on ? 1 : 0;
    return *this;
  }
  TreeViewPart& Multiple(bool on = true) {
    selectionMode = on ? 4 : 3;
    return *this;
  }
};

Control TreeView(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_TREE_VIEW_H
