#include "controls/container/tab_swipe.h"

#include <memory>
#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_transparency.h"
#include "controls/base/paint_options.h"
#include "controls/container/internal_window_pages.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "draw/context/drawing_context.h"
#include "draw/transitions/page_transition.h"

// ---- A pane as a page

void CPageOnglet::Dessine(int32_t, CContexteDessin& contexte, int32_t x, int32_t y) {
  CChampVolet* pclVolet = m_onglet.pclGetVoletListe(m_nVolet);
  const HWND hVolet = pclVolet ? pclVolet->hGetHwnd() : nullptr;
  if (!pclVolet || !hVolet) return;
  // A pane beside the current one is hidden, and a hidden window's children do not paint: it shows where it lies,
  // under the current pane, for the time of the painting, without a redraw.
  const bool bCache = !IsWindowVisible(hVolet);
  constexpr UINT kSansRedessin = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
  if (bCache) SetWindowPos(hVolet, nullptr, 0, 0, 0, 0, kSansRedessin | SWP_SHOWWINDOW);
  ox::PaintState& peinture = pclVolet->Peinture();
  const bool bAvant = std::exchange(peinture.bPeintPourAutre, true);
  pclVolet->PeintDans(contexte, x, y, 0, ox::kPagePaintFlags);
  peinture.bPeintPourAutre = bAvant;
  if (bCache && IsWindow(hVolet)) SetWindowPos(hVolet, nullptr, 0, 0, 0, 0, kSansRedessin | SWP_HIDEWINDOW);
}

void CPageOnglet::Active(int32_t) {
  if (!m_onglet.pclGetVoletListe(m_nVolet)) return;
  m_onglet.SetVoletCourant(m_nVolet, ox::kPaneReasonNoEffect);
  if (const HWND hWnd = m_onglet.hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
  }
}

// ---- The tab as the source of its pages

int32_t CSourcePagesOnglet::nPageDuVolet(int32_t nVolet) {
  if (!m_onglet.bOngletMontrable(nVolet)) return -1;
  int32_t nPage = 0;
  for (int32_t i = 0; i < nVolet; ++i)
    if (m_onglet.bOngletMontrable(i)) ++nPage;
  return nPage;
}

int32_t CSourcePagesOnglet::nVoletDeLaPage(int32_t nPage) {
  for (int32_t i = 0; i < m_onglet.nGetNombreVoletsListe(); ++i)
    if (m_onglet.bOngletMontrable(i) && nPage-- == 0) return i;
  return -1;
}

// A dynamic tab drags its headers instead; a tab that takes no input does not swipe.
bool CSourcePagesOnglet::bDefilementActif() {
  return m_onglet.hGetHwnd() && !m_onglet.bModeDynamique() && !m_onglet.bEstInactif();
}

CEffetTransition* CSourcePagesOnglet::pclCreeEffet() {
  if (!m_onglet.hGetHwnd()) return nullptr;
  return new CEffetTransitionOnglet(this);
}

int32_t CSourcePagesOnglet::nNbPages() {
  int32_t n = 0;
  for (int32_t i = 0; i < m_onglet.nGetNombreVoletsListe(); ++i)
    if (m_onglet.bOngletMontrable(i)) ++n;
  return n;
}

CPageDefilement* CSourcePagesOnglet::pclCreePage(int32_t nIndice, CXError*) {
  const int32_t nVolet = nVoletDeLaPage(nIndice);
  return nVolet < 0 ? nullptr : new CPageOnglet(m_onglet, nVolet);
}

int32_t CSourcePagesOnglet::nTaillePage() {
  const RECT page = RectVolets();
  return page.right - page.left;
}

void CSourcePagesOnglet::CaptureSouris() {
  if (const HWND hWnd = m_onglet.hGetHwnd()) SetCapture(hWnd);
}

const uint32_t* CSourcePagesOnglet::pGetCouleurFond(uint32_t& nCouleur) {
  CChamp* pclFenetre = m_onglet.pclGetChampFenetreMere();
  if (!pclFenetre) return nullptr;
  pclFenetre->GetCouleurFond(nCouleur);
  return &nCouleur;
}

HWND CSourcePagesOnglet::hGetFenetre() { return m_onglet.hGetHwnd(); }

SIZE CSourcePagesOnglet::Taille() {
  RECT rc{};
  if (const HWND hWnd = m_onglet.hGetHwnd()) GetClientRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

int32_t CSourcePagesOnglet::nGetAnimation(int32_t, int32_t* pnDuree) {
  if (pnDuree) *pnDuree = 0;
  // A plain slide of the default length, unless the application cut its animations.
  if (gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees()) return -1;
  return 0;
}

void CSourcePagesOnglet::RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) {
  m_onglet.RemplitFond(hdc, rect, nCouleur);
}

RECT CSourcePagesOnglet::RectVolets() {
  RECT page{};
  m_onglet.GetRectanglePage(page, 0);
  return page;
}

// ---- The tab's swipe

CDefilementPages& CChampOnglet::DefilementPages() {
  if (!m_pclPages) m_pclPages = std::make_unique<CSourcePagesOnglet>(*this);
  return m_pclPages->defilement;
}

bool CChampOnglet::bSourisPage(UINT nMessage, POINT point) {
  if (nMessage != WM_LBUTTONDOWN && !m_pclPages) return false;
  CDefilementPages& defilement = DefilementPages();
  bool bTraite = false;
  switch (nMessage) {
    case WM_LBUTTONDOWN: {
      // The swipe starts from the pane that shows, whichever way it became current.
      const int32_t nPage = m_pclPages->nPageDuVolet(nGetVoletCourant());
      if (nPage >= 0 && defilement.nGetCourante() != nPage) defilement.SetPageCourante(nPage, ox::kPageNoActivate);
      defilement.OnBoutonEnfonce(point, bTraite);
      break;
    }
    case WM_MOUSEMOVE:
      defilement.OnDeplacement(point, bTraite);
      break;
    case WM_LBUTTONUP:
      defilement.OnBoutonRelache(point, bTraite);
      break;
    default:
      break;
  }
  return bTraite;
}
