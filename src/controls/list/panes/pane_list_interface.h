// CInterfaceChampListePanneaux: the interface object of a list of panes, the list box's operations followed by the
// list of panes' own (<ox220obj/pane_list_interface.h>), through which the host builds and orders the panes.
#ifndef CONTROLS_LIST_PANES_PANE_LIST_INTERFACE_H_
#define CONTROLS_LIST_PANES_PANE_LIST_INTERFACE_H_

#include <ox220obj/pane_list_interface.h>

#include "controls/base/object_reference.h"
#include "controls/list/list/list_interface.h"

class CChampListePanneaux;
class CElementPanneauListe;

// The interface object of a pane: the element's common table, then the pane's own slots, in the order of
// `IInterfacePanneauListe`.
class CInterfaceElementPanneauListe : public CInterfaceElementCellule {
 public:
  explicit CInterfaceElementPanneauListe(CElementPanneauListe& panneau);
  CElementPanneauListe& Panneau() const;
  void OXSTDCALL Detruit() override { ox::DeleteInterfaceObject(this); }

  OX_SLOTS_CONTINUE(102);
  OX_SLOT(102) virtual void OXSTDCALL DessinePanneau(HDC hdc, int32_t x, int32_t y);
  OX_SLOT(103) virtual void OXSTDCALL SetModeSelection(int32_t nMode);
  OX_SLOT(104) virtual void OXSTDCALL SetHauteurPanneau(int32_t nHauteur, OXBOOL bImmediat);
  OX_SLOTS_END(105);
};

class CInterfaceChampListePanneaux : public CInterfaceChampListe {
 public:
  explicit CInterfaceChampListePanneaux(CChampListePanneaux& liste);
  CChampListePanneaux& Panneaux() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

#define OX_PANE_LIST_OWN_SLOTS_(X) OX220OBJ_PANE_LIST_OPERATION_SLOTS(X) OX220OBJ_PANE_LIST_DESTRUCTOR_SLOT(X)
  OX_TYPE_OWN_SLOTS_FROM(ox::kPaneListInterfaceFirstSlot, OX_PANE_LIST_OWN_SLOTS_, ox::kPaneListInterfaceSlotCount);
#undef OX_PANE_LIST_OWN_SLOTS_
};

#endif  // CONTROLS_LIST_PANES_PANE_LIST_INTERFACE_H_
