#include <string.h>

#include "bridge/context/runtime_settings.h"

namespace ox {

bool bLitEnsembleFonctions(const void* pEnregistrement, CEnsemble128& ensemble) {
  int32_t entete[3];
  memcpy(entete, pEnregistrement, sizeof entete);
  if (entete[2] <= 0) return false;
  uint32_t mots[4];
  memcpy(mots, static_cast<const char*>(pEnregistrement) + sizeof entete, sizeof mots);
  ensemble = CEnsemble128(mots[0], mots[1], mots[2], mots[3]);
  return true;
}

}  // namespace ox
