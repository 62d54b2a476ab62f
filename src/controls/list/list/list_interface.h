// CInterfaceChampListe: the interface object of a list box.
#ifndef CONTROLS_LIST_LIST_LIST_INTERFACE_H_
#define CONTROLS_LIST_LIST_LIST_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/list_interface.h>

#include "controls/base/interface_object.h"

class CChampListe;

// What other modules ask of a list box, in the slots of `IInterfaceChampListe`: its rows and selection, its
// content mode, its scroll bars and the settings that its description keeps. 32-bit rows are sign-extended.
class CInterfaceChampListe : public CInterfaceChamp {
 public:
  explicit CInterfaceChampListe(CChampListe& liste);
  CChampListe& Liste() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_LIST_TYPE_SLOTS, 218);
};

#endif  // CONTROLS_LIST_LIST_LIST_INTERFACE_H_
