#include "bridge/support/test_vm_services.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "bridge/lifecycle/private_heap.h"
#include "bridge/vm/vm_services.h"
#include "support/leak_check.h"

namespace ox::test {

namespace {
constexpr uint32_t kEnTete = 16;
AllocateurTest gAllocateur;
long nVivants() { return gAllocateur.nBlocsVivants; }

struct EnTete {
  uint32_t nFlags;
  int32_t nRef;
  uint32_t nCapacite;
  uint32_t nLongueur;
};
}  // namespace

void OXSTDCALL AllocateurTest::Libere(void* pTexte) {
  if (pTexte == nullptr) return;
  char* pBloc = static_cast<char*>(pTexte) - kEnTete;
  // The whole block is poisoned, so that a text read after its release reads garbage.
  memset(pBloc, 0xDD, kEnTete + reinterpret_cast<EnTete*>(pBloc)->nCapacite + 2);
  free(pBloc);
  --nBlocsVivants;
}

int32_t OXSTDCALL AllocateurTest::nAlloue(void** ppTexte, uint32_t nOctets, int32_t) {
  if (nEchecsAVenir > 0) {
    --nEchecsAVenir;
    *ppTexte = nullptr;
    return kCodeEchec;
  }
  auto* pBloc = static_cast<char*>(calloc(1, kEnTete + nOctets + 2));
  auto* pEnTete = reinterpret_cast<EnTete*>(pBloc);
  pEnTete->nRef = 1;
  pEnTete->nCapacite = nOctets;
  *ppTexte = pBloc + kEnTete;
  ++nBlocsVivants;
  ++nAllocations;
  return 0;
}

int32_t OXSTDCALL AllocateurTest::nRealloue(void** ppTexte, uint32_t nOctets, int32_t) {
  if (nEchecsAVenir > 0) {
    --nEchecsAVenir;
    return kCodeEchec;
  }
  // Always moves, so that code which keeps a pointer into the old block is caught.
  char* pAncien = static_cast<char*>(*ppTexte) - kEnTete;
  const auto* pEnTeteAncien = reinterpret_cast<EnTete*>(pAncien);
  auto* pBloc = static_cast<char*>(calloc(1, kEnTete + nOctets + 2));
  memcpy(pBloc, pAncien, kEnTete + std::min(pEnTeteAncien->nLongueur, nOctets) + 2);
  reinterpret_cast<EnTete*>(pBloc)->nCapacite = nOctets;
  memset(pAncien, 0xDD, kEnTete + pEnTeteAncien->nCapacite + 2);
  free(pAncien);
  *ppTexte = pBloc + kEnTete;
  return 0;
}

AllocateurTest& Allocateur() {
  static const bool bInstalle = [] {
    RegisterLeakCounter("test VM string blocks", nVivants);
    RegisterLeakCounter("library heap blocks", [] { return static_cast<long>(nBlocsTasVivants()); });
    return true;
  }();
  (void)bInstalle;
  pclAllocateurVM = &gAllocateur;
  gAllocateur.nEchecsAVenir = 0;
  return gAllocateur;
}

}  // namespace ox::test
