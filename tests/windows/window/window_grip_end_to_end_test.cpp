// A window's own controls opened through the real library: the size grip in the bottom-right corner of a resizable
// window, which sizes the window with the real mouse and hides while the window is maximised or shows a status bar,
// and the menu bar control of a window whose custom shape holds its drawn menu bar, on which a click runs the
// option's code.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "host/authoring/authored_window_fixture.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The visible children of the library's class that a window holds, in its client coordinates.
std::vector<RECT> OwnChildren(HWND window) {
  std::vector<RECT> found;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (wcscmp(name, L"OmbrixObject") != 0 || !IsWindowVisible(child)) continue;
    RECT rc{};
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rc), 2);
    found.push_back(rc);
  }
  return found;
}

SIZE ClientSize(HWND window) {
  RECT rc{};
  GetClientRect(window, &rc);
  return SIZE{rc.right, rc.bottom};
}

// The grip's place: the last side pixels of the client area both ways.
bool GripAtCorner(HWND window) {
  const SIZE client = ClientSize(window);
  const int side = ox::test::Screen::Scaled(16);
  const RECT wanted{client.cx - side, client.cy - side, client.cx, client.cy};
  for (const RECT& rc : OwnChildren(window))
    if (EqualRect(&rc, &wanted)) return true;
  return false;
}

Window Resizable(const wchar_t* name) {
  Window design = Window(name).Size(300, 180).At(140, 100).Resizable(true).Background(Rgb(236, 240, 246));
  design.Record().sizeGrip = 1;
  return design;
}

class WindowGrip : public AuthoredWindowTest {
 protected:
  // A menu option of the window, found by name like a control.
  ControlHandle OptionOf(OpenWindow& window, const Window& design, const wchar_t* name) {
    return ControlHandle(TheHost(), window.Name(), name, design.MenuIdentifier(name));
  }
};

// The first grip of the process: its picture, its cursor and the system's first sizing loop from it.
class WarmUp : public WindowGrip {};
TEST_F(WarmUp, AGripIsShownAndDragged) {
  OpenWindow& window = Open(Resizable(L"WarmGrip"));
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  const SIZE client = ClientSize(window.Hwnd());
  POINT corner{client.cx - 4, client.cy - 4};
  ClientToScreen(window.Hwnd(), &corner);
  if (ox::test::Screen::Dpi() == 96) ox::test::DragThroughSizingLoop(corner, POINT{corner.x + 6, corner.y + 6});
  // And the first status bar, which draws a grip of its own.
  OpenWindow& withBar = Open(Resizable(L"WarmGripStatus").StatusBar());
  UpdateWindow(withBar.Hwnd());
  ox::test::PumpPending();
}

TEST_F(WindowGrip, AResizableWindowShowsItsGripAndTheRealMouseSizesTheWindowByIt) {
  OpenWindow& window = Open(Resizable(L"GripDrag"));
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  ASSERT_TRUE(GripAtCorner(window.Hwnd()));
  EXPECT_EQ(OwnChildren(window.Hwnd()).size(), 1u) << "the grip alone";

  // The grip shows the sizing cursor, and a drag from it sizes the window by the mouse's way.
  const SIZE before = ClientSize(window.Hwnd());
  POINT grip{before.cx - 4, before.cy - 4};
  ClientToScreen(window.Hwnd(), &grip);
  ox::test::Mouse().MoveTo(grip);
  ox::test::PumpPending();
  CURSORINFO cursor{};
  cursor.cbSize = sizeof(cursor);
  GetCursorInfo(&cursor);
  EXPECT_EQ(cursor.hCursor, LoadCursorW(nullptr, IDC_SIZENWSE));
  // Wine's sizing loop misplaces the window at other resolutions than 96 dpi, from its own border as from the grip:
  // there the window is sized by code.
  if (ox::test::Screen::Dpi() == 96) {
    ASSERT_TRUE(ox::test::DragThroughSizingLoop(grip, POINT{grip.x + 50, grip.y + 30}));
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      const SIZE after = ClientSize(window.Hwnd());
      return after.cx == before.cx + 50 && after.cy == before.cy + 30;
    })) << ClientSize(window.Hwnd()).cx
        << " x " << ClientSize(window.Hwnd()).cy;
  } else {
    RECT rc{};
    GetWindowRect(window.Hwnd(), &rc);
    SetWindowPos(window.Hwnd(), nullptr, 0, 0, rc.right - rc.left + 50, rc.bottom - rc.top + 30,
                 SWP_NOMOVE | SWP_NOZORDER);
    ox::test::PumpPending();
  }
  // It followed the corner.
  EXPECT_TRUE(GripAtCorner(window.Hwnd()));

  // The grip paints its studs (the visual style's, else the library's picture), and the window shows around them.
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const SIZE now = ClientSize(window.Hwnd());
  const int side = ox::test::Screen::Scaled(16);
  const RECT corner{now.cx - side, now.cy - side, now.cx, now.cy};
  int background = 0;
  // What was painted reaches the screen in its own time.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    background = ox::test::Capture::Window(window.Hwnd()).Count(corner, RGB(236, 240, 246), 4);
    return background > side * side / 2 && side * side - background > side / 2;
  })) << background
      << " of " << side * side << " pixels show the window";
  RECT whole{};
  GetWindowRect(window.Hwnd(), &whole);
  ox::test::SaveScreenSheet(whole, L"window_size_grip");

  // Maximised, the window has no grip; restored, it is back in the corner.
  ShowWindow(window.Hwnd(), SW_MAXIMIZE);
  ox::test::PumpPending();
  EXPECT_TRUE(OwnChildren(window.Hwnd()).empty());
  ShowWindow(window.Hwnd(), SW_RESTORE);
  ox::test::PumpPending();
  EXPECT_TRUE(GripAtCorner(window.Hwnd()));
}

TEST_F(WindowGrip, NoGripWithAStatusBarOnAFixedFrameOrWhenTheDesignAsksForNone) {
  Window withBar = Resizable(L"GripStatus").StatusBar();
  Window fixed = Resizable(L"GripFixed").Resizable(false);
  Window none = Resizable(L"GripNone");
  none.Record().sizeGrip = 0;
  for (const Window& design : {withBar, fixed, none}) {
    OpenWindow& window = Open(design);
    ox::test::PumpPending();
    EXPECT_TRUE(OwnChildren(window.Hwnd()).empty()) << std::string(design.Name().begin(), design.Name().end());
  }
}

// Writes a 24-bit opaque picture: the whole window is its shape.
std::wstring WriteShape(int32_t width, int32_t height) {
  return ox::test::WriteTemporaryFile(L"grip_shape.bmp", ox::test::BmpFile(width, height, RGB(180, 200, 220)));
}

TEST_F(WindowGrip, AShapedWindowsMenuBarIsAControlOfItsOwnAndAClickOnItRunsTheOption) {
  const std::wstring shape = WriteShape(320, 200);
  Window design = Window(L"ShapedBar").Size(320, 200).At(200, 140).FrameImage(shape, true).Resizable(false);
  design.Record().frame = 2;
  design.Record().titleBar = 0;
  design.Record().shapeMarginX = 6;
  design.Record().shapeMarginY = 28;
  design.Menu({Option(L"OptRun", L"&Run", 301), Option(L"OptStop", L"&Stop", 302)});
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  EXPECT_EQ(GetMenu(window.Hwnd()), nullptr) << "no native bar";
  const std::vector<RECT> own = OwnChildren(window.Hwnd());
  ASSERT_EQ(own.size(), 1u) << "the bar control, and no grip on a fixed frame";
  const RECT bar = own.front();
  const int inset = ox::test::Screen::Scaled(6);
  EXPECT_EQ(bar.left, inset);
  EXPECT_EQ(bar.top, ox::test::Screen::Scaled(28));
  EXPECT_EQ(bar.right, ClientSize(window.Hwnd()).cx - inset);
  EXPECT_GT(bar.bottom - bar.top, 8);

  int runs = 0, stops = 0;
  OptionOf(window, design, L"OptRun").On(Event::kMenuOption, [&] { ++runs; });
  OptionOf(window, design, L"OptStop").On(Event::kMenuOption, [&] { ++stops; });
  POINT first{bar.left + ox::test::Screen::Scaled(12), (bar.top + bar.bottom) / 2};
  ClientToScreen(window.Hwnd(), &first);
  ox::test::Mouse().Click(first);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return runs == 1; }));
  EXPECT_EQ(stops, 0);
  // A wider window widens the bar.
  RECT rc{};
  GetWindowRect(window.Hwnd(), &rc);
  SetWindowPos(window.Hwnd(), nullptr, 0, 0, rc.right - rc.left + 40, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  ox::test::PumpPending();
  ASSERT_EQ(OwnChildren(window.Hwnd()).size(), 1u);
  EXPECT_EQ(OwnChildren(window.Hwnd()).front().right, ClientSize(window.Hwnd()).cx - inset);
  RECT whole{};
  GetWindowRect(window.Hwnd(), &whole);
  ox::test::SaveScreenSheet(whole, L"shaped_window_menu_bar");
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  DeleteFileW(shape.c_str());
}

}  // namespace
}  // namespace ox::authoring
