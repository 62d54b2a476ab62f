/*
 * Filters the calling thread's top-level windows by visibility and style bits, looks for the
 * tooltip class in that same list, and probes a window's message loop with a send that gives up
 * after a timeout.
 */
#include "support/thread_windows.h"

#include <commctrl.h>
#include <wchar.h>

namespace ox::test {

std::vector<HWND> VisibleThreadWindows(LONG_PTR extendedStyle, LONG_PTR style) {
  struct Search {
    LONG_PTR extendedStyle;
    LONG_PTR style;
    std::vector<HWND> found;
  } search{extendedStyle, style, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hWnd, LPARAM parameter) WINAPI -> BOOL {
        auto& search = *reinterpret_cast<Search*>(parameter);
        const LONG_PTR extended = GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
        const LONG_PTR style = GetWindowLongPtrW(hWnd, GWL_STYLE);
        // Comparing the masked bits with the mask itself demands all of them, where a plain
        // nonzero test would accept one; a mask of 0 accepts any style.
        if (IsWindowVisible(hWnd) && (extended & search.extendedStyle) == search.extendedStyle &&
            (style & search.style) == search.style)
          search.found.push_back(hWnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool ATooltipShows() {
  for (HWND window : VisibleThreadWindows(0)) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (_wcsicmp(name, TOOLTIPS_CLASSW) == 0) return true;
  }
  return false;
}

bool ReadsItsMessages(HWND window, UINT timeout) {
  DWORD_PTR answer = 0;
  // WM_NULL asks for no work, so only the return value counts: 0 means failure or timeout.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeout, &answer) != 0;
}

}  // namespace ox::test
