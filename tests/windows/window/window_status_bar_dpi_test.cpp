// A window's status bar at the screen's DPI, run at 96 and at 144 DPI: its panes' texts follow the DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "status_bar_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using StatusBarDpi = AuthoredWindowTest;

// The first status window of the process fills the process-wide caches.
class WarmUp : public StatusBarDpi {};
TEST_F(WarmUp, AStatusBarOpensAndCloses) {
  StatusPaneRecord warm = Pane(L"Warm", 100);
  warm.text = L"Warm";
  OpenWindow& window = Open(Window(L"WarmDpi").Size(300, 100).StatusBar({warm, Pane(L"Rest", 0, 2, 1)}));
  RedrawWindow(StatusWindow(window.Hwnd()), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A pane's text is drawn in its font at the window's DPI: "Hy" in a 12-pixel font, from the top of the H to the foot
// of the y, takes at least ten rows at 96 DPI, and half as many again at 144.
TEST_F(StatusBarDpi, APanesTextFollowsTheScreensDpi) {
  StatusPaneRecord left = Pane(L"Left", 150);
  left.text = L"Hy";
  OpenWindow& window = Open(Window(L"PaneDpi").Size(400, 120).StatusBar({left, Pane(L"Rest", 0, 2, 1)}));
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  RedrawWindow(status, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  ox::test::PumpPending();
  RECT part{};
  ASSERT_TRUE(SendMessageW(status, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part)));
  const ox::test::Capture shot = ox::test::Capture::Window(status);
  int top = -1, bottom = -1;
  for (int y = part.top; y < part.bottom; ++y) {
    const RECT row{part.left + 2, y, part.right - 2, y + 1};
    if (shot.Count(row, RGB(0, 0, 0), 90) > 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  ASSERT_GE(top, 0) << "no text in the pane";
  EXPECT_GE(bottom - top + 1, ox::test::Screen::Scaled(10)) << "ink " << top << " to " << bottom;
  RECT whole{};
  GetWindowRect(window.Hwnd(), &whole);
  ox::test::SaveScreenSheet(whole, ox::test::Screen::Dpi() == 96 ? L"status_bar_96" : L"status_bar_high_dpi");
}

}  // namespace
}  // namespace ox::authoring
