// CInterfaceChampPotentiometreRotatif: the interface object of a rotary slider.
#ifndef CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_INTERFACE_H_
#define CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/rotary_slider_interface.h>

#include "controls/simple/slider/slider_interface.h"

class CChampPotentiometreRotatif;

// The slider's operations, then the knob's angles, indicator, colour and description buffers.
class CInterfaceChampPotentiometreRotatif : public CInterfaceChampPotentiometre {
 public:
  explicit CInterfaceChampPotentiometreRotatif(CChampPotentiometreRotatif& bouton);
  CChampPotentiometreRotatif& Bouton() const;

  void OXSTDCALL DetruitInterface(uint32_t nDrapeaux) override { DetruitInterfaceRotatif(nDrapeaux); }

  OX_SLOTS_CONTINUE(151);
#define OX_ROTARY_SLIDER_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_ROTARY_SLIDER_TYPE_SLOTS(OX_ROTARY_SLIDER_TYPE_SLOT_)
#undef OX_ROTARY_SLIDER_TYPE_SLOT_
  OX_SLOTS_END(164);
};

#endif  // CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_INTERFACE_H_
