// IAllocateurVM: the VM's allocator of its strings (service 13, pclAllocateurVM). The host implements it; the
// library's CChaineVM and CChaineVMA code calls it to allocate, resize and free string buffers, whose header is
// described in <ox220obj/vm_string.h>. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_ALLOCATOR_H
#define OX220OBJ_VM_ALLOCATOR_H

#include <ox220obj/abi.h>

class IAllocateurVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_2(OXSTDCALL, 0);  // slots 0 and 1: not called by the library
  OX_RESERVED_1(OXSTDCALL, 2);
  // Frees the buffer whose text begins at pTexte (the header lies in front of it).
  OX_SLOT(3) virtual void OXSTDCALL Libere(void* pTexte) = 0;
  // Allocates a buffer for nOctets bytes of text plus a 16-bit terminator, with its header in front: flags 0,
  // reference count 1, capacity nOctets (or more), length 0, terminator written. *ppTexte receives the text
  // pointer. Answers 0, or an error number (with *ppTexte null). nReserve is 0.
  OX_SLOT(4) virtual int32_t OXSTDCALL nAlloue(void** ppTexte, uint32_t nOctets, int32_t nReserve) = 0;
  // Resizes the buffer of *ppTexte to hold nOctets bytes of text (the block may move: *ppTexte is updated).
  // Text, length and flags are kept. Answers 0, or an error number with the buffer unchanged. nReserve is 0.
  OX_SLOT(5) virtual int32_t OXSTDCALL nRealloue(void** ppTexte, uint32_t nOctets, int32_t nReserve) = 0;

  OX_INTERFACE_BODY(IAllocateurVM)
};

#endif  // OX220OBJ_VM_ALLOCATOR_H
