// The application's list of calendar days: codes of 2 or 4 to 8 characters, added from lines, each once.
#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "core/errors/error_definitions.h"

bool CContexteApplication::bAjouteJoursCalendrier(const wchar_t* pszLignes, CXError* pErreur) {
  const wchar_t* ligne = pszLignes ? pszLignes : L"";
  for (;;) {
    const wchar_t* fin = wcsstr(ligne, L"\r\n");
    const size_t longueur = fin ? static_cast<size_t>(fin - ligne) : wcslen(ligne);
    if (longueur != 2 && (longueur < 4 || longueur > 8)) {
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
    ligne = fin + 2;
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
