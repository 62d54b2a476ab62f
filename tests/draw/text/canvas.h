// A white memory bitmap to draw into and read back, for the text drawing tests.
#ifndef TESTS_DRAW_TEXT_CANVAS_H_
#define TESTS_DRAW_TEXT_CANVAS_H_

#include <windows.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "support/memory_bitmap.h"

namespace ox::test {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A white 32-bit memory bitmap to draw into, with the box of the pixels that are not white.
class Canvas : public MemoryBitmap {
 public:
  Canvas(int width, int height) : MemoryBitmap(width, height, kWhite) {}
  void Clear() { Fill(kWhite); }
  // The box of the pixels that match; empty when none do.
  RECT Box(const std::function<bool(COLORREF)>& match, RECT area = {0, 0, 0, 0}) const {
    if (IsRectEmpty(&area)) area = {0, 0, Width(), Height()};
    RECT box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (match(Pixel(x, y))) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box.left == INT_MAX ? RECT{} : box;
  }
  RECT Ink(RECT area = {0, 0, 0, 0}) const {
    return Box([](COLORREF c) { return c != kWhite; }, area);
  }
  int Count(COLORREF colour, RECT area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
};

}  // namespace ox::test

#endif  // TESTS_DRAW_TEXT_CANVAS_H_
