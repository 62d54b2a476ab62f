// The combo box in window descriptions: its style element (the closed field's edit element, the edit part's, the
// drop-down list's, a setting, the button's frame and its arrow's colour) and its own part, which carries the
// drop-down's whole description (a list box, or an image list view) and, when it accepts typing, the edit part's.
// A `version` below the current one writes the fields of that older version, for tests of old descriptions.
//
//   window.Add(ComboBox(L"Town").At(16, 16, 160, 24).Own<ComboPart>().Rows(L"Bali\r\nBerne").Editable(false))
#ifndef OX220_HOST_AUTHORING_CONTROLS_COMBO_H
#define OX220_HOST_AUTHORING_CONTROLS_COMBO_H

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list.h"

namespace ox::authoring {

struct ComboElementRecord {
  static constexpr uint32_t kVersion = 6001;
  EditElementRecord field;  // the closed combo
  EditElementRecord edit;   // the edit part
  ListElementRecord list;   // the drop-down
  int32_t setting = 0;
  FrameRecord button;
  uint32_t arrowColour = 0xF4000000;

  ComboElementRecord();
  void Write(RecordWriter& out) const;
};

// The typed value handed to the edit part: an integer, or a text.
struct ComboInputValue {
  bool integer = false;
  int32_t number = 0;
  std::wstring text;
};

struct ComboPart : ControlPart {
  static constexpr uint32_t kVersion = 12;
  ComboElementRecord style;
  Control dropDown;  // a ListBox (type 7) or an image list view (type 27)
  Control edit;      // written only when `editable` is set
  int32_t buttonWidth = 15;
  int32_t editable = 1;
  int32_t legacyHeight = 100;
  int32_t completion = 1;
  int32_t ownDropDownWidth = 0;
  int32_t nullWhenEmpty = 0;
  int32_t dropDownKind = 0;
  std::wstring popupWindow;
  int32_t sizeMemorable = 1;
  int32_t rememberSize = 1;
  int32_t rememberInputHistory = 0;
  int32_t valueOfRow = 0;
  int32_t rememberSelectionHistory = 0;
  std::optional<ComboInputValue> inputValue;  // field 20 and what follows it
  std::wstring inputMask;
  int32_t setting = 0;
  std::vector<uint8_t> laterFields;  // bytes of a newer version, inside the block
  uint32_t version = kVersion;
  // A drop-down that carries a style element of its own (a table's) rather than the combo's list part.
  bool dropDownOwnStyle = false;

  explicit ComboPart(const std::wstring& name);
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ComboPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  std::vector<TextStyleRecord*> TextStyles() override { return {&style.list.normal, &style.list.selected}; }

  ListPart& List() { return dropDown.Own<ListPart>(); }
  ComboPart& Rows(std::wstring text) {
    List().Rows(std::move(text));
    return *this;
  }
  ComboPart& Editable(bool on = true) {
    editable = on ? 1 : 0;
    return *this;
  }
  ComboPart& Completion(bool on = true) {
    completion = on ? 1 : 0;
    return *this;
  }
  ComboPart& InputHistory(bool on = true) {
    rememberInputHistory = on ? 1 : 0;
    return *this;
  }
  ComboPart& SelectionHistory(bool on = true) {
    rememberSelectionHistory = on ? 1 : 0;
    return *this;
  }
  ComboPart& NullWhenEmpty(bool on = true) {
    nullWhenEmpty = on ? 1 : 0;
    return *this;
  }
  ComboPart& PopupWindow(std::wstring name) {
    popupWindow = std::move(name);
    return *this;
  }
};

// An editable combo box with an empty list box as its drop-down.
Control ComboBox(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_COMBO_H
