// Scrolling a transposed table: its rows stand side by side under the horizontal bar, its columns are stacked
// from the top under the vertical one.
#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"

namespace {
// The pixels that an arrow of the column axis's bar moves, as a plain table's horizontal arrow does.
constexpr int32_t kPasColonnes = 10;
// Past this many positions a message's 16-bit thumb position cannot say where the thumb is.
constexpr int64_t kPositionsMessageMax = 32767;
// A native scroll bar holds 32-bit positions: past them, the row bar counts hundred-thousands of rows.
constexpr int64_t kPositionsBarreMax = 0x7FFFFFFF;
constexpr int64_t kLignesParPosition = 100000;

// The thumb's position on a bar of the window: the message's own, or the bar's tracked 32-bit one when the
// range is too long for the message.
int32_t nPositionPouce(HWND hWnd, int32_t nBarre, int32_t nPosition, bool bLongue) {
  if (!bLongue || !hWnd) return HIWORD(static_cast<uint32_t>(nPosition));
  SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
  return GetScrollInfo(hWnd, nBarre, &info) ? info.nTrackPos : 0;
}
}  // namespace

void CChampTable::DefileLignesTransposees(int32_t nCode, int32_t nPosition) {
  if (!m_bTransposee) return;
  const ox::KeepAlive alive(*this);
  // The rows run across: no slide of the rows up or down goes with the move.
  switch (nCode) {
    case SB_LINELEFT:
      DefileHaut(0);
      break;
    case SB_LINERIGHT:
      DefileBas(0);
      break;
    case SB_PAGELEFT:
      bDefilePageHaut(0);
      break;
    case SB_PAGERIGHT:
      bDefilePageBas(0);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      const HWND hWnd = hGetHwnd();
      if (bDefilementPixelActif()) {
        // The bar counts pixels: the thumb names the rows' pixel position, never past the last that fills the page.
        RECT client{};
        GetRectClient(client);
        const int64_t nEtendue = nHauteurContenuBornee(INT32_MAX);
        int64_t v = nPositionPouce(hWnd, SB_HORZ, nPosition, nEtendue > kPositionsMessageMax);
        v = std::min<int64_t>(v, std::max<int64_t>(nEtendue - (client.right - client.left), 0));
        DefileVersPouce(std::max<int64_t>(v, 0));
        break;
      }
      const int64_t N = nGetNbLignes();
      int64_t v = nPositionPouce(hWnd, SB_HORZ, nPosition, N > kPositionsMessageMax);
      // Never past the last position that still fills the page.
      const ox::BornesAscenseurLignes bornes = BornesLignesTransposees();
      v = std::min<int64_t>(v, std::max<int64_t>(int64_t{bornes.nMax} - bornes.nPage + 1, 0));
      if (N > kPositionsBarreMax) v *= kLignesParPosition;
      DefileVersPouce(std::max<int64_t>(v, 0));
      break;
    }
    case SB_LEFT:
      DefileDebut();
      break;
    case SB_RIGHT:
      DefileFin(true, true);
      break;
    case SB_ENDSCROLL:
      break;
    default:
      return;
  }
  if (!alive.Continue()) return;
  MetAJourAscenseursTransposes();
}

void CChampTable::DefileColonnesTransposees(int32_t nCode, int32_t nPosition) {
  if (!m_bTransposee) return;
  const ox::KeepAlive alive(*this);
  // The title entry stands over a title that the scrolling moves.
  FermeSaisieEntete();
  CalculeDefilementHorizontal();
  int32_t nDefilable = 0;
  int32_t nVisible = 0;
  GetDefilementTravers(nDefilable, nVisible);
  const int32_t nMax = std::max(nDefilable - nVisible, 0);
  int32_t p = m_nPositionHorizontale;
  switch (nCode) {
    case SB_LINEUP:
      p -= kPasColonnes;
      break;
    case SB_LINEDOWN:
      p += kPasColonnes;
      break;
    case SB_PAGEUP:
      p -= nVisible;
      break;
    case SB_PAGEDOWN:
      p += nVisible;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      p = nPositionPouce(hGetHwnd(), SB_VERT, nPosition, nDefilable > kPositionsMessageMax);
      break;
    case SB_TOP:
      p = 0;
      break;
    case SB_BOTTOM:
      p = nMax;
      break;
    case SB_ENDSCROLL:
      MetAJourAscenseursTransposes();
      return;
    default:
      return;
  }
  p = std::clamp(p, 0, nMax);
  // The columns run down whatever the reading order: the setter's mirror for right-to-left reading is undone.
  SetPositionHorizontale(bLectureDroiteAGauche() ? nMax - p : p);
  if (!alive.Continue()) return;
  MetAJourAscenseursTransposes();
}
