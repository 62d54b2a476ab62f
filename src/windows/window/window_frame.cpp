// The window's frame handler: its message map, activation and enabling, size limits, the non-client calculation, the
// drawn menu bar, the session's end, showing, sizing and moving, closing, the close countdown and the window text.
// Its system commands (minimise, maximise, restore, close and the others) are in window_system_commands.cpp.
#include <windowsx.h>

#include <algorithm>

#include <ox220obj/private_messages.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/base/shortcut_code.h"
#include "controls/base/tool_windows.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/windows_version.h"
#include "draw/images/theme_loader.h"
#include "draw/tooltips/tooltip.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_shadow.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace {
// The window's notifications: it is no longer the application's current window; it was resized; a button was
// clicked.
constexpr int32_t kNotificationPlusCourante = ox::kEventLostCurrent;
constexpr int32_t kNotificationRedimensionnement = ox::kEventResized;
// How a new size places the MDI client: sized only, without z-order, activation or the position-changing message.
constexpr UINT kPositionClientMdi = SWP_NOSENDCHANGING | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE;
// A window without maximum size gets these track and maximised sizes.
constexpr LONG kTailleSansMaximum = 32000;
// The close button: a button with the shortcut Alt+F4, else a button of the closing kind.
constexpr int32_t kTypeBoutonFenetre = ox::nIdType(ox::ControlType::Button);
constexpr int32_t kGenreBoutonFermeture = 3;
// The position of a minimised window.
constexpr LONG kPositionIconisee = -32000;

// A coordinate or a size limit plus an offset: near the largest integer (a raw maximum) it saturates there instead of
// wrapping round to a negative size or coordinate.
LONG nSommeSaturee(int64_t nValeur, int64_t nDecalage) {
  return static_cast<LONG>(std::clamp<int64_t>(nValeur + nDecalage, INT32_MIN, INT32_MAX));
}
// An MDI child laid out right to left, maximised: it stands this far left of its client and this much wider.
constexpr LONG kDecalageFilleMDIDroiteAGauche = -3;
constexpr LONG kElargissementFilleMDIDroiteAGauche = 6;
// The window placed at once while it is being sized: no z-order, no activation, no owner z-order, shown.
constexpr UINT kPlacementDirect = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;  // 0x254
// The right-hand and bottom-hand sizing edges.
bool bBordDroit(WPARAM nBord) { return nBord == WMSZ_RIGHT || nBord == WMSZ_TOPRIGHT || nBord == WMSZ_BOTTOMRIGHT; }
bool bBordBas(WPARAM nBord) { return nBord == WMSZ_BOTTOM || nBord == WMSZ_BOTTOMLEFT || nBord == WMSZ_BOTTOMRIGHT; }
}  // namespace

CCadreFenetre::CCadreFenetre(CFenetre* pclFenetre) : CControleur(pclFenetre) {}

CCadreFenetre* CCadreFenetre::pclDe(CChamp& fenetre) {
  return dynamic_cast<CCadreFenetre*>(fenetre.pclGetControleur());
}

CFenetre* CCadreFenetre::pclFenetre() const { return static_cast<CFenetre*>(m_pclChamp); }

void CCadreFenetre::RectEcran(RECT& rect) const {
  rect = RECT{};
  if (const CFenetre* pclFenetre = this->pclFenetre(); pclFenetre && pclFenetre->hGetHwnd())
    GetWindowRect(pclFenetre->hGetHwnd(), &rect);
}

LRESULT CCadreFenetre::nDefaut(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  return pclFenetre->ProcDefaut(pclFenetre->hGetHwnd(), nMessage, wParam, lParam);
}

const CControleur::Carte& CCadreFenetre::CarteMessages() const {
  static const Carte carte(CarteMessagesPrivees(),
                           {
                               Entree(WM_MOVE, &CCadreFenetre::OnDeplace),
                               Entree(WM_SIZE, &CCadreFenetre::OnTailleFenetre),
                               Entree(WM_ACTIVATE, &CCadreFenetre::OnActivate),
                               Entree(WM_ENABLE, &CCadreFenetre::OnEnable),
                               Entree(WM_SETTEXT, &CCadreFenetre::OnSetText),
                               Entree(WM_GETTEXT, &CCadreFenetre::OnGetText),
                               Entree(WM_GETTEXTLENGTH, &CCadreFenetre::OnGetTextLength),
                               Entree(WM_CLOSE, &CCadreFenetre::OnFerme),
                               Entree(WM_QUERYENDSESSION, &CCadreFenetre::OnQueryEndSession),
                               Entree(WM_QUERYOPEN, &CCadreFenetre::OnQueryOpen),
                               Entree(WM_ENDSESSION, &CCadreFenetre::OnEndSession),
                               Entree(WM_SHOWWINDOW, &CCadreFenetre::OnShowWindow),
                               Entree(WM_ACTIVATEAPP, &CCadreFenetre::OnActivateApp),
                               Entree(WM_CHILDACTIVATE, &CCadreFenetre::OnChildActivate),
                               Entree(WM_GETMINMAXINFO, &CCadreFenetre::OnGetMinMaxInfo),
                               Entree(WM_STYLECHANGED, &CCadreFenetre::OnStyleChanged),
                               Entree(WM_NCCALCSIZE, &CCadreFenetre::OnNcCalcSize),
                               Entree(WM_NCHITTEST, &CCadreFenetre::OnTestPosition),
                               Entree(WM_NCACTIVATE, &CCadreFenetre::OnNcActivate),
                               Entree(WM_SYSCOMMAND, &CCadreFenetre::OnSysCommand),
                               Entree(WM_TIMER, &CCadreFenetre::OnMinuterieDecompte),
                               Entree(WM_SIZING, &CCadreFenetre::OnSizing),
                               Entree(WM_MDIACTIVATE, &CCadreFenetre::OnMdiActivate),
                               Entree(WM_ENTERSIZEMOVE, &CCadreFenetre::OnEnterSizeMove),
                               Entree(WM_EXITSIZEMOVE, &CCadreFenetre::OnExitSizeMove),
                               Entree(WM_THEMECHANGED, &CCadreFenetre::OnThemeChanged),
                               Entree(ox::kMessageDisposition, &CCadreFenetre::OnDisposition),
                               Entree(WM_VSCROLL, &CCadreFenetre::OnVScroll),
                               Entree(WM_HSCROLL, &CCadreFenetre::OnHScroll),
                               Entree(WM_MOUSEWHEEL, &CCadreFenetre::OnMouseWheel),
                               Entree(WM_MOUSEACTIVATE, &CCadreFenetre::OnMouseActivate),
                               Entree(WM_CONTEXTMENU, &CCadreFenetre::OnMenuContextuel),
                               Entree(WM_DPICHANGED, &CCadreFenetre::OnDpiChange),
                               Entree(WM_QUERYNEWPALETTE, &CCadreFenetre::OnQueryNewPalette),
                               // The window's own position and command handlers, in its message map, take these.
                               {WM_WINDOWPOSCHANGING, nullptr},
                               {WM_WINDOWPOSCHANGED, nullptr},
                               {WM_COMMAND, nullptr},
                           });
  return carte;
}

// ---- Activation and enabling.

LRESULT CCadreFenetre::OnActivate(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  const WORD nEtat = LOWORD(wParam);
  const bool bActivation = nEtat == WA_ACTIVE || nEtat == WA_CLICKACTIVE;
  const HWND hAutre = reinterpret_cast<HWND>(lParam);
  const ox::KeepAlive garde(*pclFenetre);
  // TODO(simple): deactivating closes the drop-down popups of the window's buttons, once buttons open them.
  // While the application sleeps, activating one of its windows brings the lock window forward instead.
  if (CContexteApplication* pclContexte = gpclContexteApplication;
      bActivation && pclContexte && pclContexte->bActivationBloquee(pclFenetre)) {
    pclContexte->DemandeDeverrouillage();
    return 0;
  }
  const LRESULT nResultat = nDefaut(WM_ACTIVATE, wParam, lParam);
  if (!garde.Continue()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  if (!hFenetre || IsIconic(hFenetre) || m_bIconisation) return nResultat;
  if (bActivation) {
    pclFenetre->RetablitStyleVisible();
    pclFenetre->OnActivation(0, false);
  } else {
    // The window left starts its idle period at once, without waiting for a tick.
    pclFenetre->DemarreMesureInactivite();
    RegleDesactivation(hAutre);
  }
  if (!garde.Continue() || !IsWindow(hFenetre)) return 0;
  pclFenetre->NotifieBarresFlottantes(ox::kFrameAboveParent | (bActivation ? ox::kFrameActive : ox::kFrameInactive));
  if (!garde.Continue() || !IsWindow(hFenetre)) return 0;
  pclFenetre->MetAJourOmbre(0);
  return nResultat;
}

void CCadreFenetre::RegleDesactivation(HWND hAutre) {
  CFenetre* pclFenetre = this->pclFenetre();
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclFenetre || (pclContexte && pclContexte->bEstActivationSuspendue())) return;
  CChamp* pclAutre = hAutre ? CChamp::pclGetChampParHwnd(hAutre) : nullptr;
  if (pclAutre && pclAutre->nGetTypeChamp() != pclFenetre->nGetType()) pclAutre = nullptr;
  // The colour selector counts as no window: a window that closes on deactivation stays open while it shows.
  if (pclAutre && pclAutre->bEstNomme(L"FEN_SelecteurCouleur")) pclAutre = nullptr;
  const bool bFermeSurDesactivation = pclFenetre->Cadre().bFermeSurDesactivation != 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  if (!pclAutre) {
    // The activation left the application: a window that closes on deactivation closes.
    if (bFermeSurDesactivation && !hAutre && hFenetre && IsWindowEnabled(hFenetre) &&
        pclFenetre->bFermeSurActivationDe(hAutre) && !pclFenetre->bEnDestruction()) {
      const int32_t bAvant = pclContexte ? pclContexte->bEstFermetureParDesactivation() : 0;
      if (pclContexte) pclContexte->SetFermetureParDesactivation(1);
      SendMessageW(hFenetre, WM_CLOSE, 0, 0);
      if (pclContexte) pclContexte->SetFermetureParDesactivation(bAvant);
    }
    return;
  }
  const ox::KeepAlive garde(*pclFenetre);
  if (pclContexte && pclContexte->pclGetFenetreEnCours() == pclFenetre) {
    pclFenetre->nEnvoieNotification(kNotificationPlusCourante);
    if (!garde.Continue() || pclContexte->pclGetFenetreEnCours() != pclFenetre) return;
    pclContexte->pclRemplaceFenetreEnCours(nullptr);
    pclFenetre->nLibereReference();
  }
  if (bFermeSurDesactivation && pclFenetre->bFermeSurActivationDe(hAutre)) {
    SendMessageW(hFenetre, WM_CLOSE, 0, 0);
    return;
  }
  ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!garde.Continue()) return;
    pclChamp->OnActivationFenetre(false);
  }
}

LRESULT CCadreFenetre::OnEnable(WPARAM wParam, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  const bool bActive = wParam != 0;
  if (!pclFenetre->bEnDestruction()) {
    // The window's contents take the new state: greyed painting starts or stops with it, its post-its follow.
    pclFenetre->Invalide(nullptr, ox::kInvalidateErase);
    const ox::KeepAlive garde(*pclFenetre);
    pclFenetre->ChangeActivation(bActive ? 1 : 0);
    if (!garde.Continue() || !pclFenetre->hGetHwnd()) return 0;
    pclFenetre->ActiveFenetresInternes(bActive ? 1 : 0);
    if (!garde.Continue() || !pclFenetre->hGetHwnd()) return 0;
    pclFenetre->RetablitStyleVisible();
    // The frames of its floating bars are enabled and disabled with it.
    pclFenetre->NotifieBarresFlottantes(bActive ? ox::kFrameEnable : ox::kFrameDisable);
    if (!garde.Continue() || !pclFenetre->hGetHwnd()) return 0;
    if (CInfoBulle* pclBulle = pclFenetre->pclGetInfoBulle()) {
      if (gpclContexteApplication && gpclContexteApplication->bEstInfoBullesActives() && pclBulle->hGetFenetre())
        SendMessageW(pclBulle->hGetFenetre(), TTM_ACTIVATE, bActive, 0);
    }
    // A window that closes on deactivation stands for its owner: the owner follows its state.
    const HWND hFenetre = pclFenetre->hGetHwnd();
    const HWND hProprietaire = hFenetre ? GetWindow(hFenetre, GW_OWNER) : nullptr;
    const HWND hParent = hFenetre ? GetParent(hFenetre) : nullptr;
    const bool bParentEnfant = hParent && (GetWindowLongPtrW(hParent, GWL_STYLE) & WS_CHILD);
    if (pclFenetre->Cadre().bFermeSurDesactivation && hProprietaire && IsWindow(hProprietaire) && !bParentEnfant)
      EnableWindow(hProprietaire, bActive);
  }
  return 0;
}

LRESULT CCadreFenetre::OnActivateApp(WPARAM wParam, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  // TODO(dialogs): losing the application's activation ends the telemetry bubble attached to the window.
  // TODO(windows): losing it, a window used as a combo box's drop-down list has its combo box close the list.
  const ox::KeepAlive garde(*pclFenetre);
  ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!garde.Continue()) return 0;
    pclChamp->OnActivationFenetre(wParam != 0);
  }
  return 0;
}

LRESULT CCadreFenetre::OnChildActivate(WPARAM wParam, LPARAM lParam) {
  if (!pclFenetre()) return 0;
  if (m_bActivationFille) return nDefaut(WM_CHILDACTIVATE, wParam, lParam);
  m_bActivationFille = true;
  // An MDI child that takes the place of a maximised one: the client restores the other child and maximises this one,
  // which would show both steps. The client's drawing is hidden meanwhile, and the other child with it.
  CFenetre* pclFenetre = this->pclFenetre();
  CFenetre* pclCadre = pclFenetre->Mdi().bFilleMdi() ? pclFenetre->Mdi().pclPremierActif : nullptr;
  CFenetre* pclPrecedente = pclCadre ? pclCadre->pclGetFilleMDIActive(false) : nullptr;
  // A child that is closing gives its place up for good: it is not shown again.
  if (pclPrecedente == pclFenetre ||
      (pclPrecedente &&
       (!IsZoomed(pclPrecedente->hGetHwnd()) || pclPrecedente->bEnFermeture() || pclPrecedente->bEnDestruction())))
    pclPrecedente = nullptr;
  if (!pclPrecedente) {
    const LRESULT nResultat = nDefaut(WM_CHILDACTIVATE, wParam, lParam);
    m_bActivationFille = false;
    return nResultat;
  }
  const ox::KeepAlive garde(*pclFenetre);
  const ox::KeepAlive gardeCadre(*pclCadre);
  const ox::KeepAlive gardePrecedente(*pclPrecedente);
  pclCadre->MasqueClientMDI(true);
  // Its visibility for the application does not change: only its native window is hidden for the time of the swap,
  // and shown again without taking the activation back.
  ShowWindow(pclPrecedente->hGetHwnd(), SW_HIDE);
  // Maximised by the client, it takes the system's size limits meanwhile, as a window that the user maximises.
  pclFenetre->Cadre().bAgrandissementEnCours = 1;
  const LRESULT nResultat = nDefaut(WM_CHILDACTIVATE, wParam, lParam);
  if (gardeCadre.Continue()) pclCadre->MasqueClientMDI(false);
  if (garde.Continue()) {
    pclFenetre->Cadre().bAgrandissementEnCours = 0;
    m_bActivationFille = false;
  }
  if (gardePrecedente.Continue() && pclPrecedente->hGetHwnd() && pclPrecedente->EtatAffichage().bVisible)
    ShowWindow(pclPrecedente->hGetHwnd(), SW_SHOWNA);
  return nResultat;
}

LRESULT CCadreFenetre::OnMdiActivate(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->Mdi().bFilleMdi()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const HWND hDesactivee = reinterpret_cast<HWND>(wParam);
  const HWND hActivee = reinterpret_cast<HWND>(lParam);
  if (hActivee == hFenetre) {
    nDefaut(WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(hDesactivee));
    pclFenetre->OnActivation(0, true);
  } else {
    nDefaut(WM_ACTIVATE, WA_INACTIVE, 0);
    // A child deactivated towards no other child stays the last active one.
    if (!hActivee)
      pclFenetre->OnActivation(1, true);
    else
      RegleDesactivation(hActivee);
  }
  return 0;
}

// ---- Size limits and the non-client calculation.

LRESULT CCadreFenetre::OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  auto* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
  if (!pclFenetre || !pInfo || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  RECT rect{};
  GetWindowRect(hFenetre, &rect);
  const ox::ControlGeometry& geometrie = pclFenetre->Geometrie();
  // At the window's DPI; a raw maximum stays the largest length.
  SIZE maximum{};
  pclFenetre->GetTailleMax(maximum);
  const int32_t nLargeurMax = maximum.cx;
  const int32_t nHauteurMax = maximum.cy;
  if (!m_bDeplacement && !(rect.left == kPositionIconisee && rect.top == kPositionIconisee)) {
    const bool bTouchesAgrandir = ox::bToucheEnfoncee(VK_LWIN) && ox::bToucheEnfoncee(VK_UP);
    const ox::WindowFrame& cadre = pclFenetre->Cadre();
    const bool bMarque = cadre.bRestaurationEnCours || cadre.bAgrandissementEnCours;
    if (!IsZoomed(hFenetre) && !bTouchesAgrandir && !bMarque) {
      RECT client{};
      GetClientRect(hFenetre, &client);
      const LONG nMargeX = (rect.right - rect.left) - client.right;
      const LONG nMargeY = (rect.bottom - rect.top) - client.bottom;
      // An MDI child that its client maximises takes the place and size that the client gives it.
      const bool bFilleMDI = pclFenetre->Mdi().bFilleMdi();
      if (bFilleMDI) nDefaut(WM_GETMINMAXINFO, wParam, lParam);
      const bool bSansMaximum =
          geometrie.nLargeurMax96 >= ox::kNoMaximumSize && geometrie.nHauteurMax96 >= ox::kNoMaximumSize;
      if (bSansMaximum) {
        pInfo->ptMaxTrackSize = POINT{kTailleSansMaximum, kTailleSansMaximum};
      } else {
        pInfo->ptMaxTrackSize = POINT{nSommeSaturee(nLargeurMax, nMargeX), nSommeSaturee(nHauteurMax, nMargeY)};
      }
      if (!bFilleMDI) pInfo->ptMaxSize = pInfo->ptMaxTrackSize;
      pInfo->ptMinTrackSize = POINT{nMargeX, nMargeY};
      if (bEstWindows7() && !bSansMaximum)
        pInfo->ptMinTrackSize.x = nSommeSaturee(pclFenetre->nGetLargeurMin(), nMargeX);
      return 0;
    }
    const LONG_PTR nStyle = GetWindowLongPtrW(hFenetre, GWL_STYLE);
    if (!(nStyle & WS_MAXIMIZEBOX)) SetWindowLongPtrW(hFenetre, GWL_STYLE, nStyle | WS_MAXIMIZEBOX);
    const LRESULT nResultat = nDefaut(WM_GETMINMAXINFO, wParam, lParam);
    if (!(nStyle & WS_MAXIMIZEBOX)) SetWindowLongPtrW(hFenetre, GWL_STYLE, nStyle);
    // Right to left, a maximised MDI child covers its client from the client's right side: it hides its frame
    // beyond both sides of the client.
    if (pclFenetre->Mdi().bFilleMdi() && pclFenetre->bDroiteAGauche()) {
      RECT clientMDI{};
      GetClientRect(GetParent(hFenetre), &clientMDI);
      pInfo->ptMaxPosition.x = kDecalageFilleMDIDroiteAGauche;
      pInfo->ptMaxSize.x = clientMDI.right + kElargissementFilleMDIDroiteAGauche;
    }
    return nResultat;
  }
  const LRESULT nResultat = nDefaut(WM_GETMINMAXINFO, wParam, lParam);
  if (pInfo->ptMaxSize.x < rect.right - rect.left) pInfo->ptMaxSize.x = pInfo->ptMaxTrackSize.x = nLargeurMax;
  if (pInfo->ptMaxSize.y < rect.bottom - rect.top) pInfo->ptMaxSize.y = pInfo->ptMaxTrackSize.y = nHauteurMax;
  return nResultat;
}

LRESULT CCadreFenetre::OnSizing(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  auto* pRect = reinterpret_cast<RECT*>(lParam);
  if (!pclFenetre || !pRect) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  // The window's own size limits hold for its outer rectangle less its fixed frame margins.
  RECT fenetre{};
  RECT client{};
  GetWindowRect(hFenetre, &fenetre);
  GetClientRect(hFenetre, &client);
  const LONG nMargeX = (fenetre.right - fenetre.left) - client.right;
  const LONG nMargeY = (fenetre.bottom - fenetre.top) - client.bottom;
  // The edges move by the margins and the limits in 64 bits: a raw maximum or a huge minimum saturates at the
  // largest coordinate instead of wrapping round.
  pRect->right = nSommeSaturee(pRect->right, -int64_t{nMargeX});
  pRect->bottom = nSommeSaturee(pRect->bottom, -int64_t{nMargeY});
  SIZE maximum{};
  pclFenetre->GetTailleMax(maximum);
  const int32_t nLargeurMax = maximum.cx;
  const int32_t nHauteurMax = maximum.cy;
  const int32_t nLargeurMin = std::min(pclFenetre->nGetLargeurMin(), nLargeurMax);
  const int32_t nHauteurMin = std::min(pclFenetre->nGetHauteurMin(), nHauteurMax);
  // One direction: the far edge (right or bottom) moves when it is the one being dragged, else the near one.
  const auto limite = [](LONG& nDebut, LONG& nFin, bool bFin, int32_t nMin, int32_t nMax) {
    const int64_t nLongueur = int64_t{nFin} - nDebut;
    const int32_t nLimite = nLongueur > nMax ? nMax : nMin;
    if (nLongueur <= nMax && nLongueur >= nMin) return;
    if (bFin)
      nFin = nSommeSaturee(nDebut, nLimite);
    else
      nDebut = nSommeSaturee(nFin, -int64_t{nLimite});
  };
  limite(pRect->left, pRect->right, bBordDroit(wParam), nLargeurMin, nLargeurMax);
  limite(pRect->top, pRect->bottom, bBordBas(wParam), nHauteurMin, nHauteurMax);
  pRect->right = nSommeSaturee(pRect->right, nMargeX);
  pRect->bottom = nSommeSaturee(pRect->bottom, nMargeY);
  // Enlarging past the end of the content brings back the content scrolled out before it.
  pclFenetre->AjusteDefilementRedimension(*pRect, static_cast<int32_t>(wParam));
  const LONG nLargeurRect = nSommeSaturee(pRect->right, -int64_t{pRect->left});
  const LONG nHauteurRect = nSommeSaturee(pRect->bottom, -int64_t{pRect->top});
  if (pclFenetre->bDroiteAGauche()) {
    pclFenetre->Invalide(nullptr, ox::kInvalidateErase);
    // On Windows XP, a layered window laid out right to left and sized from a left-hand edge is drawn from its right
    // side: it is placed at once, its right side kept.
    const bool bBordGauche = wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT;
    if ((GetWindowLongPtrW(hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED) && bBordGauche && bVersionWindowsMin(5, 1) &&
        !bEstWindowsVista()) {
      if (EqualRect(pRect, &fenetre)) return 0;
      pRect->right = fenetre.right;
      pRect->left = nSommeSaturee(pRect->right, -int64_t{nLargeurRect});
      SetWindowPos(hFenetre, nullptr, pRect->left, pRect->top, nSommeSaturee(nLargeurRect, 1), nHauteurRect,
                   kPlacementDirect);
    }
  }
  // A popup that closes on deactivation and may be sized by its corner follows the mouse at once.
  const ox::WindowFrame& cadre = pclFenetre->Cadre();
  if (cadre.bFermeSurDesactivation && !cadre.bListeDeroulante && cadre.bDimensionnementPopup &&
      wParam == WMSZ_BOTTOMRIGHT && (pclFenetre->Ouverture().nOptionsPopup & ox::kPopupAligneDroite)) {
    pclFenetre->Cadre().bTailleDirecte = 1;
    SetWindowPos(hFenetre, nullptr, pRect->left, pRect->top, nSommeSaturee(nLargeurRect, 1), nHauteurRect,
                 kPlacementDirect);
  } else {
    nDefaut(WM_SIZING, wParam, lParam);
  }
  return 1;
}

LRESULT CCadreFenetre::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  m_bCalculNonClient = true;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  auto* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
  // With wParam the record holds the proposed, the old window and the old client rectangles; without it, only the
  // proposed one.
  const RECT propose = pParams ? pParams->rgrc[0] : RECT{};
  const RECT ancien = (pParams && wParam) ? pParams->rgrc[1] : RECT{};
  // The outer size, less the extension that the window took for its shaped controls.
  const ox::WindowRemembered& memorisation = pclFenetre->Memorisation();
  const bool bIconique = IsIconic(hFenetre) != 0;
  if (pParams && !bIconique) {
    pclFenetre->Geometrie().nLargeur = (propose.right - propose.left) - memorisation.nExtensionLargeur;
    pclFenetre->Geometrie().nHauteur = (propose.bottom - propose.top) - memorisation.nExtensionHauteur;
  }
  LRESULT nResultat = pclFenetre->Mdi().bFilleMdi() ? DefMDIChildProcW(hFenetre, WM_NCCALCSIZE, wParam, lParam)
                                                    : DefWindowProcW(hFenetre, WM_NCCALCSIZE, wParam, lParam);
  if (!pParams) {
    m_bCalculNonClient = false;
    return nResultat;
  }
  const ox::WindowFrame& cadre = pclFenetre->Cadre();
  // A frame that the library lays out itself (drawn into the client area, or the margins of a borderless window):
  // the client area is the whole window and the library draws the frame inside it.
  const bool bCadreBibliotheque = pclFenetre->bModeCadreEtendu() || pclFenetre->bAMargesPropres();
  if (bCadreBibliotheque && !bIconique) {
    pParams->rgrc[0] = propose;
    // While the user sizes the window from its top or left, almost nothing of the old picture is copied: the
    // library repaints its frame anyway.
    if (wParam && m_bDimensionnement && (propose.left != ancien.left || propose.top != ancien.top)) {
      pParams->rgrc[1] = propose;
      pParams->rgrc[2] = ancien;
      pParams->rgrc[2].bottom = ancien.top + 1;
      nResultat = WVR_VALIDRECTS;
    }
  }
  if (bCadreBibliotheque && IsZoomed(hFenetre)) pParams->rgrc[0] = propose;
  // A menu bar that the library draws above the client area takes the place of the native one.
  if (!bIconique && pclFenetre->bMenuDessine() && !pclFenetre->bMenuDansForme()) {
    RECT& client = pParams->rgrc[0];
    client.top = std::min(client.bottom, client.top + pclFenetre->nGetHauteurBarreMenu(client.right - client.left));
  }
  if (!bIconique) {
    const RECT& client = pParams->rgrc[0];
    ox::ControlGeometry& geometrie = pclFenetre->Geometrie();
    geometrie.ptOrigineClient = POINT{client.left - propose.left, client.top - propose.top};
    // The client size, less the extension; a minimised window keeps its own.
    const int32_t nLargeur = (client.right - client.left) - memorisation.nExtensionLargeur;
    const int32_t nHauteur = (client.bottom - client.top) - memorisation.nExtensionHauteur;
    const int32_t dx = nLargeur - geometrie.nLargeurClient;
    const int32_t dy = nHauteur - geometrie.nHauteurClient;
    if (dx != 0 || dy != 0) {
      geometrie.nLargeurClient = nLargeur;
      geometrie.nHauteurClient = nHauteur;
      pclFenetre->OnTailleClientChangee(dx, dy);
    }
  }
  const bool bRestaurationOuAgrandissement = cadre.bRestaurationEnCours || cadre.bAgrandissementEnCours;
  if (wParam && cadre.bRedessineRestauration && bRestaurationOuAgrandissement) InvalidateRect(hFenetre, nullptr, TRUE);
  m_bCalculNonClient = false;
  return nResultat;
}

// ---- The drawn menu bar

namespace {
// The window's drawn bar and its rectangle in window coordinates, when it has visible options. A bar inside the
// custom shape is reached through its own control, which hands its mouse messages over.
CMenu* pclBarreDessinee(CFenetre* pclFenetre, RECT& rc) {
  if (!pclFenetre || !pclFenetre->bMenuDessine()) return nullptr;
  if (pclFenetre->bMenuDansForme() && !pclFenetre->Menus().pclBarreMenu) return nullptr;
  CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal;
  if (!pclMenu || pclMenu->nGetNbVisibles() == 0) return nullptr;
  pclFenetre->GetRectZoneClient(rc, true);
  return IsRectEmpty(&rc) ? nullptr : pclMenu;
}
}  // namespace

LRESULT CCadreFenetre::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  RECT rc{};
  if (CMenu* pclMenu = pclBarreDessinee(pclFenetre, rc);
      pclMenu && GetForegroundWindow() == pclFenetre->hGetHwnd() &&
      pclMenu->bSurvoleBarre(pclFenetre, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), rc))
    return 0;
  return CControleur::OnNcMouseMove(wParam, lParam);
}

LRESULT CCadreFenetre::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  RECT rc{};
  if (CMenu* pclMenu = pclBarreDessinee(pclFenetre, rc);
      pclMenu && !IsIconic(pclFenetre->hGetHwnd()) &&
      pclMenu->bCliqueBarre(pclFenetre, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), rc))
    return 0;
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  if (pclFenetre->bPresseNonClientFilleMDI(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 0;
  if (pclFenetre->bEnfonceBoutonTitre(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 0;
  // The system menu that a caption click may open shows the commands for the window's state.
  if (wParam == HTCAPTION || wParam == HTSYSMENU)
    pclFenetre->MetAJourMenuSysteme(GetSystemMenu(pclFenetre->hGetHwnd(), FALSE));
  return CControleur::OnNcLButtonDown(wParam, lParam);
}

LRESULT CCadreFenetre::OnNcActivate(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  if (IsIconic(hFenetre) || (!wParam && !pclFenetre->Mdi().bFilleMdi() && pclFenetre->Cadre().bDesactivationSimple))
    return nDefaut(WM_NCACTIVATE, wParam, lParam);
  const bool bCadreBibliotheque = pclFenetre->bModeCadreEtendu() || pclFenetre->bAMargesPropres();
  if (bCadreBibliotheque && (!(GetWindowLongPtrW(hFenetre, GWL_STYLE) & WS_CAPTION) || IsZoomed(hFenetre))) {
    // The system must not paint a caption over the frame that the library draws.
    ox::EtatProtectionTitre etat;
    const bool bProtege = pclFenetre->bProtegeTitre(etat, WM_NCACTIVATE);
    const LRESULT nResultat = nDefaut(WM_NCACTIVATE, wParam, lParam);
    if (bProtege) pclFenetre->RestaureTitre(etat);
    return nResultat;
  }
  const ox::KeepAlive garde(*pclFenetre);
  bool bDefautSeul = true;
  const LRESULT nResultat = pclFenetre->nTraiteDefautProtege(WM_NCACTIVATE, wParam, lParam, bDefautSeul);
  if (!garde.Continue() || !pclFenetre->hGetHwnd()) return nResultat;
  // What the library draws in the frame goes over what the system painted.
  if (bDefautSeul)
    pclFenetre->PeintNonClient(nullptr, 0, 0);
  else
    pclFenetre->RepeintTitre(reinterpret_cast<HRGN>(1));
  return nResultat;
}

// ---- The session, showing and the frame's other notifications.

LRESULT CCadreFenetre::OnQueryOpen(WPARAM, LPARAM) {
  if (!pclFenetre()) return 0;
  // While the application is locked its windows stay minimised.
  return bVerrouIgnoreFenetre() ? 0 : 1;
}

LRESULT CCadreFenetre::OnQueryEndSession(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  // A window whose code returned false keeps the session from ending.
  if (!pclFenetre->pclGetContexteExecution()) return 1;
  const CValeur& valeur = pclFenetre->Liens().valeurFenetre;
  return (valeur.nType() != 0 && !bValeurBooleen(valeur)) ? 0 : 1;
}

LRESULT CCadreFenetre::OnEndSession(WPARAM wParam, LPARAM lParam) {
  if (!pclFenetre()) return 0;
  if (wParam) {
    if (CContexteApplication* pclContexte = gpclContexteApplication) pclContexte->TermineApplication();
    TerminateProcess(GetCurrentProcess(), 0);
  }
  return CControleur::OnProcDefaut(wParam, lParam);
}

LRESULT CCadreFenetre::OnShowWindow(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  if (wParam && !pclFenetre->bEnCreation() && !pclFenetre->EtatAffichage().bVisible)
    pclFenetre->CChamp::SetVisible(true, nullptr, nullptr);
  // The frames of its floating bars show and hide with it.
  if (pclFenetre->bContientBarreAncrable()) {
    ox::ReferenceSnapshot<CChamp> champs;
    CConteneurChamps& conteneur = *pclFenetre->pclGetConteneurEnfants();
    for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) champs.Add(conteneur.pclGetChamp(i));
    for (CChamp* pclChamp : champs) pclChamp->MontreCadreFlottant(wParam != 0);
  }
  // Before a window with the emulated glass frame shows, what lies under it is still on screen: it is copied.
  if (wParam && !pclFenetre->PeintureFenetre().pclArrierePlan && pclFenetre->bCadreVerreEmule(0))
    pclFenetre->InitialiseArrierePlan(nullptr, true);
  RectEcran(m_rcEcran);
  return nDefaut(WM_SHOWWINDOW, wParam, lParam);
}

LRESULT CCadreFenetre::OnStyleChanged(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || pclFenetre->bEnCreation() || !m_bCree) return 0;
  // TODO(usermodif): a window that the end user is modifying keeps its style changes to itself.
  return nDefaut(WM_STYLECHANGED, wParam, lParam);
}

LRESULT CCadreFenetre::OnThemeChanged(WPARAM, LPARAM) {
  ox::OublieThemeActif();
  return 0;
}

LRESULT CCadreFenetre::OnEnterSizeMove(WPARAM, LPARAM) {
  if (CFenetre* pclFenetre = this->pclFenetre()) pclFenetre->Cadre().bBoucleTailleDeplacement = 1;
  return 0;
}

LRESULT CCadreFenetre::OnExitSizeMove(WPARAM, LPARAM) {
  if (CFenetre* pclFenetre = this->pclFenetre()) pclFenetre->Cadre().bBoucleTailleDeplacement = 0;
  return 0;
}

// ---- The window text.

LRESULT CCadreFenetre::OnSetText(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  bool bDefautSeul = true;
  const LRESULT nResultat = pclFenetre->nTraiteDefautProtege(WM_SETTEXT, wParam, lParam, bDefautSeul);
  if (!IsWindow(hFenetre)) return nResultat;
  // The caption band, carried into the client coordinates that the redraw takes.
  RECT bande{};
  pclFenetre->GetRectTitre(bande);
  RECT fenetre{};
  GetWindowRect(hFenetre, &fenetre);
  POINT origine{};
  ClientToScreen(hFenetre, &origine);
  OffsetRect(&bande, fenetre.left - origine.x, fenetre.top - origine.y);
  RedrawWindow(hFenetre, &bande, nullptr, RDW_INVALIDATE | RDW_FRAME);
  return nResultat;
}

namespace {
// The text that the window answers for its caption: its title, and for an MDI frame the title of its maximised
// child joined to it, as the system shows that caption.
CChaine TitreTexte(CFenetre& fenetre) {
  if (!fenetre.Mdi().bParentMdi()) return fenetre.sGetTitre();
  CChaine titre;
  fenetre.GetTitreComplet(titre);
  return titre;
}
}  // namespace

LRESULT CCadreFenetre::OnGetText(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  auto* pszTampon = reinterpret_cast<wchar_t*>(lParam);
  if (!pclFenetre || !pszTampon || wParam == 0) return 0;
  const CChaine titre = TitreTexte(*pclFenetre);
  const size_t nLongueur = size_t(titre.nLongueur());
  // What is answered is what was copied, without its terminating NUL.
  const size_t nCopie = std::min(nLongueur, size_t(wParam) - 1);
  if (nCopie) wmemcpy(pszTampon, titre.pszOuVide(), nCopie);
  pszTampon[nCopie] = 0;
  return LRESULT(nCopie);
}

LRESULT CCadreFenetre::OnGetTextLength(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  return pclFenetre ? LRESULT(TitreTexte(*pclFenetre).nLongueur()) : 0;
}

// ---- Sizing, moving and closing.

LRESULT CCadreFenetre::OnTailleFenetre(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const int32_t nLargeur = static_cast<int16_t>(LOWORD(lParam));
  const int32_t nHauteur = static_cast<int16_t>(HIWORD(lParam));
  // The client size, less the extension that the window took for its shaped controls; a minimised window keeps
  // its own.
  if (wParam != SIZE_MINIMIZED) {
    const ox::WindowRemembered& memorisation = pclFenetre->Memorisation();
    pclFenetre->Geometrie().nLargeurClient = std::max(nLargeur - memorisation.nExtensionLargeur, 0);
    pclFenetre->Geometrie().nHauteurClient = std::max(nHauteur - memorisation.nExtensionHauteur, 0);
  }
  // TODO(dialogs): the application's voice-command object drops its cached recognition context.
  // A window coming back from the taskbar: its scroll bars and layout wait for the size it ends at.
  const ox::WindowFrame& cadre = pclFenetre->Cadre();
  const bool bRestaurationIcone = cadre.bEtaitIconisee && (wParam != SIZE_RESTORED || cadre.bAgrandissementEnCours);
  if (const HWND hBarre = pclFenetre->Menus().hBarreEtat) {
    SendMessageW(hBarre, WM_SIZE, wParam, lParam);
    // The panes that share the free width follow the new width.
    if (wParam != SIZE_MINIMIZED && pclFenetre->Menus().pclBarreEtat) pclFenetre->Menus().pclBarreEtat->Dispose();
  }
  if (wParam != SIZE_MINIMIZED) pclFenetre->SignaleTaille(nLargeur, nHauteur);
  // The copy of what lies under a glass frame takes the new size.
  RECT rect{};
  RectEcran(rect);
  if (pclFenetre->PeintureFenetre().pclArrierePlan && wParam != SIZE_MINIMIZED)
    pclFenetre->RedimensionneArrierePlan((rect.right - rect.left) - (m_rcEcran.right - m_rcEcran.left),
                                         (rect.bottom - rect.top) - (m_rcEcran.bottom - m_rcEcran.top));
  m_rcEcran = rect;
  const ox::KeepAlive garde(*pclFenetre);
  if (pclFenetre->Mdi().bParentMdi()) {
    // The MDI client takes the client area less the docked bars, not the whole of it as the default handling
    // would give it.
    if (const HWND hClient = pclFenetre->hGetClientMDI(); hClient && wParam != SIZE_MINIMIZED) {
      RECT zone{};
      pclFenetre->GetRectZoneChamps(zone);
      SetWindowPos(hClient, nullptr, zone.left, zone.top, std::max<LONG>(zone.right - zone.left, 0),
                   std::max<LONG>(zone.bottom - zone.top, 0), kPositionClientMdi);
    }
  } else {
    pclFenetre->nTraiteTaille(wParam, lParam);
  }
  if (!garde.Continue() || pclFenetre->bEnFermeture()) return 0;
  // TODO(windows): the docked panes take their places again.
  // The first size of a window already shown places its controls for the first time.
  // A window maximised by its user before it opened maximised has no first placement.
  const bool bPremierePlacement =
      m_bPremiereTaille && IsWindowVisible(hFenetre) && (wParam != SIZE_MAXIMIZED || pclFenetre->bOuvreAgrandie());
  m_bPremiereTaille = false;
  if (bPremierePlacement) {
    // At the size it was created with, the window's controls take their first places, and nothing else follows.
    RECT rcFenetre{};
    GetWindowRect(hFenetre, &rcFenetre);
    const RECT& rcCreation = pclFenetre->Ouverture().rcCreation;
    if (rcFenetre.right - rcFenetre.left == rcCreation.right - rcCreation.left &&
        rcFenetre.bottom - rcFenetre.top == rcCreation.bottom - rcCreation.top) {
      pclFenetre->Redimensionne(0);
      return 0;
    }
  }
  if (wParam != SIZE_MINIMIZED && !bRestaurationIcone) {
    pclFenetre->MetAJourAscenseurs();
    if (!garde.Continue()) return 0;
    // The grip takes its corner, and shows only while the window is neither maximised nor scrolled.
    if (CChamp* pclPoignee = pclFenetre->Menus().pclPoignee; pclPoignee && pclPoignee->hGetHwnd())
      pclFenetre->MetAJourPoignee();
    SendMessageW(hFenetre, ox::kMessageDisposition, 0, 0);
    if (!garde.Continue()) return 0;
    // The new size may call for another of the window's layouts.
    pclFenetre->AppliqueAgencementOptimal(ox::kAgencementTaille);
    if (!garde.Continue()) return 0;
  }
  pclFenetre->Cadre().bRedimensionnementEnCours = 1;
  pclFenetre->nEnvoieNotification(kNotificationRedimensionnement);
  if (garde.Continue()) pclFenetre->Cadre().bRedimensionnementEnCours = 0;
  return 0;
}

LRESULT CCadreFenetre::OnDisposition(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  // The controls follow the current client size.
  pclFenetre->Redimensionne(0);
  // The custom shape follows the new size.
  if (pclFenetre->hGetHwnd()) pclFenetre->MetAJourRegion(false);
  return 0;
}

LRESULT CCadreFenetre::OnDeplace(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  // The floating formatting bar follows its edit.
  ox::ReplaceBarreRTF(pclFenetre->Menus().pclBarreRTF);
  pclFenetre->nTraiteDeplacement(wParam, lParam);
  // The copy of what lies under a glass frame follows the window.
  RECT rect{};
  RectEcran(rect);
  if (pclFenetre->PeintureFenetre().pclArrierePlan && (rect.right - rect.left) == (m_rcEcran.right - m_rcEcran.left) &&
      (rect.bottom - rect.top) == (m_rcEcran.bottom - m_rcEcran.top))
    pclFenetre->DeplaceArrierePlan(rect.left - m_rcEcran.left, rect.top - m_rcEcran.top);
  m_rcEcran = rect;
  return 0;
}

LRESULT CCadreFenetre::OnFerme(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  // TODO(windows): a window used as a combo box's drop-down list closes that list instead.
  if (!pclFenetre || pclFenetre->bEnFermeture()) return 0;
  const ox::KeepAlive garde(*pclFenetre);
  bool bRefuse = false;
  pclFenetre->TraiteFermeture(bRefuse);
  if (!garde.Continue() || bRefuse || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const HWND hParent = GetParent(hFenetre);
  const HWND hProprietaire = GetWindow(hFenetre, GW_OWNER);
  nDefaut(WM_CLOSE, wParam, lParam);
  if (!hParent || !IsWindow(hParent)) return 0;
  // An owner whose display is blocked is not painted now: it shows all at once when its display comes back.
  if (hParent == hProprietaire) {
    CChamp* pclProprietaire = CChamp::pclGetChampParHwnd(hParent);
    if (pclProprietaire && (pclProprietaire->EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked)) return 0;
  }
  UpdateWindow(hParent);
  return 0;
}

LRESULT CCadreFenetre::OnMinuterieDecompte(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (pclFenetre && pclFenetre->bTopValidationAuto(wParam)) return 0;
  return CControleur::OnTimer(wParam, lParam);
}

// ---- The window's side of the frame handling.

CControleur* CFenetre::pclCreeControleur(int32_t nGenre) {
  // The window's own controller is its frame handler; it has no other kind.
  return nGenre == ox::kCompanionKindOwn ? new CCadreFenetre(this) : nullptr;
}

CCadreFenetre* CFenetre::pclGetCadreFenetre() { return CCadreFenetre::pclDe(*this); }

CChamp* CFenetre::pclGetBoutonFermeture() {
  // The button that takes Alt+F4 as its shortcut, else the first cancel button; only enabled and visible ones.
  CChamp* pclGenre = nullptr;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp->nGetTypeChamp() != kTypeBoutonFenetre || !pclChamp->bEstVisible() || !pclChamp->bEstActif()) continue;
    if (pclChamp->bRevendiqueTouche(static_cast<int32_t>(ox::kShortcutAltF4), 0)) return pclChamp;
    if (!pclGenre && pclChamp->nGetGenreBouton() == kGenreBoutonFermeture) pclGenre = pclChamp;
  }
  return pclGenre;
}

bool CFenetre::bFermeSurActivationDe(HWND hAutre) {
  // TODO(usermodif): a window that the end user is modifying stays open.
  if (bEnFermeture() || bEnDestruction()) return false;
  const HWND hFenetre = hGetHwnd();
  if (!hFenetre || !hAutre) return hFenetre != nullptr;
  // A window that this one owns, or that lies inside it, is one of its own.
  return hAutre != hFenetre && !IsChild(hFenetre, hAutre) && !bEstPopupDe(hAutre, hFenetre);
}

void CFenetre::IconiseProprietaire() {
  const HWND hFenetre = hGetHwnd();
  HWND hProprietaire = hFenetre ? GetWindow(hFenetre, GW_OWNER) : nullptr;
  CFenetre* pclProprietaire =
      hProprietaire ? dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(hProprietaire)) : nullptr;
  if (pclProprietaire && pclProprietaire->Mdi().bFilleMdi()) {
    pclProprietaire = pclProprietaire->Mdi().pclFenetreParente;
    hProprietaire = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
  }
  if (!hProprietaire) return;
  const ox::KeepAlive garde(*this);
  if (pclProprietaire) {
    pclProprietaire->Cadre().bIconiseeAvecEnfant = 1;
    ++pclProprietaire->Cadre().nFenetresIconiseesAvec;
  }
  if (IsIconic(hProprietaire)) SendMessageW(hProprietaire, WM_SYSCOMMAND, SC_RESTORE, 0);
  // A modal window disabled its owner: the owner must take the command.
  ActiveFenetreSysteme(hProprietaire, 1);
  SendMessageW(hProprietaire, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  if (pclProprietaire && IsWindow(hProprietaire)) pclProprietaire->Cadre().bIconiseeAvecEnfant = 0;
  if (garde.Continue() && hGetHwnd()) SetFenetreEnCours(this);
}

void CFenetre::SetEtatRestauration(bool bRestauration, bool bIconisee) {
  Cadre().bRestaurationEnCours = bRestauration;
  Cadre().bEtaitIconisee = bRestauration && bIconisee;
}

void CFenetre::SetAgrandissementEnCours(bool bEnCours) {
  Cadre().bAgrandissementEnCours = bEnCours;
  const HWND hWnd = hGetHwnd();
  if (!bEnCours || !hWnd || !IsWindowVisible(hWnd) || !Cadre().bSansBordure()) return;
  // A borderless window is maximised by the system with a caption, which goes once the command is over.
  const LONG_PTR nStyle = GetWindowLongPtrW(hWnd, GWL_STYLE);
  if (nStyle & WS_CAPTION) return;
  SetWindowLongPtrW(hWnd, GWL_STYLE, nStyle | WS_CAPTION | WS_MAXIMIZEBOX);
  EtatMessages().bTitreAjoute = 1;
}

void CFenetre::ActiveFenetre() {
  if (const HWND hWnd = hGetHwnd()) ActiveFenetreSysteme(hWnd, 1);
}

void CFenetre::GetRectTitre(RECT& rect) {
  rect = RECT{};
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  POINT origine{};
  ClientToScreen(hWnd, &origine);
  rect = RECT{0, 0, fenetre.right - fenetre.left, origine.y - fenetre.top};
}
