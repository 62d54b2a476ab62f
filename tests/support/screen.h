// Reading pixels in tests. Check chosen points and regions: whole-image comparisons break with every font.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace ox::test {

// Whether two colours differ by at most `tolerance` in each channel.
bool Near(COLORREF a, COLORREF b, int tolerance);

class Screen {
 public:
  // The colour on screen at a point, as the person would see it.
  static COLORREF Pixel(POINT point);
  // The screen's pixels per inch, and a length given at 96 of them in the screen's pixels.
  static int Dpi();
  static int Scaled(int length96) { return MulDiv(length96, Dpi(), 96); }
};

// A copy of some pixels of the screen, taken at one moment.
class Capture {
 public:
  // The client area of a window, or its whole frame.
  static Capture Window(HWND window, bool clientOnly = true);
  // A rectangle of the screen.
  static Capture Screen(RECT rectangle);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A point relative to the capture's top left corner.
  COLORREF Pixel(POINT point) const;
  // How many pixels of `region` are within `tolerance` (per channel) of `colour`.
  int Count(RECT region, COLORREF colour, int tolerance = 0) const;
  // Whether every pixel of `region` is within `tolerance` of `colour`.
  bool RegionIs(RECT region, COLORREF colour, int tolerance = 0) const;
  // The smallest rectangle that holds every pixel of `region` further than `tolerance` from `background`; empty
  // when there is none.
  RECT InkIn(RECT region, COLORREF background, int tolerance) const;
  // Whether `region` here and the region of the same size at `otherOrigin` in `other` have the same pixels.
  bool SameAs(RECT region, const Capture& other, POINT otherOrigin, int tolerance = 0) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;  // 0x00RRGGBB, top-down rows
};

// A length of a design, at 96 dpi, in the screen's pixels.
inline int32_t Px(int32_t length96) { return Screen::Scaled(length96); }
// A point of a window's client area on the screen.
inline POINT OnScreen(HWND window, int32_t x, int32_t y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}
// The middle of a window on the screen, where a click lands on it.
inline POINT MiddleOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
// Whether the window exists and shows.
inline bool Shows(HWND window) { return window && IsWindowVisible(window); }
// Widens a window by that many pixels and pumps until `follower`, a window that stretches with it, has its right
// edge that much further; false when it does not follow.
bool WidenWindow(HWND window, HWND follower, int32_t by);

// Writes a rectangle of the screen as NAME.png into the folder that OX_SHEET_DIR names, for a person to look at;
// nothing without it. False when the picture could not be written.
bool SaveScreenSheet(RECT rectangle, const wchar_t* name);
// The same for what the screen shows of a window: its client area, or its whole frame.
bool SaveWindowSheet(HWND window, const wchar_t* name, bool clientOnly = true);

}  // namespace ox::test
