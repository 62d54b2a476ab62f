/*
 * Turns the window messages of a control into event records and passes them through the parties
 * that may take them: the controller's own operations, an input relay, the window that holds the
 * control, the control itself and the default procedure. TraiteMessage finds the handler in the
 * message map and calls it; a Handled::Yes from a step generally ends the route, while No lets the
 * next party try. Handlers share the current message number and a count of running handlers, which
 * postpones the controller's deletion while one is on the stack. Application code can destroy the
 * control during a step, so several handlers hold a KeepAlive and test it before going on.
 */
#include "controls/base/controller.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/box_entry.h"
#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_messages.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/interface_thread.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/base/window_menu_host.h"
#include "controls/base/windowed_control.h"
#include "core/objects/counted_reference.h"
#include "draw/images/theme_loader.h"

namespace ox {

namespace {
// The system's wheel setting that asks for scrolling by pages.
constexpr UINT kWheelScrollByPage = WHEEL_PAGESCROLL;
// Stands in for the system's setting when reading it fails, so the wheel still scrolls.
constexpr UINT kWheelLinesWithoutSetting = 3;
// Bit of a key message's lParam that says Alt is down.
constexpr LPARAM kKeyDataAlt = 1 << 29;

// Key = Ctrl, then Shift when down; modifiers hold both codes when both are down.
void AppliqueModificateurs(InputEvent& evenement, bool bCtrl, bool bShift) {
  // With both keys down, nTouche ends as kModifierShift because Shift is written last. A reader
  // looking for Ctrl must therefore test nModificateurs too, as bOnMoletteAvant does.
  if (bCtrl) evenement.nTouche = kModifierCtrl;
  if (bShift) evenement.nTouche = kModifierShift;
  if (bCtrl && bShift) evenement.nModificateurs = kModifierCtrl | kModifierShift;
}

MouseEvent EvenementSourisBrut(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  MouseEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nMessage = nMessage;
  // The halves of lParam are signed 16-bit values. With the mouse captured, a point left of the
  // client area arrives as, for example, 0xFFFB and must be read as -5, not 65531.
  evenement.x = static_cast<int16_t>(LOWORD(lParam));
  evenement.y = static_cast<int16_t>(HIWORD(lParam));
  return evenement;
}
}  // namespace

// The high bit of a key state says that the key is down.
bool bToucheEnfoncee(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }

MouseEvent EvenementSouris(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  MouseEvent evenement = EvenementSourisBrut(nMessage, wParam, lParam);
  // Client mouse messages carry the state of Ctrl and Shift in wParam, as it was when the message
  // was generated.
  AppliqueModificateurs(evenement, (wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0);
  return evenement;
}

MouseEvent EvenementSourisNonClient(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  MouseEvent evenement = EvenementSourisBrut(nMessage, wParam, lParam);
  // In a non-client mouse message wParam holds the hit-test code, so the modifiers must come from
  // the key state instead. The coordinates in lParam are screen coordinates and stay so in the
  // event.
  AppliqueModificateurs(evenement, ox::bToucheEnfoncee(VK_CONTROL), ox::bToucheEnfoncee(VK_SHIFT));
  return evenement;
}

KeyEvent EvenementTouche(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  KeyEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nMessageTouche = nMessage;
  evenement.nCodeTouche = static_cast<uint32_t>(wParam);
  // The low word of lParam is the repeat count. A simulated key that passes 0 for lParam counts as
  // one press.
  evenement.nRepetitions = lParam ? LOWORD(lParam) : 1;
  // Both modifiers in one read of the keyboard's state: each read may be a round trip to the system, and every
  // key-down and key-up of every control comes through here.
  BYTE etat[256] = {};
  const bool bLu = GetKeyboardState(etat) != FALSE;
  // The high bit of each byte means down; the low bit is the toggle state and must be masked out.
  // If the whole read fails, each key is asked for separately.
  const bool bCtrl = bLu ? (etat[VK_CONTROL] & 0x80) != 0 : ox::bToucheEnfoncee(VK_CONTROL);
  const bool bShift = bLu ? (etat[VK_SHIFT] & 0x80) != 0 : ox::bToucheEnfoncee(VK_SHIFT);
  const bool bAlt = (lParam & kKeyDataAlt) != 0;
  int nEnfoncees = 0;
  // The order matters: the last key found down stays in nTouche, so Alt wins over Shift and Shift
  // over Ctrl. Ctrl+Alt gives nTouche = kModifierAlt and nModificateurs = kModifierCtrl +
  // kModifierAlt.
  for (const auto& [bEnfoncee, nCode] :
       {std::pair{bCtrl, kModifierCtrl}, std::pair{bShift, kModifierShift}, std::pair{bAlt, kModifierAlt}}) {
    if (!bEnfoncee) continue;
    evenement.nTouche = nCode;
    evenement.nModificateurs += nCode;
    ++nEnfoncees;
  }
  // A single modifier is described by nTouche alone; nModificateurs is non-zero just for
  // combinations, the same convention as for mouse events.
  if (nEnfoncees < 2) evenement.nModificateurs = 0;
  return evenement;
}

void CalculeLignesMolette(WheelEvent& evenement) {
  UINT nLignesSysteme = 0;
  if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLignesSysteme, 0))
    nLignesSysteme = kWheelLinesWithoutSetting;
  // The page setting is a special value, not a number of lines, so it must be caught before the
  // multiplication below. One page goes in the direction of the rotation, and a delta of 0 counts
  // as forward.
  if (nLignesSysteme == kWheelScrollByPage) {
    evenement.bParPage = true;
    evenement.nLignes = evenement.nDelta < 0 ? -1 : 1;
    return;
  }
  evenement.bParPage = false;
  // One notch is 120: with 3 lines per notch, a delta of -120 gives -3 lines and 40 gives 1.
  // Multiplying first keeps such partial notches; a delta of 30 gives 90 / 120, which truncates to
  // 0.
  evenement.nLignes = evenement.nDelta * static_cast<int32_t>(nLignesSysteme) / WHEEL_DELTA;
}

}  // namespace ox

namespace {

// The middle button and the double clicks other than the left one: the controller's own operation, then the
// relay's; the message goes no further.
LRESULT SignaleBoutonSecondaire(CControleur& controleur, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                ox::Handled (CControleur::*pfnPropre)(ox::MouseEvent&),
                                ox::Handled (ox::InputRelay::*pfnRelais)(ox::MouseEvent&)) {
  // Both operations receive the same event record, so the relay sees what the controller's
  // operation changed in it. Their answers are ignored, and the relay is fetched after the first
  // operation has run.
  ox::MouseEvent evenement = ox::EvenementSouris(nMessage, wParam, lParam);
  (controleur.*pfnPropre)(evenement);
  if (ox::InputRelay* pclRelais = controleur.pclGetRelaisSaisie()) (pclRelais->*pfnRelais)(evenement);
  return 0;
}

// A role of the window that holds the control, or null without a control or a window.
template <typename Role>
Role* pclRoleFenetre(CChamp* pclChamp, Role* (CChamp::*pfnRole)()) {
  return pclChamp ? (pclChamp->*pfnRole)() : nullptr;
}
}  // namespace

CControleur::~CControleur() {
  // The field is emptied before the call, so that code reached from Libere no longer finds the
  // object attached.
  if (auto* pclObjet = std::exchange(m_pclObjetAttache, nullptr)) pclObjet->Libere();
}

// The controller releases the attached object when another replaces it or when the controller is
// destroyed. Setting the same object again must not release it, or the field would keep a released
// one; null detaches.
void CControleur::SetObjetAttache(ox::ControllerAttachment* pclObjet) {
  if (m_pclObjetAttache && m_pclObjetAttache != pclObjet) m_pclObjetAttache->Libere();
  m_pclObjetAttache = pclObjet;
}

// Without an attached object nothing can refuse the creation.
bool CControleur::bAccepteCreation() { return !m_pclObjetAttache || m_pclObjetAttache->bAccepteCreation(); }

bool CControleur::bInitialise() {
  // The controller's own preparation comes before the view's. A control without a view counts as
  // initialised; otherwise the view's answer is the result.
  OnInitialisation();
  CVueChamp* pclVue = m_pclChamp ? m_pclChamp->pclGetVue() : nullptr;
  return pclVue ? pclVue->bInitialise() : true;
}

// Undoes bInitialise in reverse order: the view first, then the controller's own release. The
// controller object itself stays; the overload that takes the owning pointer is the one that ends
// it.
void CControleur::Libere() {
  if (CVueChamp* pclVue = m_pclChamp ? m_pclChamp->pclGetVue() : nullptr) pclVue->Libere();
  OnLiberation();
}

// Dispatches one message. Without a handler it answers No and leaves lResultat untouched; with one
// it answers Yes, even when the result is 0.
ox::Handled CControleur::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  const Gestionnaire pfnGestionnaire = pfnGetGestionnaire(nMessage);
  if (!pfnGestionnaire) return ox::Handled::No;
  // A handler may send other messages to the same window: each keeps its own number.
  const UINT nPrecedent = std::exchange(m_nMessageCourant, nMessage);
  // Counts nested handlers. If a key handler resizes the window, the WM_SIZE handler brings the
  // count to 2 and its return back to 1, so the controller outlives the outer key handler even if
  // it was abandoned in between.
  ++m_nHandlersEnCours;
  lResultat = (this->*pfnGestionnaire)(wParam, lParam);
  // The outer message gets its number back, because handlers that serve several messages, such as
  // OnProcDefaut, read it. This must precede the next line, which may delete the object.
  m_nMessageCourant = nPrecedent;
  // The outermost handler performs the postponed deletion. No member may be touched after it; the
  // return below uses a constant.
  if (--m_nHandlersEnCours == 0 && m_bAbandonne) delete this;
  return ox::Handled::Yes;
}

// Ends a controller for its owner, whose pointer is null afterwards in either case. With no
// handler running the controller is deleted here; otherwise it must survive until TraiteMessage
// has unwound, since the handler on the stack still uses its members.
void CControleur::Libere(std::unique_ptr<CControleur>& pclControleur) {
  if (pclControleur && pclControleur->m_nHandlersEnCours > 0) {
    pclControleur->m_bAbandonne = true;
    static_cast<void>(pclControleur.release());  // it deletes itself when its last handler returns
    return;
  }
  pclControleur.reset();
}

const CControleur::Carte& CControleur::CarteMessages() const {
  // Built at the first call and shared by the controllers that use this map, so it holds no state
  // of a particular control. An entry with OnZero differs from no handler at all: it makes
  // TraiteMessage answer Yes with the result 0, while a message without a handler answers No.
  static const Carte carte({
      // Direct handlers.
      Entree(WM_MOVE, &CControleur::OnMove),
      Entree(WM_CLOSE, &CControleur::OnClose),
      Entree(WM_SETCURSOR, &CControleur::OnSetCursor),
      Entree(WM_MOUSEMOVE, &CControleur::OnMouseMove),
      Entree(WM_LBUTTONDOWN, &CControleur::OnLButtonDown),
      Entree(WM_LBUTTONUP, &CControleur::OnLButtonUp),
      Entree(WM_LBUTTONDBLCLK, &CControleur::OnLButtonDblClk),
      Entree(WM_RBUTTONDBLCLK, &CControleur::OnRButtonDblClk),
      Entree(WM_MBUTTONDOWN, &CControleur::OnMButtonDown),
      Entree(WM_MBUTTONUP, &CControleur::OnMButtonUp),
      Entree(WM_MBUTTONDBLCLK, &CControleur::OnMButtonDblClk),
      Entree(WM_MOUSEWHEEL, &CControleur::OnMouseWheel),
      // Handlers.
      Entree(WM_NCCREATE, &CControleur::OnProcDefaut),
      Entree(WM_QUERYENDSESSION, &CControleur::OnProcDefaut),
      Entree(WM_ENDSESSION, &CControleur::OnProcDefaut),
      Entree(WM_MOUSEACTIVATE, &CControleur::OnProcDefaut),
      Entree(WM_CHAR, &CControleur::OnProcDefaut),
      Entree(BM_SETSTYLE, &CControleur::OnProcDefaut),
      Entree(WM_PARENTNOTIFY, &CControleur::OnProcDefaut),
      Entree(WM_DROPFILES, &CControleur::OnProcDefaut),
      Entree(WM_INITMENUPOPUP, &CControleur::OnProcDefaut),
      Entree(WM_CAPTURECHANGED, &CControleur::OnProcDefaut),
      Entree(WM_TOUCH, &CControleur::OnProcDefaut),
      Entree(WM_SYSCOLORCHANGE, &CControleur::OnProcDefaut),
      Entree(WM_DISPLAYCHANGE, &CControleur::OnProcDefaut),
      Entree(WM_DEVICECHANGE, &CControleur::OnProcDefaut),
      Entree(WM_NCRBUTTONDOWN, &CControleur::OnProcDefaut),
      Entree(WM_NCRBUTTONUP, &CControleur::OnProcDefaut),
      Entree(WM_NCACTIVATE, &CControleur::OnProcDefaut),
      Entree(WM_NCLBUTTONUP, &CControleur::OnProcDefaut),
      Entree(WM_STYLECHANGED, &CControleur::OnProcDefaut),
      Entree(WM_SETTEXT, &CControleur::OnProcDefaut),
      Entree(WM_GETTEXT, &CControleur::OnProcDefaut),
      Entree(WM_GETTEXTLENGTH, &CControleur::OnProcDefaut),
      Entree(WM_SIZE, &CControleur::OnSize),
      Entree(WM_RBUTTONDOWN, &CControleur::OnRButtonDown),
      Entree(WM_RBUTTONUP, &CControleur::OnRButtonUp),
      Entree(WM_TIMER, &CControleur::OnTimer),
      Entree(WM_KEYUP, &CControleur::OnKeyUp),
      Entree(WM_KEYDOWN, &CControleur::OnKeyDown),
      Entree(WM_SYSKEYDOWN, &CControleur::OnSysKeyDown),
      Entree(WM_ENABLE, &CControleur::OnEnable),
      Entree(WM_NCCALCSIZE, &CControleur::OnNcCalcSize),
      Entree(WM_NCMOUSEMOVE, &CControleur::OnNcMouseMove),
      Entree(WM_NCLBUTTONDBLCLK, &CControleur::OnNcLButtonDblClk),
      Entree(WM_NCHITTEST, &CControleur::OnNcHitTest),
      Entree(WM_WINDOWPOSCHANGING, &CControleur::OnWindowPosChanging),
      Entree(WM_WINDOWPOSCHANGED, &CControleur::OnWindowPosChanged),
      Entree(WM_SHOWWINDOW, &CControleur::OnShowWindow),
      Entree(ox::kMessageMouseLeft, &CControleur::OnSortieSourisPrive),
      Entree(WM_MOUSELEAVE, &CControleur::OnMouseLeave),
      Entree(WM_NCLBUTTONDOWN, &CControleur::OnNcLButtonDown),
      Entree(ox::kMessageContextTask, &CControleur::OnTacheContexte),
      Entree(WM_CONTEXTMENU, &CControleur::OnContextMenu),
      Entree(ox::kMessageConstrainSize, &CControleur::OnContraintTaille),
      Entree(WM_SETFOCUS, &CControleur::OnSetFocus),
      Entree(WM_KILLFOCUS, &CControleur::OnKillFocus),
      Entree(WM_SETREDRAW, &CControleur::OnSetRedraw),
      Entree(ox::kMessageScrollBarUpdate, &CControleur::OnMetAJourBarreDefilement),
      Entree(ox::kMessageReadValue, &CControleur::OnLitValeur),
      Entree(ox::kMessageReadText, &CControleur::OnLitTexte),
      Entree(ox::kMessageTextLength, &CControleur::OnLongueurTexte),
      Entree(ox::kMessageProtectedQuery, &CControleur::OnRequeteProtegee),
      Entree(ox::kMessageReadElementText, &CControleur::OnLitTexteElement),
      Entree(ox::kMessageElementTextLength, &CControleur::OnLongueurTexteElement),
      Entree(ox::kMessageUniqueIdentifier, &CControleur::OnIdentifiantUnique),
      Entree(ox::kMessageWriteOptions, &CControleur::OnEcritOptions),
      Entree(WM_GETDLGCODE, &CControleur::OnGetDlgCode),
      Entree(WM_CTLCOLOREDIT, &CControleur::OnCtlColor),
      Entree(WM_CTLCOLORSTATIC, &CControleur::OnCtlColor),
      Entree(WM_PRINT, &CControleur::OnPrint),
      Entree(WM_PRINTCLIENT, &CControleur::OnPrint),
      Entree(ox::kMessageHostedElement, &CControleur::OnHostedElement),
      Entree(WM_COMMAND, &CControleur::OnCommand),
      Entree(WM_THEMECHANGED, &CControleur::OnThemeChanged),
      Entree(ox::kMessageWindowShortcut, &CControleur::OnRaccourciFenetre),
      Entree(WM_EXITMENULOOP, &CControleur::OnExitMenuLoop),
      Entree(ox::kMessageToast, &CControleur::OnAfficheToast),
      Entree(ox::kMessageCallOnThread, &CControleur::OnAppelFonction),
      Entree(ox::kMessageRememberValue, &CControleur::OnMemoriseValeur),
      // Messages that the base swallows: derived controllers give them meaning.
      Entree(WM_ACTIVATEAPP, &CControleur::OnZero),
      Entree(WM_GETMINMAXINFO, &CControleur::OnZero),
      Entree(WM_ACTIVATE, &CControleur::OnZero),
      Entree(WM_CHILDACTIVATE, &CControleur::OnZero),
      Entree(WM_SIZING, &CControleur::OnZero),
      Entree(WM_QUERYOPEN, &CControleur::OnZero),
      Entree(WM_SYSCOMMAND, &CControleur::OnZero),
      Entree(WM_MDIACTIVATE, &CControleur::OnZero),
      Entree(WM_VSCROLL, &CControleur::OnZero),
      Entree(WM_HSCROLL, &CControleur::OnZero),
      Entree(WM_QUERYNEWPALETTE, &CControleur::OnZero),
      Entree(WM_PALETTECHANGED, &CControleur::OnZero),
      Entree(WM_ENTERSIZEMOVE, &CControleur::OnZero),
      Entree(WM_EXITSIZEMOVE, &CControleur::OnZero),
      Entree(WM_DPICHANGED, &CControleur::OnZero),
      Entree(ox::kMessageLayout, &CControleur::OnZero),
      Entree(ox::kMessageProgressMinimum, &CControleur::OnZero),
      Entree(ox::kMessageProgressMaximum, &CControleur::OnZero),
      Entree(ox::kMessageProgressValue, &CControleur::OnZero),
      Entree(ox::kMessageActivationReturned, &CControleur::OnZero),
      Entree(ox::kMessageTrace, &CControleur::OnZero),
      Entree(ox::kMessageCloseQuestion, &CControleur::OnZero),
      Entree(ox::kMessageBrowserInterface, &CControleur::OnZero),
      Entree(ox::kMessageCreateGauge, &CControleur::OnZero),
      Entree(ox::kMessageControlHandle, &CControleur::OnZero),
      Entree(ox::kMessageEffectEnded, &CControleur::OnZero),
      Entree(ox::kMessageDeferredCall, &CControleur::OnZero),
      Entree(ox::kMessageUnknown74E, &CControleur::OnZero),
      Entree(ox::kMessageOptionsHandle, &CControleur::OnZero),
      Entree(ox::kMessageIsCurrent, &CControleur::OnZero),
      Entree(ox::kMessageVoiceCommand, &CControleur::OnZero),
      Entree(ox::kMessageSpeechRecognition, &CControleur::OnZero),
      Entree(ox::kMessageFocusMove, &CControleur::OnZero),
      Entree(ox::kMessageHideFormatToolbar, &CControleur::OnZero),
      Entree(ox::kMessageInputAssistance, &CControleur::OnZero),
      Entree(ox::kMessageNotifyListeners, &CControleur::OnZero),
      Entree(ox::kMessageHookBrowserWindows, &CControleur::OnZero),
  });
  return carte;
}

// ---- Shared bodies

LRESULT CControleur::nProcDefaut(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  // Without a control or its native window there is no default procedure to call, and the message
  // gets 0. Handlers can therefore end with this call without testing for a window themselves.
  if (!m_pclChamp || !m_pclChamp->hGetHwnd()) return 0;
  return m_pclChamp->ProcDefaut(m_pclChamp->hGetHwnd(), nMessage, wParam, lParam);
}

LRESULT CControleur::OnProcDefaut(WPARAM wParam, LPARAM lParam) {
  // One handler serves many entries of the map, so the number comes from the message being
  // dispatched. It is meaningful only during TraiteMessage; handlers for a single message pass
  // their constant instead.
  return nProcDefaut(m_nMessageCourant, wParam, lParam);
}

LRESULT CControleur::OnZero(WPARAM, LPARAM) { return 0; }

// A control window told of a theme change (a drop-down list, a pop-up, a window with no frame of the library's to
// hear it) opens the themes it keeps again at their next use.
LRESULT CControleur::OnThemeChanged(WPARAM, LPARAM) {
  ox::OublieThemeActif();
  return 0;
}

// Tells the dialog keyboard handling to leave arrows, Tab and the other keys to the control, so
// that they arrive as key messages instead of moving the focus.
LRESULT CControleur::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

LRESULT CControleur::OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(WM_NCLBUTTONDBLCLK, wParam, lParam);
}

// ---- Capture and state

HWND CControleur::hGetHwnd() const { return m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr; }

bool CControleur::bACapture() const {
  const HWND hWnd = hGetHwnd();
  // The null test matters: GetCapture answers null when no window of the thread has the capture,
  // which would equal the handle of a control without a window.
  return hWnd && GetCapture() == hWnd;
}

void CControleur::LibereCapture() {
  // ReleaseCapture acts on whichever window of the thread holds the capture, so it is called only
  // when that window is this control's.
  if (bACapture()) ReleaseCapture();
}

void CControleur::GetRectClient(RECT& rect) const {
  // The control's own client size, which it keeps with or without a native window.
  rect = RECT{};
  if (!m_pclChamp) return;
  const auto& geometrie = m_pclChamp->Geometrie();
  rect = RECT{0, 0, geometrie.nLargeurClient, geometrie.nHauteurClient};
}

bool CControleur::bChampActif() const { return m_pclChamp && m_pclChamp->bEstActif(); }

bool CControleur::bChampSansSaisie() const { return m_pclChamp && m_pclChamp->bEstSansSaisie(); }

// ---- Event operations with a body

ox::Handled CControleur::OnBoutonDroitEnfonce(ox::MouseEvent&) {
  if (!m_pclChamp) return ox::Handled::No;
  // An inactive control swallows the press: Yes stops OnRButtonDown before the control's own
  // right-button handling.
  if (m_pclChamp->bEstInactif()) return ox::Handled::Yes;
  return m_pclChamp->bExecuteActionClicDroit() ? ox::Handled::Yes : ox::Handled::No;
}

bool CControleur::bOnMoletteAvant(ox::WheelEvent& evenement) {
  // Ctrl alone is in nTouche, but Ctrl+Shift leaves Shift there and Ctrl only in nModificateurs,
  // so both fields are tested.
  const bool bCtrl = evenement.nTouche == ox::kModifierCtrl || (evenement.nModificateurs & ox::kModifierCtrl) != 0;
  if (!bCtrl) return false;
  ox::WindowInput* pclFenetre = pclRoleFenetre(m_pclChamp, &CChamp::pclGetSaisieFenetreMere);
  return pclFenetre && pclFenetre->bZoomMolette(evenement);
}

bool CControleur::bTraiteToucheParFenetre(ox::KeyEvent& evenement) {
  ox::WindowInput* pclFenetre = pclRoleFenetre(m_pclChamp, &CChamp::pclGetSaisieFenetreMere);
  // A window that holds the focus itself, having no control that takes it, runs its own keys (its shortcuts, the
  // automatic features' keys) as it would for one of its controls.
  if (!pclFenetre && m_pclChamp) pclFenetre = m_pclChamp->pclGetSaisieFenetre();
  return pclFenetre && pclFenetre->bTraiteTouche(evenement.wParam, evenement.lParam, 0);
}

// Runs a key press directly through OnToucheEnfoncee, without the preliminary step, the window's
// keys or the default procedure that OnKeyDown adds. Ctrl and Shift are read from the real
// keyboard, while Alt and the repeat count come from the given lParam.
bool CControleur::bSimuleTouche(WPARAM wParam, LPARAM lParam, UINT nMessage) {
  ox::KeyEvent evenement = ox::EvenementTouche(nMessage, wParam, lParam);
  return OnToucheEnfoncee(evenement) == ox::Handled::Yes;
}

// ---- Size, move, close, timer

LRESULT CControleur::OnSize(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  ox::SizeEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  // For a client area of 800 by 600, lParam is 0x02580320: the low word 0x320 is the width 800,
  // the high word 0x258 the height 600.
  evenement.nPremier = static_cast<int16_t>(LOWORD(lParam));
  evenement.nSecond = static_cast<int16_t>(HIWORD(lParam));
  const RECT rectClient{0, 0, evenement.nPremier, evenement.nSecond};
  // The control learns its new size first, so OnTaille and the view work with a control that has
  // already been told.
  m_pclChamp->SignaleTaille(evenement.nPremier, evenement.nSecond);
  const ox::Handled nSuite = OnTaille(evenement);
  // The view is told whatever OnTaille answered; that answer decides only whether the control's
  // own size handling follows.
  m_pclChamp->NotifieTailleVue(rectClient, SIZE{evenement.nPremier, evenement.nSecond}, m_pclChamp->bEnCreation());
  return nSuite == ox::Handled::No ? m_pclChamp->nTraiteTaille(wParam, lParam) : 0;
}

LRESULT CControleur::OnMove(WPARAM wParam, LPARAM lParam) {
  ox::SizeEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  // Positions are signed: a window placed left of its parent's origin at -8 arrives as 0xFFF8.
  // OnDeplacement runs even without a control, which only the last step needs.
  evenement.nPremier = static_cast<int16_t>(LOWORD(lParam));
  evenement.nSecond = static_cast<int16_t>(HIWORD(lParam));
  if (OnDeplacement(evenement) == ox::Handled::Yes || !m_pclChamp) return 0;
  return m_pclChamp->nTraiteDeplacement(wParam, lParam);
}

LRESULT CControleur::OnClose(WPARAM wParam, LPARAM lParam) {
  ox::InputEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  // A Yes from OnFermeture keeps the message from the default procedure, and so is the way to
  // refuse or replace the closing.
  return OnFermeture(evenement) == ox::Handled::No ? nProcDefaut(WM_CLOSE, wParam, lParam) : 0;
}

LRESULT CControleur::OnTimer(WPARAM wParam, LPARAM lParam) {
  ox::StateEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  // wParam is the timer's identifier, and OnMinuterie finds it in nValeur.
  evenement.nValeur = static_cast<intptr_t>(wParam);
  return OnMinuterie(evenement) == ox::Handled::No ? nProcDefaut(WM_TIMER, wParam, lParam) : 0;
}

// ---- Keyboard

LRESULT CControleur::OnKeyDown(WPARAM wParam, LPARAM lParam) {
  // A key press is offered in a fixed order: the preliminary step, the window's shortcuts and
  // automatic keys, the controller's operation, then the default procedure. The first one that
  // takes it ends the route.
  const ox::KeepAlive alive(m_pclChamp);
  ox::KeyEvent evenement = ox::EvenementTouche(WM_KEYDOWN, wParam, lParam);
  if (bTraiteToucheAvant(evenement)) return 0;
  // Each step may run application code that destroys the window.
  if (alive.HasNativeWindow() && bTraiteToucheParFenetre(evenement)) return 0;
  // Reached both when the window did not take the key and when the native window disappeared in an
  // earlier step; in the second case the key must not go on to OnToucheEnfoncee.
  if (!alive.HasNativeWindow()) return 0;
  if (OnToucheEnfoncee(evenement) == ox::Handled::Yes || !alive.HasNativeWindow()) return 0;
  return nProcDefaut(WM_KEYDOWN, wParam, lParam);
}

LRESULT CControleur::OnSysKeyDown(WPARAM wParam, LPARAM lParam) {
  ox::KeyEvent evenement = ox::EvenementTouche(WM_SYSKEYDOWN, wParam, lParam);
  // System keys follow the same order as in OnKeyDown, and one that is taken never reaches the
  // default procedure. They carry their own message number, which the event keeps in
  // nMessageTouche.
  if (bTraiteToucheAvant(evenement)) return 0;
  if (m_pclChamp && bTraiteToucheParFenetre(evenement)) return 0;
  if (OnToucheEnfoncee(evenement) == ox::Handled::Yes) return 0;
  return nProcDefaut(WM_SYSKEYDOWN, wParam, lParam);
}

LRESULT CControleur::OnKeyUp(WPARAM wParam, LPARAM lParam) {
  ox::KeyEvent evenement = ox::EvenementTouche(WM_KEYUP, wParam, lParam);
  // A release has no preliminary step and is not offered to the window's shortcuts, which belong
  // to the press.
  return OnToucheRelachee(evenement) == ox::Handled::No ? nProcDefaut(WM_KEYUP, wParam, lParam) : 0;
}

// ---- Mouse buttons

void CControleur::SignaleClicDansFenetreHebergee(const ox::MouseEvent& evenement) {
  // The caller guarantees a non-null control. A control painted without a native window has no
  // parents to walk through.
  if (!m_pclChamp->hGetHwnd()) return;
  // From the control up its native parents to the nearest internal-window control, whose owner hosts it; the
  // top-level window ends the walk.
  for (HWND h = m_pclChamp->hGetHwnd(); h && (GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD); h = GetParent(h)) {
    CChamp* pclHote = CChamp::pclGetChampParHwnd(h);
    // Native windows that belong to no control are passed over, and the walk goes on with their
    // parent.
    if (!pclHote) continue;
    const int32_t nType = pclHote->nGetTypeChamp();
    if (nType != ox::nIdType(ox::ControlType::InternalWindow) &&
        nType != ox::nIdType(ox::ControlType::InternalWindowLocked))
      continue;
    if (CChamp* pclProprietaire = pclHote->Hierarchie().pclProprietaire) {
      // The reference keeps the owner alive during its own notice, which may run code that closes
      // it.
      const ox::Reference<CChamp> proprietaire(pclProprietaire);
      pclProprietaire->SurClicDansDetail(m_pclChamp, pclHote, evenement);
    }
    // The nearest internal window ends the search even when it has no owner, so windows hosting
    // that one are not told.
    return;
  }
}

// Contrary to what the name suggests, true means that the control may go on with the click. False
// means that the list took it, or that the control's native window disappeared meanwhile. A
// control without such a list goes on.
bool CControleur::bListePrendClic(int32_t nGenre) {
  CChamp* pclListe = m_pclChamp ? m_pclChamp->pclGetListeSousChamps() : nullptr;
  if (!pclListe) return true;
  // The list's handling may destroy the control, or the list.
  const ox::KeepAlive alive(m_pclChamp);
  const ox::Reference<CChamp> liste(pclListe);
  if (pclListe->bTraiteClicSousChamp(*m_pclChamp, nGenre)) return false;
  return alive.HasNativeWindow();
}

LRESULT CControleur::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(m_pclChamp);
  ox::MouseEvent evenement = ox::EvenementSouris(WM_LBUTTONDOWN, wParam, lParam);
  // A false answer, for instance while the window's layout is being modified, stops the press
  // before any other party sees it.
  if (m_pclChamp && !m_pclChamp->bPreTraiteSouris(WM_LBUTTONDOWN, evenement)) return 0;
  // A press on a control inside a window that another control hosts (a table's row detail) is first the host's.
  if (m_pclChamp) {
    SignaleClicDansFenetreHebergee(evenement);
    if (!alive.Continue()) return 0;
  }
  // The list is asked before the relay and the controller's operation, so a press that it takes
  // reaches neither of them.
  if (!bListePrendClic(ox::kClicSousChampPresse)) return 0;
  // For the left button the relay comes first and can keep the press from the controller, whereas
  // for the secondary buttons it comes last and its answer is ignored.
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie();
      pclRelais && pclRelais->BoutonGaucheEnfonce(evenement) == ox::Handled::Yes)
    return 0;
  // The relay may have destroyed the window, hence the new test. The operation's answer is not
  // used: a left press is not handed to the default procedure from here.
  if (alive.HasNativeWindow()) OnBoutonGaucheEnfonce(evenement);
  return 0;
}

LRESULT CControleur::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(m_pclChamp);
  ox::MouseEvent evenement = ox::EvenementSouris(WM_LBUTTONUP, wParam, lParam);
  if (m_pclChamp && !m_pclChamp->bPreTraiteSouris(WM_LBUTTONUP, evenement)) return 0;
  // The release takes the same route as the press, with its own kind for the list, but without the
  // notice to a hosting control, which concerns presses only.
  if (!bListePrendClic(ox::kClicSousChampRelache)) return 0;
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie();
      pclRelais && pclRelais->BoutonGaucheRelache(evenement) == ox::Handled::Yes)
    return 0;
  if (alive.HasNativeWindow()) OnBoutonGaucheRelache(evenement);
  return 0;
}

LRESULT CControleur::OnRButtonDown(WPARAM wParam, LPARAM lParam) {
  ox::MouseEvent evenement = ox::EvenementSouris(WM_RBUTTONDOWN, wParam, lParam);
  // The relay is informed first, but its answer does not stop the event; only a Yes from the
  // controller's operation keeps the press from the control.
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie()) pclRelais->BoutonDroitEnfonce(evenement);
  if (OnBoutonDroitEnfonce(evenement) == ox::Handled::Yes || !m_pclChamp) return 0;
  return m_pclChamp->nTraiteBoutonDroitEnfonce(wParam, lParam);
}

LRESULT CControleur::OnRButtonUp(WPARAM wParam, LPARAM lParam) {
  ox::MouseEvent evenement = ox::EvenementSouris(WM_RBUTTONUP, wParam, lParam);
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie()) pclRelais->BoutonDroitRelache(evenement);
  // As for the press, the control handles the release only if the operation left it;
  // OnBoutonDroitRelache is called even when there is no control.
  if (OnBoutonDroitRelache(evenement) == ox::Handled::Yes || !m_pclChamp) return 0;
  return m_pclChamp->nTraiteBoutonDroitRelache(wParam, lParam);
}

LRESULT CControleur::OnMButtonDown(WPARAM wParam, LPARAM lParam) {
  return SignaleBoutonSecondaire(*this, WM_MBUTTONDOWN, wParam, lParam, &CControleur::OnBoutonMilieuEnfonce,
                                 &ox::InputRelay::BoutonMilieuEnfonce);
}

LRESULT CControleur::OnMButtonUp(WPARAM wParam, LPARAM lParam) {
  return SignaleBoutonSecondaire(*this, WM_MBUTTONUP, wParam, lParam, &CControleur::OnBoutonMilieuRelache,
                                 &ox::InputRelay::BoutonMilieuRelache);
}

LRESULT CControleur::OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {
  return SignaleBoutonSecondaire(*this, WM_RBUTTONDBLCLK, wParam, lParam, &CControleur::OnDoubleClicDroit,
                                 &ox::InputRelay::DoubleClicDroit);
}

LRESULT CControleur::OnMButtonDblClk(WPARAM wParam, LPARAM lParam) {
  return SignaleBoutonSecondaire(*this, WM_MBUTTONDBLCLK, wParam, lParam, &CControleur::OnDoubleClicMilieu,
                                 &ox::InputRelay::DoubleClicMilieu);
}

LRESULT CControleur::OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {
  ox::MouseEvent evenement = ox::EvenementSouris(WM_LBUTTONDBLCLK, wParam, lParam);
  if (OnDoubleClicGauche(evenement) == ox::Handled::Yes) return 0;
  const HWND hWnd = hGetHwnd();
  // OnDoubleClicGauche may have closed the window, so the handle is checked again before it is
  // used for coordinates.
  if (!m_pclChamp || !hWnd || !IsWindow(hWnd)) return 0;
  RECT rectClient;
  GetRectClient(rectClient);
  const POINT point{evenement.x, evenement.y};
  if (bACapture() && !PtInRect(&rectClient, point)) {
    // A double click outside the client area while the control holds the capture: a non-client one.
    POINT ecran = point;
    // A non-client message carries screen coordinates, while this one came with client
    // coordinates.
    ClientToScreen(hWnd, &ecran);
    return m_pclChamp->nTraiteDoubleClicNonClient(wParam, MAKELPARAM(ecran.x, ecran.y));
  }
  // A control that is neither active nor in the no-input state ignores the double click, and the
  // message still ends here.
  if (m_pclChamp->bEstActif() || m_pclChamp->bEstSansSaisie()) m_pclChamp->DoubleClic(evenement.x, evenement.y);
  return 0;
}

LRESULT CControleur::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(m_pclChamp);
  ox::MouseEvent evenement = ox::EvenementSouris(WM_MOUSEMOVE, wParam, lParam);
  if (m_pclChamp && !m_pclChamp->bPreTraiteSouris(WM_MOUSEMOVE, evenement)) return 0;
  // The controller's operation comes before the relay. The window is tested afterwards because the
  // operation may have destroyed it; a controller without a control still informs its relay.
  OnSourisDeplacee(evenement);
  if (m_pclChamp && !m_pclChamp->bAFenetreSysteme()) return 0;
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie()) pclRelais->SourisDeplacee(evenement);
  return 0;
}

LRESULT CControleur::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  ox::WheelEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nMessage = WM_MOUSEWHEEL;
  // Unlike the other client mouse messages, the wheel message gives screen coordinates. They are
  // signed, as a monitor left of the main one has negative ones, and are converted so that x and y
  // mean the same as in the other mouse events.
  POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  if (m_pclChamp) m_pclChamp->EcranVersClient(point);
  evenement.x = point.x;
  evenement.y = point.y;
  evenement.nDelta = GET_WHEEL_DELTA_WPARAM(wParam);
  const WORD nCles = GET_KEYSTATE_WPARAM(wParam);
  // Same convention as AppliqueModificateurs: Shift replaces Ctrl in nTouche, and both codes go to
  // nModificateurs when both are down.
  if (nCles & MK_CONTROL) evenement.nTouche = ox::kModifierCtrl;
  if (nCles & MK_SHIFT) evenement.nTouche = ox::kModifierShift;
  if ((nCles & MK_CONTROL) && (nCles & MK_SHIFT)) evenement.nModificateurs = ox::kModifierCtrl | ox::kModifierShift;
  // The lines are computed before the event is shown to anyone, since they need nDelta and the
  // relay and OnMolette receive the finished record.
  ox::CalculeLignesMolette(evenement);
  if (ox::InputRelay* pclRelais = pclGetRelaisSaisie(); pclRelais && pclRelais->Molette(evenement) == ox::Handled::Yes)
    return 0;
  // Third in line after the relay and the controller's operation, the control gets the raw message
  // parameters rather than the event.
  if (OnMolette(evenement) == ox::Handled::Yes || !m_pclChamp) return 0;
  return m_pclChamp->ActiveMolette(wParam, lParam);
}

LRESULT CControleur::OnMouseLeave(WPARAM, LPARAM) {
  // The current cursor position is used because the mouse may have come back before this message
  // was handled. The test of the handle below keeps a null window under the cursor from matching a
  // control without a window.
  POINT curseur{};
  GetCursorPos(&curseur);
  // Still over the control's own window: nothing has been left.
  if (WindowFromPoint(curseur) == hGetHwnd() && hGetHwnd()) return 0;
  return OnSortieSourisPrive(0, 0);
}

// The library's own message for a departed mouse comes straight here, without the position test of
// OnMouseLeave.
LRESULT CControleur::OnSortieSourisPrive(WPARAM, LPARAM) {
  OnSourisSortie();
  return 0;
}

// ---- Non-client mouse, hit test, cursor

LRESULT CControleur::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(m_pclChamp);
  if (!m_pclChamp) return 0;
  ox::MouseEvent evenement = ox::EvenementSourisNonClient(WM_NCMOUSEMOVE, wParam, lParam);
  if (!m_pclChamp->bPreTraiteSouris(WM_NCMOUSEMOVE, evenement)) return 0;
  // A windowed control handles the hover itself and its result is returned; for other controls the
  // default procedure decides.
  if (CChampWin32* pclWin32 = m_pclChamp->pclGetChampWin32()) return pclWin32->nTraiteSurvol(wParam, lParam);
  return nProcDefaut(WM_NCMOUSEMOVE, wParam, lParam);
}

LRESULT CControleur::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  ox::MouseEvent evenement = ox::EvenementSourisNonClient(WM_NCLBUTTONDOWN, wParam, lParam);
  // A refused press does not reach the default procedure, so the system starts no action of its
  // own on the frame.
  if (m_pclChamp && !m_pclChamp->bPreTraiteSouris(WM_NCLBUTTONDOWN, evenement)) return 0;
  return nProcDefaut(WM_NCLBUTTONDOWN, wParam, lParam);
}

LRESULT CControleur::OnNcHitTest(WPARAM wParam, LPARAM lParam) {
  // While a window puts its clip style back after a paint, its own hit tests see through every control.
  if (ox::bEstThreadInterface()) return HTTRANSPARENT;
  if (!m_pclChamp) return 0;
  // HTTRANSPARENT makes the system continue its search with the windows of the same thread
  // underneath, so this control receives no mouse message at that point.
  if (m_pclChamp->bAccepteSaisieContexte()) return HTTRANSPARENT;
  const LRESULT lResultat = nProcDefaut(WM_NCHITTEST, wParam, lParam);
  // Some window classes, such as static texts, answer transparent by default. That answer is kept
  // only for a control that has no mouse interaction and wants no enter and leave notices;
  // otherwise HTCLIENT makes the mouse messages arrive.
  if (lResultat == HTTRANSPARENT && (!m_pclChamp->bSansInteractionSouris() || m_pclChamp->bNotificationEntreeSortie()))
    return HTCLIENT;
  return lResultat;
}

LRESULT CControleur::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(m_pclChamp);
  // Nothing below tests m_pclChamp for null, so this check must come first.
  if (alive.ObjectGone()) return 0;
  ox::MouseEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nMessage = WM_SETCURSOR;
  if (!m_pclChamp->bPreTraiteSouris(WM_SETCURSOR, evenement)) return 0;
  // A window with a parent window lets that window choose.
  if (m_pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Window)) {
    if (CChamp* pclParent = m_pclChamp->pclGetChampFenetreMere()) return pclParent->nTraiteCurseur(wParam, lParam);
  }
  // The hourglass takes precedence over any cursor of the control. Returning 1 tells the system
  // that the cursor is set; otherwise the default handling could replace it.
  if (gpclContexteApplication && gpclContexteApplication->bEstSablier()) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return 1;
  }
  // WM_SETCURSOR carries no position, so the current one is read and converted to client
  // coordinates. Without a native window it stays in screen coordinates.
  POINT curseur{};
  GetCursorPos(&curseur);
  if (const HWND hWnd = hGetHwnd()) ScreenToClient(hWnd, &curseur);
  if (bCurseurEnPoint(curseur.x, curseur.y)) return 1;
  // bCurseurEnPoint may run code that closes the window, in which case neither the control's
  // cursor nor the default is applied.
  if (!alive.HasNativeWindow()) return 0;
  // The low word of lParam is the hit-test code, read as signed because some codes are negative,
  // such as HTTRANSPARENT, which is -1.
  if (m_pclChamp->bAppliqueCurseurSouris(static_cast<int16_t>(LOWORD(lParam)))) return 1;
  return nProcDefaut(WM_SETCURSOR, wParam, lParam);
}

// ---- Handlers that derived controllers replace

LRESULT CControleur::OnEnable(WPARAM, LPARAM) {
  // Enabling and disabling are treated alike: the whole control is repainted with its background,
  // so that its look follows the new state.
  if (m_pclChamp && m_pclChamp->hGetHwnd()) m_pclChamp->Invalide(nullptr, ox::kInvalidateErase);
  return 0;
}

LRESULT CControleur::OnNcCalcSize(WPARAM wParam, LPARAM lParam) { return nProcDefaut(WM_NCCALCSIZE, wParam, lParam); }

LRESULT CControleur::OnShowWindow(WPARAM, LPARAM) { return 0; }

LRESULT CControleur::OnContraintTaille(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // Only a windowed control has its own handling of the size limits; another one falls back to the
  // default procedure.
  if (CChampWin32* pclWin32 = m_pclChamp->pclGetChampWin32()) return pclWin32->nTraiteAgrandissement(wParam, lParam);
  return nProcDefaut(ox::kMessageConstrainSize, wParam, lParam);
}

LRESULT CControleur::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  ox::StateEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  // nValeur tells the two focus events apart: 1 for the focus received, 0 for the focus lost.
  evenement.nValeur = 1;
  return OnFocusRecu(evenement) == ox::Handled::No ? nProcDefaut(WM_SETFOCUS, wParam, lParam) : 0;
}

LRESULT CControleur::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  ox::StateEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nValeur = 0;
  // A Yes from OnFocusPerdu means that the default procedure does not see the loss, just as
  // OnFocusRecu can keep the gain from it.
  return OnFocusPerdu(evenement) == ox::Handled::No ? nProcDefaut(WM_KILLFOCUS, wParam, lParam) : 0;
}

LRESULT CControleur::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
  if (m_pclChamp) {
    // A windowed control answers with its own redraw handling, and the default procedure is then
    // not called from here.
    if (CChampWin32* pclWin32 = m_pclChamp->pclGetChampWin32()) return pclWin32->nTraiteRedessin(wParam, lParam);
  }
  return nProcDefaut(WM_SETREDRAW, wParam, lParam);
}

// These base answers count as handled, so the sender receives 0 and the default procedure is not
// consulted. A sender cannot tell this 0 from a real value or length of 0.
LRESULT CControleur::OnMetAJourBarreDefilement(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnLitValeur(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnLitTexte(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnLongueurTexte(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnRequeteProtegee(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnLitTexteElement(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnLongueurTexteElement(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnIdentifiantUnique(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnEcritOptions(WPARAM, LPARAM) { return 0; }
LRESULT CControleur::OnAppelFonction(WPARAM, LPARAM) { return 0; }

LRESULT CControleur::OnMemoriseValeur(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(ox::kMessageRememberValue, wParam, lParam);
}

// ---- Messages handed to the control

LRESULT CControleur::OnContextMenu(WPARAM wParam, LPARAM lParam) {
  // The control's yes or no becomes the message's result, so 0 stands both for a refusal and for a
  // missing control.
  return m_pclChamp ? m_pclChamp->bTraiteMenuContextuel(wParam, lParam) : 0;
}

LRESULT CControleur::OnWindowPosChanging(WPARAM wParam, LPARAM lParam) {
  return m_pclChamp ? m_pclChamp->nTraitePositionEnCours(wParam, lParam) : 0;
}

LRESULT CControleur::OnWindowPosChanged(WPARAM wParam, LPARAM lParam) {
  return m_pclChamp ? m_pclChamp->nTraitePositionChangee(wParam, lParam) : 0;
}

LRESULT CControleur::OnPrint(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // Both print messages share this handler, and the number of the current message tells them
  // apart. The control's results are dropped: the sender receives 0 in both cases.
  if (m_nMessageCourant == WM_PRINTCLIENT)
    m_pclChamp->nTraiteImpressionClient(wParam, lParam);
  else
    m_pclChamp->nTraiteImpression(wParam, lParam);
  return 0;
}

LRESULT CControleur::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Without a control the command goes to nProcDefaut, which answers 0 in that case.
  if (!m_pclChamp) return nProcDefaut(WM_COMMAND, wParam, lParam);
  return m_pclChamp->nTraiteCommande(wParam, lParam);
}

LRESULT CControleur::OnRaccourciFenetre(WPARAM wParam, LPARAM lParam) {
  ox::WindowInput* pclFenetre = pclRoleFenetre(m_pclChamp, &CChamp::pclGetSaisieFenetreMere);
  // The result 1 tells the sender that the parent window ran the shortcut; without a control or
  // such a window it is 0.
  return pclFenetre && pclFenetre->bTraiteRaccourci(wParam, lParam) ? 1 : 0;
}

LRESULT CControleur::OnExitMenuLoop(WPARAM wParam, LPARAM lParam) {
  // The window that holds the control clears the menu help text first; the message then continues
  // to the default procedure whether or not there was such a window.
  if (ox::WindowMenuHost* pclFenetre = pclRoleFenetre(m_pclChamp, &CChamp::pclGetMenusFenetreMere))
    pclFenetre->EffaceAideMenu();
  return nProcDefaut(WM_EXITMENULOOP, wParam, lParam);
}

LRESULT CControleur::OnCtlColor(WPARAM wParam, LPARAM lParam) {
  // Each child chooses its own colours; the control's own window is never asked again.
  const HWND hEnfant = reinterpret_cast<HWND>(lParam);
  // lParam names the child that is about to be painted. If it named this same window, sending the
  // message on would bring it back here without end.
  if (!hEnfant || hEnfant == hGetHwnd()) return 0;
  // The number of the current message is passed on, so the child can tell an edit from a static
  // request, and its result goes back unchanged.
  return SendMessageW(hEnfant, m_nMessageCourant, wParam, lParam);
}

LRESULT CControleur::OnHostedElement(WPARAM, LPARAM) {
  // TODO(hosted): a control that names a hosting element passes wParam to that element's operation for it, once
  // the hosted components give the element one; the element has none yet, and nothing posts this message.
  return 0;
}

LRESULT CControleur::OnAfficheToast(WPARAM wParam, LPARAM lParam) {
  // A toast that another thread posted, with the library's marker; an object that cannot be read is ignored.
  constexpr WPARAM kMarqueurToast = 0x12340642;
  constexpr size_t kTailleToast = 3072;
  auto* pclToast = reinterpret_cast<void*>(lParam);
  if (wParam != kMarqueurToast || !pclToast || !ox::gpfnAfficheToastPoste || !m_pclChamp) return 0;
  MEMORY_BASIC_INFORMATION zone{};
  // The object must start in committed, readable memory and fit within one region of uniform
  // attributes. In a region of 4096 bytes, an object at offset 1024 ends exactly at the limit
  // (1024 + 3072) and is accepted; at offset 1025 it is refused.
  if (VirtualQuery(pclToast, &zone, sizeof zone) != sizeof zone || zone.State != MEM_COMMIT ||
      (zone.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE)) == 0 ||
      static_cast<const char*>(zone.BaseAddress) + zone.RegionSize < static_cast<const char*>(pclToast) + kTailleToast)
    return 0;
  ox::gpfnAfficheToastPoste(pclToast, ox::ContexteExecution(*m_pclChamp));
  return 0;
}

LRESULT CControleur::OnTacheContexte(WPARAM, LPARAM) {
  // TODO(bridge): a task of the application context (its marker in wParam, its record in lParam) runs here and
  // its record is freed, once the context posts tasks to a control's thread; until then none arrives.
  return 0;
}

bool CChamp::bPreTraiteSouris(UINT nMessage, ox::InputEvent&) {
  // The application's procedures for the message ran before, in the window procedure. A press while the
  // window's layout is being modified belongs to the modification, not to the control.
  // TODO(usermodif): the modification layer takes the press and selects the control.
  if (nMessage != WM_LBUTTONDOWN) return true;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // A control without a parent window, or one that is its own, takes the press; otherwise the
  // parent window must not be in modification mode.
  return pclFenetre == nullptr || pclFenetre == this || !pclFenetre->bModeModificationActif();
}

bool CChamp::bRelaieMolette() {
  CControleur* pclControleur = pclGetControleur();
  return pclControleur && pclControleur->bRelaieMolette();
}
