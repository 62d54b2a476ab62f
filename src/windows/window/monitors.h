// The monitors that show windows: their rectangles without the taskbars, whether a point or a title bar lies on
// one, and their DPI. The system's multi-monitor functions are used when it has them, else the primary screen.
#ifndef WINDOWS_WINDOW_MONITORS_H_
#define WINDOWS_WINDOW_MONITORS_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
// Bars that `GetRectMoniteurPoint` removes from the monitor's rectangle.
enum MonitorBar : uint32_t {
  kSansBarreTaches = 0x1,    // the main taskbar, when it is not auto-hidden
  kSansBarresWBase = 0x2,    // the visible top-level windows of class "WBaseBar"
  kSansBarreLaterale = 0x4,  // the first visible topmost "SideBar_AppBarWindow" (Windows Vista and later)
};
}  // namespace ox

// The full rectangle of the window's monitor (of the application's current window when null), without the
// taskbar when asked.
void GetRectTravailMoniteur(HWND hFenetre, RECT& rc, bool bSansBarreTaches);
// The rectangle of the monitor that holds the point (the primary one when none does), without the bars named.
void GetRectMoniteurPoint(RECT& rc, uint32_t nBarres, int32_t x, int32_t y);
// The horizontal effective DPI of the monitor at the point; 0 when the system cannot tell.
int32_t nGetDpiMoniteurPoint(int32_t x, int32_t y);
bool bPointSurMoniteur(int32_t x, int32_t y);
// Whether the title area of a window rectangle is reachable: either end of it lies on the monitors.
bool bZoneTitreVisible(const RECT& rc);

#endif  // WINDOWS_WINDOW_MONITORS_H_
