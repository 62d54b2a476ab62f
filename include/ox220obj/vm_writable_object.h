// IObjetVMEnregistrable: an object of the VM that writes itself as bytes. Slot 11 writes the object into the
// record (<ox220obj/vm_write_record.h>) and answers 0 on success; slot 101 answers the version of what it
// writes, carried in the record. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_WRITABLE_OBJECT_H
#define OX220OBJ_VM_WRITABLE_OBJECT_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_write_record.h>

class IObjetVMEnregistrable : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_RESERVED_8(OXSTDCALL, 2);
  OX_RESERVED_1(OXSTDCALL, 10);
  OX_SLOT(11) virtual int32_t OXSTDCALL nEcrit(EnregistrementEcritureVM* pEnregistrement) = 0;
  OX_RESERVED_64(OXSTDCALL, 12);
  OX_RESERVED_16(OXSTDCALL, 76);
  OX_RESERVED_8(OXSTDCALL, 92);
  OX_RESERVED_1(OXSTDCALL, 100);
  OX_SLOT(101) virtual int32_t OXSTDCALL nGetVersionEcriture() = 0;

  OX_INTERFACE_BODY(IObjetVMEnregistrable)
};

#endif  // OX220OBJ_VM_WRITABLE_OBJECT_H
