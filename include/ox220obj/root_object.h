// IObjetRacine: the first slots of the primary interface of the library's root object CObjet, which every
// control, window, element and the application object share. The VM holds such objects (the module object's
// LibereObjetFlottant takes and drops a reference on one) and reaches their interface object through slot 2.
// The library implements it (controls/base: CObjet); the VM and the library call it. Calling convention:
// thiscall (our choice: the library's own C++ object). The object goes on with slots of its own after slot 5.
#ifndef OX220OBJ_ROOT_OBJECT_H
#define OX220OBJ_ROOT_OBJECT_H

#include <ox220obj/abi.h>

namespace ox {
// Words of a root object: the interface, then the reference count, then the interface object (null until made).
inline constexpr int32_t kRootReferenceCountWord = 1;
inline constexpr int32_t kRootInterfaceObjectWord = 2;
}  // namespace ox

class IObjetRacine {
 public:
  OX_SLOTS_BEGIN();
  // Deleting destructor: frees the object when bit 0 of the flags is set.
  OX_SLOT(0) virtual void OXTHISCALL Detruit(uint32_t nFlags) = 0;
  OX_SLOT(1) virtual void OXTHISCALL Neutre1() = 0;
  // The interface object, made through slot 5 when there is none, with one more reference on this object.
  OX_SLOT(2) virtual void* OXTHISCALL pclGetInterface() = 0;
  // Add and drop a reference (interlocked while the VM's multi-thread marker is set); the last release
  // destroys the object through slot 0.
  OX_SLOT(3) virtual int32_t OXTHISCALL AjouteReference() = 0;
  OX_SLOT(4) virtual int32_t OXTHISCALL nLibereReference() = 0;
  // Makes and stores the class's interface object (adds no reference).
  OX_SLOT(5) virtual void* OXTHISCALL pclCreeInterface() = 0;

  OX_INTERFACE_BODY(IObjetRacine)
};

#endif  // OX220OBJ_ROOT_OBJECT_H
