// Where a window's client area begins: what the tests of menu bars measure a bar's height by.
#ifndef TESTS_WINDOWS_MENU_CLIENT_TOP_H_
#define TESTS_WINDOWS_MENU_CLIENT_TOP_H_

#include <windows.h>

#include <stdint.h>

namespace ox::test {

// How far below the window's top its client area begins.
inline int32_t ClientTop(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin.y - rect.top;
}

}  // namespace ox::test

#endif  // TESTS_WINDOWS_MENU_CLIENT_TOP_H_
