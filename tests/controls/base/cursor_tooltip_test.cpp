// The cursor tooltip of lists: its place beside the cursor and inside the work area, its size for a text wrapped
// at a width, and a window that never takes the focus.
#include "controls/base/cursor_tooltip.h"

#include <gtest/gtest.h>

#include <string>

#include "core/colours/colour.h"
#include "paint_fixture.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/window/monitors.h"

namespace ox::test {
namespace {

using CursorTooltipTest = PaintTest;

TEST_F(CursorTooltipTest, ShowsBesideTheCursorAtTheWrappedTextsHeight) {
  SetCursorPos(200, 200);
  auto* tip = new CInfoCurseur(window->hGetHwnd(), window);
  tip->Affiche(L"Row 12", 120);
  const HWND hWnd = tip->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_DISABLED);
  const LONG extended = GetWindowLongW(hWnd, GWL_EXSTYLE);
  EXPECT_EQ(extended & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  EXPECT_NE(GetForegroundWindow(), hWnd);
  RECT rect;
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, 216);
  EXPECT_EQ(rect.top, 216);
  EXPECT_EQ(rect.right - rect.left, 122);
  const int32_t oneLine = rect.bottom - rect.top;
  EXPECT_GT(oneLine, 2);
  // Painted in the tooltip colours: the background inside the frame, some ink of the text.
  const COLORREF background = nCouleurRGB(ox::kCouleurFondBulle);
  std::string last;
  EXPECT_TRUE(PumpUntil([&] {
    const Capture capture = Capture::Window(hWnd);
    const int inside = (capture.Width() - 2) * (capture.Height() - 2);
    const int plain = capture.Count(RECT{1, 1, capture.Width() - 1, capture.Height() - 1}, background, 8);
    last = std::to_string(plain) + " of " + std::to_string(inside) + " " + std::to_string(capture.Pixel(POINT{1, 1}));
    return plain > inside / 2 && plain < inside;
  })) << last
      << " bg " << background;

  // A long text wraps onto more lines at the same width; the window follows the cursor.
  SetCursorPos(300, 250);
  tip->Affiche(L"Row 12 of 480, in the group of the orders that wait for their payment", 120);
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, 316);
  EXPECT_EQ(rect.top, 266);
  EXPECT_GT(rect.bottom - rect.top, 2 * (oneLine - 2));

  // An empty text still shows one empty line in the frame.
  tip->Affiche(L"", 60);
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.right - rect.left, 62);
  EXPECT_EQ(rect.bottom - rect.top, oneLine);
  tip->Detruit();
  tip->nLibereReference();
}

TEST_F(CursorTooltipTest, NearTheRightEdgeItStaysInTheWorkArea) {
  RECT work = {};
  GetRectTravailMoniteur(window->hGetHwnd(), work, false);
  SetCursorPos(work.right - 20, 100);
  auto* tip = new CInfoCurseur(window->hGetHwnd(), window);
  const RECT rect = tip->CalculeRect(150);
  EXPECT_EQ(rect.right, work.right);
  EXPECT_EQ(rect.right - rect.left, 152);
  // A right-to-left owner puts it on the cursor's left.
  SetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  SetCursorPos(400, 100);
  const RECT left = tip->CalculeRect(150);
  EXPECT_EQ(left.right, 400 + kCursorTipOffset - kCursorTipLeftGap);
  // ... unless that leaves the work area: then it goes right of the cursor.
  SetCursorPos(work.left + 10, 100);
  const RECT back = tip->CalculeRect(150);
  EXPECT_EQ(back.left, work.left + 10 + kCursorTipOffset);
  tip->nLibereReference();
}

}  // namespace
}  // namespace ox::test
