#include "bridge/lifecycle/private_heap.h"

#include <string.h>

namespace {

HANDLE ghTas = nullptr;
volatile LONG64 gnBlocsVivants = 0;

#if defined(OX_DEBUG_HEAP)
constexpr unsigned char kOctetLibere = 0xDD;
#endif

HANDLE hTasOuCreation() {
  if (ghTas == nullptr) bCreeTasPrive();
  return ghTas;
}

}  // namespace

bool bCreeTasPrive() {
  if (ghTas == nullptr) {
    ghTas = HeapCreate(0, ox::kPrivateHeapInitialSize, 0);
    gnBlocsVivants = 0;
  }
  return ghTas != nullptr;
}

void DetruitTasPrive() {
  if (ghTas == nullptr) return;
  HeapDestroy(ghTas);
  ghTas = nullptr;
  gnBlocsVivants = 0;
}

int64_t nBlocsTasVivants() { return gnBlocsVivants; }

void* pAlloueTas(size_t nOctets) {
  HANDLE hTas = hTasOuCreation();
  if (hTas == nullptr) return nullptr;
  void* pBloc = HeapAlloc(hTas, HEAP_ZERO_MEMORY, nOctets == 0 ? 1 : nOctets);
  if (pBloc != nullptr) InterlockedIncrement64(&gnBlocsVivants);
  return pBloc;
}

void* pRealloueTas(void* pBloc, size_t nOctets) {
  if (pBloc == nullptr) return pAlloueTas(nOctets);
  return HeapReAlloc(ghTas, HEAP_ZERO_MEMORY, pBloc, nOctets == 0 ? 1 : nOctets);
}

void LibereTas(void* pBloc) {
  if (pBloc == nullptr || ghTas == nullptr) return;
#if defined(OX_DEBUG_HEAP)
  const SIZE_T nTaille = HeapSize(ghTas, 0, pBloc);
  if (nTaille != static_cast<SIZE_T>(-1)) memset(pBloc, kOctetLibere, nTaille);
#endif
  if (HeapFree(ghTas, 0, pBloc)) InterlockedDecrement64(&gnBlocsVivants);
}
