// The language function that protects the data of the application, or of one window: exports and copies then need
// a password or are refused, and the windows may be kept out of screen captures.
#include <stdint.h>

#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/protection/export_protection.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;
using ox::fn::Syntaxe;

// The modes are 0 to 3.
constexpr uint32_t kModesProtection = 4;

void Definit(CObjetComposante& appelant, CProtectionExport* pclProtection, CChamp* pclChamp, int32_t nMode,
             const wchar_t* pszMotDePasse, const wchar_t* pszValeur) {
  if (uint32_t(nMode) >= kModesProtection) {
    SignaleErreur(appelant, ox::kErrorInvalidValue, std::to_wstring(nMode).c_str());
    return;
  }
  if (pclProtection) pclProtection->Configure(nMode, pszMotDePasse, pclChamp, pszValeur);
}

void DefinitProtection(CObjetComposante& appelant, int32_t nMode) {
  Definit(appelant, ox::pclProtectionApplication(), nullptr, nMode, L"", nullptr);
}
void DefinitProtectionMdp(CObjetComposante& appelant, int32_t nMode, const wchar_t* pszMotDePasse) {
  Definit(appelant, ox::pclProtectionApplication(), nullptr, nMode, pszMotDePasse, nullptr);
}
void DefinitProtectionValeur(CObjetComposante& appelant, int32_t nMode, const wchar_t* pszMotDePasse,
                             const wchar_t* pszValeur) {
  Definit(appelant, ox::pclProtectionApplication(), nullptr, nMode, pszMotDePasse, pszValeur);
}

// A window's or a control's own settings, which take precedence over the application's for it (a control's also
// over its window's). An object that is neither changes nothing.
void DefinitProtectionObjet(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode, const wchar_t* pszMotDePasse,
                            const wchar_t* pszValeur) {
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  if (!pclChamp) {
    if (uint32_t(nMode) >= kModesProtection)
      SignaleErreur(appelant, ox::kErrorInvalidValue, std::to_wstring(nMode).c_str());
    return;
  }
  Definit(appelant, static_cast<CProtectionExport*>(pclChamp->pclCreeProtectionDonnees()), pclChamp, nMode,
          pszMotDePasse, pszValeur);
}
void DefinitProtectionObjetSeul(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode) {
  DefinitProtectionObjet(appelant, pclObjet, nMode, L"", nullptr);
}
void DefinitProtectionObjetMdp(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode,
                               const wchar_t* pszMotDePasse) {
  DefinitProtectionObjet(appelant, pclObjet, nMode, pszMotDePasse, nullptr);
}

constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kMotDePasse = ox::arg::kString82,
                   kValeur = ox::arg::kTextValue, kObjet = ox::arg::kObjectDesignation;

constexpr DescSyntaxe k713[] = {
    Syntaxe<Fonction::kSetExportProtection, DefinitProtection, kRien, kEntier>(),
    Syntaxe<Fonction::kSetExportProtection, DefinitProtectionMdp, kRien, kEntier, kMotDePasse>(),
    Syntaxe<Fonction::kSetExportProtection, DefinitProtectionValeur, kRien, kEntier, kMotDePasse, kValeur>(),
    Syntaxe<Fonction::kSetExportProtection, DefinitProtectionObjetSeul, kRien, kObjet, kEntier>(),
    Syntaxe<Fonction::kSetExportProtection, DefinitProtectionObjetMdp, kRien, kObjet, kEntier, kMotDePasse>(),
    Syntaxe<Fonction::kSetExportProtection, DefinitProtectionObjet, kRien, kObjet, kEntier, kMotDePasse, kValeur>(),
};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction::kSetExportProtection, k713)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleProtection = {"data protection", kLignes};
}  // namespace ox::fn
