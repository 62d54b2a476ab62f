// Temporary answers of the window's overrides whose bodies are still to come. Each group names the file where its
// bodies belong; whoever writes a body there deletes its entry here in the same commit. A control-layer virtual
// answers as the control layer does; a role answers as a window without that feature.
#include <windows.h>

#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"

// TODO(windows): window_services.cpp.
bool CFenetre::bInfoBulleGardeMouvement() { return CChamp::bInfoBulleGardeMouvement(); }
bool CFenetre::bDiagnostic() { return CChamp::bDiagnostic(); }
int32_t CFenetre::nGetZoomPolicePropre() { return CChamp::nGetZoomPolicePropre(); }
int32_t CFenetre::nGetReferenceEchellePropre() { return CChamp::nGetReferenceEchellePropre(); }
int32_t CFenetre::nGetEchelleFixePropre() { return CChamp::nGetEchelleFixePropre(); }
bool CFenetre::bDrapeauAcceptation() { return CChamp::bDrapeauAcceptation(); }
ox::IStatistiquesFenetre* CFenetre::pclGetStatistiques() { return CChamp::pclGetStatistiques(); }
bool CFenetre::bMemorisationDesactivee() { return CChamp::bMemorisationDesactivee(); }
bool CFenetre::bLitOptionChamp(CChamp* pclChamp, int32_t nOption, bool& bTrouve, CValeur& valeur) {
  return CChamp::bLitOptionChamp(pclChamp, nOption, bTrouve, valeur);
}
bool CFenetre::bEcritOptionChamp(CChamp* pclChamp, int32_t nOption, const CValeur& valeur) {
  return CChamp::bEcritOptionChamp(pclChamp, nOption, valeur);
}
bool CFenetre::bRefuseMessagesChamps() { return false; }
const wchar_t* CFenetre::pszGetChampClicDroitDefaut() { return nullptr; }
bool CFenetre::bSansImages() { return ox::WindowDisplayServices::bSansImages(); }
void CFenetre::SetEnMiseAJour(bool bEnCours) { ox::WindowDisplayServices::SetEnMiseAJour(bEnCours); }

// TODO(windows): window_menus.cpp.
const wchar_t* CFenetre::pszNomMenuPopup(int32_t /*nIdentifiant*/) { return nullptr; }
bool CFenetre::bAMenuPopup(const CChamp& /*champ*/, const wchar_t* /*pszNom*/) { return false; }
void CFenetre::AjouteNote(CChamp& /*champ*/) {}
bool CFenetre::bAfficheAideMenu(UINT /*nElement*/, UINT /*nDrapeaux*/, HMENU /*hMenu*/) { return false; }
void CFenetre::EffaceAideMenu() {}

// TODO(windows): window_messages.cpp.
bool CFenetre::bACodeEvenement(int32_t /*nEvenement*/) { return false; }
bool CFenetre::bExecuteEvenementMessage(UINT /*nMessage*/, CChamp& /*champ*/, int32_t /*nMode*/, bool& bStop) {
  bStop = false;
  return false;
}
OXPFN_ObservateurEvenement CFenetre::pfnGetObservateurEvenement(int32_t& nDrapeau) {
  nDrapeau = 0;
  return nullptr;
}
OXMOT CFenetre::nGetProcedureEvenement(const CChamp& /*champ*/, int32_t /*nEvenement*/, int32_t /*nMode*/) { return 0; }

// TODO(windows): window_frame.cpp.
void CFenetre::SignaleActivationZoom(bool bActive) { ox::WindowDisplayServices::SignaleActivationZoom(bActive); }

// TODO(windows): window_services.cpp, help.
bool CFenetre::bAppelleHtmlHelp(HWND /*hFenetre*/, const wchar_t* /*pszFichier*/, UINT /*nCommande*/,
                                DWORD_PTR /*nDonnees*/) {
  return false;
}

// TODO(windows): window_display.cpp.
void CFenetre::FermeListeDeroulante() { ox::WindowDisplayServices::FermeListeDeroulante(); }

// Operations that other concerns are building, answered here until their files bring them.
// TODO(windows): window_status_bar.cpp.
bool CFenetre::bEstFenetreFilleAffichee() { return false; }
