#include "core/system/deferred_window_positions.h"

CDeferWindowPos::CDeferWindowPos(int32_t nPrevus) : m_nPrevus(nPrevus > 0 ? nPrevus : 1) {}

CDeferWindowPos::~CDeferWindowPos() { Applique(); }

void CDeferWindowPos::Ajoute(HWND hFenetre, const RECT& rect, UINT nDrapeaux) {
  if (!hFenetre) return;
  // No flags: the window keeps its place in the Z order and its activation, and its content is not copied.
  if (nDrapeaux == 0) nDrapeaux = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
  ++m_nNombre;
  const int largeur = rect.right - rect.left;
  const int hauteur = rect.bottom - rect.top;
  if (!m_bRefuse) {
    if (!m_hLot) m_hLot = BeginDeferWindowPos(m_nPrevus);
    if (m_hLot) {
      m_hLot = DeferWindowPos(m_hLot, hFenetre, nullptr, rect.left, rect.top, largeur, hauteur, nDrapeaux);
      if (m_hLot) return;
    }
    // The system freed the batch: what it held is lost to it, so later moves go at once.
    m_bRefuse = true;
  }
  SetWindowPos(hFenetre, nullptr, rect.left, rect.top, largeur, hauteur, nDrapeaux);
}

void CDeferWindowPos::Applique() {
  if (m_hLot) EndDeferWindowPos(m_hLot);
  m_hLot = nullptr;
  m_bRefuse = false;
}
