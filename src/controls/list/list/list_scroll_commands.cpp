// The list's scroll-bar commands and horizontal scrolling.
#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/list/list/list.h"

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

int64_t CChampListe::nHauteurAvant(int64_t nLigne) {
  if (nLigne <= 0) return 0;
  if (!bHauteursVariables()) return nLigne * nHauteurLigneDefaut();
  int64_t nSomme = 0;
  for (int64_t i = 0; i < nLigne; ++i) nSomme += nHauteurLigne(i);
  return nSomme;
}

void CChampListe::DefilePixelsHorizontal(int32_t dx, int32_t nHaut) {
  HWND hWnd = hGetHwnd();
  if (!hWnd || dx == 0) return;
  RECT client{};
  GetRectClient(client);
  RECT bande{client.left, std::max<LONG>(client.top, nHaut), client.right, client.bottom};
  if (std::abs(dx) >= m_nLargeurVisibleH || std::abs(dx) >= client.right - client.left) {
    // Nothing of the old content stays in view.
    Invalide(&bande, 0);
    return;
  }
  MetAJourFenetre();
  ScrollWindowEx(hWnd, dx, 0, &bande, &bande, nullptr, nullptr, SW_INVALIDATE | SW_SCROLLCHILDREN);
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
