// Page Down as the system delivers a held key to a shown control: each key pressed and released, then the paint
// that follows it, until the control answers that its end is reached (or after a number of keys).
#pragma once

#include <windows.h>

namespace ox::bench {

template <typename AtEnd>
int PageDown(HWND hWnd, AtEnd atEnd, int maxKeys) {
  // The key messages' lParam: a repeat count of 1 and the Page Down key's scan code; the key-up's previous state
  // and transition bits.
  constexpr LPARAM kDownKey = 0x01510001;
  constexpr LPARAM kUpKey = static_cast<LPARAM>(0xC1510001u);
  int keys = 0;
  while (!atEnd() && keys < maxKeys) {
    SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, kDownKey);
    SendMessageW(hWnd, WM_KEYUP, VK_NEXT, kUpKey);
    UpdateWindow(hWnd);
    ++keys;
  }
  return keys;
}

}  // namespace ox::bench
