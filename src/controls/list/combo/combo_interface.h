// CInterfaceChampCombo: the interface object of a combo box.
#ifndef CONTROLS_LIST_COMBO_COMBO_INTERFACE_H_
#define CONTROLS_LIST_COMBO_COMBO_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/combo_interface.h>

#include "controls/base/interface_object.h"

class CChampCombo;

// What other modules read and set of a combo box, in the slots of `IInterfaceChampCombo`: its rows and current
// row, its options, its drop-down's and edit part's interface objects. Each operation acts on the combo that the
// object holds and keeps no state of its own.
class CInterfaceChampCombo : public CInterfaceChamp {
 public:
  explicit CInterfaceChampCombo(CChampCombo& combo);
  CChampCombo& Combo() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(134);
#define OX_COMBO_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_COMBO_TYPE_SLOTS(OX_COMBO_TYPE_SLOT_)
#undef OX_COMBO_TYPE_SLOT_
  OX_SLOTS_END(183);
};

#endif  // CONTROLS_LIST_COMBO_COMBO_INTERFACE_H_
