// Reading and writing text values under HKEY_CURRENT_USER, for the settings store.
#ifndef BRIDGE_SETTINGS_USER_REGISTRY_H_
#define BRIDGE_SETTINGS_USER_REGISTRY_H_

#include <windows.h>

#include <stdint.h>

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

namespace ox {

// Closes a registry key when it goes out of scope (HKEY_CURRENT_USER itself is never closed).
class RegistryKey {
 public:
  explicit RegistryKey(HKEY key) : m_key(key) {}
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  HKEY get() const { return m_key; }
  explicit operator bool() const { return m_key != nullptr; }

 private:
  HKEY m_key;
};

}  // namespace ox

#endif  // BRIDGE_SETTINGS_USER_REGISTRY_H_
