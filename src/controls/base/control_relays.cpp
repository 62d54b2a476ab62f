// Mouse relays of the controls that host sub-controls, end-user modification rights, and the relay of mouse
// messages to the window's tooltip.
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_interceptions.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/window_options.h"
#include "controls/base/windowed_control.h"
#include "draw/tooltips/tooltip.h"

namespace ox {
namespace {
// The relay message of the common tooltip control.
constexpr UINT kTooltipRelayEvent = TTM_RELAYEVENT;
// The rights that a control inside a type-88 control never has.
constexpr int32_t kRightsClearedInType88 = 0x18;
constexpr int32_t kControlType88 = 88;
constexpr const wchar_t* kAppointmentViewWindows[] = {L"FI_OmbrixVueRDV", L"FI_OmbrixMobileVueRDV"};
}  // namespace
}  // namespace ox

namespace {
LPARAM nPoint(int32_t x, int32_t y) { return MAKELPARAM(static_cast<int16_t>(x), static_cast<int16_t>(y)); }

// The controller that handles relayed events, when the control has one that answers an object.
CControleur* pclControleurRelais(CChamp& champ) {
  CControleur* pclControleur = champ.pclGetControleur();
  return pclControleur ? pclControleur->pclGetObjet() : nullptr;
}
}  // namespace

void CChamp::RelaieBoutonGaucheEnfonce(int32_t x, int32_t y) {
  if (CControleur* pclControleur = pclControleurRelais(*this)) {
    pclControleur->OnLButtonDown(0, nPoint(x, y));
    RelaieMessageBulle(WM_LBUTTONDOWN, 0, nPoint(x, y));
  } else if (CChampWin32* pclWin32 = pclGetChampWin32()) {
    pclWin32->ClicGauchePresse(0, nPoint(x, y));
  }
}

void CChamp::RelaieBoutonGaucheRelache(int32_t x, int32_t y) {
  if (CControleur* pclControleur = pclControleurRelais(*this))
    pclControleur->OnLButtonUp(0, nPoint(x, y));
  else if (CChampWin32* pclWin32 = pclGetChampWin32())
    pclWin32->ClicGaucheRelache(0, nPoint(x, y));
}

void CChamp::RelaieDoubleClic(int32_t x, int32_t y) {
  CControleur* pclControleur = pclControleurRelais(*this);
  if (!pclControleur) return;
  LRESULT lResultat = 0;
  if (PretraiteMessage(WM_LBUTTONDBLCLK, 0, nPoint(x, y), lResultat) == ox::Handled::Yes) return;
  pclControleur->OnLButtonDblClk(0, nPoint(x, y));
}

void CChamp::RelaieBoutonDroitEnfonce(int32_t x, int32_t y) {
  if (CControleur* pclControleur = pclControleurRelais(*this)) {
    pclControleur->OnRButtonDown(0, nPoint(x, y));
    RelaieMessageBulle(WM_RBUTTONDOWN, 0, nPoint(x, y));
  } else if (HWND hWnd = hGetHwnd()) {
    ProcDefaut(hWnd, WM_RBUTTONDOWN, 0, nPoint(x, y));
  }
}

void CChamp::RelaieDeplacementSouris(int32_t x, int32_t y) {
  if (CControleur* pclControleur = pclControleurRelais(*this)) {
    pclControleur->OnMouseMove(0, nPoint(x, y));
    RelaieMessageBulle(WM_MOUSEMOVE, 0, nPoint(x, y));
  } else if (CChampWin32* pclWin32 = pclGetChampWin32()) {
    pclWin32->nTraiteSurvol(0, nPoint(x, y));
  }
}

void CChamp::RelaieBoutonGaucheNonClient(int32_t x, int32_t y) {
  if (CControleur* pclControleur = pclControleurRelais(*this)) {
    pclControleur->OnNcLButtonDown(HTCLIENT, nPoint(x, y));
    RelaieMessageBulle(WM_NCLBUTTONDOWN, HTCLIENT, nPoint(x, y));
  } else if (CChampWin32* pclWin32 = pclGetChampWin32()) {
    pclWin32->ClicGaucheNonClient(HTCLIENT, nPoint(x, y));
  }
}

void CChamp::RelaieMessageBulle(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  // A control that is not yet a tool of the window's tooltip becomes one when it has a tooltip text; without one
  // there is nothing to relay.
  if (!m_bBulleEnregistree && bABulle()) RafraichitBulle(0);
  if (!m_bBulleEnregistree) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  CInfoBulle* pclInfoBulle = pclFenetre ? pclFenetre->pclGetInfoBulle() : nullptr;
  const HWND hInfoBulle = pclInfoBulle ? pclInfoBulle->hGetFenetre() : nullptr;
  if (!hInfoBulle) return;
  MSG message{hGetHwnd(), nMessage, wParam, lParam, GetTickCount(), {0, 0}};
  SendMessageW(hInfoBulle, ox::kTooltipRelayEvent, 0, reinterpret_cast<LPARAM>(&message));
}

int32_t CChamp::nGetDroitsModif() {
  // A control that lies in a type-88 control (its container answers one, or one of its owners is one) loses two
  // rights.
  CChamp* pclVolet = nullptr;
  CChamp* pclType88 = nullptr;
  bool bDansType88 = bDansChampType88(pclVolet, pclType88);
  for (CChamp* pclEnglobant = m_hierarchie.pclProprietaire; pclEnglobant && !bDansType88;
       pclEnglobant = pclEnglobant->Hierarchie().pclProprietaire)
    bDansType88 = pclEnglobant->nGetTypeChamp() == ox::kControlType88;
  return bDansType88 ? m_nDroitsModif & ~ox::kRightsClearedInType88 : m_nDroitsModif;
}

bool CChamp::bDroitModif(int32_t n) { return (nGetDroitsModif() & (2 << n)) != 0; }

bool CChamp::bPeutAfficherMessage() {
  if (!ox::ContexteExecution(*this)) return false;
  if (!bEstAffiche()) return false;
  const ox::ControlGeometry& geometrie = m_geometrie;
  if (geometrie.nLargeurClient <= 0 || geometrie.nHauteurClient <= 0) return false;
  if (geometrie.nX + geometrie.nLargeur < 0 || geometrie.nY + geometrie.nHauteur < 0) return false;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return true;
  // The appointment views' internal windows show no messages of their controls.
  for (const wchar_t* pszVue : ox::kAppointmentViewWindows) {
    if (pclFenetre->bEstNomme(pszVue)) return false;
  }
  ox::WindowOptions* pclServices = pclFenetre->pclGetOptionsFenetre();
  return !pclServices || !pclServices->bRefuseMessagesChamps();
}

bool CChamp::bAEvenementsSouris() {
  if (!m_pclInterceptions) return false;
  for (const UINT nMessage : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP}) {
    if (m_pclInterceptions->bContient(nMessage)) return true;
  }
  return false;
}

bool CChamp::bReagitAuClic() {
  if (m_pclInterceptions &&
      (m_pclInterceptions->bContient(WM_LBUTTONDOWN) || m_pclInterceptions->bContient(WM_LBUTTONUP)))
    return true;
  return bCodeEvenement(ox::kEventClick);
}

int32_t CChamp::bChangeVisibiliteUtilisateur(CValeur& valeur) {
  if (!bSetProprieteParId(Property::Visible, valeur, nullptr)) return 0;
  // A control that the end user hid is left out of saving while it stays hidden.
  auto& nDrapeaux = m_etat.nDrapeauxChamp;
  if (bValeurBooleen(valeur))
    nDrapeaux &= ~ox::kControlFlagUnsavedWhenHidden;
  else
    nDrapeaux |= ox::kControlFlagUnsavedWhenHidden;
  return 1;
}
