// CInterfaceChampAscenseur: the interface object of a scroll bar and of a range scroll bar.
#ifndef CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_
#define CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/scroll_bar_interface.h>

#include "controls/base/interface_object.h"

class CChampAscenseur;

// What other modules do with a scroll bar without knowing its class: its orientation, bounds, position and repeat
// timing, and its hit test. Each operation acts on the bar that the object holds. The bar's slots follow the shared
// ones in the order of `IInterfaceChampAscenseur`, which callers see.
class CInterfaceChampAscenseur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampAscenseur(CChampAscenseur& ascenseur);
  CChampAscenseur& Ascenseur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(134);
#define OX_SCROLL_BAR_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_SCROLL_BAR_TYPE_SLOTS(OX_SCROLL_BAR_TYPE_SLOT_)
#undef OX_SCROLL_BAR_TYPE_SLOT_
  OX_SLOTS_END(146);
};

#endif  // CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_
