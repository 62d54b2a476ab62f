// The frame of a floating tab pane: its styles, its icons, its size limits, its move loop over the tab's strip and
// its menu.
#include "controls/container/floating_pane_frame.h"

#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"

namespace {
constexpr DWORD kStyleCadre = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION;
bool bActivation(WPARAM wParam) { return LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE; }
}  // namespace

CFenetreVoletFlottant::CFenetreVoletFlottant(ox::VoletFlottant* pclVolet) : m_pclVolet(pclVolet) {
  // The control layer's questions (parent window, code page, DPI, blocked features) go to the tab.
  if (m_pclVolet) {
    CChamp& onglet = m_pclVolet->ChampOnglet();
    Hierarchie().pclFenetreMere = onglet.pclGetChampFenetreMere();
    Hierarchie().pclProprietaire = &onglet;
  }
}

CFenetreVoletFlottant::~CFenetreVoletFlottant() { ArreteMinuterie(); }

void CFenetreVoletFlottant::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  StylesCadre(m_pclVolet, nStyle, nStyleEtendu);
}

void CFenetreVoletFlottant::StylesCadre(ox::VoletFlottant* pclVolet, DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle |= kStyleCadre;
  if (pclVolet && pclVolet->bVoletFermable()) nStyle |= WS_SYSMENU;
  const uint32_t nAncrage = pclVolet ? pclVolet->nCodeAncrageOnglet() & 0xFFFF : 0;
  nStyle |= (nAncrage & (ox::kAnchorStretchWidth | ox::kAnchorStretchHeight)) ? WS_THICKFRAME : WS_DLGFRAME;
  nStyleEtendu |= WS_EX_DLGMODALFRAME;
  if (nStyle & WS_POPUP) nStyle |= WS_BORDER;
  nStyle &= ~DWORD(WS_CHILD);
}

void CFenetreVoletFlottant::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  // The frame shows the icons of the tab's window; they stay that window's.
  CChamp* pclFenetre = m_pclVolet ? m_pclVolet->ChampOnglet().pclGetChampFenetreMere() : nullptr;
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  const HWND hWnd = hGetHwnd();
  if (hFenetre && hWnd) {
    m_hGrandeIcone = reinterpret_cast<HICON>(SendMessageW(hFenetre, WM_GETICON, ICON_BIG, 0));
    m_hPetiteIcone = reinterpret_cast<HICON>(SendMessageW(hFenetre, WM_GETICON, ICON_SMALL, 0));
    ProcDefaut(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hGrandeIcone));
    if (m_hPetiteIcone) ProcDefaut(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hPetiteIcone));
  }
  CChamp::TraiteCreationFenetre(bTraite, wPremier, lSecond);
}

const CFenetreWin::Carte& CFenetreVoletFlottant::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(),
                           {
                               Entree(WM_SYSCOMMAND, &CFenetreVoletFlottant::nTraiteCommandeSysteme),
                               Entree(WM_ACTIVATE, &CFenetreVoletFlottant::nTraiteActivation),
                               Entree(WM_GETMINMAXINFO, &CFenetreVoletFlottant::nTraiteTailleMinMax),
                               Entree(WM_WINDOWPOSCHANGED, &CFenetreVoletFlottant::nTraitePositionChangeeCadre),
                               Entree(WM_TIMER, &CFenetreVoletFlottant::nTraiteMinuterie),
                               Entree(WM_SIZING, &CFenetreVoletFlottant::nTraiteRedimensionnement),
                               Entree(WM_MOVING, &CFenetreVoletFlottant::nTraiteDeplacement),
                               Entree(WM_ERASEBKGND, &CFenetreVoletFlottant::nTraiteFondCadre),
                           });
  return carte;
}

void CFenetreVoletFlottant::GetNomComplet(CChaine& sDestination) {
  sDestination.Vide();
  if (!m_pclVolet) return;
  m_pclVolet->ChampOnglet().GetNomComplet(sDestination);
  sDestination.Ajoute(L".");
  const wchar_t* pszAlias = m_pclVolet->pszAliasVolet();
  sDestination.Ajoute(pszAlias ? pszAlias : L"");
}

// ---- Closing and docking

void CFenetreVoletFlottant::Ferme() {
  if (!m_pclVolet) return;
  // A pane that left its tab has nothing to close.
  const int32_t nIndice = m_pclVolet->nIndiceVolet();
  if (nIndice >= 0) m_pclVolet->FermeVolet(nIndice);
}

void CFenetreVoletFlottant::Ancre() {
  if (!m_pclVolet) return;
  const int32_t nIndice = m_nIndiceAncrage >= 0 ? m_nIndiceAncrage : m_pclVolet->nIndiceVolet();
  m_pclVolet->AncreVolet(nIndice);
}

LRESULT CFenetreVoletFlottant::nTraiteCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  switch (wParam & 0xFFF0) {
    case SC_CLOSE:
      Ferme();
      return 0;
    case SC_MOVE: {
      if (!m_pclVolet) return ProcDefaut(hWnd, WM_SYSCOMMAND, wParam, lParam);
      const ox::KeepAlive alive(*this);
      m_bApercu = false;
      GetCursorPos(&m_departDeplacement);
      m_dernierCurseur = m_departDeplacement;
      // The system's modal move loop: WM_MOVING and WM_TIMER arrive while it runs.
      ProcDefaut(hWnd, WM_SYSCOMMAND, wParam, lParam);
      if (!alive.Continue()) return 0;
      ArreteMinuterie();
      m_pclVolet->SurligneCible(false);
      if (m_bApercu) {
        m_bApercu = false;
        m_pclVolet->TermineApercu();
        // Docking destroys the frame: nothing of it is used after.
        const int32_t nIndice = m_nIndiceAncrage >= 0 ? m_nIndiceAncrage : m_pclVolet->nIndiceVolet();
        ox::VoletFlottant* pclVolet = m_pclVolet;
        pclVolet->AncreVolet(nIndice);
        pclVolet->SurligneCible(false);
        return 0;
      }
      m_pclVolet->SurligneCible(false);
      return 0;
    }
    default:
      return ProcDefaut(hWnd, WM_SYSCOMMAND, wParam, lParam);
  }
}

// ---- Activation, size and position

LRESULT CFenetreVoletFlottant::nTraiteActivation(WPARAM wParam, LPARAM lParam) {
  const LRESULT nResultat = ProcDefaut(hGetHwnd(), WM_ACTIVATE, wParam, lParam);
  if (bActivation(wParam)) SetWindowPos(hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  return nResultat;
}

SIZE CFenetreVoletFlottant::EpaisseurCadre() {
  RECT fenetre{};
  RECT client{};
  GetWindowRect(hGetHwnd(), &fenetre);
  GetClientRect(hGetHwnd(), &client);
  return SIZE{(fenetre.right - fenetre.left) - client.right, (fenetre.bottom - fenetre.top) - client.bottom};
}

LRESULT CFenetreVoletFlottant::nTraiteTailleMinMax(WPARAM wParam, LPARAM lParam) {
  auto* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
  if (!pInfo || !m_pclVolet || !hGetHwnd()) return ProcDefaut(hGetHwnd(), WM_GETMINMAXINFO, wParam, lParam);
  // A floating pane may grow beyond the page it had in its tab, never shrink below it.
  const SIZE page = m_pclVolet->TailleZoneVolets();
  const SIZE epaisseur = EpaisseurCadre();
  pInfo->ptMinTrackSize.x = page.cx + epaisseur.cx;
  pInfo->ptMinTrackSize.y = page.cy + epaisseur.cy;
  return 0;
}

LRESULT CFenetreVoletFlottant::nTraiteRedimensionnement(WPARAM, LPARAM lParam) {
  const auto* pRect = reinterpret_cast<const RECT*>(lParam);
  if (!pRect || !m_pclVolet) return 0;
  const SIZE epaisseur = EpaisseurCadre();
  m_pclVolet->PlaceVolet(pRect->right - pRect->left - epaisseur.cx, pRect->bottom - pRect->top - epaisseur.cy);
  return 0;
}

LRESULT CFenetreVoletFlottant::nTraitePositionChangeeCadre(WPARAM wParam, LPARAM lParam) {
  if (m_pclVolet) m_pclVolet->SignaleDeplacementHote();
  return nTraitePositionChangee(wParam, lParam);
}

LRESULT CFenetreVoletFlottant::nTraiteFondCadre(WPARAM wParam, LPARAM) {
  const HDC hdc = reinterpret_cast<HDC>(wParam);
  const uint32_t nCouleur = m_pclVolet ? m_pclVolet->nCouleurFondVolet() : ox::kCouleurDefaut;
  if (hdc && !bCouleurParDefaut(nCouleur) && nCouleur != ox::kSansCouleur) {
    RECT client{};
    GetClientRect(hGetHwnd(), &client);
    RemplitFond(hdc, client, nCouleur);
  }
  return 1;
}

// ---- The move loop over the strip

bool CFenetreVoletFlottant::bSurBandeau(POINT ecran) {
  if (!m_pclVolet) return false;
  const RECT bandeau = m_pclVolet->RectBandeauEcran();
  return PtInRect(&bandeau, ecran) != FALSE;
}

void CFenetreVoletFlottant::ArreteMinuterie() {
  if (!m_hFenetreMinuterie) return;
  KillTimer(m_hFenetreMinuterie, ox::kFloatingPaneHoverTimer);
  m_hFenetreMinuterie = nullptr;
}

LRESULT CFenetreVoletFlottant::nTraiteDeplacement(WPARAM, LPARAM) {
  if (!m_pclVolet) return 0;
  POINT curseur{};
  GetCursorPos(&curseur);
  // The hover timer's handler judges by this point: inside Wine's move loop, GetCursorPos there still answers
  // where the drag began.
  // When the frame hides for the preview, Wine's move loop takes a mouse move where the drag began (the cursor it
  // last knew), and moves the hidden frame back there: that move is passed over.
  if (m_bApercu && curseur.x == m_departDeplacement.x && curseur.y == m_departDeplacement.y) return 0;
  m_dernierCurseur = curseur;
  const bool bSurLeBandeau = bSurBandeau(curseur);
  if (bSurLeBandeau && !m_bApercu) {
    // A one-shot wait that each move over the strip starts again: the preview starts only once the cursor has
    // rested over the strip for the whole wait.
    m_hFenetreMinuterie = hGetHwnd();
    SetTimer(m_hFenetreMinuterie, ox::kFloatingPaneHoverTimer, ox::kFloatingPaneHoverMs, nullptr);
    m_pclVolet->SurligneCible(true);
  } else if (!bSurLeBandeau) {
    m_pclVolet->SurligneCible(false);
    if (m_bApercu) {
      ShowWindow(hGetHwnd(), SW_SHOW);
      m_bApercu = false;
      m_pclVolet->TermineApercu();
    }
  }
  return 0;
}

LRESULT CFenetreVoletFlottant::nTraiteMinuterie(WPARAM wParam, LPARAM) {
  if (wParam != ox::kFloatingPaneHoverTimer) return 0;
  ArreteMinuterie();
  const POINT curseur = m_dernierCurseur;
  if (!m_pclVolet || m_bApercu || !bSurBandeau(curseur)) return 0;
  int32_t nIndice = m_pclVolet->nEnteteSousPoint(curseur);
  if (nIndice < 0) nIndice = m_pclVolet->nIndiceVolet();
  ShowWindow(hGetHwnd(), SW_HIDE);
  m_bApercu = true;
  m_pclVolet->ApercuVolet(nIndice);
  m_nIndiceAncrage = nIndice;
  return 0;
}

// ---- The context menu

CMenu* CFenetreVoletFlottant::pclGetMenuContextuel(uint32_t) {
  if (!m_pclVolet) return nullptr;
  CMenu* pclMenu = pclCreeMenu();
  if (!pclMenu) return nullptr;
  AjouteOptionMenuTexte(pclMenu, ox::kTextFloatingPaneClose, m_pclVolet->pszLibelleVolet(),
                        ox::kCommandFloatingPaneClose, m_pclVolet->bVoletFermable(), 0, false);
  wchar_t szTitre[256] = L"";
  CChamp* pclFenetre = m_pclVolet->ChampOnglet().pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->hGetHwnd()) GetWindowTextW(pclFenetre->hGetHwnd(), szTitre, 256);
  AjouteOptionMenuTexte(pclMenu, ox::kTextFloatingPaneDock, szTitre, ox::kCommandFloatingPaneDock, true, 0, false);
  AdopteMenu(*pclMenu);
  return pclMenu;
}

bool CFenetreVoletFlottant::bTraiteCommandeMenu(UINT nCommande) {
  switch (nCommande) {
    case ox::kCommandFloatingPaneClose:
      Ferme();
      return true;
    case ox::kCommandFloatingPaneDock:
      Ancre();
      return true;
    default:
      return false;
  }
}
