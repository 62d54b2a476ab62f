#include "core/system/system_libraries.h"

namespace ox {

std::wstring CheminSysteme(const wchar_t* pszFichier) {
  wchar_t szDossier[MAX_PATH] = {};
  const UINT nLongueur = GetSystemDirectoryW(szDossier, MAX_PATH);
  if (nLongueur == 0 || nLongueur >= MAX_PATH || !pszFichier) return {};
  std::wstring sChemin(szDossier, nLongueur);
  if (sChemin.back() != L'\\') sChemin += L'\\';
  return sChemin + pszFichier;
}

HMODULE hChargeBibliothequeSysteme(const wchar_t* pszFichier) {
  const std::wstring sChemin = CheminSysteme(pszFichier);
  if (sChemin.empty()) return nullptr;
  // The altered search order makes the library's own dependencies come from its folder too.
  return LoadLibraryExW(sChemin.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace ox
