#include "bridge/module/property_availability.h"

#include <ox220obj/component_description.h>

#include "bridge/component/component_description.h"

namespace {
// The one property whose "not available" flag does not hide its row of the matrix.
constexpr int32_t kPropertyReadFromMatrix = 183;
constexpr uint32_t kRestrictedFlags = ox::kPropertyRestricted1 | ox::kPropertyRestricted2;

// The description keeps its counts in 32-bit words, of which only the low 16 bits are meaningful.
int32_t nCompte16(uint32_t nCompte) { return static_cast<int32_t>(nCompte & 0xFFFFu); }
}  // namespace

bool bProprieteDisponibleMatrice(int32_t nType, int32_t nPropriete, bool bDrapeauA, bool bDrapeauB, bool bRestriction) {
  const DescComposante* pDescription = gpDescComposanteTete;
  if (!pDescription || !pDescription->pProprietes || !pDescription->pDisponibilite) return false;
  const int32_t nTypes = nCompte16(pDescription->nNbTypesChamps);
  const int32_t nProprietes = nCompte16(pDescription->nNbProprietes);
  if (nType < 0 || nType >= nTypes || nPropriete < 0 || nPropriete >= nProprietes) return false;

  const uint32_t nFlags = pDescription->pProprietes[nPropriete].nFlags;
  if (bRestriction && (nFlags & kRestrictedFlags) == kRestrictedFlags) return false;
  if ((nFlags & ox::kPropertyNotAvailable) && nPropriete != kPropertyReadFromMatrix) return false;

  const uint8_t nOctet = pDescription->pDisponibilite[nPropriete * nTypes + nType];
  uint8_t nBit;
  if (bDrapeauB) {
    nBit = bDrapeauA ? ox::kAvailableAB : ox::kAvailableB;
  } else {
    nBit = bDrapeauA ? ox::kAvailableA : ox::kAvailableNeither;
  }
  return (nOctet & nBit) != 0;
}
