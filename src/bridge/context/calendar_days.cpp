// The application's list of calendar days: codes of 2 or 4 to 8 characters, added from lines, each once.
#include <wchar.h>

#include <iterator>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "core/errors/error_definitions.h"

namespace {
// The lengths that a day code may have: 2, or 4 to 8 (a whole date has 8).
constexpr size_t kShortDayCodeLength = 2;
constexpr size_t kShortestLongDayCodeLength = 4;
constexpr size_t kLongestDayCodeLength = 8;
constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr size_t kLineEndLength = std::size(kLineEnd) - 1;
}  // namespace

bool CContexteApplication::bAjouteJoursCalendrier(const wchar_t* pszLignes, CXError* pErreur) {
  const wchar_t* ligne = pszLignes ? pszLignes : L"";
  for (;;) {
    const wchar_t* fin = wcsstr(ligne, kLineEnd);
    const size_t longueur = fin ? static_cast<size_t>(fin - ligne) : wcslen(ligne);
    if (longueur != kShortDayCodeLength &&
        (longueur < kShortestLongDayCodeLength || longueur > kLongestDayCodeLength)) {
      CChaine texte;
      texte.AffecteN(ligne, static_cast<int32_t>(longueur));
      ox::EcritErreur(pErreur, ox::kErrorDayCodeLength, texte.pszOuVide());
      return false;
    }
    JourCalendrier jour = {};
    wmemcpy(jour.szCode, ligne, longueur);
    bool present = false;
    for (const JourCalendrier& existant : tabJoursCalendrier)
      present = present || wcscmp(existant.szCode, jour.szCode) == 0;
    if (!present) tabJoursCalendrier.Ajoute(jour);
    bJoursCalendrier = 1;
    if (!fin) return true;
    ligne = fin + kLineEndLength;
  }
}

void CContexteApplication::VideJoursCalendrier() {
  tabJoursCalendrier.Libere();
  bJoursCalendrier = 1;
}

CChaine CContexteApplication::sJoursCalendrier() const {
  CChaine texte;
  for (int32_t i = 0; i < tabJoursCalendrier.nNombre(); ++i) {
    if (i > 0) texte.Ajoute(L"\r\n");
    texte.Ajoute(tabJoursCalendrier[i].szCode);
  }
  return texte;
}
