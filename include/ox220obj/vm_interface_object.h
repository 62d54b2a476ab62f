// IObjetVMInterface: the sub-object of an object of the VM that hands out the interface it stands for (slot 41,
// with a reference the caller owns, or null). Slots 0 and 1 are those of IObjetVM; the slots between are of no
// use to the library. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_INTERFACE_OBJECT_H
#define OX220OBJ_VM_INTERFACE_OBJECT_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_object.h>

class IObjetVMInterface : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_RESERVED_32(OXSTDCALL, 2);
  OX_RESERVED_4(OXSTDCALL, 34);
  OX_RESERVED_2(OXSTDCALL, 38);
  OX_RESERVED_1(OXSTDCALL, 40);
  OX_SLOT(41) virtual void* OXSTDCALL pGetInterface() = 0;

  OX_INTERFACE_BODY(IObjetVMInterface)
};

#endif  // OX220OBJ_VM_INTERFACE_OBJECT_H
