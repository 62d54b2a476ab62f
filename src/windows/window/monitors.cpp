// Monitors, work areas and monitor DPI.
#include "windows/window/monitors.h"

#include <shellapi.h>

#include "bridge/context/application_context.h"
#include "core/system/windows_version.h"
#include "windows/window/window.h"

namespace {

// How far the title area reaches from a corner of the window.
constexpr int32_t kLargeurPriseTitre = 16;
// GetDpiForMonitor's MDT_EFFECTIVE_DPI.
constexpr int kDpiEffectif = 0;

// The multi-monitor functions, looked up at each call so that a system without them uses the primary screen.
template <typename Pointeur>
Pointeur pfnUser32(const char* pszNom) {
  const HMODULE hUser32 = GetModuleHandleW(L"USER32.DLL");
  return hUser32 ? reinterpret_cast<Pointeur>(reinterpret_cast<void*>(GetProcAddress(hUser32, pszNom))) : nullptr;
}

using PfnMonitorFromWindow = HMONITOR(WINAPI*)(HWND, DWORD);
using PfnMonitorFromPoint = HMONITOR(WINAPI*)(POINT, DWORD);
using PfnGetMonitorInfoW = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);
using PfnGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

RECT RectEcranPrincipal() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

bool bRectMoniteur(HMONITOR hMoniteur, RECT& rc) {
  const auto pfnGetMonitorInfo = pfnUser32<PfnGetMonitorInfoW>("GetMonitorInfoW");
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!hMoniteur || !pfnGetMonitorInfo || !pfnGetMonitorInfo(hMoniteur, &info)) return false;
  rc = info.rcMonitor;
  return true;
}

bool bSeCoupent(const RECT& a, const RECT& b) {
  RECT intersection{};
  return IntersectRect(&intersection, &a, &b) != 0;
}

// SubtractRect removes the bar only when it covers a whole edge of the rectangle; otherwise nothing changes.
void Retire(RECT& rc, const RECT& barre) {
  RECT reste{};
  if (SubtractRect(&reste, &rc, &barre)) rc = reste;
}

// The main taskbar, when it is not auto-hidden and meets the rectangle: removed, and true.
bool bRetireBarreTaches(RECT& rc) {
  APPBARDATA donnees{};
  donnees.cbSize = sizeof(donnees);
  donnees.hWnd = FindWindowW(L"Shell_TrayWnd", nullptr);
  const UINT nEtat = static_cast<UINT>(SHAppBarMessage(ABM_GETSTATE, &donnees));
  if (!SHAppBarMessage(ABM_GETTASKBARPOS, &donnees)) return false;
  if ((nEtat & ABS_AUTOHIDE) || !bSeCoupent(donnees.rc, rc)) return false;
  Retire(rc, donnees.rc);
  return true;
}

// The visible top-level windows of a class, in z-order, each removed where it meets the rectangle.
void RetireFenetresDeClasse(RECT& rc, const wchar_t* pszClasse, bool bPremiereSommetSeule) {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    wchar_t szClasse[64] = {};
    if (!GetClassNameW(h, szClasse, ARRAYSIZE(szClasse)) || lstrcmpW(szClasse, pszClasse) != 0) continue;
    if (!IsWindowVisible(h)) continue;
    if (bPremiereSommetSeule && !(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST)) continue;
    RECT rcBarre{};
    GetWindowRect(h, &rcBarre);
    if (bSeCoupent(rcBarre, rc)) Retire(rc, rcBarre);
    if (bPremiereSommetSeule) return;
  }
}

}  // namespace

void GetRectTravailMoniteur(HWND hFenetre, RECT& rc, bool bSansBarreTaches) {
  rc = RECT{};
  const auto pfnMonitorFromWindow = pfnUser32<PfnMonitorFromWindow>("MonitorFromWindow");
  if (!pfnMonitorFromWindow) {
    rc = RectEcranPrincipal();
    return;
  }
  if (!hFenetre && gpclContexteApplication && gpclContexteApplication->pclGetFenetreEnCours())
    hFenetre = gpclContexteApplication->pclGetFenetreEnCours()->hGetHwnd();
  HMONITOR hMoniteur = nullptr;
  if (!hFenetre || !IsWindow(hFenetre)) {
    if (const auto pfnMonitorFromPoint = pfnUser32<PfnMonitorFromPoint>("MonitorFromPoint"))
      hMoniteur = pfnMonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  } else {
    hMoniteur = pfnMonitorFromWindow(hFenetre, MONITOR_DEFAULTTONEAREST);
  }
  if (!bRectMoniteur(hMoniteur, rc)) rc = RectEcranPrincipal();
  if (!bSansBarreTaches) return;
  if (bRetireBarreTaches(rc)) return;
  if (!bEstWindows10()) return;
  if (HWND hSecondaire = FindWindowW(L"Shell_SecondaryTrayWnd", nullptr)) {
    RECT rcBarre{};
    GetWindowRect(hSecondaire, &rcBarre);
    if (bSeCoupent(rcBarre, rc)) Retire(rc, rcBarre);
  }
}

void GetRectMoniteurPoint(RECT& rc, uint32_t nBarres, int32_t x, int32_t y) {
  rc = RECT{};
  const auto pfnMonitorFromPoint = pfnUser32<PfnMonitorFromPoint>("MonitorFromPoint");
  if (!pfnMonitorFromPoint) {
    rc = RectEcranPrincipal();
    return;
  }
  if (!bRectMoniteur(pfnMonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTOPRIMARY), rc)) rc = RectEcranPrincipal();
  if (nBarres & ox::kSansBarreTaches) bRetireBarreTaches(rc);
  if (nBarres & ox::kSansBarresWBase) RetireFenetresDeClasse(rc, L"WBaseBar", false);
  if ((nBarres & ox::kSansBarreLaterale) && bEstWindowsVista())
    RetireFenetresDeClasse(rc, L"SideBar_AppBarWindow", true);
}

int32_t nGetDpiMoniteurPoint(int32_t x, int32_t y) {
  const HMODULE hShcore = GetModuleHandleW(L"Shcore.dll");  // used only when the process loaded it already
  const auto pfnGetDpiForMonitor =
      hShcore
          ? reinterpret_cast<PfnGetDpiForMonitor>(reinterpret_cast<void*>(GetProcAddress(hShcore, "GetDpiForMonitor")))
          : nullptr;
  if (!pfnGetDpiForMonitor) return 0;
  const auto pfnMonitorFromPoint = pfnUser32<PfnMonitorFromPoint>("MonitorFromPoint");
  HMONITOR hMoniteur = pfnMonitorFromPoint ? pfnMonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTOPRIMARY) : nullptr;
  UINT nDpiX = 0;
  UINT nDpiY = 0;
  if (FAILED(pfnGetDpiForMonitor(hMoniteur, kDpiEffectif, &nDpiX, &nDpiY))) return 0;
  return static_cast<int32_t>(nDpiX);
}

bool bPointSurMoniteur(int32_t x, int32_t y) {
  if (const auto pfnMonitorFromPoint = pfnUser32<PfnMonitorFromPoint>("MonitorFromPoint"))
    return pfnMonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONULL) != nullptr;
  const RECT rc = RectEcranPrincipal();
  return PtInRect(&rc, POINT{x, y}) != 0;
}

bool bZoneTitreVisible(const RECT& rc) {
  const int32_t h = GetSystemMetrics(SM_CYCAPTION);
  const bool bGauche =
      bPointSurMoniteur(rc.left, rc.top + h) && bPointSurMoniteur(rc.left + kLargeurPriseTitre, rc.top);
  const bool bDroite =
      bPointSurMoniteur(rc.right, rc.top + h) && bPointSurMoniteur(rc.right - kLargeurPriseTitre, rc.top);
  return bGauche || bDroite;
}
