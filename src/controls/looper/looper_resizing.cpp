// Resizing a looper's repetitions and lines by the user: the grip on a repetition's edge, the drag that sizes it,
// its cancellation, and whether the options and the blocked features allow it.
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/looper/looper.h"

bool CChampZoneRepetee::bSurBord(POINT point, bool bLeLong, int64_t& nLigne) {
  nLigne = -1;
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  const int32_t nPoignee = nDpiDepuis96(ox::kLooperGrip);
  // The edge along the flow ends a row where the next one starts; the one across ends it beside its neighbour.
  const bool bBas = bLeLong != (m_bTransposee != 0);
  for (const auto& [r, rect] : lignes) {
    const RECT bande = bBas ? RECT{rect.left, rect.bottom - nPoignee, rect.right, rect.bottom + nPoignee}
                            : RECT{rect.right - nPoignee, rect.top, rect.right + nPoignee, rect.bottom};
    if (PtInRect(&bande, point)) {
      nLigne = r;
      return true;
    }
  }
  return false;
}

void CChampZoneRepetee::DebutRedimensionRepetition(int64_t nLigne, POINT point) {
  m_nLigneRedimension = nLigne;
  m_ptDebutRedimension = point;
  m_nTailleDebutRedimension = nGetTailleRepetition(nLigne);
}

void CChampZoneRepetee::RedimensionneRepetition(int32_t x, int32_t y) {
  if (m_nLigneRedimension < 0) return;
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    m_nLigneRedimension = -1;
    return;
  }
  const int32_t nDeplacement = m_bTransposee ? y - m_ptDebutRedimension.y : x - m_ptDebutRedimension.x;
  const int32_t nTaille = std::max(m_nTailleDebutRedimension + nDeplacement, nDpiDepuis96(ox::kLooperLeastExtent));
  SetTailleRepetition(m_nLigneRedimension, nTaille);
}

void CChampZoneRepetee::AnnuleRedimensionRepetition() {
  if (m_nLigneRedimension < 0) return;
  SetTailleRepetition(m_nLigneRedimension, m_nTailleDebutRedimension);
  m_nLigneRedimension = -1;
}

namespace {
// The member of the blocked features that forbids resizing rows.
constexpr int32_t kMembreRedimension = 15;

bool bRedimensionNonBloquee(CChamp& champ) {
  CEnsemble128 bloque;
  champ.GetEnsembleBloque(bloque);
  return !bloque.bContient(kMembreRedimension);
}
}  // namespace

bool CChampZoneRepetee::bRedimensionRepetitionAutorisee() {
  const bool bOption = m_bTransposee ? m_bLignesRedimensionnables != 0 : m_bRedimTransversal != 0;
  return bPlusieursParLigne() && bOption && bRedimensionNonBloquee(*this);
}

bool CChampZoneRepetee::bRedimensionLigneAutorisee() {
  const bool bOption = m_bTransposee ? m_bRedimTransversal != 0 : m_bLignesRedimensionnables != 0;
  return bOption && bRedimensionNonBloquee(*this);
}
