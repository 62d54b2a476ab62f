// CInterfaceChampBouton: the interface object of a push button.
#ifndef CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_
#define CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/button_interface.h>

#include "controls/base/interface_object.h"

class CChampBouton;

// What other modules do with a push button without knowing its class: its kind, view mode and option, toggle,
// frame count of its button image, its text and image rectangles, its associated menu and procedure, its zone
// options, its state animations and state images. Each operation acts on the button that the object holds. The
// button's slots follow the shared ones in the order of `IInterfaceChampBouton`, which callers see.
class CInterfaceChampBouton : public CInterfaceChamp {
 public:
  explicit CInterfaceChampBouton(CChampBouton& bouton);
  CChampBouton& Bouton() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 165);
};

#endif  // CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_
