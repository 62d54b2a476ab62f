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
