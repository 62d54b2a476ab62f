#include "controls/base/foreign_windows.h"

#include "controls/base/control.h"
#include "core/system/owned_handle.h"

namespace {

// The window's rectangle in the client coordinates of another window.
RECT RectangleDans(HWND hFenetre, HWND hReference) {
  RECT rect{};
  GetWindowRect(hFenetre, &rect);
  MapWindowPoints(HWND_DESKTOP, hReference, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

bool bFenetreEtrangere(HWND hFenetre) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre);
  return pclChamp == nullptr || !pclChamp->bFenetreGeree();
}

bool bContientFenetreEtrangere(HWND hFenetre) {
  if (bFenetreEtrangere(hFenetre)) return true;
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT))
    if (IsWindowVisible(hEnfant) && bContientFenetreEtrangere(hEnfant)) return true;
  return false;
}

void InvalideFenetresEtrangeres(HWND hFenetre, HRGN hRegion) {
  if (bFenetreEtrangere(hFenetre)) InvalidateRgn(hFenetre, hRegion, TRUE);
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT))
    if (IsWindowVisible(hEnfant)) InvalideFenetresEtrangeres(hEnfant, hRegion);
}

HRGN hRegionFenetreDansParent(HWND hFenetre, HWND hAncetre) {
  const RECT rect = RectangleDans(hFenetre, hAncetre);
  HRGN hRegion = CreateRectRgnIndirect(&rect);
  if (hRegion == nullptr) return nullptr;
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre)) pclChamp->FormeRegion(GetParent(hFenetre), hRegion);
  for (HWND hEntre = GetParent(hFenetre); hEntre && hEntre != hAncetre; hEntre = GetParent(hEntre)) {
    const RECT limite = RectangleDans(hEntre, hAncetre);
    const ox::GdiObject<HRGN> zoneLimite(CreateRectRgnIndirect(&limite));
    if (!zoneLimite) continue;
    CombineRgn(hRegion, hRegion, zoneLimite.get(), RGN_AND);
  }
  return hRegion;
}

void RetireFenetresEtrangeres(HWND hAncetre, HWND hFenetre, HRGN hRegion) {
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    if (!IsWindowVisible(hEnfant)) continue;
    if (!bFenetreEtrangere(hEnfant)) {
      RetireFenetresEtrangeres(hAncetre, hEnfant, hRegion);
      continue;
    }
    if (const ox::GdiObject<HRGN> etrangere{hRegionFenetreDansParent(hEnfant, hAncetre)})
      CombineRgn(hRegion, hRegion, etrangere.get(), RGN_DIFF);
  }
}
