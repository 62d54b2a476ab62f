// A control with both library scroll bars printed into a memory bitmap, its bars and their corner compared with
// what the screen shows of them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "controls/list/library_scroll_bars.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"

namespace ox::test {

struct PrintedBars {
  bool bothBars = false;  // both library bars showed over the control
  int compared = 0;       // the pixels of the bars and of their corner
  int differing = 0;      // those that the print shows otherwise than the screen
  int cornerDiffering = 0;
  int rows = 0;           // the pixels of the client area that the bars leave to the rows
  int rowsDiffering = 0;  // those that the print shows otherwise than the screen
};

// Prints the control's window with WM_PRINT and `flags` (its frame, background and client by default; without the
// frame, its client through WM_PRINTCLIENT at the client's place) into a bitmap of the window's size and compares the
// bars', the corner's and the rows' pixels with the screen's, within a little tolerance for smoothing. The print and
// the screen are saved as NAME.png and NAME-screen.png into OX_SHEET_DIR when that is set.
inline PrintedBars PrintedBarsAgainstScreen(HWND control, const wchar_t* name,
                                            LPARAM flags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND) {
  PrintedBars result;
  const HWND upright = LibraryScrollBar(control, true);
  const HWND across = LibraryScrollBar(control, false);
  if (!upright || !across) return result;
  result.bothBars = true;
  RECT window{};
  GetWindowRect(control, &window);
  const Capture screen = Capture::Window(control, false);
  const MemoryBitmap image(window.right - window.left, window.bottom - window.top, RGB(255, 0, 255));
  if (flags & PRF_NONCLIENT) {
    SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(image.Dc()), flags);
  } else {
    // The client alone, as its sender puts it: the origin at the client's top left corner on the screen, which
    // a mirrored window maps from its client's right edge.
    RECT client{};
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    SetViewportOrgEx(image.Dc(), std::min(client.left, client.right) - window.left, client.top - window.top, nullptr);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()), flags);
    SetViewportOrgEx(image.Dc(), 0, 0, nullptr);
  }
  SaveSheet(image, name);
  SaveWindowSheet(control, (std::wstring(name) + L"-screen").c_str(), false);
  RECT u{};
  RECT a{};
  GetWindowRect(upright, &u);
  GetWindowRect(across, &a);
  const RECT corner{u.left, std::max(a.top, u.bottom), u.right, a.bottom};
  const auto inside = [](const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  };
  const auto compare = [&](RECT r, int& count, int& compared, bool rowsOnly) {
    for (int y = std::max<int>(r.top, window.top); y < std::min<int>(r.bottom, window.bottom); ++y)
      for (int x = std::max<int>(r.left, window.left); x < std::min<int>(r.right, window.right); ++x) {
        if (rowsOnly && (inside(u, x, y) || inside(a, x, y) || inside(corner, x, y))) continue;
        ++compared;
        const int ix = x - window.left;
        const int iy = y - window.top;
        if (!Near(screen.Pixel(POINT{ix, iy}), image.Pixel(ix, iy), 8)) ++count;
      }
  };
  compare(u, result.differing, result.compared, false);
  compare(a, result.differing, result.compared, false);
  compare(corner, result.cornerDiffering, result.compared, false);
  result.differing += result.cornerDiffering;
  // The client area on the screen; a mirrored window maps its corners the other way round.
  RECT client{};
  GetClientRect(control, &client);
  MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (client.left > client.right) std::swap(client.left, client.right);
  compare(client, result.rowsDiffering, result.rows, true);
  return result;
}

}  // namespace ox::test
