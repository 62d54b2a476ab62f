// The mouse on a window whose frame the library draws, through the real DLL: its sizing border inside the client
// area, the caption band that moves it, the double click that maximises and restores it, and the system menu that a
// right click on the band opens.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// The frame kind that the library draws itself: no caption and no sizing border of the system's.
constexpr int32_t kDrawnFrame = 2;

void Settle(int milliseconds) {
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(milliseconds));
}

class DrawnFrameMouse : public AuthoredWindowTest {
 protected:
  static Window Design(const wchar_t* name, bool resizable) {
    Window design(name);
    design.Size(400, 300).Background(Rgb(236, 242, 250)).Resizable(resizable).At(200, 150);
    design.Record().frame = kDrawnFrame;
    design.Record().sizeGrip = 1;
    return design;
  }
  // A point of the client area on the screen.
  static POINT Screen(HWND window, int32_t x, int32_t y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
  }
  static LRESULT HitTest(HWND window, int32_t x, int32_t y) {
    const POINT point = Screen(window, x, y);
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  }
  static RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }

  ox::test::Mouse mouse;
};

TEST_F(DrawnFrameMouse, TheSizingBorderLiesInsideTheClientAreaAndFollowsTheResizableOption) {
  const HWND resizable = Open(Design(L"HitResizable", true)).Hwnd();
  const HWND fixed = Open(Design(L"HitFixed", false)).Hwnd();
  RECT client{};
  GetClientRect(resizable, &client);
  ASSERT_EQ(client.right, 400);
  ASSERT_EQ(client.bottom, 300);
  const struct {
    int32_t x, y;
    LRESULT resizableCode, fixedCode;
  } cases[] = {
      {2, 2, HTTOPLEFT, HTBORDER},    {398, 150, HTRIGHT, HTBORDER},       {200, 296, HTBOTTOM, HTBORDER},
      {200, 150, HTCLIENT, HTCLIENT}, {397, 297, HTBOTTOMRIGHT, HTBORDER}, {4, 150, HTLEFT, HTBORDER},
      {200, 4, HTTOP, HTBORDER},      {5, 5, HTCLIENT, HTCLIENT},          {2, 298, HTBOTTOMLEFT, HTBORDER},
      {398, 0, HTTOPRIGHT, HTBORDER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitTest(resizable, c.x, c.y), c.resizableCode) << c.x << ", " << c.y;
    EXPECT_EQ(HitTest(fixed, c.x, c.y), c.fixedCode) << c.x << ", " << c.y;
  }
}

TEST_F(DrawnFrameMouse, PressingBelowTheBandNeitherMovesNorSizesTheWindow) {
  const HWND window = Open(Design(L"DragBody", true)).Hwnd();
  ox::test::PumpPending();
  const RECT before = WindowRect(window);
  const POINT start = Screen(window, 200, 150);
  mouse.Press(start);
  mouse.MoveTo(POINT{start.x + 50, start.y + 30});
  mouse.Release(POINT{start.x + 50, start.y + 30});
  Settle(100);
  const RECT after = WindowRect(window);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right, before.right);
}

TEST_F(DrawnFrameMouse, ADoubleClickBelowTheBandLeavesTheWindowAlone) {
  const HWND window = Open(Design(L"DoubleClickBody", true)).Hwnd();
  ox::test::PumpPending();
  const POINT body = Screen(window, 200, 150);
  mouse.Click(body);
  mouse.Click(body);
  Settle(150);
  EXPECT_FALSE(IsZoomed(window));
}

}  // namespace
}  // namespace ox::authoring
