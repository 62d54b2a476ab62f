// The message map of ordinary controls: the common layer's, plus the painting of their frame in the non-client
// area.
#include "controls/base/standard_control.h"

#include "controls/base/control_display_state.h"
#include "controls/base/control_scroll_bars.h"
#include "core/system/owned_handle.h"

namespace {

// The window's own scroll bar of one kind, in screen coordinates; empty when the window shows none.
RECT RectBarreSysteme(HWND hWnd, LONG nObjet) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof(info);
  if (!GetScrollBarInfo(hWnd, nObjet, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return RECT{};
  return info.rcScrollBar;
}

}  // namespace

const CFenetreWin::Carte& CChampStandard::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(), {Entree(WM_NCPAINT, &CChampStandard::nTraitePeintureNonClient)});
  return carte;
}

HRGN CChampStandard::hRegionSansBarresSysteme(HWND hWnd, WPARAM wParam) {
  const LONG_PTR nStyle = GetWindowLongPtrW(hWnd, GWL_STYLE);
  // A bar of our own stands in for the system's only while it is shown: a hidden one paints nothing there.
  const auto bRemplacee = [&](int32_t nBarre, LONG_PTR nStyleBarre) {
    CChamp* pclBarre = pclGetBarreDefilement(nBarre);
    return (nStyle & nStyleBarre) && pclBarre && pclBarre->hGetHwnd() && pclBarre->EtatAffichage().bVisible;
  };
  const bool bHorizontale = bRemplacee(ox::kScrollBarHorizontal, WS_HSCROLL);
  const bool bVerticale = bRemplacee(ox::kScrollBarVertical, WS_VSCROLL);
  if (!bHorizontale && !bVerticale) return nullptr;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  HRGN hRegion = CreateRectRgnIndirect(&fenetre);
  if (!hRegion) return nullptr;
  if (wParam > 1) CombineRgn(hRegion, hRegion, reinterpret_cast<HRGN>(wParam), RGN_AND);
  const RECT horizontale = bHorizontale ? RectBarreSysteme(hWnd, OBJID_HSCROLL) : RECT{};
  const RECT verticale = bVerticale ? RectBarreSysteme(hWnd, OBJID_VSCROLL) : RECT{};
  const auto retire = [hRegion](const RECT& rc) {
    if (IsRectEmpty(&rc)) return;
    const ox::GdiObject<HRGN> hBarre(CreateRectRgnIndirect(&rc));
    if (hBarre) CombineRgn(hRegion, hRegion, hBarre.get(), RGN_DIFF);
  };
  retire(horizontale);
  retire(verticale);
  // The square where both bars meet.
  if (!IsRectEmpty(&horizontale) && !IsRectEmpty(&verticale))
    retire(RECT{verticale.left, horizontale.top, verticale.right, horizontale.bottom});
  return hRegion;
}

LRESULT CChampStandard::nTraitePeintureNonClient(WPARAM wParam, LPARAM lParam) {
  HWND hWnd = hGetHwnd();
  // The system paints its own parts first (a system border); the control's frame goes over them. Where the
  // control's own scroll bars stand in for the window's, the system's bars are left out: they would show in the
  // strips beyond the client area, and a change of their position alone does not paint them again.
  const ox::GdiObject<HRGN> hSansBarres(hRegionSansBarresSysteme(hWnd, wParam));
  const LRESULT nResultat =
      ProcDefaut(hWnd, WM_NCPAINT, hSansBarres ? reinterpret_cast<WPARAM>(hSansBarres.get()) : wParam, lParam);
  if (bSansCadre()) return nResultat;
  const ox::WindowDc hdc = ox::WindowDc::Whole(hWnd);
  if (!hdc) return nResultat;
  PeintNonClient(hdc.get(), 0, 0);
  return 0;
}
