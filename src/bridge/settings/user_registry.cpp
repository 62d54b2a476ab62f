/*
 * Keeps text values under HKEY_CURRENT_USER. Every function opens its keys through
 * hOuvreCleUtilisateur and holds them in an ox::RegistryKey for the length of a scope. Writing
 * does not create a key, so bCreeCleUtilisateur has to run before EcritTexteRegistre on a new
 * path.
 */
#include "bridge/settings/user_registry.h"

#include <windows.h>

#include <string>

#include "core/strings/wide_string.h"

HKEY hOuvreCleUtilisateur(const wchar_t* pszSousCle, bool bEcriture) {
  if (!pszSousCle || !pszSousCle[0]) return HKEY_CURRENT_USER;
  HKEY cle = nullptr;
  const REGSAM droits = bEcriture ? KEY_ALL_ACCESS : KEY_READ;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, pszSousCle, 0, droits, &cle) != ERROR_SUCCESS) return nullptr;
  return cle;
}

bool bCreeCleUtilisateur(const wchar_t* pszChemin) {
  {
    const ox::RegistryKey existante(hOuvreCleUtilisateur(pszChemin, false));
    if (existante) return true;
  }
  const std::wstring chemin(pszChemin);
  const size_t separateur = chemin.rfind(L'\\');
  if (separateur == std::wstring::npos) return false;
  // Recursion stops at the first ancestor that opens. With only "A" present, "A\B\C" creates
  // "A\B", then "A\B\C". A missing name without a separator gives false, so the top level must
  // already exist.
  if (!bCreeCleUtilisateur(chemin.substr(0, separateur).c_str())) return false;
  ox::RegistryKey cle;
  return RegCreateKeyExW(HKEY_CURRENT_USER, pszChemin, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, cle.put(), nullptr) ==
         ERROR_SUCCESS;
}

void LitTexteRegistre(const wchar_t* pszSousCle, const wchar_t* pszNom, CChaine& sTexte) {
  sTexte.Vide();
  const ox::RegistryKey cle(hOuvreCleUtilisateur(pszSousCle, false));
  if (!cle) return;
  DWORD type = 0;
  DWORD taille = 0;
  if (RegQueryValueExW(cle.get(), pszNom, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS || type != REG_SZ) return;
  // The stored text may lack its terminator: read into a buffer one unit longer, zero-filled.
  std::wstring tampon(taille / sizeof(wchar_t) + 1, L'\0');
  DWORD lue = taille;
  // The type is tested again because the value may change between the two queries.
  if (RegQueryValueExW(cle.get(), pszNom, nullptr, &type, reinterpret_cast<BYTE*>(tampon.data()), &lue) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return;
  sTexte.Affecte(tampon.c_str());
}

void EcritTexteRegistre(const wchar_t* pszSousCle, const wchar_t* pszNom, const wchar_t* pszTexte) {
  const ox::RegistryKey cle(hOuvreCleUtilisateur(pszSousCle, true));
  if (!cle) return;
  const wchar_t* texte = pszTexte ? pszTexte : L"";
  // The size is in bytes and includes the terminator: "on" gives 6.
  const DWORD taille = static_cast<DWORD>((wcslen(texte) + 1) * sizeof(wchar_t));
  RegSetValueExW(cle.get(), pszNom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte), taille);
}
