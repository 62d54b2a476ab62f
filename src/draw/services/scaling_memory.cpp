/*
 * Rescales coordinate fields in place and corrects the rounding drift of repeated rescalings. A
 * pass with `bMemorise` stores the unscaled value under the field's offset; later passes compare
 * their result with one computed afresh from that value.
 */
#include "draw/services/scaling_memory.h"

#include <stdlib.h>

namespace {
constexpr int32_t kSnapDistance = 3;  // differences below it snap
constexpr int32_t kFullPercent = 100;

int32_t nEchelonne(int32_t valeur, const stEchelle& e) {
  return MulDiv(valeur, e.nMultiplicateur2 * e.nMultiplicateur1, e.nDiviseur2 * e.nDiviseur1);
}
}  // namespace

void CTableCle::Ajoute(const void* base, int32_t* champ, const stEchelle& echelle) {
  // The offset finds the same field again on a later call, provided `base` is the start of the
  // same owner.
  const intptr_t cle = reinterpret_cast<const char*>(champ) - static_cast<const char*>(base);
  if (echelle.bMemorise) {
    m_valeurs[cle] = *champ;
    *champ = nEchelonne(*champ, echelle);
    return;
  }
  const auto trouve = m_valeurs.find(cle);
  if (trouve == m_valeurs.end()) {
    *champ = nEchelonne(*champ, echelle);
    return;
  }
  const int32_t courant = nEchelonne(*champ, echelle);
  // The second multiplier cancels out, so this is the reference times `nMultiplicateur1` percent.
  // A reference of 10 scaled by 125/100 became 13; going on by 150/125 gives 16, while the
  // reference gives 15, and the field snaps to 15.
  const int32_t memorise = MulDiv(trouve->second, echelle.nMultiplicateur1 * echelle.nMultiplicateur2,
                                  echelle.nMultiplicateur2 * kFullPercent);
  *champ = abs(courant - memorise) < kSnapDistance ? memorise : courant;
}

void CTableCle::AjouteRect(const void* base, RECT* rect, const stEchelle& echelle) {
  Ajoute(base, reinterpret_cast<int32_t*>(&rect->left), echelle);
  Ajoute(base, reinterpret_cast<int32_t*>(&rect->top), echelle);
  Ajoute(base, reinterpret_cast<int32_t*>(&rect->right), echelle);
  Ajoute(base, reinterpret_cast<int32_t*>(&rect->bottom), echelle);
}
