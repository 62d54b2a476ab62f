/*
 * Keeps one Direct3D 9 object behind a use count and finds the adapter that shows a window. The
 * adapter lookup takes the window's nearest monitor and compares it with each adapter's, so it
 * needs a use acquired beforehand. Count, level and pointer are shared by all callers, and one
 * attempt's outcome holds until the count is back to zero.
 */
#include "bridge/direct3d/shared_direct3d.h"

#include <windows.h>

#include <d3d9.h>

#include <utility>

#include "core/system/owned_handle.h"

namespace {

constexpr int32_t kNiveauNonEssaye = -1;
constexpr int32_t kNiveauDirect3D9 = 9;
constexpr int32_t kNiveauIndisponible = 0;
constexpr UINT kVersionSDK = 32;

int32_t gnUsages = 0;
int32_t gnNiveau = kNiveauNonEssaye;
IDirect3D9* gpclDirect3D = nullptr;

using PFN_Direct3DCreate9 = IDirect3D9*(WINAPI*)(UINT);
using PFN_MonitorFromWindow = HMONITOR(WINAPI*)(HWND, DWORD);
using PFN_GetMonitorInfoW = BOOL(WINAPI*)(HMONITOR, MONITORINFO*);

template <class F>
F pfnUser32(const char* nom) {
  // GetModuleHandleW adds no reference to the module, so nothing has to be freed here.
  const HMODULE user32 = GetModuleHandleW(L"USER32.DLL");
  return user32 ? reinterpret_cast<F>(GetProcAddress(user32, nom)) : nullptr;
}

}  // namespace

bool bAcquiertDirect3D() {
  // After a failed first call, a second one raises the count from 1 to 2 and still returns false;
  // both uses must be given back.
  if (gnUsages > 0) {
    ++gnUsages;
    return gnNiveau > 0;
  }
  gnUsages = 1;
  gnNiveau = kNiveauDirect3D9;
  // The library, once loaded, stays: the shared object may be made again later.
  const HMODULE d3d9 = LoadLibraryW(L"d3d9.dll");
  if (!d3d9) {
    gnNiveau = kNiveauIndisponible;
    return false;
  }
  auto creation = reinterpret_cast<PFN_Direct3DCreate9>(GetProcAddress(d3d9, "Direct3DCreate9"));
  gpclDirect3D = creation ? creation(kVersionSDK) : nullptr;
  if (!gpclDirect3D) {
    gnNiveau = kNiveauIndisponible;
    return false;
  }
  return true;
}

void LibereDirect3D() {
  if (gnUsages == 0) return;
  --gnUsages;
  // The pointer is null after a failed attempt. The level keeps its last value until the next
  // acquire.
  if (gnUsages <= 0 && gpclDirect3D) {
    // The last user's reference ends here.
    ox::ComPtr<IDirect3D9>(std::exchange(gpclDirect3D, nullptr)).reset();
  }
}

IDirect3D9* pclDirect3D() { return gnUsages > 0 ? gpclDirect3D : nullptr; }

HMONITOR hMoniteurDeFenetre(HWND hFenetre) {
  static const auto moniteur = pfnUser32<PFN_MonitorFromWindow>("MonitorFromWindow");
  if (!hFenetre || !moniteur) return nullptr;
  return moniteur(hFenetre, MONITOR_DEFAULTTONEAREST);
}

bool bInfoMoniteur(HMONITOR hMoniteur, MONITORINFO* pInfo) {
  static const auto info = pfnUser32<PFN_GetMonitorInfoW>("GetMonitorInfoW");
  *pInfo = {};
  // GetMonitorInfoW requires the size to be set before the call.
  pInfo->cbSize = sizeof(MONITORINFO);
  if (!hMoniteur || !info) return false;
  return info(hMoniteur, pInfo) != FALSE;
}

uint32_t nAdaptateurDeFenetre(HWND hFenetre) {
  const HMONITOR moniteur = hMoniteurDeFenetre(hFenetre);
  IDirect3D9* direct3d = pclDirect3D();
  if (!moniteur || !direct3d) return 0;
  const UINT adaptateurs = direct3d->GetAdapterCount();
  for (UINT i = 0; i < adaptateurs; ++i)
    if (direct3d->GetAdapterMonitor(i) == moniteur) return i;
  // 0 is also a real adapter index, so callers cannot tell a match from the fallback.
  return 0;
}

namespace ox {
int32_t nNiveauDirect3D() { return gnNiveau; }
int32_t nUsagesDirect3D() { return gnUsages; }
}  // namespace ox
