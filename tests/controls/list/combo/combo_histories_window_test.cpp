// A combo box's selection history and automatic menu on a window that the library opens by name, through the real
// DLLs with real keys and clicks: the rows chosen last, at most a page less two of them and never more than eight,
// written as "ListeHistoriqueSelection" when the window closes; and the combo's options in its context menu, in a
// sub-menu after the edit part's own when it accepts typing.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using ox::test::MenuOnScreen;
using ox::test::Persisted;

constexpr int kRowHeight = 20;
constexpr uint64_t kPickIdentifier = 0x00A00000C0FFEE32ull;
constexpr const wchar_t* kRows =
    L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ\r\nR\r\nS\r\nT";
// The combo's options in its context menu.
constexpr UINT kSubmenu = UINT(-1);
constexpr UINT kClearSelectionHistory = 0x7CB8;
constexpr UINT kClearInputHistory = 0x7CB7;
constexpr UINT kInputHistory = 0x7CC3;
constexpr UINT kSort = 0x7D14;
constexpr UINT kCut = 31916;
// The host's texts of the combo's options and of the edit part's.
const std::map<uint32_t, std::wstring> kTexts = {{0x121D, L"Remember the value"},
                                                 {0x1220, L"Remember what I type"},
                                                 {0x1186, L"Clear what I typed"},
                                                 {0x118D, L"Clear my last choices"},
                                                 {0x197E, L"Sort"},
                                                 {0x121E, L"Memories"},
                                                 {1947, L"Cut"},
                                                 {1946, L"Copy"},
                                                 {1948, L"Paste"},
                                                 {2403, L"Delete"},
                                                 {2404, L"Select all"},
                                                 {2402, L"Undo"}};

// A combo without typing whose drop-down shows a page of that many rows (its designed height: the rows and one
// pixel, at 96 dpi), and a second control to leave it for.
Window Picks(int pageRows, const wchar_t* rows = kRows) {
  Control pick = ComboBox(L"Pick").At(16, 16, 160, 24);
  ComboPart& part = pick.Own<ComboPart>();
  part.Rows(rows).Editable(false).SelectionHistory(true);
  part.List().RowHeight(kRowHeight);
  part.style.list.rowHeight = kRowHeight;
  // The drop-down's designed size lives in its origin: its width, then its height.
  part.dropDown.At(160, pageRows * kRowHeight + 1, 160, pageRows * kRowHeight + 1);
  pick.Common().base.identifier = kPickIdentifier;
  Control other = ComboBox(L"Other").At(16, 56, 160, 24);
  other.Own<ComboPart>().Rows(L"Bali\r\nBerne").Editable(true);
  return Window(L"Selection history").Size(320, 120).Add(pick).Add(other);
}

int EntryCount(const std::wstring& history) {
  if (history.empty() || history[0] == L'(') return 0;
  int n = 1;
  for (wchar_t c : history) n += c == L'\n';
  return n;
}

HWND EditOf(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info.hwndItem;
}

POINT Field(HWND combo) {
  RECT rc{};
  GetWindowRect(combo, &rc);
  return POINT{rc.left + 20, (rc.top + rc.bottom) / 2};
}

class ComboHistories : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store = test::UseOwnStore(L"ox-combo-histories-");
    TheHost().Library().UseHostTexts(kTexts);
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
    test::DropOwnStore(store);
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  void Pump() { ox::test::PumpFor(std::chrono::milliseconds(80)); }
  // Gives the combo rows 2, 3 and on (its value is a 1-based row) one after the other while it has the focus, and
  // leaves it after each: each row goes into the history as the focus leaves. The drop-down opens and closes once
  // first, which lays its page out.
  void ChooseRows(OpenWindow& window, int count) {
    const HWND pick = window[L"Pick"].Hwnd();
    const HWND other = window[L"Other"].Hwnd();
    mouse.Click(Field(pick));
    Pump();
    if (!SendMessageW(pick, CB_GETDROPPEDSTATE, 0, 0)) keyboard.Press(VK_F4);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(pick, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    keyboard.Press(VK_ESCAPE);
    Pump();
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(GetFocus(), pick);
      window[L"Pick"].Set(Property::kValue, i + 2);
      mouse.Click(Field(other));
      Pump();
      mouse.Click(Field(pick));
      Pump();
      if (SendMessageW(pick, CB_GETDROPPEDSTATE, 0, 0)) {
        keyboard.Press(VK_ESCAPE);
        Pump();
      }
    }
  }

  std::wstring store;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

class WarmUp : public ComboHistories {};
// The system makes the drawing objects of its menus and sub-menus with the first ones it shows, and those of the
// scroll bar of a drop-down's window with the first short drop-down that it shows.
TEST_F(WarmUp, ACombosDropDownAndItsMenus) {
  OpenWindow& shortOne = Open(Picks(6, L"B\r\nA"));
  ChooseRows(shortOne, 1);
  CloseAndWait(shortOne);
  OpenWindow& window = Open(Picks(6));
  ChooseRows(window, 1);
  MenuOnScreen::Choose(kClearSelectionHistory);
  mouse.Click(Field(window[L"Pick"].Hwnd()), ox::test::MouseButton::Right);
  MenuOnScreen::WaitSeenAndClosed();
  MenuOnScreen::Choose(0);
  mouse.Click(Field(EditOf(window[L"Other"].Hwnd())), ox::test::MouseButton::Right);
  MenuOnScreen::WaitSeenAndClosed();
  CloseAndWait(window);
}

TEST_F(ComboHistories, TheSelectionHistoryHoldsAPageLessTwoRowsAndNeverMoreThanEight) {
  struct Case {
    int page;
    int chosen;
    int kept;
  };
  for (const Case& c : {Case{6, 6, 4}, Case{12, 10, 8}}) {
    DeleteFileW(store.c_str());
    OpenWindow& window = Open(Picks(c.page));
    ChooseRows(window, c.chosen);
    CloseAndWait(window);
    const std::wstring history = Persisted(store, L"ListeHistoriqueSelection");
    EXPECT_EQ(EntryCount(history), c.kept) << c.page << ": " << history;
    // The most recent first: the last row chosen, then the one before it.
    const std::wstring last(1, wchar_t(L'A' + c.chosen));
    const std::wstring before(1, wchar_t(L'A' + c.chosen - 1));
    EXPECT_EQ(history.substr(0, 3), last + L"\n" + before) << c.page;
  }
}

TEST_F(ComboHistories, TheCombosOptionsStandInItsMenuOrInASubMenuAfterTheEditPartsOwn) {
  OpenWindow& window = Open(Picks(6, L"B\r\nA"));
  const HWND pick = window[L"Pick"].Hwnd();
  ChooseRows(window, 1);
  MenuOnScreen::Choose(0);
  mouse.Click(Field(pick), ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  // A combo without typing: its own options in the menu itself; two rows out of order can be sorted.
  ASSERT_NE(MenuOnScreen::Find(kClearSelectionHistory), nullptr);
  EXPECT_FALSE(MenuOnScreen::Find(kClearSelectionHistory)->greyed);
  ASSERT_NE(MenuOnScreen::Find(kSort), nullptr);
  EXPECT_FALSE(MenuOnScreen::Find(kSort)->greyed);
  EXPECT_EQ(MenuOnScreen::Find(kSubmenu), nullptr);
  EXPECT_EQ(MenuOnScreen::Find(kCut), nullptr);

  // Clearing the selection history from the menu: the row chosen next is the only one written at closing.
  MenuOnScreen::Choose(kClearSelectionHistory);
  mouse.Click(Field(pick), ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  Pump();
  ASSERT_EQ(GetFocus(), pick);
  window[L"Pick"].Set(Property::kValue, 1);

  // An editable combo: the edit part's options, then the combo's in a sub-menu, and the sort in the menu itself.
  MenuOnScreen::Choose(0);
  mouse.Click(Field(EditOf(window[L"Other"].Hwnd())), ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  std::wstring order;
  for (const MenuOnScreen::Item& item : MenuOnScreen::Items()) {
    if (item.id == kCut || item.id == kSubmenu || item.id == kSort)
      order += item.id == kCut ? L"cut " : item.id == kSort ? L"sort " : L"sub ";
  }
  EXPECT_EQ(order, L"cut sub sort ");
  EXPECT_EQ(MenuOnScreen::Find(kInputHistory), nullptr);
  EXPECT_EQ(MenuOnScreen::Find(kClearInputHistory), nullptr);
  // Its rows are in order: nothing to sort.
  EXPECT_TRUE(MenuOnScreen::Find(kSort)->greyed);

  CloseAndWait(window);
  EXPECT_EQ(Persisted(store, L"ListeHistoriqueSelection"), L"B");
}

// A combo without typing that remembers its value, over those rows.
Window Towns(const wchar_t* rows) {
  Control pick = ComboBox(L"Pick").At(16, 16, 160, 24);
  pick.Own<ComboPart>().Rows(rows).Editable(false);
  pick.Common().rememberedValueMode = 1;
  pick.Common().base.identifier = kPickIdentifier;
  return Window(L"Remembered town").Size(320, 80).Add(pick);
}

TEST_F(ComboHistories, ARememberedValueComesBackOnlyWhileItsRowShowsTheSameText) {
  {
    OpenWindow& window = Open(Towns(L"Bali\r\nBerne\r\nCork"));
    window[L"Pick"].Set(Property::kValue, 2);
    CloseAndWait(window);
  }
  EXPECT_EQ(Persisted(store, L"Val"), L"2");
  EXPECT_EQ(Persisted(store, L"ValAff"), L"Berne");
  {
    OpenWindow& window = Open(Towns(L"Bali\r\nBerne\r\nCork"));
    EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"2");
    CloseAndWait(window);
  }
  {
    // Row 2 shows another town now: the combo starts on its first row.
    OpenWindow& window = Open(Towns(L"Bali\r\nCork\r\nDax"));
    EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"1");
    CloseAndWait(window);
  }
}

}  // namespace
}  // namespace ox::authoring
