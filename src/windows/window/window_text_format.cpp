// A number or a text put into a text from outside.
#include "windows/window/window_text_format.h"

#include <wchar.h>

namespace ox {

namespace {

// Where the conversion that starts at the percent sign `p` has its letter: after its flags and width.
const wchar_t* pszLettreConversion(const wchar_t* p) {
  const wchar_t* q = p + 1;
  while (*q && wcschr(L"-+ #0", *q)) ++q;
  while (*q >= L'0' && *q <= L'9') ++q;
  return q;
}

// The text with its first conversion that `place` accepts put in by it; "%%" gives "%", the rest stays as it is.
template <typename Place>
CChaine sRemplitTexte(const wchar_t* pszTexte, Place place) {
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
    const wchar_t* q = pszLettreConversion(p);
    if (!bPlace) {
      if (const wchar_t* pszFin = place(q, sResultat)) {
        bPlace = true;
        p = pszFin;
        continue;
      }
    }
    sResultat.AjouteCaractere(L'%');
  }
  return sResultat;
}

}  // namespace

CChaine sFormateEntier(const wchar_t* pszTexte, int32_t nValeur) {
  return sRemplitTexte(pszTexte, [nValeur](const wchar_t* q, CChaine& sResultat) -> const wchar_t* {
    if (*q != L'd' && *q != L'i' && *q != L'u') return nullptr;
    if (*q == L'u')
      sResultat.AjouteFormate(L"%u", static_cast<uint32_t>(nValeur));
    else
      sResultat.AjouteEntier(nValeur);
    return q;
  });
}

CChaine sFormateTexte(const wchar_t* pszTexte, const wchar_t* pszValeur) {
  return sRemplitTexte(pszTexte, [pszValeur](const wchar_t* q, CChaine& sResultat) -> const wchar_t* {
    if ((*q == L'l' || *q == L'w') && q[1] == L's') ++q;
    if (*q != L's') return nullptr;
    sResultat.Ajoute(pszValeur);
    return q;
  });
}

}  // namespace ox
