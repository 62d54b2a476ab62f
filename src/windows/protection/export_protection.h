// CProtectionExport: how the application protects the data its windows show. Exports and copies of the automatic
// features either need a password, which the user types in the library's password window, or are refused; and
// the windows may be kept out of screen captures. One object serves the whole application (the application
// context keeps it); a control may have its own.
#ifndef WINDOWS_PROTECTION_EXPORT_PROTECTION_H_
#define WINDOWS_PROTECTION_EXPORT_PROTECTION_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CChamp;

namespace ox {
// Modes of the protection.
enum ModeProtection : int32_t {
  kProtectionAucune = 0,
  kProtectionMotDePasse = 1,      // exports need the password; the windows are kept out of captures
  kProtectionRefus = 2,           // exports are refused; the windows are kept out of captures
  kProtectionMotDePasseSeul = 3,  // exports need the password; captures are allowed
};
// The library's own window that asks for the password, in the automatic features' compiled library.
inline constexpr wchar_t kFenetreMotDePasse[] = L"OmbrixXev_MdpExport";
// Host texts: the password is wrong; the export is refused.
inline constexpr int32_t kTexteMotDePasseFaux = 9113;
inline constexpr int32_t kTexteExportRefuse = 9114;
// The wait before each check of a password, at start and after a right one (milliseconds).
inline constexpr int32_t kDelaiMotDePasseInitial = 100;

// The wait before the next password check; doubled by each wrong password, reset by a right one.
int32_t nDelaiMotDePasse();
// Set once any window's display affinity has been changed here.
bool bAffiniteUtilisee();
}  // namespace ox

class CProtectionExport : public CObjetReference {
 public:
  CProtectionExport();

  // (mode, password, control or null, message or null) replaces the settings and applies the capture
  // protection to the control's window, or to every window without a control.
  void Configure(int32_t nMode, const wchar_t* pszMotDePasse, CChamp* pclChamp, const wchar_t* pszMessage);
  // Whether an export asked by the control may go on; asks for the password when the mode wants it.
  bool bExportAutorise(CChamp* pclChamp);
  void AppliqueProtectionCapture(CChamp* pclChamp);
  // Around the copy of the screen that draws a popup menu's shadow: with true every window is made capturable
  // and its affinity noted, with false each gets back the one it had.
  void LeveProtectionMenu(bool bLeve);
  // Whether the password matches the stored digest.
  bool bMotDePasseCorrect(const wchar_t* pszMotDePasse) const;

  int32_t nGetMode() const { return m_nMode; }
  const CChaine& sGetMessage() const { return m_sMessage; }

 protected:
  ~CProtectionExport() override;

 private:
  struct Affinite {
    HWND hFenetre;
    int32_t bSansProtection;
  };
  // Asks for the password until it is right or the user gives up.
  bool bDemandeMotDePasse(CChamp& champ);
  // The password typed in the password window, or false when it was cancelled or could not open.
  bool bSaisitMotDePasse(CChamp& champ, CChaine& sMotDePasse);

  int32_t m_nMode = ox::kProtectionAucune;
  uint32_t m_anEmpreinte[8] = {};
  CChaine m_sMessage;
  CTableau<Affinite> m_tabAffinites;
};

namespace ox {
// The application's protection, made on first request and kept by the application context; null without one.
CProtectionExport* pclProtectionApplication();
// The protection that applies to a control: its own, else its window's, else the application's (null when none was
// made); without a control, the application's.
CProtectionExport* pclProtectionApplicable(CChamp* pclChamp);
// The automatic-feature commands that export or copy data; the flag tells those that concern only long or
// multi-line texts. False, with the flag untouched, for every other command.
bool bEstCommandeExport(UINT nCommande, int32_t& bConditionnel);
// More than 100 characters, or a line feed.
bool bTexteLongOuMultiligne(const wchar_t* pszTexte);
}  // namespace ox

#endif  // WINDOWS_PROTECTION_EXPORT_PROTECTION_H_
