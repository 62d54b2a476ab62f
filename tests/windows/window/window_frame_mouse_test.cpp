// The mouse on a window whose frame the library draws, through the real DLL: its sizing border inside the client
// area, the caption band that moves it, the double click that maximises and restores it, and the system menu that a
// right click on the band opens.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <cwctype>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// The frame kind that the library draws itself: no caption and no sizing border of the system's.
constexpr int32_t kDrawnFrame = 2;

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

// The key that chooses a command of the window's system menu: the letter after "&" in its text.
WORD MnemonicOf(HWND window, UINT command) {
  // The system gives a window its system menu only while it has the style of one.
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  SetWindowLongW(window, GWL_STYLE, style | WS_SYSMENU | WS_CAPTION);
  wchar_t text[64] = {};
  GetMenuStringW(GetSystemMenu(window, FALSE), command, text, 64, MF_BYCOMMAND);
  SetWindowLongW(window, GWL_STYLE, style);
  const wchar_t* mark = wcschr(text, L'&');
  return mark && mark[1] ? static_cast<WORD>(towupper(mark[1])) : 0;
}

// The system makes the pictures of its menus and of a maximised window's caption the first time they show, and what
// its move loop needs the first time it runs, once for the process.
using WarmUp = DrawnFrameMouse;
TEST_F(WarmUp, ASystemMenuFillsTheSystemsCaches) {
  const HWND window = Open(Design(L"SystemMenuWarmUp", true)).Hwnd();
  ox::test::PumpPending();
  SetForegroundWindow(window);
  mouse.MoveTo(Screen(window, 200, 14));
  ox::test::InputBatch().Click(ox::test::MouseButton::Right).Key(MnemonicOf(window, SC_MAXIMIZE)).Send();
  ox::test::PumpUntil([&] { return IsZoomed(window) != 0; });
  // And the system's move loop, the first time it runs.
  const HWND moved = Open(Design(L"MoveLoopWarmUp", true)).Hwnd();
  ox::test::PumpPending();
  mouse.MoveTo(Screen(moved, 200, 14));
  ox::test::InputBatch().Press().MoveTo(Screen(moved, 230, 30)).Release().Send();
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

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

TEST_F(DrawnFrameMouse, DraggingTheCaptionBandMovesTheWindow) {
  const HWND window = Open(Design(L"DragBand", true)).Hwnd();
  ox::test::PumpPending();
  const RECT before = WindowRect(window);
  const POINT start = Screen(window, 200, 14);
  mouse.MoveTo(start);
  // The press starts the system's move loop, which takes the moves and the release that follow it.
  ox::test::InputBatch drag;
  drag.Press();
  for (int32_t i = 1; i <= 6; ++i) drag.MoveTo(POINT{start.x + 60 * i / 6, start.y + 40 * i / 6});
  drag.Release().Send();
  POINT end{};
  GetCursorPos(&end);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return WindowRect(window).left == before.left + end.x - start.x; }))
      << WindowRect(window).left - before.left << " for " << end.x - start.x;
  EXPECT_EQ(WindowRect(window).top, before.top + end.y - start.y);
  EXPECT_EQ(WindowRect(window).right - WindowRect(window).left, before.right - before.left);
}

TEST_F(DrawnFrameMouse, PressingBelowTheBandNeitherMovesNorSizesTheWindow) {
  const HWND window = Open(Design(L"DragBody", true)).Hwnd();
  ox::test::PumpPending();
  const RECT before = WindowRect(window);
  const POINT start = Screen(window, 200, 150);
  mouse.Press(start);
  mouse.MoveTo(POINT{start.x + 50, start.y + 30});
  mouse.Release(POINT{start.x + 50, start.y + 30});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT after = WindowRect(window);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right, before.right);
}

// Maximised, the window has the system's caption back, whose double click the system handles.
TEST_F(DrawnFrameMouse, ADoubleClickOnTheBandMaximisesTheWindow) {
  const HWND window = Open(Design(L"DoubleClickBand", true)).Hwnd();
  ox::test::PumpPending();
  mouse.MoveTo(Screen(window, 200, 14));
  ox::test::InputBatch().Click().Click().Send();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsZoomed(window) != 0; }));
}

TEST_F(DrawnFrameMouse, ADoubleClickBelowTheBandLeavesTheWindowAlone) {
  const HWND window = Open(Design(L"DoubleClickBody", true)).Hwnd();
  ox::test::PumpPending();
  const POINT body = Screen(window, 200, 150);
  mouse.Click(body);
  mouse.Click(body);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_FALSE(IsZoomed(window));
}

// The system menu of a window without a caption of the system's exists only while the library shows it: its
// commands are read from inside the menu's loop, when it opens.
class SystemMenuWatch {
 public:
  explicit SystemMenuWatch(HWND window) : window_(window) {
    watch_ = this;
    hook_.reset(SetWindowsHookExW(WH_CALLWNDPROC, &SystemMenuWatch::Hook, nullptr, GetCurrentThreadId()));
    // A menu that missed its key would hold the test in its loop: it is closed after a while.
    timer_ = SetTimer(nullptr, 0, 3000, &SystemMenuWatch::CloseMenu);
  }
  static void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }
  ~SystemMenuWatch() {
    KillTimer(nullptr, timer_);
    hook_.reset();
    watch_ = nullptr;
  }
  bool opened = false;
  bool restoreGreyed = false, sizeGreyed = false, maximiseGreyed = false, moveGreyed = false;

 private:
  static bool Greyed(HMENU menu, UINT command) {
    return (GetMenuState(menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
  }
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && watch_ && message->hwnd == watch_->window_ && message->message == WM_INITMENUPOPUP &&
        !watch_->opened) {
      const HMENU menu = GetSystemMenu(watch_->window_, FALSE);
      watch_->opened = menu != nullptr;
      if (menu) {
        watch_->restoreGreyed = Greyed(menu, SC_RESTORE);
        watch_->sizeGreyed = Greyed(menu, SC_SIZE);
        watch_->maximiseGreyed = Greyed(menu, SC_MAXIMIZE);
        watch_->moveGreyed = Greyed(menu, SC_MOVE);
      }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline SystemMenuWatch* watch_ = nullptr;
  HWND window_;
  ox::WindowsHook hook_;
  UINT_PTR timer_ = 0;
};

TEST_F(DrawnFrameMouse, ARightClickOnTheBandOpensTheSystemMenuWithTheWindowsCommands) {
  const HWND window = Open(Design(L"SystemMenuBand", true)).Hwnd();
  ox::test::PumpPending();
  // The keys go to the window in the foreground, as the user's do.
  SetForegroundWindow(window);
  ox::test::PumpPending();
  SystemMenuWatch watch(window);
  mouse.MoveTo(Screen(window, 200, 14));
  // The menu runs its own loop: the key that closes it waits behind the click.
  ox::test::InputBatch().Click(ox::test::MouseButton::Right).Key(VK_ESCAPE).Send();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return watch.opened; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(IsZoomed(window));
  EXPECT_TRUE(watch.restoreGreyed);
  EXPECT_FALSE(watch.sizeGreyed);
  EXPECT_FALSE(watch.maximiseGreyed);
  EXPECT_FALSE(watch.moveGreyed);
}

TEST_F(DrawnFrameMouse, TheCommandChosenInTheSystemMenuRunsOnTheWindow) {
  const HWND window = Open(Design(L"SystemMenuMaximise", true)).Hwnd();
  ox::test::PumpPending();
  const WORD maximise = MnemonicOf(window, SC_MAXIMIZE);
  ASSERT_NE(maximise, 0);
  // The keys go to the window in the foreground, as the user's do.
  SetForegroundWindow(window);
  ox::test::PumpPending();
  SystemMenuWatch watch(window);
  mouse.MoveTo(Screen(window, 200, 14));
  ox::test::InputBatch().Click(ox::test::MouseButton::Right).Key(maximise).Send();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsZoomed(window) != 0; }));
  EXPECT_TRUE(watch.opened);
  EXPECT_FALSE(watch.maximiseGreyed);
}

}  // namespace
}  // namespace ox::authoring
