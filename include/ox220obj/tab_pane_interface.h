// IInterfaceChampVolet: the type table of the interface object of a tab's pane (type 57), through which other modules
// reach the page of a tab and put controls on it. It starts with the 134 slots that every control type shares
// (<ox220obj/control_type_interface.h>) and goes on with the pane's own operations from slot 134; the last one deletes
// the interface object. Their order is known; the answer of the addition is our choice. The library implements it
// (controls/container). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_TAB_PANE_INTERFACE_H
#define OX220OBJ_TAB_PANE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

class CChamp;  // a control of the library; opaque to the host

#define OX220OBJ_TAB_PANE_TYPE_SLOTS(X)                                                                         \
  /* The native window of the pane's page, in which its controls have their windows; null before it is made. */ \
  X(134, HWND, hGetHwndVolet, (), ())                                                                           \
  /* Puts a control made at run time on the pane, with its window in the page when the page has one; false when \
     the control is null or already belongs to a container. */                                                  \
  X(135, int32_t, bAccueilleChamp, (CChamp * pclChamp), (pclChamp))                                             \
  /* Whether the pane is a dynamic pane of a tab (one that shows an internal window). */                        \
  X(136, int32_t, bEstVoletOnglet, (), ())                                                                      \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                   \
  X(137, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampVolet : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TAB_PANE_TYPE_SLOTS, 138);

  OX_INTERFACE_BODY(IInterfaceChampVolet)
};

#endif  // OX220OBJ_TAB_PANE_INTERFACE_H
