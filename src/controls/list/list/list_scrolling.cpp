// Scrolling a list: by rows, by pixels, and the mirror of the rows shown in the native list window.
#include "controls/list/list/list.h"

namespace {
// Past this many pixels of content a list scrolls by rows: the native bar's positions would not tell them apart.
constexpr int64_t kPixelContentLimit = 0xFFFF / 4;
// Nor when the content is more than this many client heights.
constexpr int64_t kPixelContentClientHeights = 50;
}  // namespace

bool CChampListe::bDefilementPixelActif() {
  if (m_bDefilementPixelForce) return true;
  RECT client{};
  GetRectClient(client);
  const int64_t T = nGetNbLignes() * nHauteurLigneDefaut();
  if (T > kPixelContentClientHeights * (client.bottom - client.top)) return false;
  if (T > kPixelContentLimit && !bHauteursVariables() && !m_bGroupes) return false;
  if (m_nModeContenu == ox::kListRowsBound && (!m_bAscenseurProportionnel || bHauteursVariables())) return false;
  return m_bDefilementPixel != 0;
}
