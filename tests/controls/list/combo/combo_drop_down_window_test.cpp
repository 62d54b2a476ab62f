// A combo box's drop-down, keyboard, completion and input history on a window that the library opens by name,
// through the real DLLs with real keys and clicks: Alt+Down and F4 open it, Escape puts the value and the text
// back, a click on a row chooses it, it opens above the combo near the bottom of the work area, an empty one is one
// row high, a right click outside closes it, a long one scrolls by its scroll bar, typed text is completed from the
// rows, and a typed text goes first into the history on leaving.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/edit.h"
#include "controls/image_view.h"
#include "controls/list.h"
#include "controls/list/library_scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr int kRowHeight = 20;

COMBOBOXINFO Info(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info;
}

Control Combo(const wchar_t* name, const wchar_t* rows, bool editable, int y) {
  Control design = ComboBox(name).At(16, y, 160, 24);
  design.Own<ComboPart>().Rows(rows).Editable(editable);
  design.Own<ComboPart>().List().RowHeight(kRowHeight);
  design.Own<ComboPart>().style.list.rowHeight = kRowHeight;
  return design;
}

std::wstring Text(HWND hWnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hWnd, text, 256);
  return text;
}

POINT Centre(HWND hWnd) {
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

bool Dropped(HWND combo) { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }

RECT WindowRect(HWND hWnd) {
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  return rc;
}

// The first row shown in an open drop-down: its native list mirrors the rows shown, its first item naming the first.
LRESULT FirstRow(HWND list) { return SendMessageW(list, LB_GETITEMDATA, 0, 0); }

std::wstring Towns(int count) {
  std::wstring rows;
  for (int i = 0; i < count; ++i) rows += (i ? L"\r\nTown " : L"Town ") + std::to_wstring(i);
  return rows;
}

class ComboDropDown : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenTowns(const wchar_t* rows = L"Bali\r\nBerne\r\nCork") {
    return Open(Window(L"Combos")
                    .Size(240, 160)
                    .Add(Combo(L"Town", rows, true, 16))
                    .Add(Combo(L"Pick", rows, false, 56))
                    .Add(Combo(L"Other", L"", true, 96)));
  }
  // The editable combo "Town" that keeps an input history, and the combo "Pick" that takes no typing, both of the
  // rows Bali and Berne.
  OpenWindow& OpenHistory() {
    Control town = Combo(L"Town", L"Bali\r\nBerne", true, 16);
    town.Own<ComboPart>().InputHistory(true);
    return Open(Window(L"History").Size(240, 120).Add(town).Add(Combo(L"Pick", L"Bali\r\nBerne", false, 56)));
  }
  // Gives the focus to a combo by a click on its edit part, or on its field for a combo without typing.
  void ClickInto(HWND combo) {
    const COMBOBOXINFO info = Info(combo);
    const HWND target = info.hwndItem && info.hwndItem != combo ? info.hwndItem : combo;
    POINT point = Centre(target);
    if (target == combo) point.x -= 30;
    mouse_.Click(point);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  // Gives the focus to a combo and opens its drop-down when the click did not.
  bool ClickAndDrop(HWND combo) {
    ClickInto(combo);
    if (!Dropped(combo)) keys_.Press(VK_F4);
    return ox::test::PumpUntil([&] { return Dropped(combo); });
  }
  // A window with the combo "Pick" without typing, 160 pixels wide, whose drop-down is an image view of 48 by 32
  // pictures, one a town: the combo's window.
  HWND OpenImageDropDown(int towns) {
    Control design = ComboBox(L"Pick").At(16, 16, 160, 24);
    ComboPart& part = design.Own<ComboPart>();
    part.dropDownKind = 1;
    part.dropDown = ImageView(L"Pick");
    part.List().horizontal = ListBars::kNever;
    part.dropDown.Own<ImageViewPart>().ImageSize(48, 32);
    part.Rows(Towns(towns)).Editable(false);
    OpenWindow& window = Open(Window(L"Combos").Size(300, 300).Add(design));
    return window[L"Pick"].Hwnd();
  }
  ox::test::Mouse mouse_;
  ox::test::Keyboard keys_;
};

// The system keeps the bitmaps and regions of the first scroll bar that it draws, and of its thumb moved, for the
// whole process.
class WarmUp : public ComboDropDown {};

TEST_F(WarmUp, AComboAndALongDropDownScrolledByItsThumb) {
  OpenWindow& window = Open(Window(L"Long").Size(240, 160).Add(Combo(L"Pick", Towns(100).c_str(), false, 16)));
  const HWND pick = window[L"Pick"].Hwnd();
  ASSERT_TRUE(ClickAndDrop(pick));
  const HWND list = Info(pick).hwndList;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBar(list, true) != nullptr; }));
  RECT r{};
  GetWindowRect(ox::test::LibraryScrollBar(list, true), &r);
  const POINT thumb{(r.left + r.right) / 2, r.top + (r.right - r.left) + ox::test::Screen::Scaled(3)};
  mouse_.MoveTo(thumb);
  mouse_.Press(thumb);
  mouse_.MoveTo(POINT{thumb.x, (r.top + r.bottom) / 2});
  mouse_.Release(POINT{thumb.x, (r.top + r.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(200));
  mouse_.Click(POINT{thumb.x, r.bottom - (r.right - r.left) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(200));
  keys_.Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(ComboDropDown, TypedTextIsCompletedFromTheRowsAndAfterABackspaceCaseCounts) {
  OpenWindow& window = OpenTowns();
  const HWND combo = window[L"Town"].Hwnd();
  const HWND edit = Info(combo).hwndItem;
  ClickInto(combo);
  keys_.Type(L"be");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Text(edit), L"Berne");
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
  // "x" replaces the selected tail: no row begins with "bex".
  keys_.Type(L"x");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Text(edit), L"bex");
  // After a Backspace the search respects case: "be" begins no row.
  keys_.Press(VK_BACK);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Text(edit), L"be");
}

// Pasted text is completed only in a combo whose edit part asks for completion (typing completes in both).
TEST_F(ComboDropDown, PastedTextIsCompletedWhenTheEditPartAsksForCompletion) {
  Control asking = Combo(L"Asking", L"Bali\r\nBerne\r\nCork", true, 16);
  asking.Own<ComboPart>().edit.Own<EditPart>().flags |= 4;
  OpenWindow& window = Open(
      Window(L"Combos").Size(240, 160).Add(std::move(asking)).Add(Combo(L"Plain", L"Bali\r\nBerne\r\nCork", true, 56)));
  for (const auto& [name, completed] : {std::pair{L"Asking", true}, std::pair{L"Plain", false}}) {
    const HWND combo = window[name].Hwnd();
    const HWND edit = Info(combo).hwndItem;
    ClickInto(combo);
    ASSERT_EQ(GetFocus(), edit);
    ASSERT_TRUE(ox::test::PutOnClipboard({{CF_UNICODETEXT, L"be"}}));
    // As the edit's context menu pastes: no character goes through the combo.
    SendMessageW(edit, WM_PASTE, 0, 0);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Text(edit), completed ? L"Berne" : L"be") << name;
  }
}

TEST_F(ComboDropDown, AltDownAndF4OpenAndEscapePutsTheValueAndTheTextBack) {
  OpenWindow& window = OpenTowns();
  const HWND pick = window[L"Pick"].Hwnd();
  ClickInto(pick);
  if (Dropped(pick)) {
    keys_.Press(VK_ESCAPE);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(Dropped(pick));
  keys_.Press(VK_F4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Dropped(pick); }));
  keys_.Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"2");
  keys_.Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(Dropped(pick));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"1");

  const HWND town = window[L"Town"].Hwnd();
  const HWND edit = Info(town).hwndItem;
  ClickInto(town);
  keys_.Type(L"Co");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(Text(edit), L"Cork");
  keys_.Chord({VK_MENU, VK_DOWN});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Dropped(town); }));
  keys_.Press(VK_UP);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Text(edit), L"Berne");
  keys_.Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(Dropped(town));
  EXPECT_EQ(Text(edit), L"Cork");
}

// The mouse over a combo without typing starts its hover once, however it moves there, and leaving ends it.
TEST_F(ComboDropDown, TheMouseOverTheComboEntersItOnceAndLeavingItEndsTheHover) {
  OpenWindow& window = OpenTowns();
  ControlHandle pick = window[L"Pick"];
  int entries = 0, exits = 0;
  pick.On(Event::kHoverEnter, [&] { ++entries; });
  pick.On(Event::kHoverLeave, [&] { ++exits; });
  const POINT centre = Centre(pick.Hwnd());
  mouse_.MoveTo(POINT{centre.x, centre.y + ox::test::Screen::Scaled(80)});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  mouse_.MoveTo(POINT{centre.x - 30, centre.y});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return entries == 1; }));
  for (int step = 1; step <= 4; ++step) mouse_.MoveTo(POINT{centre.x - 30 + 5 * step, centre.y + 1});
  mouse_.MoveTo(POINT{centre.x, centre.y + ox::test::Screen::Scaled(80)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return exits == 1; }));
  EXPECT_EQ(entries, 1);
}

TEST_F(ComboDropDown, AClickOnARowClosesTheDropDownWithThatRow) {
  OpenWindow& window = OpenTowns();
  const HWND pick = window[L"Pick"].Hwnd();
  ASSERT_TRUE(ClickAndDrop(pick));
  const HWND list = Info(pick).hwndList;
  RECT client{};
  GetClientRect(list, &client);
  POINT row{client.right / 2, ox::test::Screen::Scaled(kRowHeight) * 2 + ox::test::Screen::Scaled(kRowHeight) / 2};
  ClientToScreen(list, &row);
  mouse_.Click(row);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_FALSE(Dropped(pick));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"3");
}

// The open drop-down holds the mouse; closed by the system combo's own message, it lets the mouse go, so that a click
// then reaches the window under it.
TEST_F(ComboDropDown, ADropDownClosedByTheSystemMessageLetsTheMouseGo) {
  OpenWindow& window = OpenTowns();
  const HWND pick = window[L"Pick"].Hwnd();
  ASSERT_TRUE(ClickAndDrop(pick));
  const HWND list = Info(pick).hwndList;
  ASSERT_EQ(GetCapture(), list);
  SendMessageW(pick, CB_SHOWDROPDOWN, FALSE, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(Dropped(pick));
  EXPECT_NE(GetCapture(), list);
}

TEST_F(ComboDropDown, ARightClickOutsideTheOpenDropDownClosesIt) {
  OpenWindow& window = OpenTowns();
  const HWND pick = window[L"Pick"].Hwnd();
  ASSERT_TRUE(ClickAndDrop(pick));
  const RECT list = WindowRect(Info(pick).hwndList);
  const RECT frame = WindowRect(window.Hwnd());
  // The window's corner, away from the combo and its list.
  POINT outside{frame.right - ox::test::Screen::Scaled(12), frame.bottom - ox::test::Screen::Scaled(12)};
  ASSERT_FALSE(PtInRect(&list, outside));
  mouse_.Click(outside, ox::test::MouseButton::Right);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Dropped(pick); }));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"1");
}

// Each way of closing the open drop-down by the user raises the closed event once, after the opening one.
TEST_F(ComboDropDown, EveryClosingByTheUserRaisesTheClosedEventOnce) {
  OpenWindow& window = OpenTowns();
  ControlHandle combo = window[L"Pick"];
  const HWND pick = combo.Hwnd();
  int opened = 0, closed = 0;
  combo.On(Event::kDropDownOpening, [&] { ++opened; });
  combo.On(Event::kDropDownClosed, [&] { ++closed; });
  const RECT frame = WindowRect(window.Hwnd());
  const POINT outside{frame.right - ox::test::Screen::Scaled(12), frame.bottom - ox::test::Screen::Scaled(12)};
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Escape", [&] { keys_.Press(VK_ESCAPE); }},
      {"a click outside", [&] { mouse_.Click(outside); }},
      {"a click on a row",
       [&] {
         const HWND list = Info(pick).hwndList;
         RECT client{};
         GetClientRect(list, &client);
         POINT row{client.right / 2, ox::test::Screen::Scaled(kRowHeight) / 2};
         ClientToScreen(list, &row);
         mouse_.Click(row);
       }},
  };
  int count = 0;
  for (const auto& [what, close] : ways) {
    ++count;
    ASSERT_TRUE(ClickAndDrop(pick)) << what;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return opened == count; })) << what << ": " << opened;
    close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !Dropped(pick); })) << what;
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(closed, count) << what;
    EXPECT_EQ(opened, count) << what;
  }
}

// A press on the window, which it learns of before the drop-down does, closes the open drop-down of its combo with
// one closed event, as the window closes an edit's pop-up list; the chosen value stays.
TEST_F(ComboDropDown, TheWindowClosingThePopUpsOfItsControlsClosesAnOpenDropDown) {
  OpenWindow& window = OpenTowns();
  ControlHandle combo = window[L"Pick"];
  const HWND pick = combo.Hwnd();
  int closed = 0;
  combo.On(Event::kDropDownClosed, [&] { ++closed; });
  ASSERT_TRUE(ClickAndDrop(pick));
  SendMessageW(window.Hwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(window.Hwnd()),
               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Dropped(pick); }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(closed, 1);
  EXPECT_NE(GetCapture(), Info(pick).hwndList);
  EXPECT_EQ(combo.Text(Property::kValue), L"1");
}

TEST_F(ComboDropDown, NearTheBottomOfTheWorkAreaTheListOpensAboveAndAnEmptyOneIsOneRowHigh) {
  OpenWindow& window = OpenTowns();
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RECT frame = WindowRect(window.Hwnd());
  const HWND pick = window[L"Pick"].Hwnd();
  // The combo's bottom a few pixels above the work area's: three rows do not fit under it.
  const LONG below = work.bottom - WindowRect(pick).bottom - ox::test::Screen::Scaled(kRowHeight);
  SetWindowPos(window.Hwnd(), nullptr, frame.left, frame.top + below, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_TRUE(ClickAndDrop(pick));
  const RECT list = WindowRect(Info(pick).hwndList);
  const RECT field = WindowRect(pick);
  EXPECT_LE(list.bottom, field.top + 1);
  EXPECT_GT(list.bottom - list.top, ox::test::Screen::Scaled(kRowHeight) * 3 - 1);
  keys_.Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));

  const HWND other = window[L"Other"].Hwnd();
  ClickInto(other);
  keys_.Press(VK_F4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Dropped(other); }));
  const RECT empty = WindowRect(Info(other).hwndList);
  EXPECT_EQ(empty.bottom - empty.top, ox::test::Screen::Scaled(kRowHeight));
}

// A drop-down of 100 rows, showing fewer, has the library's bar on its right: a click under the thumb scrolls a page,
// a click on its lower arrow one row, the thumb dragged to the bottom shows the last rows; the drop-down stays open
// and no row is chosen by these presses.
TEST_F(ComboDropDown, ALongDropDownScrollsByItsBarsArrowTrackAndThumb) {
  OpenWindow& window = Open(Window(L"Long").Size(240, 160).Add(Combo(L"Pick", Towns(100).c_str(), false, 16)));
  const HWND pick = window[L"Pick"].Hwnd();
  ASSERT_TRUE(ClickAndDrop(pick));
  const HWND list = Info(pick).hwndList;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBar(list, true) != nullptr; }));
  const HWND bar = ox::test::LibraryScrollBar(list, true);
  RECT r{};
  GetWindowRect(bar, &r);
  RECT box{};
  GetWindowRect(list, &box);
  EXPECT_GE(r.left, box.left);
  EXPECT_LE(r.right, box.right);
  EXPECT_LT(r.right - r.left, (box.right - box.left) / 2);
  ASSERT_EQ(FirstRow(list), 0);
  const LONG side = r.right - r.left;
  const LONG x = (r.left + r.right) / 2;

  mouse_.Click(POINT{x, r.bottom - side - ox::test::Screen::Scaled(4)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) > 3; })) << FirstRow(list);
  EXPECT_TRUE(Dropped(pick));
  const LRESULT paged = FirstRow(list);

  mouse_.Click(POINT{x, r.bottom - side / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) == paged + 1; })) << FirstRow(list);
  EXPECT_TRUE(Dropped(pick));

  // The thumb lies just under the upper arrow while the first rows show: scroll back to them first.
  keys_.Press(VK_HOME);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) == 0; })) << FirstRow(list);
  const POINT thumb{x, r.top + side + ox::test::Screen::Scaled(3)};
  const POINT bottom{x, r.bottom + ox::test::Screen::Scaled(20)};
  mouse_.MoveTo(thumb);
  mouse_.Press(thumb);
  mouse_.MoveTo(POINT{x, (thumb.y + bottom.y) / 2});
  mouse_.MoveTo(bottom);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) > 60; })) << FirstRow(list);
  mouse_.Release(bottom);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(Dropped(pick));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"1");
}

TEST_F(ComboDropDown, LeavingAnEditableComboAfterTypingPutsTheTextFirstInItsHistory) {
  OpenWindow& window = OpenHistory();
  const HWND combo = window[L"Town"].Hwnd();
  ClickInto(combo);
  keys_.Type(L"abc");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ClickInto(window[L"Pick"].Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(100));
  wchar_t first[64] = {};
  ASSERT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 0, 0), 3);
  SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
  EXPECT_STREQ(first, L"abc");
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 99, 0), CB_ERR);
}

// A typed text that the history holds already moves back to the first row, and a typed text that is an ordinary row
// changes neither the rows nor the history.
TEST_F(ComboDropDown, ATypedTextOfTheHistoryMovesFirstAndAnOrdinaryRowStaysWhereItIs) {
  OpenWindow& window = OpenHistory();
  const HWND combo = window[L"Town"].Hwnd();
  const HWND edit = Info(combo).hwndItem;
  const auto rows = [&] {
    std::wstring all;
    for (WPARAM i = 0; SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) != CB_ERR; ++i) {
      wchar_t text[64] = {};
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      all += (i ? L"," : L"") + std::wstring(text);
    }
    return all;
  };
  struct Case {
    const wchar_t* typed;
    const wchar_t* rows;
  };
  for (const Case& c : {Case{L"abc", L"abc,Bali,Berne"}, Case{L"xyz", L"xyz,abc,Bali,Berne"},
                        Case{L"abc", L"abc,xyz,Bali,Berne"}, Case{L"Berne", L"abc,xyz,Bali,Berne"}}) {
    ClickInto(combo);
    SetWindowTextW(edit, L"");
    keys_.Type(c.typed);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Text(edit), c.typed);
    ClickInto(window[L"Pick"].Hwnd());
    if (Dropped(window[L"Pick"].Hwnd())) {
      keys_.Press(VK_ESCAPE);
      ox::test::PumpFor(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(rows(), c.rows) << c.typed;
  }
}

// A combo whose drop-down is an image list view: Escape closes it on the chosen cell, whose record the combo keeps
// as the image view's own; opened while the pointer rests over another cell, it keeps the chosen cell until the
// pointer moves, then follows it, as a list box's drop-down does.
TEST_F(ComboDropDown, AnImageViewDropDownClosesByEscapeAndKeepsTheChosenCellUnderAPointerAtRest) {
  const HWND combo = OpenImageDropDown(30);
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  ASSERT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  const auto open = [&] {
    SetFocus(combo);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = Info(combo).hwndList;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list) != FALSE; }));
    ox::test::PumpFor(std::chrono::milliseconds(300));
    return list;
  };
  // Where the drop-down shows, found with the pointer away from it.
  mouse_.MoveTo(POINT{2, 2});
  RECT shown{};
  GetWindowRect(open(), &shown);
  keys_.Press(VK_ESCAPE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !Dropped(combo); }));
  ASSERT_GT(shown.bottom - shown.top, ox::test::Screen::Scaled(60));

  // The pointer rests over a cell of the second line; Enter takes the drop-down's choice.
  const POINT resting{shown.left + (shown.right - shown.left) / 2, shown.top + ox::test::Screen::Scaled(45)};
  mouse_.MoveTo(resting);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const HWND list = open();
  ox::test::SaveWindowSheet(list, L"image_view_drop_down_at_rest", false);
  keys_.Press(VK_RETURN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !Dropped(combo); }));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0) << "the cell under the resting pointer was chosen";

  // Once the pointer moves, the cell under it is the drop-down's choice.
  open();
  mouse_.MoveTo(POINT{resting.x + ox::test::Screen::Scaled(3), resting.y});
  ox::test::PumpFor(std::chrono::milliseconds(200));
  keys_.Press(VK_RETURN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !Dropped(combo); }));
  EXPECT_GT(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
}

// A drop-down of images opens as high as its lines of cells: three 48 by 32 pictures, two cells of 72 by 66 pixels
// a line across the combo's 160 pixels, take two lines, not three rows.
TEST_F(ComboDropDown, AnImageViewDropDownOpensAsHighAsItsLinesOfCells) {
  const HWND combo = OpenImageDropDown(3);
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  const HWND list = Info(combo).hwndList;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list) != FALSE; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  RECT client{};
  GetClientRect(list, &client);
  const int lines = ox::test::Screen::Scaled(2 * 66);
  EXPECT_GE(client.bottom - client.top, lines) << "both lines show whole";
  EXPECT_LT(client.bottom - client.top, lines + ox::test::Screen::Scaled(30)) << "and no more than their room";
  keys_.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Dropped(combo); }));
}

// The keys that a combo leaves are its window's: a button's shortcut, the cancel button's Escape and Tab reach the
// window from a combo without typing as from an editable one.
TEST_F(ComboDropDown, TheKeysThatTheComboLeavesReachItsWindowFromBothKinds) {
  Control go = Button(L"Go").Caption(L"Go").At(16, 96, 80, 24);
  go.Common().shortcut = 0x2000004B;  // Ctrl+K
  OpenWindow& window = Open(Window(L"Keys")
                                .Size(240, 160)
                                .Add(Combo(L"Town", L"Bali\r\nBerne", true, 16))
                                .Add(Combo(L"Pick", L"Bali\r\nBerne", false, 56))
                                .Add(go)
                                .Add(Button(L"Stop").Caption(L"Stop").Kind(ButtonKind::kCancel).At(110, 96, 80, 24)));
  std::wstring log;
  for (const wchar_t* button : {L"Go", L"Stop"}) {
    const std::wstring name = button;
    window[button].On(Event::kClick, [&log, name] { log += L"!" + name; });
  }
  struct Case {
    const wchar_t* combo;
    std::initializer_list<WORD> keys;
    const wchar_t* clicked;
  };
  for (const Case& c : {Case{L"Pick", {VK_CONTROL, 'K'}, L"!Go"}, Case{L"Pick", {VK_ESCAPE}, L"!Stop"},
                        Case{L"Town", {VK_CONTROL, 'K'}, L"!Go"}, Case{L"Town", {VK_ESCAPE}, L"!Stop"}}) {
    const HWND combo = window[c.combo].Hwnd();
    ClickInto(combo);
    if (Dropped(combo)) {
      keys_.Press(VK_ESCAPE);
      ox::test::PumpFor(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(Dropped(combo)) << c.combo;
    log.clear();
    keys_.Chord(c.keys);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return log == c.clicked; })) << c.combo << " " << c.clicked << " " << log;
  }
  const HWND pick = window[L"Pick"].Hwnd();
  ClickInto(pick);
  if (Dropped(pick)) {
    keys_.Press(VK_ESCAPE);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(GetFocus(), pick);
  keys_.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Go"].Hwnd(); }));
}

}  // namespace
}  // namespace ox::authoring
