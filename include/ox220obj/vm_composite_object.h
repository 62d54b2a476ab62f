// IObjetVMComposite: an object of the VM (value code 111) whose sub-object gives an interface. Slot 2 answers
// the sub-object with a reference the caller drops (its slot 1), or null; slot 6 answers the object's version.
// Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_COMPOSITE_OBJECT_H
#define OX220OBJ_VM_COMPOSITE_OBJECT_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_interface_object.h>
#include <ox220obj/vm_object.h>

// The first version whose sub-object gives an interface.
inline constexpr int32_t kVersionObjetVMAvecInterface = 8;

class IObjetVMComposite : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_SLOT(2) virtual IObjetVMInterface* OXSTDCALL pclGetSousObjet() = 0;
  OX_RESERVED_2(OXSTDCALL, 3);
  OX_RESERVED_1(OXSTDCALL, 5);
  OX_SLOT(6) virtual int32_t OXSTDCALL nGetVersion() = 0;

  OX_INTERFACE_BODY(IObjetVMComposite)
};

#endif  // OX220OBJ_VM_COMPOSITE_OBJECT_H
