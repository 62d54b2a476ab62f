// The background text of a window: a text drawn centred in the client area, under the controls.
#include <windows.h>

#include "core/system/owned_handle.h"
#include "windows/mdi/mdi_client.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"

namespace {

// The background text's shade: a grey that stays readable on the windows' light backgrounds.
constexpr COLORREF kCouleurTexteFond = RGB(150, 156, 166);
constexpr int32_t kMargeTexteFond = 16;

}  // namespace

bool CFenetre::bSetTexteFond(const wchar_t* pszTexte, int32_t nGenre) {
  m_sTexteFond.Affecte(pszTexte != nullptr ? pszTexte : L"");
  m_nGenreTexteFond = nGenre;
  if (hGetHwnd()) RedessineTout();
  // An MDI parent's client area is its MDI area, which paints the text under the children.
  if (CFenetreMDI* pclClient = Mdi().pclClientMDI; pclClient && pclClient->hGetHwnd())
    InvalidateRect(pclClient->hGetHwnd(), nullptr, TRUE);
  return true;
}

void CFenetre::DessineTexteFond(HDC hdc, const RECT& rcClient) {
  if (m_sTexteFond.bVide() || hdc == nullptr) return;
  RECT rc = rcClient;
  InflateRect(&rc, -kMargeTexteFond, -kMargeTexteFond);
  const ox::ScopedSelect hAnciennePolice(hdc, GetStockObject(DEFAULT_GUI_FONT));
  const int nAncienMode = SetBkMode(hdc, TRANSPARENT);
  const COLORREF nAncienneCouleur = SetTextColor(hdc, kCouleurTexteFond);
  RECT mesure = rc;
  DrawTextW(hdc, m_sTexteFond.pszOuVide(), -1, &mesure, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  const int nHauteur = mesure.bottom - mesure.top;
  rc.top += (rc.bottom - rc.top - nHauteur) / 2;
  DrawTextW(hdc, m_sTexteFond.pszOuVide(), -1, &rc, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  SetTextColor(hdc, nAncienneCouleur);
  SetBkMode(hdc, nAncienMode);
}
