// CInterfaceChampSpin: the interface object of a spin button.
#ifndef CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_
#define CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/spin_interface.h>

#include "controls/base/interface_object.h"

class CChampSpin;

// What other modules (the spreadsheet's and the tab control's navigation arrows) read and set of a spin: its
// value and bounds, step, wrapping, repeat timing and orientation, in the slots of `IInterfaceChampSpin`. Each
// operation acts on the spin that the object holds.
class CInterfaceChampSpin : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSpin(CChampSpin& spin);
  CChampSpin& Spin() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(134);
#define OX_SPIN_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_SPIN_TYPE_SLOTS(OX_SPIN_TYPE_SLOT_)
#undef OX_SPIN_TYPE_SLOT_
  OX_SLOTS_END(160);

  // Asks the spin to take the focus.
  void PrendFocus();
};

#endif  // CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_
