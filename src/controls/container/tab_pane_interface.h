// CInterfaceChampVolet: the interface object of a tab's pane, through which other modules reach the pane's page.
#ifndef CONTROLS_CONTAINER_TAB_PANE_INTERFACE_H_
#define CONTROLS_CONTAINER_TAB_PANE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/tab_pane_interface.h>

#include "controls/base/interface_object.h"

class CChampVolet;

// The pane's interface object: the control's operations, then the page's window, the addition of a control made at
// run time and whether the pane is a dynamic one.
class CInterfaceChampVolet : public CInterfaceChamp {
 public:
  explicit CInterfaceChampVolet(CChampVolet& volet);
  CChampVolet& Volet() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_TAB_PANE_TYPE_SLOTS, 138);
};

#endif  // CONTROLS_CONTAINER_TAB_PANE_INTERFACE_H_
