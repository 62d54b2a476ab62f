// A window whose content is larger than its client area, opened by name through the library and scrolled with the
// real mouse: its system scroll bars show, their arrows, pages and the wheel move the controls, and enlarging the
// window again brings the controls back to their designed places.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class WindowScrolling : public AuthoredWindowTest {
 protected:
  // A 400 x 300 design with a button near each far corner, shrunk to a client area of 200 x 150.
  OpenWindow& OpenShrunk(const wchar_t* name) {
    OpenWindow& window = Open(Window(name)
                                  .Size(400, 300)
                                  .Resizable(true)
                                  .ScrollBars(true)
                                  .Background(Rgb(240, 244, 250))
                                  .Add(Button(L"Near").Caption(L"Near").At(10, 10, 80, 24))
                                  .Add(Button(L"Far").Caption(L"Far").At(300, 260, 80, 24)));
    SetClientSize(window.Hwnd(), 200, 150);
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    return window;
  }
  static void SetClientSize(HWND hwnd, int32_t width, int32_t height) {
    RECT window{};
    RECT client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    // The bars that show take part of the outer size: settle twice.
    for (int pass = 0; pass < 2; ++pass) {
      GetWindowRect(hwnd, &window);
      GetClientRect(hwnd, &client);
      SetWindowPos(hwnd, nullptr, 0, 0, (window.right - window.left) + width - client.right,
                   (window.bottom - window.top) + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
      ox::test::PumpPending();
    }
  }
  // The control's top-left corner in the window's client area.
  static POINT Place(const ControlHandle& control, HWND window) {
    RECT rc{};
    GetWindowRect(control.Hwnd(), &rc);
    POINT point{rc.left, rc.top};
    ScreenToClient(window, &point);
    return point;
  }
  static SCROLLBARINFO Bar(HWND hwnd, LONG object) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(hwnd, object, &info);
    return info;
  }
  static bool Shown(HWND hwnd, LONG object) { return !(Bar(hwnd, object).rgstate[0] & STATE_SYSTEM_INVISIBLE); }
  // A click on a system scroll bar: the system tracks the press in a loop of its own until the button comes up, so
  // the release is queued with the press.
  void ClickBar(POINT point) {
    mouse.MoveTo(point);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
    ox::test::PumpPending();
  }
  ox::test::Mouse mouse;
};

// The library's caches that a first window fills stay for the process.
class WarmUp : public WindowScrolling {};
TEST_F(WarmUp, AFirstScrolledWindowFillsTheCaches) {
  OpenWindow& window = OpenShrunk(L"ScrollWarmUp");
  const HWND hwnd = window.Hwnd();
  const SCROLLBARINFO vertical = Bar(hwnd, OBJID_VSCROLL);
  ClickBar(POINT{(vertical.rcScrollBar.left + vertical.rcScrollBar.right) / 2,
                 vertical.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2});
  mouse.Wheel(-1);
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TEST_F(WindowScrolling, ShrinkingShowsBothBarsWithTheContentAsRange) {
  OpenWindow& window = OpenShrunk(L"ScrollBarsShow");
  ASSERT_TRUE(Shown(window.Hwnd(), OBJID_VSCROLL));
  ASSERT_TRUE(Shown(window.Hwnd(), OBJID_HSCROLL));
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  GetScrollInfo(window.Hwnd(), SB_VERT, &info);
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 299);
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  EXPECT_EQ(static_cast<LONG>(info.nPage), client.bottom);

  SetClientSize(window.Hwnd(), 420, 320);
  EXPECT_FALSE(Shown(window.Hwnd(), OBJID_VSCROLL));
  EXPECT_FALSE(Shown(window.Hwnd(), OBJID_HSCROLL));
}

TEST_F(WindowScrolling, ArrowsPagesAndWheelMoveTheControls) {
  OpenWindow& window = OpenShrunk(L"ScrollByMouse");
  const HWND hwnd = window.Hwnd();
  ASSERT_EQ(Place(window[L"Near"], hwnd).y, 10);
  RECT client{};
  GetClientRect(hwnd, &client);

  // The down arrow at the bottom of the vertical bar: one line of 10 pixels.
  const SCROLLBARINFO vertical = Bar(hwnd, OBJID_VSCROLL);
  const POINT down{(vertical.rcScrollBar.left + vertical.rcScrollBar.right) / 2,
                   vertical.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2};
  ClickBar(down);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Place(window[L"Near"], hwnd).y == 0; }));
  EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 10);

  // The wheel towards the user: three lines a notch.
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(hwnd, &inside);
  mouse.MoveTo(inside);
  mouse.Wheel(-1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Place(window[L"Near"], hwnd).y == -30; }));
  mouse.Wheel(1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Place(window[L"Near"], hwnd).y == 0; }));

  // A click in the horizontal bar's track right of the thumb: a page of four fifths of the client width.
  const SCROLLBARINFO horizontal = Bar(hwnd, OBJID_HSCROLL);
  const POINT track{horizontal.rcScrollBar.right - GetSystemMetrics(SM_CXHSCROLL) - 4,
                    (horizontal.rcScrollBar.top + horizontal.rcScrollBar.bottom) / 2};
  ClickBar(track);
  const int32_t page = client.right * 4 / 5;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Place(window[L"Near"], hwnd).x == 10 - page; }));
  EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), page);
  // The far button comes into sight by as much.
  EXPECT_EQ(Place(window[L"Far"], hwnd).x, 300 - page);
}

TEST_F(WindowScrolling, EnlargingBackRestoresTheDesignedPlaces) {
  OpenWindow& window = OpenShrunk(L"ScrollRestore");
  const HWND hwnd = window.Hwnd();
  for (int i = 0; i < 5; ++i) SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGEDOWN, 0);
  ASSERT_EQ(Place(window[L"Near"], hwnd).y, -40);
  ASSERT_LT(Place(window[L"Near"], hwnd).x, 10);
  // Scrolling stops at the end of the content.
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(Place(window[L"Far"], hwnd).y, 260 - (299 - client.bottom));

  SetClientSize(hwnd, 420, 320);
  EXPECT_EQ(Place(window[L"Near"], hwnd).x, 10);
  EXPECT_EQ(Place(window[L"Near"], hwnd).y, 10);
  EXPECT_EQ(Place(window[L"Far"], hwnd).y, 260);
}

}  // namespace
}  // namespace ox::authoring
