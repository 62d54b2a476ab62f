// The product's own per-user keys below HKEY_CURRENT_USER ("SOFTWARE\Brantwick\OMBRIX\22.0\Common\Folders"),
// opened level by level and closed all together, and the folder of the style templates kept there.
#ifndef CORE_SYSTEM_PRODUCT_REGISTRY_H_
#define CORE_SYSTEM_PRODUCT_REGISTRY_H_

#include <windows.h>

class CCleRegistreProduit {
 public:
  static constexpr int kTailleDossier = 261;

  CCleRegistreProduit() { Reinitialise(); }
  ~CCleRegistreProduit() { FermeTout(); }
  CCleRegistreProduit(const CCleRegistreProduit&) = delete;
  CCleRegistreProduit& operator=(const CCleRegistreProduit&) = delete;

  void Reinitialise();
  LONG nOuvreSousCle(HKEY parent, const wchar_t* nom, HKEY* cle) const;
  HKEY hOuvreVersion();
  HKEY hOuvreCommun();
  HKEY hOuvreDossiers();
  // "Templates" of the current key into 261 units; always terminated here.
  bool bLitModeles(wchar_t* dossier) const;
  void FermeTout();

  HKEY hLogiciel, hEditeur, hProduit, hVersion, hCommun, hDossiers, hCourante;
  REGSAM nAcces = KEY_ALL_ACCESS;
};

// The folder of the style templates, into 261 units.
bool bDossierModeles(wchar_t* dossier);

#endif  // CORE_SYSTEM_PRODUCT_REGISTRY_H_
