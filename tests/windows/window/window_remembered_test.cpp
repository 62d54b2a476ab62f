// A window that remembers its size and position, opened through the real library: moved and closed in one process,
// opened again in the next at the same rectangle, unless its design size changed in between.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/processes.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// The child process's orders: where to put the window before it closes.
constexpr wchar_t kChild[] = L"OX_REMEMBERED_WINDOW_CHILD";
constexpr RECT kMovedTo{137, 91, 137 + 420, 91 + 260};
// How far the mouse drags the window by its caption to bring it there.
constexpr POINT kDrag{60, 40};
// One identity across the runs, as a compiled project gives it.
constexpr uint64_t kIdentifier = 0x0000000100000002ull;

Window Design(int32_t width = 300, int32_t height = 180) {
  Window design = Window(L"Remembered").Size(width, height);
  design.Record().base.identifier = kIdentifier;
  design.Record().rememberSizeAndPosition = 1;
  return design;
}

RECT ClientOnScreen(HWND window) {
  RECT rc{};
  GetClientRect(window, &rc);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

::testing::AssertionResult RunChild() { return ox::test::RunThisProgram(L"RememberedWindowChild.*", kChild, L"1"); }

class RememberedWindowChild : public AuthoredWindowTest {};

// Runs only as the child of the test below: sizes the window, moves it by dragging its caption with the mouse, then
// closes it.
TEST_F(RememberedWindowChild, MovesSizesAndClosesTheWindow) {
  if (!GetEnvironmentVariableW(kChild, nullptr, 0)) GTEST_SKIP() << "run by the test of the next opening";
  OpenWindow& window = Open(Design());
  RECT outer = kMovedTo;
  AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(window.Hwnd(), GWL_STYLE)), FALSE,
                     DWORD(GetWindowLongW(window.Hwnd(), GWL_EXSTYLE)));
  SetWindowPos(window.Hwnd(), nullptr, outer.left - kDrag.x, outer.top - kDrag.y, outer.right - outer.left,
               outer.bottom - outer.top, SWP_NOZORDER);
  ox::test::PumpPending();
  // The middle of the caption, between the window's top edge and its client area.
  RECT frame{};
  GetWindowRect(window.Hwnd(), &frame);
  const POINT start{(frame.left + frame.right) / 2, (frame.top + ClientOnScreen(window.Hwnd()).top) / 2};
  ox::test::Mouse mouse;
  mouse.MoveTo(start);
  ox::test::PumpPending();
  // The press starts the system's move loop, which takes the moves and the release that follow it.
  ox::test::InputBatch drag;
  drag.Press();
  for (int32_t i = 1; i <= 6; ++i) drag.MoveTo(POINT{start.x + kDrag.x * i / 6, start.y + kDrag.y * i / 6});
  drag.Release().Send();
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const RECT client = ClientOnScreen(window.Hwnd());
    return EqualRect(&kMovedTo, &client) != 0;
  })) << ClientOnScreen(window.Hwnd()).left
      << ", " << ClientOnScreen(window.Hwnd()).top;
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

class RememberedWindow : public AuthoredWindowTest {};

TEST_F(RememberedWindow, TheNextProcessOpensItWhereItWasUnlessItsDesignSizeChanged) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  ASSERT_TRUE(RunChild());
  {
    OpenWindow& window = Open(Design());
    const RECT client = ClientOnScreen(window.Hwnd());
    EXPECT_EQ(client.left, kMovedTo.left);
    EXPECT_EQ(client.top, kMovedTo.top);
    EXPECT_EQ(client.right - client.left, kMovedTo.right - kMovedTo.left);
    EXPECT_EQ(client.bottom - client.top, kMovedTo.bottom - kMovedTo.top);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // A new design size: the record no longer fits, and the window takes its designed size.
  OpenWindow& window = Open(Design(320, 200));
  const RECT client = ClientOnScreen(window.Hwnd());
  EXPECT_EQ(client.right - client.left, 320);
  EXPECT_EQ(client.bottom - client.top, 200);
  EXPECT_NE(client.left, kMovedTo.left);
}

}  // namespace
}  // namespace ox::authoring
