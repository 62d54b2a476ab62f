// The frame handler's client-area mouse: the caption band of a frame that the library draws moves the window through
// the system's own move loop, a window set to follow its background is dragged by it, a double click on the caption
// band maximises or restores the window, and a right click there opens the system menu.
#include <windows.h>
#include <windowsx.h>

#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "windows/menu/menu.h"
#include "windows/window/message_loops.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_shadow.h"

namespace {

// The button action code of a button that takes the double click on the caption band, and the notification it
// receives then.
constexpr int32_t kCodeDoubleClicTitre = 35;
// Brings a window to the top without moving, sizing or activating it.
constexpr UINT kPremierPlanSansActivation = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
// The reason given to the controls whose pop-up or drop-down list a click on the window closes.
constexpr int32_t kRaisonClicFenetre = 1;

}  // namespace

void CCadreFenetre::TermineGlissement() {
  m_bGlissement = false;
  CFenetre* pclFenetre = this->pclFenetre();
  if (pclFenetre && pclFenetre->hGetHwnd() && GetCapture() == pclFenetre->hGetHwnd()) ReleaseCapture();
  // The drop shadow, hidden while the window was dragged, comes back at its new place.
  if (pclFenetre && pclFenetre->hGetHwnd()) pclFenetre->MetAJourOmbre(0);
}

ox::Handled CCadreFenetre::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return ox::Handled::Yes;
  const HWND hWnd = pclFenetre->hGetHwnd();
  const ox::KeepAlive garde(*pclFenetre);
  if (pclFenetre->bPresseBoutonsFilleMDI(evenement.x, evenement.y)) return ox::Handled::Yes;

  // The caption band of a drawn frame: the system moves the window as it moves a captioned one.
  if (pclFenetre->bDansBarreTitre(evenement.x, evenement.y) && !IsZoomed(hWnd)) {
    // The move loop starts from the press: the system measures the cursor's moves from this point.
    POINT ecran{evenement.x, evenement.y};
    ClientToScreen(hWnd, &ecran);
    m_bRenvoi = true;
    SendMessageW(hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ecran.x, ecran.y));
    if (!garde.Continue()) return ox::Handled::Yes;
    m_bRenvoi = false;
    return ox::Handled::Yes;
  }

  // TODO(windows): a window used as a combo box's drop-down list, pressed outside itself, closes the list.
  pclFenetre->bFermePopupChamps(kRaisonClicFenetre);
  if (!garde.Continue()) return ox::Handled::Yes;
  if (pclFenetre->Cadre().bDeplacementParFond && !IsZoomed(hWnd) && !pclFenetre->Cadre().bFermeSurDesactivation) {
    POINT curseur{evenement.x, evenement.y};
    ClientToScreen(hWnd, &curseur);
    m_ptCurseurDebut = curseur;
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    // A top-level window's place is its screen corner; a child window's, the corner in its parent.
    POINT coin{rect.left, rect.top};
    if (const HWND hParent = GetParent(hWnd); hParent && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
      ScreenToClient(hParent, &coin);
    m_ptFenetreDebut = coin;
    m_bGlissement = true;
    SetCapture(hWnd);
    // The drop shadow stays hidden while the window is dragged.
    pclFenetre->MetAJourOmbre(ox::kShadowHide);
    if (!(GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST))
      SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, kPremierPlanSansActivation);
  }
  pclFenetre->bEnfonceBoutonTitre(evenement.x, evenement.y);
  return ox::Handled::Yes;
}

ox::Handled CCadreFenetre::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return ox::Handled::Yes;
  const HWND hWnd = pclFenetre->hGetHwnd();
  // A move that the library caused itself (a window shown under a still cursor) is no move of the user's.
  if (ghIgnoreDeplacementSouris) {
    ghIgnoreDeplacementSouris = nullptr;
    return ox::Handled::Yes;
  }
  // A maximised window without a frame of the system's covers an auto-hidden taskbar: the screen edge wakes it.
  if (pclFenetre->bCadreDessine() && IsZoomed(hWnd)) {
    pclFenetre->bReveleBarreTachesMasquee(evenement.x, evenement.y);
    return ox::Handled::Yes;
  }
  // TODO(windows): a window used as a combo box's drop-down list lets the mouse go once the cursor is over it.
  CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal;
  if (pclMenu && pclFenetre->bMenuDessine() && !pclFenetre->bMenuDansForme()) {
    RECT barre{};
    pclFenetre->GetRectZoneClient(barre, true);
    POINT ecran{evenement.x, evenement.y};
    ClientToScreen(hWnd, &ecran);
    pclMenu->bSurvoleBarre(pclFenetre, ecran.x, ecran.y, barre);
  }
  if (pclFenetre->bSurvoleBoutonsFilleMDI(evenement.x, evenement.y)) return ox::Handled::Yes;

  if (m_bGlissement) {
    if (!ox::bToucheEnfoncee(VK_LBUTTON)) {
      TermineGlissement();
      return ox::Handled::Yes;
    }
    POINT curseur{evenement.x, evenement.y};
    ClientToScreen(hWnd, &curseur);
    const ox::KeepAlive garde(*pclFenetre);
    pclFenetre->Deplace(m_ptFenetreDebut.x + curseur.x - m_ptCurseurDebut.x,
                        m_ptFenetreDebut.y + curseur.y - m_ptCurseurDebut.y, 0);
    if (garde.Continue()) pclFenetre->MetAJourParents();
  }
  return ox::Handled::Yes;
}

ox::Handled CCadreFenetre::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return ox::Handled::Yes;
  // TODO(windows): a window used as a combo box's drop-down list keeps the capture that its list holds.
  TermineGlissement();
  if (pclFenetre->bRelacheBoutonTitre(evenement.x, evenement.y)) return ox::Handled::Yes;
  pclFenetre->CliqueBoutonsFilleMDI(evenement.x, evenement.y);
  return ox::Handled::Yes;
}

ox::Handled CCadreFenetre::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return ox::Handled::Yes;
  // Elsewhere than on the caption band the window's own double click runs.
  if (!pclFenetre->bDansBarreTitre(evenement.x, evenement.y)) return ox::Handled::No;
  const HWND hWnd = pclFenetre->hGetHwnd();
  if (CChamp* pclBouton = pclFenetre->pclChercheBoutonParCode(kCodeDoubleClicTitre)) {
    pclBouton->nEnvoieNotification(ox::kEventClick);
    return ox::Handled::Yes;
  }
  SendMessageW(hWnd, WM_SYSCOMMAND, IsZoomed(hWnd) ? SC_RESTORE : SC_MAXIMIZE, 0);
  return ox::Handled::Yes;
}

LRESULT CCadreFenetre::OnMouseActivate(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  // TODO(windows): a window used as a combo box's drop-down list is never activated by a click (MA_NOACTIVATE).
  const ox::KeepAlive garde(*pclFenetre);
  pclFenetre->bFermePopupChamps(kRaisonClicFenetre);
  if (!garde.Continue()) return MA_NOACTIVATE;
  return nDefaut(WM_MOUSEACTIVATE, wParam, lParam);
}

LRESULT CCadreFenetre::OnMenuContextuel(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hWnd = pclFenetre->hGetHwnd();
  const POINT ecran{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const bool bClavier = ecran.x == -1 || ecran.y == -1;
  POINT client = ecran;
  if (bClavier) {
    client = POINT{-1, -1};
  } else {
    ScreenToClient(hWnd, &client);
  }
  m_ptCurseurDebut = client;
  const bool bCetteFenetre = reinterpret_cast<HWND>(wParam) == hWnd;
  if (bCetteFenetre && !bClavier) {
    const LRESULT nZone = SendMessageW(hWnd, WM_NCHITTEST, 0, lParam);
    if (nZone == HTCAPTION || nZone == HTSYSMENU) {
      // The system shows the system menu of a captioned window; its commands first take the window's state.
      pclFenetre->MetAJourMenuSysteme(GetSystemMenu(hWnd, FALSE));
      return nDefaut(WM_CONTEXTMENU, wParam, lParam);
    }
    if (pclFenetre->bDansBarreTitre(client.x, client.y)) {
      AfficheMenuSysteme(ecran.x, ecran.y);
      return 0;
    }
  }
  return CControleur::OnContextMenu(wParam, lParam);
}
