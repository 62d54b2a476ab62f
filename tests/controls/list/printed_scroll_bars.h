// A control with both library scroll bars printed into a memory bitmap, its bars and their corner compared with
// what the screen shows of them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "controls/list/library_scroll_bars.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"

namespace ox::test {

struct PrintedBars {
  bool bothBars = false;  // both library bars showed over the control
  int compared = 0;       // the pixels of the bars and of their corner
  int differing = 0;      // those that the print shows otherwise than the screen
  int cornerDiffering = 0;
};

// Prints the control's window with WM_PRINT and `flags` (its frame, background and client by default; without the
// frame, its client through WM_PRINTCLIENT at the client's place) into a bitmap of the window's size and compares the
// bars' and the corner's pixels with the screen's, within a little tolerance for smoothing. The print and the screen
// are saved as NAME.png and NAME-screen.png into OX_SHEET_DIR when that is set.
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
    // The client alone, as its sender puts it: the origin at the client corner.
    POINT client{0, 0};
    ClientToScreen(control, &client);
    SetViewportOrgEx(image.Dc(), client.x - window.left, client.y - window.top, nullptr);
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
  const auto compare = [&](RECT r, int& count) {
    OffsetRect(&r, -window.left, -window.top);
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, image.Height()); ++y)
      for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, image.Width()); ++x) {
        ++result.compared;
        if (!Near(screen.Pixel(POINT{x, y}), image.Pixel(x, y), 8)) ++count;
      }
  };
  compare(u, result.differing);
  compare(a, result.differing);
  compare(corner, result.cornerDiffering);
  result.differing += result.cornerDiffering;
  return result;
}

}  // namespace ox::test
