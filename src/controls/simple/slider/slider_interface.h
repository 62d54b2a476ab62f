// CInterfaceChampPotentiometre: the interface object of a slider.
#ifndef CONTROLS_SIMPLE_SLIDER_SLIDER_INTERFACE_H_
#define CONTROLS_SIMPLE_SLIDER_SLIDER_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/slider_interface.h>

#include "controls/base/interface_object.h"

class CChampPotentiometre;

// What other modules set and read of a slider, in the slots of `IInterfaceChampPotentiometre`: its tick rows,
// page step, thumb kind, repeat delays and reserved options. Only the thumb kind repaints.
class CInterfaceChampPotentiometre : public CInterfaceChamp {
 public:
  explicit CInterfaceChampPotentiometre(CChampPotentiometre& curseur);
  CChampPotentiometre& Curseur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(134);
#define OX_SLIDER_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_SLIDER_TYPE_SLOTS(OX_SLIDER_TYPE_SLOT_)
#undef OX_SLIDER_TYPE_SLOT_
  OX_SLOTS_END(151);
};

#endif  // CONTROLS_SIMPLE_SLIDER_SLIDER_INTERFACE_H_
