// A string allocator and conversion entries of our own for white-box tests of the bridge: the allocator builds
// the header that the virtual machine's does, counts live blocks and can be told to fail.
#pragma once

#include <stdint.h>

#include <ox220obj/vm_allocator.h>

namespace ox::test {

class AllocateurTest : public IAllocateurVM {
 public:
  void OXSTDCALL Libere(void* pTexte) override;
  int32_t OXSTDCALL nAlloue(void** ppTexte, uint32_t nOctets, int32_t nReserve) override;
  int32_t OXSTDCALL nRealloue(void** ppTexte, uint32_t nOctets, int32_t nReserve) override;

  long nBlocsVivants = 0;
  int32_t nEchecsAVenir = 0;  // the next allocations or resizes that fail with kCodeEchec
  int32_t nAllocations = 0;
  static constexpr int32_t kCodeEchec = 120;
};

// The one test allocator, installed as the virtual machine's on first use; its live blocks, and those of the
// library's private heap, are counted by the leak check after every test.
AllocateurTest& Allocateur();

}  // namespace ox::test
