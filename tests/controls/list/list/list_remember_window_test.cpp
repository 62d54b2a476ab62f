// What a multiple-selection list box remembers between two openings of its window, and what Ctrl+C copies, through
// the real DLLs with real clicks and keys: the rows in the order of choice, restored on fewer rows without the ones
// that are gone, copied in row order.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "authoring.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr int kRowHeight = 20;
constexpr uint64_t kPlacesIdentifier = 0x00A00000C0FFEE29ull;

// The window of both openings: a multiple-selection list remembering its value, under a fixed identifier.
Window Places(int rows) {
  std::wstring text;
  for (int i = 0; i < rows; ++i) text += (i ? L"\r\n" : L"") + std::wstring(L"Row ") + std::to_wstring(i);
  Control design = ListBox(L"Places").At(16, 16, 140, 4 + kRowHeight * 12);
  design.Own<ListPart>().Rows(text).RowHeight(kRowHeight).MultiSelection(true);
  design.Common().rememberedValueMode = 1;
  design.Common().base.identifier = kPlacesIdentifier;
  return Window(L"Remembered places").Size(200, 40 + kRowHeight * 12).Add(design);
}

using ox::test::Persisted;

class RememberedList : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store = test::UseOwnStore(L"ox-list-remembered-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    test::DropOwnStore(store);
  }
  OpenWindow& OpenPlaces(int rows) { return Open(Places(rows)); }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // The middle of a row, on the screen.
  static POINT Row(const ControlHandle& list, int row) {
    RECT client{};
    GetClientRect(list.Hwnd(), &client);
    POINT point{client.right / 2,
                ox::test::Screen::Scaled(kRowHeight) * row + ox::test::Screen::Scaled(kRowHeight) / 2};
    ClientToScreen(list.Hwnd(), &point);
    return point;
  }
  // A Ctrl+click on a row, as the system posts it: the modifier travels in the mouse messages.
  static void CtrlClick(const ControlHandle& list, int row) {
    POINT point = Row(list, row);
    ScreenToClient(list.Hwnd(), &point);
    const LPARAM where = MAKELPARAM(point.x, point.y);
    PostMessageW(list.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, where);
    PostMessageW(list.Hwnd(), WM_LBUTTONUP, MK_CONTROL, where);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // Ctrl+C in the list that has the focus, and the text that it put on the clipboard.
  std::wstring CopyWithKeys() {
    ox::test::EmptyTheClipboard();
    keyboard.Chord({VK_CONTROL, 'C'});
    std::wstring text;
    ox::test::PumpUntil([&] { return (text = ox::test::ClipboardText()) != L"(nothing)"; });
    return text;
  }

  std::wstring store;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first list that it draws with a selection and a focus, for the
// whole process.
class WarmUp : public RememberedList {};
TEST_F(WarmUp, AFirstListWithARowChosenAndCopied) {
  OpenWindow& window = OpenPlaces(2);
  ControlHandle list = window[L"Places"];
  mouse.Click(Row(list, 1));
  EXPECT_EQ(CopyWithKeys(), L"Row 1");
  CloseAndWait(window);
}

TEST_F(RememberedList, RowsChosenInAnOrderAreRememberedSoAndComeBackOnFewerRowsAndCtrlCCopiesInRowOrder) {
  {
    OpenWindow& window = OpenPlaces(11);
    ControlHandle list = window[L"Places"];
    mouse.Click(Row(list, 3));
    CtrlClick(list, 10);
    CtrlClick(list, 7);
    EXPECT_EQ(CopyWithKeys(), L"Row 3\r\nRow 7\r\nRow 10");
    CloseAndWait(window);
  }
  EXPECT_EQ(Persisted(store, L"Val"), L"3,10,7");
  // A multiple selection keeps no shown text.
  EXPECT_EQ(Persisted(store, L"ValAff"), L"(none)");

  host::UsePersistence(store);
  OpenWindow& window = OpenPlaces(8);
  ControlHandle list = window[L"Places"];
  SetForegroundWindow(window.Hwnd());
  SetFocus(list.Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(CopyWithKeys(), L"Row 3\r\nRow 7");
  CloseAndWait(window);
}

}  // namespace
}  // namespace ox::authoring
