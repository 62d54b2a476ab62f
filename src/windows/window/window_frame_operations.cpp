// Decisions of the window's frame: the states of the system menu's commands, the caption band of a frameless
// window, waking an auto-hidden taskbar from a screen edge, updating the ancestor windows and minimising a window
// through its parent, and the show commands that minimise, maximise or restore a window.
#include <windows.h>
#include <shellapi.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "core/system/remote_session.h"
#include "windows/window/monitors.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_shadow.h"

namespace {

constexpr UINT kCommandeGrisee = MFS_GRAYED | MFS_DISABLED;  // 3

// How long a maximise in a remote session waits for the system's own maximise command, and how often it looks.
constexpr DWORD kAttenteAgrandissementMs = 2000;
constexpr DWORD kPasAttenteMs = 10;
// The styles that a restore takes from a borderless window that was not iconised.
constexpr LONG kStylesRestaurationSansCadre = WS_MAXIMIZE | WS_CAPTION | WS_MAXIMIZEBOX;

void EtatCommande(HMENU hMenu, UINT nCommande, bool bGrisee) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STATE;
  info.fState = bGrisee ? kCommandeGrisee : 0;
  SetMenuItemInfoW(hMenu, nCommande, FALSE, &info);
}

}  // namespace

void CFenetre::MetAJourMenuSysteme(HMENU hMenu) {
  if (!hMenu) return;
  const HWND hWnd = hGetHwnd();
  const bool bAgrandie = hWnd && IsZoomed(hWnd);
  EtatCommande(hMenu, SC_MAXIMIZE, bAgrandie);
  EtatCommande(hMenu, SC_MOVE, bAgrandie);
  EtatCommande(hMenu, SC_SIZE, bAgrandie);
  EtatCommande(hMenu, SC_RESTORE, !bAgrandie);
  if (!Cadre().bBoutonIconiser) EtatCommande(hMenu, SC_MINIMIZE, true);
  if (!Cadre().bRedimensionnable) {
    EtatCommande(hMenu, SC_SIZE, true);
    EtatCommande(hMenu, SC_MAXIMIZE, true);
  }
}

bool CFenetre::bAMargesPropres() {
  const RECT& marges = Cadre().rcMargesCadre;
  return Cadre().bSansBordure() && !bModeCadreEtendu() &&
         (marges.left != 0 || marges.top != 0 || marges.right != 0 || marges.bottom != 0);
}

bool CFenetre::bPointDansBandeTitre(int32_t x, int32_t y) {
  if (!Cadre().bRedimensionnable || !Cadre().bSansBordure() || !Menus().bPoigneeTaille || bModeCadreEtendu())
    return false;
  // A child window has no caption band of its own; the post-it window counts as a top-level one.
  const HWND hWnd = hGetHwnd();
  const bool bFenetreEnfant =
      !bEstMarquee() && hWnd && GetParent(hWnd) && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
  if (bFenetreEnfant) {
    const wchar_t* pszNom = pszGetNom();
    if (!pszNom || wcscmp(pszNom, ox::kNomPostIt) != 0) return false;
  }
  if (Effets().nOptionsFenetreOutil || Ouverture().bFenetrePopup) return false;
  const RECT rect{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  RECT interieur{};
  GetRectInterieurVerre(rect, interieur);
  const RECT bande{0, 0, rect.right, interieur.top};
  return PtInRect(&bande, POINT{x, y}) != 0;
}

bool CFenetre::bReveleBarreTachesMasquee(int32_t x, int32_t y) {
  const HWND hBarre = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!hBarre) return false;
  APPBARDATA donnees{};
  donnees.cbSize = sizeof(donnees);
  donnees.hWnd = hBarre;
  if (!(SHAppBarMessage(ABM_GETSTATE, &donnees) & ABS_AUTOHIDE)) return false;

  RECT travail{};
  GetRectTravailMoniteur(hGetHwnd(), travail, false);
  POINT point{x, y};
  if (const HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &point);
  // Bottom first, so that a corner pixel wakes the bottom bar before a side one.
  const struct {
    bool bTouche;
    UINT nBord;
  } bords[] = {
      {point.y == travail.bottom - 1, ABE_BOTTOM},
      {point.y == travail.top, ABE_TOP},
      {point.x == travail.left, ABE_LEFT},
      {point.x == travail.right - 1, ABE_RIGHT},
  };
  for (const auto& bord : bords) {
    if (!bord.bTouche) continue;
    APPBARDATA question{};
    question.cbSize = sizeof(question);
    question.hWnd = hBarre;
    question.uEdge = bord.nBord;
    if (const HWND hCachee = reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAR, &question))) {
      // A position change that changes nothing is enough for the bar to show itself.
      SetWindowPos(hCachee, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
      return true;
    }
  }
  return false;
}

void CFenetre::MetAJourParents() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  DWORD nProcessus = 0;
  const DWORD nThread = GetWindowThreadProcessId(hWnd, &nProcessus);
  for (HWND hParent = GetParent(hWnd); hParent; hParent = GetParent(hParent)) {
    DWORD nProcessusParent = 0;
    if (GetWindowThreadProcessId(hParent, &nProcessusParent) == nThread && nProcessusParent == nProcessus)
      UpdateWindow(hParent);
  }
}

void CFenetre::IconiseAvecParent(LPARAM nParametre) {
  CFenetre* pclParente = Mdi().pclFenetreParente;
  // An MDI child hands the minimising on to its MDI parent.
  if (pclParente && pclParente->Mdi().bFilleMdi()) pclParente = pclParente->Mdi().pclPremierActif;
  if (!pclParente) return;
  const HWND hParente = pclParente->hGetHwnd();
  pclParente->Cadre().bIconisationParEnfant = 1;
  if (hParente) {
    if (IsIconic(hParente)) SendMessageW(hParente, WM_SYSCOMMAND, SC_RESTORE, 0);
    ActiveFenetreSysteme(hParente, 1);
    SendMessageW(hParente, WM_SYSCOMMAND, SC_MINIMIZE, nParametre);
  }
  pclParente->Cadre().bIconisationParEnfant = 0;
  SetFenetreEnCours(this);
}

bool CFenetre::bMaximiseeSansCadre() {
  const HWND hWnd = hGetHwnd();
  return Cadre().bSansBordure() && !bModeCadreEtendu() && hWnd && IsZoomed(hWnd);
}

void CFenetre::ChangeEtatFenetre(int32_t nCommande) {
  const HWND hFenetre = hGetHwnd();
  if (!hFenetre) return;
  if (nCommande == SW_MINIMIZE) {
    if (!bEstVisible()) return;
    // The drop shadow, the one native window that a window keeps beside its own, goes first, and the notes with it.
    MetAJourOmbre(ox::kShadowHide);
    AffichePostIt(0);
    // A modal window with a parent goes down through the system, which takes its parent with it.
    if (Ouverture().bModale() && Mdi().pclFenetreParente != nullptr) {
      SendMessageW(hFenetre, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return;
    }
  }
  const LONG nStyle = GetWindowLongW(hFenetre, GWL_STYLE);
  const bool bEtaitAgrandie = (nStyle & WS_MAXIMIZE) != 0;
  const bool bEtaitIconisee = IsIconic(hFenetre) != 0;
  if (nCommande == SW_RESTORE && bEtaitIconisee) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(hFenetre, &placement) && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0) {
      SendMessageW(hFenetre, WM_SYSCOMMAND, SC_RESTORE, 0);
      return;
    }
  }
  const ox::KeepAlive vivante(*this);
  // A borderless window takes the system's caption for the time of the change.
  if (nCommande == SW_MAXIMIZE) {
    SetAgrandissementEnCours(true);
    if (!bEstVisible()) EtatAffichage().bVisible = true;
  } else if (nCommande == SW_RESTORE) {
    SetEtatRestauration(true, bEtaitIconisee);
  }
  // The buttons show their count-down again in the new size.
  RafraichitBoutons(nullptr);
  ShowWindow(hFenetre, nCommande);
  if (!vivante.Continue() || !hGetHwnd()) return;
  if (nCommande == SW_MAXIMIZE) {
    if (bEtaitAgrandie && bSessionDistante()) {
      // A remote session answers a window already maximised with a maximise command of its own: it is taken here.
      const DWORD nDebut = GetTickCount();
      MSG msg{};
      while (GetTickCount() - nDebut < kAttenteAgrandissementMs &&
             !PeekMessageW(&msg, hFenetre, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
        Sleep(kPasAttenteMs);
    }
    SetAgrandissementEnCours(false);
    if (Mdi().bParentMdi() && !bEstVisible()) SetVisible(true, nullptr, nullptr);
  } else if (nCommande == SW_RESTORE) {
    SetEtatRestauration(false, false);
    if (!bEtaitIconisee && Cadre().nCadre == static_cast<int32_t>(ox::WindowFrameKind::kBorderless)) {
      const LONG nRestaure = nStyle & ~kStylesRestaurationSansCadre;
      if (nRestaure != nStyle) SetWindowLongW(hFenetre, GWL_STYLE, nRestaure);
    }
  }
}
