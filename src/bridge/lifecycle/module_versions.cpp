#include <wchar.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "core/strings/text_compare.h"

namespace {

struct VersionMinimale {
  const wchar_t* pszNomFichier;
  const wchar_t* pszMinimum;
};

constexpr VersionMinimale kVersionsMinimales[] = {
    {L"OXFEN.dll", L"10.00Ad"},
    {L"ox220vm.dll", L"10.00Ak"},
    {L"OXETAT.dll", L"9.00Ce"},
};

constexpr uint32_t kComparaisonLongueursDonnees = 0x20000000;

bool gbAlphaBlendCherche = false;
PFN_ALPHABLEND gpfnAlphaBlend = nullptr;

}  // namespace

const wchar_t* pszVersionMinimaleModule(const wchar_t* pszNomFichier) {
  if (pszNomFichier == nullptr) return nullptr;
  for (const VersionMinimale& version : kVersionsMinimales)
    if (wcscmp(version.pszNomFichier, pszNomFichier) == 0) return version.pszMinimum;
  return nullptr;
}

bool bVersionInferieure(const wchar_t* pszVersion, const wchar_t* pszMinimum) {
  const wchar_t* pszA = pszVersion == nullptr ? L"" : pszVersion;
  const wchar_t* pszB = pszMinimum == nullptr ? L"" : pszMinimum;
  return nCompareNaturel(pszA, static_cast<int32_t>(wcslen(pszA)), pszB, static_cast<int32_t>(wcslen(pszB)),
                         kComparaisonLongueursDonnees) < 0;
}

bool bVersionModuleSuffisante(const wchar_t* pszNomFichier, const wchar_t* pszVersion) {
  const wchar_t* pszMinimum = pszVersionMinimaleModule(pszNomFichier);
  return pszMinimum == nullptr || !bVersionInferieure(pszVersion, pszMinimum);
}

PFN_ALPHABLEND pfnGetAlphaBlend() {
  if (!gbAlphaBlendCherche) {
    gbAlphaBlendCherche = true;
    if (HMODULE hMsimg = LoadLibraryW(L"Msimg32.dll"))
      gpfnAlphaBlend = reinterpret_cast<PFN_ALPHABLEND>(reinterpret_cast<void*>(GetProcAddress(hMsimg, "AlphaBlend")));
  }
  return gpfnAlphaBlend;
}
