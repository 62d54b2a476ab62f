// How many rows of pixels a text takes in the system's menu font of the screen: what the tests of drawn menus
// compare their texts' height with.
#ifndef TESTS_WINDOWS_MENU_MENU_FONT_ROWS_H_
#define TESTS_WINDOWS_MENU_MENU_FONT_ROWS_H_

#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include "support/compatible_bitmap.h"
#include "support/holders.h"

namespace ox::test {

// The rows that the text takes in the system's menu font, drawn black on white.
inline int32_t MenuFontRows(const wchar_t* text) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
  const CompatibleBitmap bitmap(200, 100);
  const HDC memory = bitmap.Dc();
  const ox::GdiObject<HFONT> fontHeld(CreateFontIndirectW(&metrics.lfMenuFont));
  const HFONT font = fontHeld.get();
  const ox::ScopedSelect previousFont(memory, font);
  RECT all{0, 0, 200, 100};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(memory, RGB(0, 0, 0));
  SetBkMode(memory, TRANSPARENT);
  TextOutW(memory, 10, 10, text, static_cast<int>(wcslen(text)));
  int32_t rows = 0;
  for (int y = 0; y < 100; ++y) {
    bool inked = false;
    for (int x = 0; x < 200 && !inked; ++x) inked = GetRValue(GetPixel(memory, x, y)) < 128;
    rows += inked ? 1 : 0;
  }
  return rows;
}

}  // namespace ox::test

#endif  // TESTS_WINDOWS_MENU_MENU_FONT_ROWS_H_
