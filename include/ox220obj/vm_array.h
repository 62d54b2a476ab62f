// IObjetTableauVM: an array of the VM (an argument of code 0x70) or a list of values (code 0x53, whose 8 bytes
// hold the object's address) as the library reads it: the number of its elements and each element, from 0, as a
// typed value. Slots 0 and 1 are those of every object of the VM; slot 2 releases the array with a runtime context
// (the library never calls it on an array that it only reads). The places of the count and the element read are our
// choice, and so is the calling convention: stdcall with the object first.
#ifndef OX220OBJ_VM_ARRAY_H
#define OX220OBJ_VM_ARRAY_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_object.h>

class CValeur;

class IObjetTableauVM : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_RESERVED_1(OXSTDCALL, 2);
  OX_SLOT(3) virtual int32_t OXSTDCALL nNombreElements() = 0;
  // Element nIndice into pValeur; false when there is none (the value is then left as it is).
  OX_SLOT(4) virtual OXBOOL OXSTDCALL bGetElement(int32_t nIndice, CValeur* pValeur) = 0;

  OX_INTERFACE_BODY(IObjetTableauVM)
};

#endif  // OX220OBJ_VM_ARRAY_H
