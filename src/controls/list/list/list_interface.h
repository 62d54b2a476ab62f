// CInterfaceChampListe: the interface object of a list box.
#ifndef CONTROLS_LIST_LIST_LIST_INTERFACE_H_
#define CONTROLS_LIST_LIST_LIST_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/list_interface.h>

#include "controls/base/interface_object.h"

class CChampListe;

// What other modules ask of a list box, in the slots of `IInterfaceChampListe`: its rows and selection, its
// content mode, its scroll bars and the settings that its description keeps. 32-bit rows are sign-extended.
// These are slots 134 to 216, which the tables' interface objects keep as they stand; the list box's own object,
// `CInterfaceChampListeSeule`, ends the table with its destroying slot.
class CInterfaceChampListe : public CInterfaceChamp {
 public:
  explicit CInterfaceChampListe(CChampListe& liste);
  CChampListe& Liste() const;

  OX_TYPE_OWN_SLOTS(OX220OBJ_LIST_OPERATION_SLOTS, 217);
};

// The interface object of a list box itself: the list's slots and slot 217, which deletes it.
class CInterfaceChampListeSeule : public CInterfaceChampListe {
 public:
  using CInterfaceChampListe::CInterfaceChampListe;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS_FROM(217, OX220OBJ_LIST_DESTRUCTOR_SLOT, 218);
};

#endif  // CONTROLS_LIST_LIST_LIST_INTERFACE_H_
