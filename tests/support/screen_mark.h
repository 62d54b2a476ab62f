// A mark painted straight on a window's screen pixels, which only a move of those pixels carries along (a repaint
// wipes it), and the comparison of a capture with a fresh paint around it.
#pragma once

#include <windows.h>

#include <string>

#include "support/screen.h"

namespace ox::test {

// Fills `mark` (client coordinates) of the window with one colour, outside any paint of the window's own.
inline void PaintMark(HWND window, const RECT& mark, COLORREF colour) {
  const HDC dc = GetDC(window);
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &mark, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
}

// Where `shown` differs from `fresh` outside `hole` (both captures of one client area): the first differing pixel,
// or an empty text when the two are alike around it.
inline std::string DifferenceAround(const Capture& shown, const Capture& fresh, const RECT& hole) {
  const int w = shown.Width(), h = shown.Height();
  for (const RECT& part : {RECT{0, 0, w, hole.top}, RECT{0, hole.bottom, w, h},
                           RECT{0, hole.top, hole.left, hole.bottom}, RECT{hole.right, hole.top, w, hole.bottom}}) {
    if (shown.SameAs(part, fresh, POINT{part.left, part.top})) continue;
    for (int y = part.top; y < part.bottom; ++y)
      for (int x = part.left; x < part.right; ++x)
        if (shown.Pixel(POINT{x, y}) != fresh.Pixel(POINT{x, y}))
          return "differs at " + std::to_string(x) + ", " + std::to_string(y);
    return "differs in {" + std::to_string(part.left) + ", " + std::to_string(part.top) + ", " +
           std::to_string(part.right) + ", " + std::to_string(part.bottom) + "}";
  }
  return {};
}

}  // namespace ox::test
