// IObjetVM: an object of the VM that the library only keeps and gives back: slot 0 takes a reference, slot 1
// drops it. Such are the project object's collection object (runtime slot 210) and the object that the VM hands
// to the application context to keep (context interface slot 87). The host implements it; the library calls
// it. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_OBJECT_H
#define OX220OBJ_VM_OBJECT_H

#include <ox220obj/abi.h>

class IObjetVM {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibereReference() = 0;

  OX_INTERFACE_BODY(IObjetVM)
};

#endif  // OX220OBJ_VM_OBJECT_H
