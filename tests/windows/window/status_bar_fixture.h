// What the end-to-end tests of a window's status bar share: a pane's record and the native status window.
#ifndef TESTS_WINDOWS_WINDOW_STATUS_BAR_FIXTURE_H_
#define TESTS_WINDOWS_WINDOW_STATUS_BAR_FIXTURE_H_

#include <windows.h>

#include <commctrl.h>

#include <stdint.h>

#include "authoring.h"

namespace ox::authoring {

// A pane of that width at 96 DPI: fixed (mode 0), the content's (1) or a share of the free width by weight (2).
inline StatusPaneRecord Pane(const wchar_t* name, int32_t width, int32_t mode = 0, int32_t weight = 0) {
  StatusPaneRecord pane;
  pane.name = name;
  pane.width = width;
  pane.widthMode = mode;
  pane.weight = weight;
  return pane;
}

// The window's native status window, or null.
inline HWND StatusWindow(HWND window) { return FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr); }

}  // namespace ox::authoring

#endif  // TESTS_WINDOWS_WINDOW_STATUS_BAR_FIXTURE_H_
