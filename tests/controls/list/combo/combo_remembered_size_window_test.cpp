// The drop-down size that the user gives a combo box by its grip, remembered as "TailleDD" between two openings of
// its window, through the real DLLs with real clicks: written at closing, used at the next opening, and ignored once
// the combo's designed size changed.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr int kRowHeight = 20;
constexpr uint64_t kPickIdentifier = 0x00A00000C0FFEE31ull;

using ox::test::Screen;

Window Sizes(int width) {
  Control design = ComboBox(L"Pick").At(16, 16, width, 24);
  design.Own<ComboPart>().Rows(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN").Editable(false);
  design.Own<ComboPart>().List().RowHeight(kRowHeight);
  design.Own<ComboPart>().style.list.rowHeight = kRowHeight;
  design.Common().base.identifier = kPickIdentifier;
  return Window(L"Remembered sizes").Size(320, 120).Add(design);
}

using ox::test::Persisted;

HWND ListOf(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info.hwndList;
}

SIZE SizeOf(HWND hWnd) {
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

class RememberedSize : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store = test::UseOwnStore(L"ox-combo-size-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    test::DropOwnStore(store);
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // Opens the drop-down with F4 after a click on the field.
  HWND Drop(HWND combo) {
    RECT rc{};
    GetWindowRect(combo, &rc);
    mouse.Click(POINT{rc.left + 20, (rc.top + rc.bottom) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(100));
    if (!SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) keyboard.Press(VK_F4);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    return ListOf(combo);
  }

  // Drags the drop-down's grip until the drop-down has that outer size.
  void DragGripTo(HWND list, SIZE size) {
    RECT rc{};
    GetWindowRect(list, &rc);
    const POINT grip{rc.right - 3, rc.bottom - 3};
    const POINT end{rc.left + size.cx - 3, rc.top + size.cy - 3};
    mouse.Press(grip);
    mouse.MoveTo(POINT{grip.x + 10, grip.y + 10});
    mouse.MoveTo(end);
    mouse.Release(end);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }

  std::wstring store;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

class WarmUp : public RememberedSize {};
// The system keeps the surfaces of the first drop-down that is resized and shown again.
TEST_F(WarmUp, AFirstDropDownResized) {
  for (int i = 0; i < 2; ++i) {
    OpenWindow& window = Open(Sizes(160));
    DragGripTo(Drop(window[L"Pick"].Hwnd()), SIZE{Screen::Scaled(200 + 20 * i), Screen::Scaled(150)});
    keyboard.Press(VK_ESCAPE);
    CloseAndWait(window);
  }
}

// A drop-down made narrower by its grip shows the grip, at its size at the DPI, at its new bottom-right corner: as
// a fresh paint of the drop-down shows it.
TEST_F(RememberedSize, ADropDownMadeNarrowerShowsItsGripAtItsNewCorner) {
  OpenWindow& window = Open(Sizes(160));
  const HWND list = Drop(window[L"Pick"].Hwnd());
  DragGripTo(list, SIZE{Screen::Scaled(260), Screen::Scaled(150)});
  DragGripTo(list, SIZE{Screen::Scaled(200), Screen::Scaled(150)});
  ASSERT_EQ(SizeOf(list).cx, Screen::Scaled(200));
  RECT client{};
  GetClientRect(list, &client);
  // The grip's square.
  const int side = Screen::Scaled(12);
  const RECT corner{client.right - side, client.bottom - side, client.right, client.bottom};
  const ox::test::Capture seen = ox::test::Capture::Window(list);
  RedrawWindow(list, &corner, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const ox::test::Capture fresh = ox::test::Capture::Window(list);
  int shadow = 0;
  int stale = 0;
  for (int y = corner.top; y < corner.bottom; ++y)
    for (int x = corner.left; x < corner.right; ++x) {
      shadow += fresh.Pixel(POINT{x, y}) == GetSysColor(COLOR_BTNSHADOW);
      stale += seen.Pixel(POINT{x, y}) != fresh.Pixel(POINT{x, y});
    }
  EXPECT_GT(shadow, Screen::Scaled(4)) << "the grip is drawn there";
  EXPECT_EQ(stale, 0) << "pixels of the corner left from before the change";
  keyboard.Press(VK_ESCAPE);
  CloseAndWait(window);
}

// The open drop-down holds the mouse: it shows the sizing cursor over its grip and while the grip is dragged, the
// sizing cursor of its bottom edge there, and the arrow over its rows.
TEST_F(RememberedSize, TheDropDownShowsTheSizingCursorsOverItsGripAndItsBottomEdge) {
  OpenWindow& window = Open(Sizes(160));
  const HWND list = Drop(window[L"Pick"].Hwnd());
  RECT rc{};
  GetWindowRect(list, &rc);
  const auto cursorAt = [&](POINT point) {
    mouse.MoveTo(point);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return GetCursor();
  };
  EXPECT_EQ(cursorAt(POINT{rc.left + 20, rc.top + Screen::Scaled(30)}), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(cursorAt(POINT{rc.right - 3, rc.bottom - 3}), LoadCursorW(nullptr, IDC_SIZENWSE));
  // The bottom edge is the border that the drop-down's frame reserves at the screen's DPI, all of it.
  EXPECT_EQ(cursorAt(POINT{rc.left + 20, rc.bottom - 1}), LoadCursorW(nullptr, IDC_SIZENS));
  EXPECT_EQ(cursorAt(POINT{rc.left + 20, rc.bottom - Screen::Scaled(2)}), LoadCursorW(nullptr, IDC_SIZENS));
  EXPECT_EQ(cursorAt(POINT{rc.left + 20, rc.bottom - Screen::Scaled(2) - 1}), LoadCursorW(nullptr, IDC_ARROW));
  // While the grip is dragged the cursor stays the grip's, over the rows too.
  cursorAt(POINT{rc.right - 3, rc.bottom - 3});
  mouse.Press(POINT{rc.right - 3, rc.bottom - 3});
  EXPECT_EQ(cursorAt(POINT{rc.right + 20, rc.bottom + 20}), LoadCursorW(nullptr, IDC_SIZENWSE));
  mouse.Release(POINT{rc.right + 20, rc.bottom + 20});
  keyboard.Press(VK_ESCAPE);
  CloseAndWait(window);
}

// Laid out right to left, the drop-down draws its grip at its bottom-left corner: a press there and a drag to the
// left and down grows it towards the pointer and keeps its right edge, and the bottom-right corner is rows only.
TEST_F(RememberedSize, RightToLeftTheGripAtTheBottomLeftGrowsTheDropDownLeftwards) {
  OpenWindow& window = Open(Sizes(160));
  const HWND list = Drop(window[L"Pick"].Hwnd());
  SetWindowLongW(list, GWL_EXSTYLE, GetWindowLongW(list, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT before{};
  GetWindowRect(list, &before);
  const int inset = Screen::Scaled(5);
  const int dx = Screen::Scaled(40);
  const int dy = Screen::Scaled(20);
  const auto drag = [&](POINT from) {
    mouse.Press(from);
    mouse.MoveTo(POINT{from.x - 10, from.y + 10});
    mouse.MoveTo(POINT{from.x - dx, from.y + dy});
    mouse.Release(POINT{from.x - dx, from.y + dy});
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RECT now{};
    GetWindowRect(list, &now);
    return now;
  };
  // The grip is drawn where the window's logical right is.
  const ox::test::Capture seen = ox::test::Capture::Window(list);
  const int side = Screen::Scaled(12);
  const int height = before.bottom - before.top;
  EXPECT_GT(seen.Count(RECT{0, height - side - inset, side + inset, height}, GetSysColor(COLOR_BTNSHADOW)), side)
      << "the grip's shadow lines at the bottom-left";
  const RECT grown = drag(POINT{before.left + inset, before.bottom - inset});
  EXPECT_EQ(grown.right, before.right) << "the right edge stays";
  EXPECT_EQ(grown.right - grown.left, before.right - before.left + dx);
  // The fourteen rows all show already: the drop-down grows no higher than they are.
  EXPECT_EQ(grown.bottom - grown.top, before.bottom - before.top);
  // The physical bottom-right corner holds no grip: a drag from there sizes nothing.
  const RECT same = drag(POINT{grown.right - inset, grown.bottom - inset});
  EXPECT_TRUE(EqualRect(&same, &grown) != FALSE)
      << same.left << "," << same.top << " " << same.right << "," << same.bottom;
  keyboard.Press(VK_ESCAPE);
  CloseAndWait(window);
}

TEST_F(RememberedSize, AGripResizeIsSavedAndUsedAgainButNotOnceTheDesignedSizeChanged) {
  const SIZE wanted{Screen::Scaled(240), Screen::Scaled(180)};
  {
    OpenWindow& window = Open(Sizes(160));
    const HWND list = Drop(window[L"Pick"].Hwnd());
    DragGripTo(list, wanted);
    EXPECT_EQ(SizeOf(list).cx, wanted.cx);
    EXPECT_EQ(SizeOf(list).cy, wanted.cy);
    keyboard.Press(VK_ESCAPE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    CloseAndWait(window);
  }
  EXPECT_EQ(Persisted(store, L"TailleDD"), std::to_wstring(wanted.cx) + L"," + std::to_wstring(wanted.cy));
  {
    OpenWindow& window = Open(Sizes(160));
    const HWND list = Drop(window[L"Pick"].Hwnd());
    EXPECT_EQ(SizeOf(list).cx, wanted.cx);
    EXPECT_EQ(SizeOf(list).cy, wanted.cy);
    keyboard.Press(VK_ESCAPE);
    CloseAndWait(window);
  }
  {
    // A wider combo by design: the remembered size is stale.
    OpenWindow& window = Open(Sizes(170));
    const HWND list = Drop(window[L"Pick"].Hwnd());
    EXPECT_EQ(SizeOf(list).cx, Screen::Scaled(170));
    EXPECT_NE(SizeOf(list).cy, wanted.cy);
    keyboard.Press(VK_ESCAPE);
    CloseAndWait(window);
  }
}

// The grip sizes the drop-down within bounds: never narrower than its combo, and, while every row fits, never
// higher than its rows and its frame; with more rows than fit, the height follows the mouse.
TEST_F(RememberedSize, TheGripKeepsTheDropDownAsWideAsItsComboAndNoHigherThanItsRows) {
  Control design = ComboBox(L"Few").At(16, 16, 160, 24);
  design.Own<ComboPart>().Rows(L"A\r\nB\r\nC\r\nD\r\nE").Editable(false);
  design.Own<ComboPart>().List().RowHeight(kRowHeight);
  design.Own<ComboPart>().style.list.rowHeight = kRowHeight;
  OpenWindow& window = Open(Window(L"Few rows").Size(320, 120).Add(design));
  const HWND combo = window[L"Few"].Hwnd();
  const HWND list = Drop(combo);
  // Opened, the drop-down shows its five rows, its frame and the grip's room under them.
  const SIZE opened = SizeOf(list);
  DragGripTo(list, SIZE{Screen::Scaled(100), opened.cy + Screen::Scaled(200)});
  EXPECT_EQ(SizeOf(list).cx, SizeOf(combo).cx) << "no narrower than the combo";
  EXPECT_EQ(SizeOf(list).cy, opened.cy) << "five rows and the frame";
  RECT client{};
  GetClientRect(list, &client);
  EXPECT_LT(client.bottom - client.top, 6 * Screen::Scaled(kRowHeight)) << "no room for a sixth row";
  keyboard.Press(VK_ESCAPE);
  CloseAndWait(window);

  // Fourteen rows, all shown when the drop-down opens: a smaller height follows the mouse, a larger one stops at the
  // rows again.
  OpenWindow& many = Open(Sizes(160));
  const HWND manyList = Drop(many[L"Pick"].Hwnd());
  const SIZE all = SizeOf(manyList);
  const SIZE wanted{Screen::Scaled(220), all.cy - Screen::Scaled(60)};
  DragGripTo(manyList, wanted);
  EXPECT_EQ(SizeOf(manyList).cy, wanted.cy) << "the rows do not fit: the height follows the mouse";
  DragGripTo(manyList, SIZE{wanted.cx, all.cy + Screen::Scaled(100)});
  EXPECT_EQ(SizeOf(manyList).cy, all.cy) << "back to the fourteen rows and the frame";
  keyboard.Press(VK_ESCAPE);
  CloseAndWait(many);
}

}  // namespace
}  // namespace ox::authoring
