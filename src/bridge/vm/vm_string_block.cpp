/*
 * Gets and resizes string buffers through the virtual machine's allocator and writes their length
 * and terminator. Without an allocator both requests answer an error.
 */
#include "bridge/vm/vm_string_block.h"

#include <windows.h>

#include <ox220obj/vm_allocator.h>

#include "bridge/values/value_result.h"
#include "bridge/vm/vm_services.h"

namespace ox {

int32_t nBlocAlloue(void** ppTexte, uint32_t nOctets) {
  *ppTexte = nullptr;
  if (pclAllocateurVM == nullptr) return kResultNoAllocator;
  const int32_t nCode = pclAllocateurVM->nAlloue(ppTexte, nOctets, 0);
  if (nCode != kResultOk) {
    *ppTexte = nullptr;
    return nCode;
  }
  if (*ppTexte == nullptr) return kResultNoAllocator;
  return kResultOk;
}

int32_t nBlocRealloue(void** ppTexte, uint32_t nOctets) {
  if (pclAllocateurVM == nullptr) return kResultNoAllocator;
  // The allocator works on a local pointer, so a failure leaves the caller's variable on its old
  // buffer.
  void* pNouveau = *ppTexte;
  const int32_t nCode = pclAllocateurVM->nRealloue(&pNouveau, nOctets, 0);
  if (nCode != kResultOk) return nCode;
  if (pNouveau != nullptr) *ppTexte = pNouveau;
  return kResultOk;
}

void BlocFixeLongueur(void* pTexte, uint32_t nOctets) {
  EnteteDe(pTexte)->nLongueur = nOctets;
  // Two zero bytes end a UTF-16 text as well as an 8-bit one, so one routine serves both string
  // types.
  char* pFin = static_cast<char*>(pTexte) + nOctets;
  pFin[0] = 0;
  pFin[1] = 0;
}

bool bDansBloc(const void* pTexte, const void* p) {
  if (pTexte == nullptr || p == nullptr) return false;
  const char* pDebut = static_cast<const char*>(pTexte);
  const char* pCible = static_cast<const char*>(p);
  // Only the address p is tested, up to the capacity rather than the current length.
  return pCible >= pDebut && pCible <= pDebut + EnteteDe(pTexte)->nCapacite + kVmStringTerminatorSize;
}

}  // namespace ox
