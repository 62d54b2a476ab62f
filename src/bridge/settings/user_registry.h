// Reading and writing text values under HKEY_CURRENT_USER, for the settings store.
#ifndef BRIDGE_SETTINGS_USER_REGISTRY_H_
#define BRIDGE_SETTINGS_USER_REGISTRY_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"  // IWYU pragma: export (ox::RegistryKey, which holds the keys it opens)

class CChaine;

// Opens a key below HKEY_CURRENT_USER, with every right when bEcriture is set, for reading otherwise; null when
// it does not open. An empty subkey opens HKEY_CURRENT_USER itself.
HKEY hOuvreCleUtilisateur(const wchar_t* pszSousCle, bool bEcriture);
// Makes sure that every level of the key path exists, parents first.
bool bCreeCleUtilisateur(const wchar_t* pszChemin);
// Empties the text, then reads the value when it exists and is REG_SZ.
void LitTexteRegistre(const wchar_t* pszSousCle, const wchar_t* pszNom, CChaine& sTexte);
// Writes the text as REG_SZ when the key opens for writing.
void EcritTexteRegistre(const wchar_t* pszSousCle, const wchar_t* pszNom, const wchar_t* pszTexte);

#endif  // BRIDGE_SETTINGS_USER_REGISTRY_H_
