// The message map of ordinary controls: the common layer's, plus the painting of their frame in the non-client
// area.
#include "controls/base/standard_control.h"

#include "core/system/owned_handle.h"

const CFenetreWin::Carte& CChampStandard::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(), {Entree(WM_NCPAINT, &CChampStandard::nTraitePeintureNonClient)});
  return carte;
}

LRESULT CChampStandard::nTraitePeintureNonClient(WPARAM wParam, LPARAM lParam) {
  HWND hWnd = hGetHwnd();
  // The system paints its own parts first (scroll bars, a system border); the control's frame goes over them.
  const LRESULT nResultat = ProcDefaut(hWnd, WM_NCPAINT, wParam, lParam);
  if (bSansCadre()) return nResultat;
  const ox::WindowDc hdc = ox::WindowDc::Whole(hWnd);
  if (!hdc) return nResultat;
  PeintNonClient(hdc.get(), 0, 0);
  return 0;
}
