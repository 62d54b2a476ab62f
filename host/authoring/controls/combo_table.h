// The combo box whose drop-down is a table (type 70) in window descriptions: the combo's element and own part,
// whose drop-down is a table's whole description, then the name of the display column (the column whose cells the
// closed field shows) and two switches.
//
//   window.Add(ComboTable(L"Town").At(16, 16, 160, 24).Own<ComboTablePart>()
//                  .Column(L"Name", Edit(L"cellName")).Column(L"Code", Edit(L"cellCode")).Display(L"Name"))
#ifndef OX220_HOST_AUTHORING_CONTROLS_COMBO_TABLE_H
#define OX220_HOST_AUTHORING_CONTROLS_COMBO_TABLE_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/table.h"

namespace ox::authoring {

struct ComboTablePart : ComboPart {
  std::wstring displayColumn;
  int32_t ownWidth = 1;  // the drop-down takes the table's designed width

  explicit ComboTablePart(const std::wstring& name);
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ComboTablePart>(*this); }
  void WriteOwn(RecordWriter& out) const override;
  // The rows' styles of the drop-down, which the field draws its cell with, as well as the combo's own.
  std::vector<TextStyleRecord*> TextStyles() override {
    return {&style.list.normal, &style.list.selected, &Drop().style.normal, &Drop().style.selected};
  }

  TablePart& Drop() { return dropDown.Own<TablePart>(); }
  ComboTablePart& Column(std::wstring name, Control cell, int32_t width = 100) {
    Drop().Column(std::move(name), std::move(cell), width);
    return *this;
  }
  // The open drop-down's designed size at 96 dpi, which a drop-down's record keeps as its origin; 0 for a height
  // computed from the rows.
  ComboTablePart& DropDownSize(int32_t width, int32_t height) {
    dropDown.At(width, height, width, height);
    return *this;
  }
  // The drop-down's band of column titles, shown as in any designed table unless turned off here.
  ComboTablePart& Titles(bool shown);
  ComboTablePart& Display(std::wstring column) {
    displayColumn = std::move(column);
    return *this;
  }
};

// A combo box without typing whose drop-down is a table without columns.
Control ComboTable(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_COMBO_TABLE_H
