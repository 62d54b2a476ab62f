#include "core/system/product_registry.h"

#include "core/system/owned_handle.h"

void CCleRegistreProduit::Reinitialise() {
  hLogiciel = hEditeur = hProduit = hVersion = hCommun = hDossiers = hCourante = nullptr;
}

LONG CCleRegistreProduit::nOuvreSousCle(HKEY parent, const wchar_t* nom, HKEY* cle) const {
  return RegOpenKeyExW(parent, nom, 0, nAcces, cle);
}

HKEY CCleRegistreProduit::hOuvreVersion() {
  if (hCourante) FermeTout();
  if (nOuvreSousCle(HKEY_CURRENT_USER, L"SOFTWARE", &hLogiciel) != ERROR_SUCCESS ||
      nOuvreSousCle(hLogiciel, L"Brantwick", &hEditeur) != ERROR_SUCCESS ||
      nOuvreSousCle(hEditeur, L"OMBRIX", &hProduit) != ERROR_SUCCESS ||
      nOuvreSousCle(hProduit, L"22.0", &hVersion) != ERROR_SUCCESS)
    return nullptr;
  return hCourante = hVersion;
}

HKEY CCleRegistreProduit::hOuvreCommun() {
  if (!hOuvreVersion()) {
    FermeTout();
    return nullptr;
  }
  if (nOuvreSousCle(hVersion, L"Common", &hCommun) != ERROR_SUCCESS) return nullptr;
  return hCourante = hCommun;
}

HKEY CCleRegistreProduit::hOuvreDossiers() {
  if (!hOuvreCommun()) {
    FermeTout();
    return nullptr;
  }
  if (nOuvreSousCle(hCommun, L"Folders", &hDossiers) != ERROR_SUCCESS) return nullptr;
  return hCourante = hDossiers;
}

bool CCleRegistreProduit::bLitModeles(wchar_t* dossier) const {
  DWORD taille = 522;  // bytes of the 261 units
  const bool ok = RegQueryValueExW(hCourante, L"Templates", nullptr, nullptr, reinterpret_cast<BYTE*>(dossier),
                                   &taille) == ERROR_SUCCESS;
  // A value stored without its terminator still ends within the buffer.
  if (ok) dossier[taille / sizeof(wchar_t) < kTailleDossier ? taille / sizeof(wchar_t) : kTailleDossier - 1] = L'\0';
  return ok;
}

void CCleRegistreProduit::FermeTout() {
  for (HKEY cle : {hDossiers, hCommun, hVersion, hProduit, hEditeur, hLogiciel}) {
    const ox::RegistryKey fermee(cle);  // closed at the end of the turn, the innermost first
  }
  Reinitialise();
}

bool bDossierModeles(wchar_t* dossier) {
  CCleRegistreProduit cle;
  return cle.hOuvreDossiers() != nullptr && cle.bLitModeles(dossier);
}
