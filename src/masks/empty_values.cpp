/*
 * Sorts out missing values by their type flags first, then reads the value as text for texts,
 * dates and times, and as a real number for numerics and durations. The blank test for dates and
 * times is shared with the mask choice code.
 */
#include "masks/empty_values.h"

#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "masks/mask_choice.h"

namespace {
constexpr int32_t kTypeTexte = 0;
constexpr int32_t kTypeNumerique = 1;
constexpr int32_t kTypeDate = 2;
constexpr int32_t kTypeHeure = 3;
constexpr int32_t kTypeDuree = 5;
}  // namespace

bool bEstTypeDateHeure(int32_t nTypeValeur) {
  return nTypeValeur == kTypeDate || nTypeValeur == kTypeHeure || nTypeValeur == kTypeDuree;
}

bool bEstValeurVide(const CValeur& valeur, int32_t nTypeValeur, bool bHorodatage) {
  if (valeur.nType() == 0 || (valeur.nType() & VAL_NULL)) return true;
  switch (nTypeValeur) {
    case kTypeTexte: {
      CValeur porteur;
      const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
      return !pszTexte || !*pszTexte;
    }
    case kTypeDate:
    case kTypeHeure: {
      CValeur porteur;
      // The zero rule is passed for dates only, so a time of "0000" stays a value.
      return bTexteValeurVide(pszValeurEnChaine(valeur, porteur), bHorodatage && nTypeValeur == kTypeDate);
    }
    case kTypeNumerique:
    case kTypeDuree:
      if (valeur.nType() & VAL_BLANC) return true;
      if (valeur.bEstChaine()) {
        CValeur porteur;
        const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
        // wcstod gives 0 when it finds no number, so "abc" counts as empty like "0.00".
        return !pszTexte || wcstod(pszTexte, nullptr) == 0.0;
      }
      return rValeurReel(valeur) == 0.0;
    default:
      return false;
  }
}
