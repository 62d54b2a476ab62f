// A number put into a text from outside.
#include "windows/window/window_text_format.h"

#include <wchar.h>

namespace ox {

CChaine sFormateEntier(const wchar_t* pszTexte, int32_t nValeur) {
  CChaine sResultat;
  bool bPlace = false;
  for (const wchar_t* p = pszTexte ? pszTexte : L""; *p; ++p) {
    if (*p != L'%') {
      sResultat.AjouteCaractere(*p);
      continue;
    }
    if (p[1] == L'%') {
      sResultat.AjouteCaractere(L'%');
      ++p;
      continue;
    }
    // A conversion: flags, width, then its letter.
    const wchar_t* q = p + 1;
    while (*q && wcschr(L"-+ #0", *q)) ++q;
    while (*q >= L'0' && *q <= L'9') ++q;
    if (!bPlace && (*q == L'd' || *q == L'i' || *q == L'u')) {
      if (*q == L'u')
        sResultat.AjouteFormate(L"%u", static_cast<uint32_t>(nValeur));
      else
        sResultat.AjouteEntier(nValeur);
      bPlace = true;
      p = q;
      continue;
    }
    sResultat.AjouteCaractere(L'%');
  }
  return sResultat;
}

}  // namespace ox
