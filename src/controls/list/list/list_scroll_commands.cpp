// The list's scroll-bar commands and horizontal scrolling.
#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/list/list/list.h"

namespace {
// The redraw flag of an uncovered strip.
constexpr uint32_t kRedrawStrip = 0x100;
}  // namespace

void CChampListe::GetRectClient(RECT& rect) {
  // The native list window's client area once it exists (as the size handling last took it: the window may not have
  // its new size yet); before, the frame's content moved to the origin.
  if (HWND hWnd = hGetHwnd()) {
    const ox::ControlGeometry& g = Geometrie();
    if (g.nLargeurClient > 0 || g.nHauteurClient > 0) {
      rect = RECT{0, 0, g.nLargeurClient, g.nHauteurClient};
      return;
    }
    GetClientRect(hWnd, &rect);
    return;
  }
  GetRectangleContenu(rect);
  OffsetRect(&rect, -rect.left, -rect.top);
}

int64_t CChampListe::nHauteurContenuBornee(int64_t nLimite) {
  // TODO(list): the recent-selection band's height comes first while it shows entries.
  int64_t nSomme = 0;
  const int64_t N = nGetNbLignes();
  if (!bHauteursVariables()) {
    nSomme = N * nHauteurLigne(0);
  } else {
    for (int64_t i = 0; i < N && nSomme < nLimite; ++i) nSomme += nHauteurLigne(i);
  }
  return std::min(nSomme, nLimite);
}

int64_t CChampListe::nBorneLigne(int64_t nLigne) {
  return std::clamp<int64_t>(nLigne, 0, std::max<int64_t>(nGetNbLignes() - 1, 0));
}

int64_t CChampListe::nLignesCalculExact() {
  constexpr int64_t kUniformRows = 1000;
  constexpr int64_t kSummedPixels = 0x3FFFC;
  if (!bHauteursVariables() && !m_bGroupes) return kUniformRows;
  return kSummedPixels / std::max(nHauteurLigneDefaut(), 1);
}

int64_t CChampListe::nHauteurLignes(int64_t nDe, int64_t nA, int32_t nMode) {
  const int64_t N = nGetNbLignes();
  const int64_t nFin = nA < 0 ? N : nA;
  if (nDe >= nFin) return 0;
  // TODO(list): the recent-selection band's height comes first while it shows entries.
  const int64_t nBase = 0;
  if (nMode == 1 || (bHauteursVariables() && N < nLignesCalculExact())) {
    int64_t nSomme = 0;
    for (int64_t i = nDe; i < nFin; ++i) nSomme += nHauteurLigne(i);
    return nBase + nSomme;
  }
  return nBase + (nFin - nDe) * nHauteurLigne(0);
}

int64_t CChampListe::nHauteurAvant(int64_t nLigne) {
  if (nLigne != -1) return nHauteurLignes(0, nLigne, 0);
  if (m_bHauteurTotaleValide && !bEstLiee()) return m_nHauteurTotale;
  const int64_t h = nHauteurLignes(0, -1, 0);
  m_nHauteurTotale = static_cast<int32_t>(std::min<int64_t>(h, INT32_MAX));
  m_bHauteurTotaleValide = 1;
  return h;
}

int32_t CChampListe::nGetPageHorizontale() { return m_nLargeurVisibleH; }

void CChampListe::TransmetDefilementHorizontal(WPARAM wParam, LPARAM lParam) {
  // The window's procedure hands it to the list's controller.
  if (HWND hWnd = hGetHwnd()) SendMessageW(hWnd, WM_HSCROLL, wParam, lParam);
}

void CChampListe::DefilePixelsHorizontal(int32_t dx, int32_t nHaut) {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetRectClient(client);
  if (std::abs(dx) > nGetPageHorizontale()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    return;
  }
  DefileFenetreHorizontal(dx, 0, nHaut, client.bottom - client.top);
  PlacePositionHorizontale();
}

void CChampListe::DefileFenetreHorizontal(int32_t dx, int32_t nGauche, int32_t nHaut, int32_t nBas) {
  HWND hWnd = hGetHwnd();
  if (!hWnd || dx == 0) return;
  RECT client{};
  GetRectClient(client);
  const int32_t W = client.right - client.left;
  const int32_t x0 = std::max(nGauche, 0);
  RECT defile{};
  RECT bande{};
  if (dx > 0) {
    defile = RECT{x0, nHaut, W - dx, nBas};
    bande = RECT{x0, nHaut, x0 + dx, nBas};
  } else {
    defile = RECT{x0 - dx, nHaut, W, nBas};
    bande = RECT{W + dx, nHaut, W, nBas};
  }
  // A fully visible, opaque list repaints whole: moving its pixels would gain nothing.
  // TODO(list): a list whose rows hold marked-up texts moves its pixels too.
  if (!bEstPartiellementMasque() && !bTranslucide()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    return;
  }
  RECT coupe{x0, 0, W, client.bottom - client.top};
  m_bDefilementPixelsEnCours = 1;
  ScrollWindowEx(hWnd, dx, 0, &defile, &coupe, nullptr, nullptr, bMultiColonne() ? 0 : SW_SCROLLCHILDREN);
  m_bDefilementPixelsEnCours = 0;
  Invalide(&bande, kRedrawStrip);
  UpdateWindow(hWnd);
}

void CChampListe::MontreDerniereLignePartielle(int64_t nLigne) {
  if (!bDefilementPixelActif()) {
    if (nLigne != m_nPremiereLigneVisible) bDefileLigneSuivante(0);
    return;
  }
  int32_t o = 0;
  const int64_t p = nPremiereLignePourDerniere(nBorneLigne(nLigne), o);
  SetPositionDefilement(static_cast<int32_t>(std::min<int64_t>(nHauteurAvant(p) + o, INT32_MAX)));
}

namespace {
// `AmeneLigneEnVue`: the row is brought wholly into view.
constexpr uint32_t kShowRowInView = 0x1;
}  // namespace

void CChampListe::SelectionneEtMontre(int64_t nLigne) {
  // TODO(list): in endless mode a row just past the shown ones scrolls the list down one row first, and a row not
  // wholly shown then is left alone.
  if (nLigne < 0 || nLigne >= nGetNbLignes()) nLigne = -1;
  if (nLigne == -1) {
    m_valEnAttente.SetChaine(L"");
    m_valAfficheEnAttente.SetChaine(L"");
    DeselectionneTout();
    SetLigneCurseur(-1, 0);
    return;
  }
  // TODO(list): the last shown row, when the shown rows fill the page and it is partly visible, is shown whole by
  // one row's scroll (`MontreDerniereLignePartielle`).
  if (!bLigneVisibleEntiere(nLigne, 0)) AmeneLigneEnVue(nLigne, kShowRowInView);
  if (nLigne == m_nLigneCurseur && !bEstLigneSelectionnee(nLigne)) RedessineLigne(nLigne, 0);
  SelectionneLigne(nLigne);
  SetLigneCurseur(nLigne, 0);
}
