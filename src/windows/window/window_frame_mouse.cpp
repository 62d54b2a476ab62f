// The frame handler's wheel and the window's own scroll bars.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controls/base/keep_alive.h"
#include "controls/base/scroll_requests.h"
#include "windows/window/window.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_scrolling.h"

namespace {

// The feature that lets Ctrl with the wheel zoom a window, and the zoom step of one wheel message, in percent.
constexpr int32_t kFonctionZoomMolette = 0x7D2E;
constexpr int32_t kPasZoomMolette = 25;

// The wheel's lines: the delta times the system's wheel lines, divided by one notch.
int32_t nLignesDefilementMolette(int32_t nDelta) {
  UINT nLignes = ox::kLignesMoletteParDefaut;
  if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLignes, 0)) nLignes = ox::kLignesMoletteParDefaut;
  return nDelta * static_cast<int32_t>(nLignes) / WHEEL_DELTA;
}

}  // namespace

LRESULT CCadreFenetre::OnVScroll(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  // A scroll bar control of the window sends its own messages with its handle in lParam: those are not ours.
  if (!pclFenetre || !pclFenetre->hGetHwnd() || lParam) return lParam ? nDefaut(WM_VSCROLL, wParam, lParam) : 0;
  if (!pclFenetre->bDefilementActif() || !(GetWindowLongPtrW(pclFenetre->hGetHwnd(), GWL_STYLE) & WS_VSCROLL)) return 0;
  return nDefilementBarre(SB_VERT, wParam);
}

LRESULT CCadreFenetre::OnHScroll(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd() || lParam) return lParam ? nDefaut(WM_HSCROLL, wParam, lParam) : 0;
  if (!pclFenetre->bDefilementActif()) return 0;
  return nDefilementBarre(SB_HORZ, wParam);
}

LRESULT CCadreFenetre::nDefilementBarre(int32_t nBarre, WPARAM wParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  const HWND hWnd = pclFenetre->hGetHwnd();
  const bool bVerticale = nBarre == SB_VERT;
  RECT client{};
  GetClientRect(hWnd, &client);
  const int32_t nEtendue = bVerticale ? client.bottom : client.right;
  int32_t nMin = 0;
  int32_t nMax = 0;
  GetScrollRange(hWnd, nBarre, &nMin, &nMax);
  nMax -= nEtendue;
  const int32_t nDemande = LOWORD(wParam);
  const bool bPouce = nDemande == SB_THUMBPOSITION || nDemande == SB_THUMBTRACK;
  int32_t nCourante = GetScrollPos(hWnd, nBarre);
  const ox::WindowScrolling& defilement = pclFenetre->Defilement();
  if (!bVerticale && pclFenetre->Mdi().bFilleMdi()) nCourante = defilement.nPositionHorizontale;
  if (bVerticale && bPouce) nCourante = defilement.nPositionVerticale;
  const ox::PasDefilement pas{ox::kLigneDefilement, ox::nPageDefilement(nEtendue),
                              static_cast<int16_t>(HIWORD(wParam))};
  const auto nNouvelle = int32_t(nPositionDefilementDemandee(nDemande, nCourante, pas, nMin, nMax));
  if (nNouvelle == nCourante) return 0;
  SetScrollPos(hWnd, nBarre, nNouvelle, TRUE);
  pclFenetre->SetPositionDefilement(nBarre, nNouvelle);
  const int32_t nEcart = nNouvelle - nCourante;
  const ox::KeepAlive garde(*pclFenetre);
  if (bVerticale) {
    pclFenetre->Defile(0, nEcart);
    if (garde.Continue()) UpdateWindow(hWnd);
  } else {
    pclFenetre->Defile(nEcart, 0);
  }
  return 0;
}

LRESULT CCadreFenetre::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd() || m_bGardeMolette) return 0;
  const HWND hWnd = pclFenetre->hGetHwnd();
  const ox::KeepAlive garde(*pclFenetre);
  m_bGardeMolette = true;
  struct Fin {
    CCadreFenetre* pclCadre;
    const ox::KeepAlive& garde;
    ~Fin() {
      if (garde.Continue()) pclCadre->m_bGardeMolette = false;
    }
  } fin{this, garde};

  const int32_t nDelta = GET_WHEEL_DELTA_WPARAM(wParam);
  // Ctrl with the wheel zooms the window by one step per message, whatever the number of notches it carries; the
  // step follows the direction of the turn, even for less than a notch.
  if ((GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) && nDelta != 0 && pclFenetre->bEstAutorise(kFonctionZoomMolette)) {
    POINT curseur{};
    GetCursorPos(&curseur);
    ScreenToClient(hWnd, &curseur);
    if (pclFenetre->bPeutZoomerEn(curseur)) {
      pclFenetre->ZoomParPas(nDelta > 0 ? kPasZoomMolette : -kPasZoomMolette);
      return 0;
    }
  }
  // Another window of the process holds the mouse: it sees the wheel first.
  const HWND hCapture = GetCapture();
  if (hCapture && hCapture != hWnd) {
    DWORD nProcessus = 0;
    GetWindowThreadProcessId(hCapture, &nProcessus);
    if (nProcessus == GetCurrentProcessId()) SendMessageW(hCapture, WM_MOUSEWHEEL, wParam, lParam);
    if (!garde.Continue()) return 0;
  }
  // A combo box whose list is open scrolls that list.
  if (CChamp* pclCombo = pclFenetre->pclGetComboOuverte(); pclCombo && pclCombo->hGetHwnd()) {
    SendMessageW(pclCombo->hGetHwnd(), WM_MOUSEWHEEL, wParam, lParam);
    return 0;
  }
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hWnd, &point);
  // The control under the point, or the scroll bar that lies best for it, takes the turn; the window scrolls
  // itself only when it is its own answer.
  CChamp* pclCible = pclFenetre->pclGetChampMolette(point.x, point.y);
  if (pclCible && pclCible != pclFenetre && pclCible->hGetHwnd()) {
    SendMessageW(pclCible->hGetHwnd(), WM_MOUSEWHEEL, wParam, lParam);
    return 0;
  }
  const int32_t nLignes = nLignesDefilementMolette(nDelta);
  if (pclFenetre->bDefilementActif() && (GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_VSCROLL)) {
    const WPARAM nDemande = nLignes > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int32_t i = 0; i < std::abs(nLignes) && garde.Continue(); ++i) nDefilementBarre(SB_VERT, nDemande);
    return 0;
  }
  if (pclFenetre->Mdi().bParentMdi() || pclFenetre->Mdi().bFilleMdi()) {
    CFenetre* pclParent = pclFenetre->Mdi().bParentMdi() ? pclFenetre : pclFenetre->Mdi().pclFenetreParente;
    const HWND hClient = pclParent ? pclParent->hGetClientMDI() : nullptr;
    if (hClient && (GetWindowLongPtrW(hClient, GWL_STYLE) & WS_VSCROLL)) {
      const WPARAM nDemande = nLignes > 0 ? SB_LINEUP : SB_LINEDOWN;
      for (int32_t i = 0; i < std::abs(nLignes); ++i) SendMessageW(hClient, WM_VSCROLL, nDemande, 0);
      return 0;
    }
  }
  return nDefaut(WM_MOUSEWHEEL, wParam, lParam);
}
