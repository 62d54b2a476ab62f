#include "support/screen.h"

#include <cstring>
#include <string>

#include "support/holders.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"

#include <algorithm>
#include <cstdlib>

namespace ox::test {
namespace {

COLORREF ToColour(uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

// A window's client area or whole frame, in screen coordinates.
RECT WindowArea(HWND window, bool clientOnly) {
  RECT area{};
  if (clientOnly) {
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  } else {
    GetWindowRect(window, &area);
  }
  return area;
}

// The system hands what a window painted to the screen when the window's thread next waits, not as it paints: a
// wait of no time first, so that a test that paints and reads the screen at once reads what it painted.
void ShowWhatWasPainted() { MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0); }

}  // namespace

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

COLORREF Screen::Pixel(POINT point) {
  ShowWhatWasPainted();
  const WindowDc screen(nullptr);
  return GetPixel(screen.get(), point.x, point.y);
}

int Screen::Dpi() {
  static const int dpi = [] {
    const WindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), LOGPIXELSX);
  }();
  return dpi;
}

Capture Capture::Window(HWND window, bool clientOnly) { return Screen(WindowArea(window, clientOnly)); }

Capture Capture::Screen(RECT rectangle) {
  Capture capture;
  capture.width_ = std::max(0L, rectangle.right - rectangle.left);
  capture.height_ = std::max(0L, rectangle.bottom - rectangle.top);
  capture.pixels_.resize(static_cast<size_t>(capture.width_) * capture.height_);
  if (capture.pixels_.empty()) return capture;

  ShowWhatWasPainted();
  const WindowDc screen(nullptr);
  const MemoryDc memory(CreateCompatibleDC(screen.get()));
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = capture.width_;
  format.bmiHeader.biHeight = -capture.height_;  // top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const GdiObject<HBITMAP> bitmap(CreateDIBSection(memory.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const ScopedSelect selected(memory.get(), bitmap.get());
  BitBlt(memory.get(), 0, 0, capture.width_, capture.height_, screen.get(), rectangle.left, rectangle.top, SRCCOPY);
  GdiFlush();
  const auto* source = static_cast<const uint32_t*>(bits);
  std::transform(source, source + capture.pixels_.size(), capture.pixels_.begin(),
                 [](uint32_t pixel) { return pixel & 0x00FFFFFF; });
  return capture;
}

COLORREF Capture::Pixel(POINT point) const {
  if (point.x < 0 || point.y < 0 || point.x >= width_ || point.y >= height_) return CLR_INVALID;
  return ToColour(pixels_[static_cast<size_t>(point.y) * width_ + point.x]);
}

int Capture::Count(RECT region, COLORREF colour, int tolerance) const {
  int count = 0;
  for (LONG y = std::max(0L, region.top); y < std::min<LONG>(height_, region.bottom); ++y)
    for (LONG x = std::max(0L, region.left); x < std::min<LONG>(width_, region.right); ++x)
      if (Near(Pixel({x, y}), colour, tolerance)) ++count;
  return count;
}

bool Capture::RegionIs(RECT region, COLORREF colour, int tolerance) const {
  const RECT inside{std::max(0L, region.left), std::max(0L, region.top), std::min<LONG>(width_, region.right),
                    std::min<LONG>(height_, region.bottom)};
  if (inside.right <= inside.left || inside.bottom <= inside.top) return false;
  return Count(inside, colour, tolerance) == (inside.right - inside.left) * (inside.bottom - inside.top);
}

RECT Capture::InkIn(RECT region, COLORREF background, int tolerance) const {
  RECT ink{region.right, region.bottom, region.left, region.top};
  for (LONG y = std::max(0L, region.top); y < std::min<LONG>(height_, region.bottom); ++y)
    for (LONG x = std::max(0L, region.left); x < std::min<LONG>(width_, region.right); ++x)
      if (!Near(Pixel({x, y}), background, tolerance)) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
  return ink.right > ink.left ? ink : RECT{};
}

bool Capture::SameAs(RECT region, const Capture& other, POINT otherOrigin, int tolerance) const {
  for (LONG y = region.top; y < region.bottom; ++y)
    for (LONG x = region.left; x < region.right; ++x) {
      const COLORREF mine = Pixel({x, y});
      const COLORREF theirs = other.Pixel({otherOrigin.x + x - region.left, otherOrigin.y + y - region.top});
      if (mine == CLR_INVALID || theirs == CLR_INVALID || !Near(mine, theirs, tolerance)) return false;
    }
  return true;
}

bool SaveScreenSheet(RECT rectangle, const wchar_t* name) {
  if (!getenv("OX_SHEET_DIR") || rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top) return true;
  MemoryBitmap image(rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
  ShowWhatWasPainted();
  const WindowDc screen(nullptr);
  BitBlt(image.Dc(), 0, 0, image.Width(), image.Height(), screen.get(), rectangle.left, rectangle.top, SRCCOPY);
  return SaveSheet(image, name);
}

bool WidenWindow(HWND window, HWND follower, int32_t by) {
  RECT outer{}, before{};
  GetWindowRect(window, &outer);
  GetWindowRect(follower, &before);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + by, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return PumpUntil([&] {
    RECT after{};
    GetWindowRect(follower, &after);
    return after.right == before.right + by;
  });
}

bool SaveWindowSheet(HWND window, const wchar_t* name, bool clientOnly) {
  return SaveScreenSheet(WindowArea(window, clientOnly), name);
}

}  // namespace ox::test
