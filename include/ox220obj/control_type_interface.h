// IInterfaceChampType: the type-specific table, the first interface, of the interface object CInterfaceChamp
// through which the library hands one of its controls to other modules. Its first four slots are shared by every
// type; the slots after them are the type's forwarders into its control (position, size, window handle,
// notification, visibility and the rest of the type's public operations), numbered in this header as each type
// is built. The library implements it (controls/base: CInterfaceChamp and its subclasses); the VM and the
// language functions call it. Calling convention: stdcall with the object first (our choice, as the common
// table).
#ifndef OX220OBJ_CONTROL_TYPE_INTERFACE_H
#define OX220OBJ_CONTROL_TYPE_INTERFACE_H

#include <ox220obj/abi.h>

class CObjet;  // the library's root object; opaque to the host

class IInterfaceChampType {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the interface object.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the control (the interface object has no count of its own).
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  // The control object itself (its root part, which starts the object).
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;

  OX_INTERFACE_BODY(IInterfaceChampType)
};

#endif  // OX220OBJ_CONTROL_TYPE_INTERFACE_H
