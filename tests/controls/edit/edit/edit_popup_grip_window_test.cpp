// The size grip of an edit's pop-up list, through the real DLLs with real keys: the list that the edit's history
// opens shows the grip in its bottom-right corner, at the grip's size for the screen's DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

HWND VisiblePopup() {
  const std::vector<HWND> popups = ox::test::VisiblePopups();
  return popups.size() == 1 ? popups[0] : nullptr;
}

class PopupGrip : public AuthoredWindowTest {
 protected:
  // Opens a window whose history edit is given that many entries, typed and left one after the other, and drops
  // its list with Down.
  HWND Drop(const wchar_t* name, int entries, OpenWindow*& opened) {
    Control field = Edit(L"Field").At(20, 20, 240, 28);
    field.Own<EditPart>().keepHistory = 1;
    OpenWindow& window =
        Open(Window(name).Size(420, 360).Add(std::move(field)).Add(Edit(L"Other").At(20, 300, 200, 28)));
    opened = &window;
    const HWND edit = window[L"Field"].Hwnd();
    const HWND other = window[L"Other"].Hwnd();
    for (int i = 0; i < entries; ++i) {
      Focus(edit);
      keyboard.Chord({VK_CONTROL, 'A'});
      keyboard.Press(VK_DELETE);
      keyboard.Press(VK_ESCAPE);
      keyboard.Type((L"entry " + std::to_wstring(i)).c_str());
      keyboard.Press(VK_TAB);
      EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
    }
    Focus(edit);
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Press(VK_DELETE);
    keyboard.Press(VK_DOWN);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    return VisiblePopup();
  }
  void Focus(HWND hWnd) {
    if (GetFocus() == hWnd) return;
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    mouse.Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }

  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The first pop-up list shown fills the system's caches, which the leak check would take for
// the test's.
class WarmUp : public PopupGrip {};
TEST_F(WarmUp, TheFirstListShownFillsTheSystemCaches) {
  OpenWindow* window = nullptr;
  // A few rows, then more than fit, for the first list with its scroll bar.
  for (const int entries : {3, 16}) {
    ASSERT_NE(Drop(entries == 3 ? L"GripWarmUp" : L"GripWarmUpMany", entries, window), nullptr);
    keyboard.Press(VK_ESCAPE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
    window->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  }
}

// The grip is the system's size grip: its shadow lines lie in the grip's square, at the bottom-right corner of the
// client area.
TEST_F(PopupGrip, AnEditsPopupListShowsItsGripInItsCorner) {
  OpenWindow* window = nullptr;
  const HWND list = Drop(L"GripFew", 3, window);
  ASSERT_NE(list, nullptr);
  RECT client{};
  GetClientRect(list, &client);
  const int side = Screen::Scaled(12);
  const ox::test::Capture seen = ox::test::Capture::Window(list);
  EXPECT_GT(seen.Count(RECT{client.right - side, client.bottom - side, client.right, client.bottom},
                       GetSysColor(COLOR_BTNSHADOW)),
            side)
      << "the grip's shadow lines in its square";
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  window->Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
}

// A list sized for its few rows keeps its grip's room under them: the last row, current and marked, lies whole
// above the grip's square, beside it as well as under the texts.
TEST_F(PopupGrip, TheGripLeavesTheLastRowWhole) {
  constexpr int kEntries = 3;
  OpenWindow* window = nullptr;
  const HWND list = Drop(L"GripLastRow", kEntries, window);
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < kEntries; ++i) keyboard.Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  RECT client{};
  GetClientRect(list, &client);
  const int grip = Screen::Scaled(12);
  const int row = (client.bottom - grip) / kEntries;
  ASSERT_GT(row, 0);
  EXPECT_EQ(ox::test::LibraryScrollBar(list, true), nullptr) << "the rows fit: no bar";
  ox::test::SaveWindowSheet(list, L"edit_popup_last_row", false);
  const ox::test::Capture seen = ox::test::Capture::Window(list);
  // Right of the texts, in the column just left of the grip's square.
  const int x = client.right - grip - 3;
  const COLORREF background = seen.Pixel(POINT{x, 2});
  const COLORREF marked = seen.Pixel(POINT{x, client.bottom - grip - row / 2});
  EXPECT_NE(marked, background) << "the last row, marked, ends above the grip";
  EXPECT_TRUE(seen.RegionIs(RECT{x, client.bottom - grip - row + 2, x + 1, client.bottom - grip - 1}, marked, 0))
      << std::hex << marked;
  EXPECT_EQ(seen.Count(RECT{client.right - grip, client.bottom - grip, client.right, client.bottom}, marked), 0)
      << "no row under the grip";
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  window->Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
}

// More rows than the list's height holds at any DPI: the list stops at its limit, scaled like its rows, and
// scrolls them with its bar.
TEST_F(PopupGrip, AListOfManyRowsStopsAtItsScaledLimitAndScrollsThem) {
  constexpr int kEntries = 16;
  OpenWindow* window = nullptr;
  const HWND list = Drop(L"GripMany", kEntries, window);
  ASSERT_NE(list, nullptr);
  RECT outer{};
  GetWindowRect(list, &outer);
  EXPECT_EQ(outer.bottom - outer.top, Screen::Scaled(200));
  HWND bar = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (bar = ox::test::LibraryScrollBar(list, true)) != nullptr; }))
      << "the vertical bar";
  const SCROLLINFO before = ox::test::LibraryScrollBarFigures(bar);
  // Down walks the rows from the edit down to the last, and the bar follows.
  for (int i = 0; i < kEntries; ++i) keyboard.Press(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBarFigures(bar).nPos > before.nPos; }))
      << ox::test::FiguresText(before);
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  window->Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
}

}  // namespace
}  // namespace ox::authoring
