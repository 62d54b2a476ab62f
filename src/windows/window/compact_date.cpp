#include "windows/window/compact_date.h"

#include <wchar.h>

#include <algorithm>

namespace {

constexpr size_t kChiffresDate = 8;
constexpr int32_t kBase = 10;

// The number written by the digits from the start, or -1 when one of them is no digit.
int32_t nNombre(const wchar_t* pszDebut, size_t nChiffres) {
  int32_t n = 0;
  for (size_t i = 0; i < nChiffres; ++i) {
    if (pszDebut[i] < L'0' || pszDebut[i] > L'9') return -1;
    n = n * kBase + (pszDebut[i] - L'0');
  }
  return n;
}

}  // namespace

uint32_t SetDateCompacte(const wchar_t* pszDate) {
  if (!pszDate || wcslen(pszDate) != kChiffresDate) return 0;
  const int32_t nAnnee = nNombre(pszDate, 4);
  const int32_t nMois = nNombre(pszDate + 4, 2);
  const int32_t nJour = nNombre(pszDate + 6, 2);
  if (nAnnee < 0 || nMois < 0 || nJour < 0) return 0;
  return (uint32_t(nAnnee) << 16) | (uint32_t(nMois) << 8) | uint32_t(nJour);
}

bool bDecoupeChaine(const wchar_t* pszTexte, const wchar_t* pszSeparateur, PfnMorceauChaine pfnMorceau,
                    void* pContexte) {
  if (!pszTexte) return true;
  if (!pfnMorceau) return false;
  const size_t nSeparateur = pszSeparateur ? wcslen(pszSeparateur) : 0;
  int32_t nIndice = 0;
  const wchar_t* pszDebut = pszTexte;
  while (nSeparateur > 0) {
    const wchar_t* pszTrouve = wcsstr(pszDebut, pszSeparateur);
    if (!pszTrouve) break;
    if (!pfnMorceau(nIndice++, pszDebut, int32_t(pszTrouve - pszDebut), pContexte)) return false;
    pszDebut = pszTrouve + nSeparateur;
  }
  return pfnMorceau(nIndice, pszDebut, int32_t(wcslen(pszDebut)), pContexte);
}

int32_t nGetMaxTableau(int32_t nBase, const CTableau<int32_t>& tabValeurs) {
  int32_t nMax = nBase;
  for (const int32_t nValeur : tabValeurs) nMax = std::max(nMax, nValeur);
  return nMax;
}
