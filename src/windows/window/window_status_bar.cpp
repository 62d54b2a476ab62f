// The window's status bar: its native status window, its rectangle, the status messages and its panes.
#include <windows.h>

#include <commctrl.h>
#include <wchar.h>

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {

// A 96-DPI length at the window's DPI.
int32_t nMulDiv(int32_t n, int32_t nDpi) { return MulDiv(n, nDpi, 96); }

// The margin that a custom-shaped window without frame margins keeps around its status bar, at 96 DPI.
constexpr int32_t kMargeFormeBarre = 5;
// Pane indexes past this count write to the first pane.
constexpr int32_t kMaxIndicePanneau = 256;

}  // namespace

CFenetre* CFenetre::pclFenetreBarreEtat() {
  CFenetre* pclFenetre = this;
  // An MDI child without a status bar shows its messages in its frame's.
  for (int32_t nProfondeur = 0; pclFenetre && nProfondeur < 16; ++nProfondeur) {
    if (pclFenetre->m_menus.bBarreEtat || !pclFenetre->m_mdi.bFilleMdi()) return pclFenetre;
    pclFenetre = pclFenetre->m_mdi.pclPremierActif;
  }
  return nullptr;
}

// A window that already shows inside another one: its opening is not timed again.
bool CFenetre::bEstFenetreFilleAffichee() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd) || !GetParent(hWnd)) return false;
  return !(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
}

// ---- The native status window

void CFenetre::MetAJourBarreEtat() {
  const HWND hWnd = hGetHwnd();
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  if (!hWnd || !pclBarre) return;
  // A gauge without a pane of its own takes the bar's place; one with a pane lies in the bar.
  const bool bJaugeSeule =
      m_menus.pclJauge && pclBarre->nCaseDeGenre(static_cast<int32_t>(ox::PaneContent::kGauge)) < 0;
  const bool bVoulue = m_menus.bBarreEtat && !bJaugeSeule;
  if (!bVoulue) {
    if (pclBarre->hGetHwnd()) {
      pclBarre->DetruitFenetre();
      InvalidateRect(hWnd, nullptr, TRUE);
    }
    m_menus.hBarreEtat = nullptr;
    return;
  }
  if (!pclBarre->hGetHwnd()) {
    const bool bPoignee = m_menus.bPoigneeTaille && m_cadre.bRedimensionnable;
    m_menus.hBarreEtat = pclBarre->hCree(hWnd, bPoignee, bDroiteAGauche());
    if (m_menus.hBarreEtat && m_cadre.bSansBordure()) {
      RECT rc{};
      GetRectBarreEtat(rc);
      SetWindowPos(m_menus.hBarreEtat, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  m_menus.hBarreEtat = pclBarre->hGetHwnd();
}

bool CFenetre::bBarreEtatAvecMarges() {
  if (m_cadre.bSansBordure() && m_cadre.bFormePersonnalisee) return true;
  if (!m_cadre.bRedimensionnable || !m_cadre.bSansBordure() || !m_menus.bPoigneeTaille || bModeCadreEtendu())
    return false;
  const HWND hWnd = hGetHwnd();
  const bool bFenetreEnfant =
      !bEstMarquee() && hWnd && GetParent(hWnd) && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
  if (!bFenetreEnfant) return true;
  const wchar_t* pszNom = pszGetNom();
  return pszNom && wcscmp(pszNom, ox::kNomPostIt) == 0;  // the one child window that keeps them
}

int32_t CFenetre::nGetHauteurBarreEtat() {
  const HWND hBarre = m_menus.pclBarreEtat ? m_menus.pclBarreEtat->hGetHwnd() : nullptr;
  if (!hBarre) return 0;
  RECT rc{};
  GetWindowRect(hBarre, &rc);
  return rc.bottom - rc.top;
}

int32_t CFenetre::nGetHauteurBarreEtatVisible() {
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  return std::min<int32_t>(nGetHauteurBarreEtat(), client.bottom);
}

void CFenetre::GetRectBarreEtat(RECT& rc) {
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  const int32_t w = client.right;
  const int32_t h = client.bottom;
  const int32_t nHauteur = nGetHauteurBarreEtat();
  if (!bBarreEtatAvecMarges()) {
    rc = RECT{0, h - nHauteur, w, h};
    return;
  }
  const RECT& marges = m_cadre.rcMargesCadre;
  int32_t l = nMulDiv(marges.left, m_taille.nDpiX);
  int32_t r = nMulDiv(marges.right, m_taille.nDpiX);
  int32_t b = nMulDiv(marges.bottom, m_taille.nDpiY);
  if (l == 0 && r == 0 && b == 0 && m_cadre.bFormePersonnalisee) l = r = b = kMargeFormeBarre;
  rc = RECT{l, h - b - nHauteur, w - r, h - b};
}

// ---- Status messages

bool CFenetre::bBarreAfficheAide() {
  CFenetre* pclFenetre = pclFenetreBarreEtat();
  return pclFenetre && pclFenetre->m_menus.pclBarreEtat && pclFenetre->m_menus.pclBarreEtat->hGetHwnd();
}

void CFenetre::AfficheMessage(const wchar_t* pszTexte, bool bPersistant, int32_t nCase) {
  CFenetre* pclFenetre = pclFenetreBarreEtat();
  if (!pclFenetre) return;
  ox::WindowMenus& menus = pclFenetre->m_menus;
  const wchar_t* psz = pszTexte ? pszTexte : L"";
  // An empty message does not take the place of a sticky one.
  if (!*psz && !bPersistant && menus.bMessagePersistant) return;
  menus.sDernierMessage.Affecte(psz);
  menus.bMessagePersistant = bPersistant ? 1 : 0;

  CBarreMessage* pclBarre = menus.pclBarreEtat;
  const ox::KeepAlive garde(*pclFenetre);
  if (menus.pclJauge) {
    const int32_t nCaseJauge = pclBarre ? pclBarre->nCaseDeGenre(static_cast<int32_t>(ox::PaneContent::kGauge)) : -1;
    if (!pclBarre || nCase == -1 || nCaseJauge < 0 || nCase == nCaseJauge) pclFenetre->SupprimeJaugeBarreEtat();
    if (!garde.Continue()) return;
  }
  pclFenetre->MetAJourBarreEtat();
  if (!pclBarre || !pclBarre->hGetHwnd()) return;

  if (nCase == -1) {
    for (ox::PaneContent genre : {ox::PaneContent::kMessages, ox::PaneContent::kApplication, ox::PaneContent::kText}) {
      nCase = pclBarre->nCaseDeGenre(static_cast<int32_t>(genre));
      if (nCase >= 0) break;
    }
    if (nCase < 0) {
      if (pclBarre->nGetNbCases() > 0) return;
      nCase = 0;
    }
  }
  if (nCase < 0 || nCase > kMaxIndicePanneau) nCase = 0;
  pclBarre->AfficheTexte(nCase, psz);
}

// ---- Panes

int32_t CFenetre::AjoutePanneau(const wchar_t* pszNom, int32_t nGenre, uint32_t nCouleur) {
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  if (!pclBarre) return -1;
  const int32_t nIndice = pclBarre->nAjouteCase(pszNom, ox::kPaneDefaultWidth, nCouleur);
  if (nIndice < 0) return -1;
  pclBarre->pclGetCase(nIndice)->nGenreContenu = nGenre;
  pclBarre->RafraichitCases();
  return nIndice;
}

int32_t CFenetre::nChercheIndicePanneau(const wchar_t* pszNom) {
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  if (!pclBarre) return -1;
  if (!pszNom || !*pszNom) return 0;
  return pclBarre->nChercheCase(pszNom);
}

void CFenetre::SupprimePanneau(int32_t nIndice) {
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  if (!pclBarre || !pclBarre->bSupprimeCase(nIndice)) return;
  // TODO(bridge): unless the window is marked, the runtime objects of the window and of its controls refresh their
  // lists of members.
  pclBarre->RafraichitCases();
}

void* CFenetre::pclGetInterfacePanneau(int32_t nIndice) {
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  CCaseBarreEtat* pclCase = pclBarre ? pclBarre->pclGetCase(nIndice) : nullptr;
  return pclCase ? pclCase->pclGetInterface() : nullptr;
}
