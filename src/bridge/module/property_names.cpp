#include "bridge/module/property_names.h"

#include <ox220obj/module_object.h>

#include "bridge/component/component_description.h"

namespace {
// Primary language identifiers under which the name service keeps a name of each property.
constexpr int32_t kLanguageIdFrench = 12;
constexpr int32_t kLanguageIdEnglish = 9;
constexpr int32_t kLanguageIdChinese = 4;
constexpr int32_t kNameLanguages[] = {kLanguageIdFrench, kLanguageIdEnglish, kLanguageIdChinese};

// The C locale's folding: only A to Z change.
wchar_t Minuscule(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool bEgauxSansCasse(const wchar_t* pszA, const wchar_t* pszB) {
  for (; *pszA && *pszB; ++pszA, ++pszB) {
    if (Minuscule(*pszA) != Minuscule(*pszB)) return false;
  }
  return *pszA == *pszB;
}
}  // namespace

int32_t nChercheProprieteParNom(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return -1;
  for (int32_t nPropriete = 0; nPropriete < ox::kPropertyCount; ++nPropriete) {
    for (int32_t nLangue : kNameLanguages) {
      const wchar_t* pszCandidat = pszNomProprieteLangue(nPropriete, nLangue);
      if (*pszCandidat && bEgauxSansCasse(pszNom, pszCandidat)) return nPropriete;
    }
  }
  return -1;
}
