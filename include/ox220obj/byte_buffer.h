// ITampon: the byte buffer that the VM fills for the library (compiled window descriptions, resources of the
// component libraries). The library's CTampon (core/containers) implements it; the host calls slot 1 and then
// writes nTaille bytes at pDonnees. Calling convention: thiscall (our choice: a plain C++ member on both sides).
#ifndef OX220OBJ_BYTE_BUFFER_H
#define OX220OBJ_BYTE_BUFFER_H

#include <ox220obj/abi.h>

class ITampon {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the buffer and its block (deleting destructor: frees the object when bit 0 of the flags is set).
  OX_SLOT(0) virtual void OXTHISCALL Detruit(uint32_t nFlags) = 0;
  // Nothing when the size is unchanged (the content is kept); otherwise frees the block, records the size and
  // allocates a new uninitialised block (none for 0).
  OX_SLOT(1) virtual void OXTHISCALL Alloue(uint32_t nTaille) = 0;

  void* pDonnees;    // C-runtime block of the library; null when nTaille is 0
  uint32_t nTaille;  // bytes

  OX_INTERFACE_BODY(ITampon)
};
#if defined(__i386__)
static_assert(sizeof(ITampon) == 12, "ITampon");
#endif

#endif  // OX220OBJ_BYTE_BUFFER_H
