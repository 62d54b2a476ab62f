// Temporary answers of the window's overrides whose bodies are still to come. Each group names the file where its
// bodies belong; whoever writes a body there deletes its entry here in the same commit. A control-layer virtual
// answers as the control layer does; a role answers as a window without that feature.
#include <windows.h>

#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"

// TODO(windows): window_services.cpp, once the window keeps these states: its diagnostic mode, font zoom, font
// reference and fixed scale, its acceptance flag, the option that switches remembered values off, its option store
// of controls, its refusal of the controls' messages, its default right-button control, its no-image and in-update
// states.
bool CFenetre::bDiagnostic() { return CChamp::bDiagnostic(); }
int32_t CFenetre::nGetZoomPolicePropre() { return CChamp::nGetZoomPolicePropre(); }
int32_t CFenetre::nGetReferenceEchellePropre() { return CChamp::nGetReferenceEchellePropre(); }
int32_t CFenetre::nGetEchelleFixePropre() { return CChamp::nGetEchelleFixePropre(); }
bool CFenetre::bDrapeauAcceptation() { return CChamp::bDrapeauAcceptation(); }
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

// TODO(usermodif): window_menus.cpp, once the window has its note manager.
void CFenetre::AjouteNote(CChamp& /*champ*/) {}

// TODO(bridge): window_messages.cpp, once controls declare optional message events, and the window keeps its own
// event observer and its table of procedures registered around its controls' events.
bool CFenetre::bExecuteEvenementMessage(UINT /*nMessage*/, CChamp& /*champ*/, int32_t /*nMode*/, bool& bStop) {
  bStop = false;
  return false;
}
OXPFN_ObservateurEvenement CFenetre::pfnGetObservateurEvenement(int32_t& nDrapeau) {
  nDrapeau = 0;
  return nullptr;
}
OXMOT CFenetre::nGetProcedureEvenement(const CChamp& /*champ*/, int32_t /*nEvenement*/, int32_t /*nMode*/) { return 0; }

// TODO(windows): window_frame.cpp, once the window has its zoom handler.
void CFenetre::SignaleActivationZoom(bool bActive) { ox::WindowDisplayServices::SignaleActivationZoom(bActive); }
