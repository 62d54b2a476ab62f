#include "bridge/dates/date_checks.h"

#include <wchar.h>

#include "core/strings/digits.h"
#include "core/time/calendar.h"

namespace {

int32_t nDeuxChiffres(const wchar_t* p) { return (p[0] - L'0') * 10 + (p[1] - L'0'); }

}  // namespace

bool bLitDateAAAAMMJJ(const wchar_t* pszTexte, int32_t& nAnnee, int32_t& nMois, int32_t& nJour) {
  if (!pszTexte || wcslen(pszTexte) != 8) return false;
  for (int i = 0; i < 8; ++i)
    if (!bChiffre(pszTexte[i])) return false;
  nJour = nDeuxChiffres(pszTexte + 6);
  nMois = nDeuxChiffres(pszTexte + 4);
  nAnnee = nDeuxChiffres(pszTexte) * 100 + nDeuxChiffres(pszTexte + 2);
  if (nAnnee < ox::kAnneeMin || bDateDansLaLacune(nJour, nMois, nAnnee)) return false;
  return nJour >= 1 && nJour <= nLongueurMois(nMois, nAnnee);
}

bool bDateAAAAMMJJValide(const wchar_t* pszTexte) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  return bLitDateAAAAMMJJ(pszTexte, annee, mois, jour);
}

bool bLitHeureHHMMSSCC(const wchar_t* pszTexte, int32_t& nHeures, int32_t& nMinutes, int32_t& nSecondes,
                       int32_t& nCentiemes) {
  wchar_t chiffres[8] = {L'0', L'0', L'0', L'0', L'0', L'0', L'0', L'0'};
  const size_t n = pszTexte ? wcsnlen(pszTexte, 8) : 0;
  for (size_t i = 0; i < n; ++i) {
    if (!bChiffre(pszTexte[i])) return false;
    chiffres[i] = pszTexte[i];
  }
  nCentiemes = nDeuxChiffres(chiffres + 6);
  nSecondes = nDeuxChiffres(chiffres + 4);
  if (nSecondes > 59) return false;
  nMinutes = nDeuxChiffres(chiffres + 2);
  if (nMinutes > 59) return false;
  nHeures = nDeuxChiffres(chiffres);
  return nHeures <= 23;
}

bool bHeureHHMMSSCCValide(const wchar_t* pszTexte) {
  int32_t h = 0;
  int32_t m = 0;
  int32_t s = 0;
  int32_t c = 0;
  return bLitHeureHHMMSSCC(pszTexte, h, m, s, c);
}

bool bNumeroJour(int32_t nJour, int32_t nMois, int32_t nAnnee, int32_t& nNumero) {
  nNumero = 0;
  if (nAnnee < 1 || nMois < 1 || nMois > 12 || nJour < 1 || nJour > ::nLongueurMois(nMois, nAnnee)) return false;
  // The foundation's day count: Gregorian from 15 October 1582, the Julian calendar before it.
  nNumero = nJourJulienDate(nJour, nMois, nAnnee) - ox::kJourJulienAvantJourUn;
  return true;
}
