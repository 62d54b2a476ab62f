/*
 * Decides from registry keys, and from the presence of an install folder, which program would open
 * an exported .rtf or .xls file. The export queries look up the extension's handler under
 * HKEY_CLASSES_ROOT, then its registration or open command. Keys come from hOuvre as raw handles,
 * which either go into a RegistryKey holder or are handed to bLitValeurCle, which closes them.
 */
#include "core/system/office_suite.h"

#include <cwchar>
#include <string>

#include "core/files/file_system.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {
constexpr DWORD kTailleValeur = 260;
constexpr const wchar_t* kCleInstallation = L"SOFTWARE\\OpenOffice.org\\UNO\\InstallPath";

// Opens for reading values only; null on any failure, otherwise the caller must close the key.
HKEY hOuvre(HKEY racine, const wchar_t* sousCle) {
  HKEY cle = nullptr;
  return RegOpenKeyExW(racine, sousCle, 0, KEY_QUERY_VALUE, &cle) == ERROR_SUCCESS ? cle : nullptr;
}

// The handler's programmatic identifier of an extension ("\.xls"), or false.
bool bGestionnaire(const wchar_t* extension, CChaine& identifiant) {
  HKEY cle = hOuvre(HKEY_CLASSES_ROOT, extension);
  return cle && bLitValeurCle(nullptr, identifiant, cle);
}

// The office suite registered itself under the extension's OpenWithProgIDs.
bool bEnregistree(const wchar_t* sousCle, const wchar_t* valeur) {
  const ox::RegistryKey cle(hOuvre(HKEY_CLASSES_ROOT, sousCle));
  return cle && RegQueryValueExW(cle.get(), valeur, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The file type of an extension has an open command, or the extension has one of its own.
bool bCommandeOuverture(const wchar_t* extension) {
  constexpr wchar_t kCommande[] = L"\\shell\\open\\command";
  if (ox::RegistryKey(hOuvre(HKEY_CLASSES_ROOT, (std::wstring(extension) + kCommande).c_str()))) return true;
  CChaine identifiant;
  // An empty identifier would leave only the command suffix as the subkey, which names no file
  // type.
  if (!bGestionnaire(extension, identifiant) || identifiant.bVide()) return false;
  return bool(ox::RegistryKey(hOuvre(HKEY_CLASSES_ROOT, (std::wstring(identifiant.psz()) + kCommande).c_str())));
}

bool bInstallee() {
  CChaine dossier;
  return bCheminSuiteBureautique(dossier) && bRepertoireExiste(dossier.psz());
}
}  // namespace

bool bLitValeurCle(const wchar_t* nom, CChaine& texte, HKEY cle) {
  const ox::RegistryKey lue(cle);
  // The extra zeroed unit stays outside the size passed below, so a value stored without a
  // terminator still ends. A value over 520 bytes fails to read.
  wchar_t valeur[kTailleValeur + 1] = {};
  DWORD taille = kTailleValeur * sizeof(wchar_t);
  const bool ok =
      RegQueryValueExW(cle, nom, nullptr, nullptr, reinterpret_cast<BYTE*>(valeur), &taille) == ERROR_SUCCESS;
  if (ok) texte.Affecte(valeur);
  return ok;
}

bool bCleMachineExiste(const wchar_t* sousCle) { return bool(ox::RegistryKey(hOuvre(HKEY_LOCAL_MACHINE, sousCle))); }

bool bCheminSuiteBureautique(CChaine& chemin) {
  // The machine-wide installation wins; the user's is tried when that key or its default value
  // does not read.
  for (HKEY racine : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    HKEY cle = hOuvre(racine, kCleInstallation);
    if (cle && bLitValeurCle(nullptr, chemin, cle)) return true;
  }
  return false;
}

bool bSuiteBureautiquePourExport(int32_t genre) {
  CChaine identifiant;
  if (genre == ox::kExportTraitementTexte) {
    if (bGestionnaire(L".rtf", identifiant) && wcsstr(identifiant.pszOuVide(), L"Word")) return false;
    if (!bEnregistree(L".rtf\\OpenWithProgIDs", L"opendocument.WriterDocument.1")) return false;
  } else if (genre == ox::kExportTableur) {
    if (bGestionnaire(L".xls", identifiant)) {
      if (wcsstr(identifiant.pszOuVide(), L"Excel")) return false;
      // This handler settles the answer without the folder check that the other paths end with.
      if (wcsstr(identifiant.pszOuVide(), L"OpenOffice")) return true;
    }
    if (!bEnregistree(L".xls\\OpenWithProgIDs", L"opendocument.CalcDocument.1")) return false;
  }
  return bInstallee();
}

bool bProgrammeAssociePourExport(int32_t genre) {
  // Every kind other than word processing is treated as a spreadsheet.
  return bCommandeOuverture(genre == ox::kExportTraitementTexte ? L".rtf" : L".xls");
}
