// CInterfaceChampComboTable: the interface object of a combo box whose drop-down is a table.
#ifndef CONTROLS_LIST_COMBO_COMBO_TABLE_INTERFACE_H_
#define CONTROLS_LIST_COMBO_COMBO_TABLE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/combo_table_interface.h>

#include "controls/list/combo/combo_interface.h"

class CChampComboTable;

// The combo's interface object, and after its slots those of `IInterfaceChampComboTable`: the drop-down table's
// interface object, the display column, the two switches and the plain combo form.
class CInterfaceChampComboTable : public CInterfaceChampCombo {
 public:
  explicit CInterfaceChampComboTable(CChampComboTable& combo);
  CChampComboTable& ComboTable() const;

  OX_SLOTS_CONTINUE(183);
#define OX_COMBO_TABLE_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_COMBO_TABLE_TYPE_SLOTS(OX_COMBO_TABLE_TYPE_SLOT_)
#undef OX_COMBO_TABLE_TYPE_SLOT_
  OX_SLOTS_END(193);
};

#endif  // CONTROLS_LIST_COMBO_COMBO_TABLE_INTERFACE_H_
