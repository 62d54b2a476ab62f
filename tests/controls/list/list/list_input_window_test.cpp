// The keyboard and the mouse of list boxes on a window that the library opens by name from authored descriptions,
// through the real DLLs: clicks, arrow keys and typing, with real input.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/list_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The list's current row, as the native list protocol asks it.
constexpr UINT kCurrentRow = CB_GETCURSEL;
constexpr int kRowHeight = 20;
// The background of rows that are not selected, a colour that nothing else on the window has.
constexpr COLORREF kRowBackground = RGB(255, 240, 160);

class ListInputOnAWindow : public AuthoredWindowTest {
 protected:
  ControlHandle OpenList(const wchar_t* rows, bool multi = false) {
    Control design = ListBox(L"Places").At(16, 16, 140, 120);
    design.Own<ListPart>().Rows(rows).RowHeight(kRowHeight).MultiSelection(multi);
    OpenWindow& window = Open(Window(L"Lists").Size(220, 180).Add(design));
    ControlHandle list = window[L"Places"];
    // The first click gives the list the focus, so that the keys go to it.
    mouse.Click(Row(list, 0));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 0; }));
    return list;
  }
  // The middle of a row, on the screen: the rows start inside the list's two-pixel frame.
  static POINT Row(const ControlHandle& list, int row) {
    RECT client{};
    GetClientRect(list.Hwnd(), &client);
    POINT point{client.right / 2,
                ox::test::Screen::Scaled(kRowHeight) * row + ox::test::Screen::Scaled(kRowHeight) / 2};
    ClientToScreen(list.Hwnd(), &point);
    return point;
  }
  static LRESULT Current(const ControlHandle& list) { return SendMessageW(list.Hwnd(), kCurrentRow, 0, 0); }
  // The interface object of a list of an open window; the caller releases it.
  static IInterfaceChampListe* Face(const ControlHandle& list) {
    auto* root = static_cast<IObjetRacine*>(list.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampListe*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first native scroll bars that it draws, disabled and enabled, and
// of their thumb moved, for the whole process.
class WarmUp : public ListInputOnAWindow {};
TEST_F(WarmUp, AFirstListWithNothingToScrollAndOneScrolledToItsEnd) {
  ControlHandle few = OpenList(L"A\r\nB\r\nC");
  keyboard.Type(L"c");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(few) == 2; }));
  ControlHandle many = OpenList(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL");
  keyboard.Press(VK_END);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(many) == 11; }));
  keyboard.Press(VK_HOME);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(many) == 0; }));
  // The first context menu of a list.
  ox::test::MenuOnScreen::Choose(0);
  mouse.Click(Row(many, 1), ox::test::MouseButton::Right);
  ox::test::MenuOnScreen::WaitSeenAndClosed();
}

// A right click takes the focus as a left click does: the control that had it gets its exit event first, the list
// becomes the window's current control, so that Tab goes on from it, and the row clicked is chosen.
TEST_F(ListInputOnAWindow, ARightClickTakesTheFocusThroughTheWindowsFocusChange) {
  Control design = ListBox(L"Places").At(16, 56, 140, 100);
  design.Own<ListPart>().Rows(L"A\r\nB\r\nC").RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"RightFocus").Size(220, 200).Add(Edit(L"Name").At(16, 16, 140, 24)).Add(design));
  ControlHandle name = window[L"Name"];
  ControlHandle list = window[L"Places"];
  mouse.Click(ox::test::MiddleOf(name.Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == name.Hwnd(); }));
  std::vector<std::wstring> events;
  name.On(Event::kExit, [&] { events.push_back(L"name exit"); });
  list.On(Event::kEntry, [&] { events.push_back(L"list entry"); });
  ox::test::MenuOnScreen::Choose(0);
  mouse.Click(Row(list, 2), ox::test::MouseButton::Right);
  ox::test::MenuOnScreen::WaitSeenAndClosed();
  ox::test::PumpPending();
  EXPECT_EQ(GetFocus(), list.Hwnd());
  EXPECT_EQ(Current(list), 2);
  EXPECT_EQ(events, (std::vector<std::wstring>{L"name exit", L"list entry"}));
  keyboard.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == name.Hwnd(); }));
}

// A multiple-selection list of twelve rows, all in view, whose rows that are not selected have their own background.
class ListSelectionOnAWindow : public ListInputOnAWindow {
 protected:
  // With `before`, an edit named "Field" comes before the list in the tab order, under it.
  ControlHandle OpenRows(bool before = false) {
    Control design = ListBox(L"Numbers").At(16, 16, 140, 250);
    design.Own<ListPart>()
        .Rows(L"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11")
        .RowHeight(kRowHeight)
        .MultiSelection(true);
    design.Own<ListPart>().style.normal.background = kRowBackground;
    Window window = Window(L"Lists").Size(220, before ? 330 : 290);
    if (before) window.Add(Edit(L"Field").At(16, 280, 140, 24));
    window.Add(design);
    OpenWindow& opened = Open(window);
    window_ = &opened;
    return opened[L"Numbers"];
  }
  // A plain click is the real mouse's. A click with modifiers holds them down on the real keyboard and gives the
  // list's window the press and release that the system posts for it, their key flags set: the system under the
  // tests leaves the flags of a synthesised click empty.
  void Click(const ControlHandle& list, int row, std::initializer_list<WORD> modifiers = {}) {
    if (modifiers.size() == 0) {
      mouse.Click(Row(list, row));
      ox::test::PumpFor(std::chrono::milliseconds(50));
      return;
    }
    WPARAM keys = 0;
    for (WORD key : modifiers) {
      keyboard.Down(key);
      keys |= key == VK_SHIFT ? MK_SHIFT : MK_CONTROL;
    }
    ox::test::PumpFor(std::chrono::milliseconds(20));
    POINT point = Row(list, row);
    ScreenToClient(list.Hwnd(), &point);
    PostMessageW(list.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(point.x, point.y));
    PostMessageW(list.Hwnd(), WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(std::chrono::milliseconds(20));
    for (WORD key : modifiers) keyboard.Up(key);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // Whether the focus rectangle is drawn around a row: its top edge, right of the text, is dotted.
  static bool FocusOn(const ControlHandle& list, int row) {
    const ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
    const int top = ox::test::Screen::Scaled(kRowHeight) * row;
    const RECT edge{capture.Width() / 2, top, capture.Width() - 2, top + 1};
    return capture.Count(edge, kRowBackground) < edge.right - edge.left;
  }
  static std::string Rows(const ControlHandle& list) {
    std::string text;
    for (int row : Selected(list)) text += std::to_string(row) + " ";
    return text;
  }
  // The rows drawn as selected: those whose background, right of their text, is not the plain rows' one.
  static std::vector<int> Selected(const ControlHandle& list) {
    const ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
    std::vector<int> rows;
    const int height = ox::test::Screen::Scaled(kRowHeight);
    for (int row = 0; row < 12; ++row)
      if (capture.Pixel(POINT{capture.Width() - ox::test::Screen::Scaled(12), height * row + height / 2}) !=
          kRowBackground)
        rows.push_back(row);
    return rows;
  }

  OpenWindow* window_ = nullptr;  // the window of the last OpenRows
};

// Click 3, Shift+click 7, Ctrl+click 5, Shift+Ctrl+click 9: Shift ranges from the first row chosen, Ctrl toggles one
// row, and Shift+Ctrl ranges from the last row chosen. The focus, on the first row while there is no caret row, leaves
// it for the caret row.
TEST_F(ListSelectionOnAWindow, CtrlAndShiftClicksToggleAndExtendTheSelection) {
  ControlHandle list = OpenRows();
  const auto clicked = [&](int row, std::initializer_list<WORD> modifiers, std::vector<int> expected) {
    Click(list, row, modifiers);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Selected(list) == expected; })) << "row " << row << ": " << Rows(list);
  };
  EXPECT_TRUE(FocusOn(list, 0));  // no caret row yet
  clicked(3, {}, {3});
  EXPECT_TRUE(FocusOn(list, 3));
  EXPECT_FALSE(FocusOn(list, 0));
  clicked(7, {VK_SHIFT}, {3, 4, 5, 6, 7});
  clicked(5, {VK_CONTROL}, {3, 4, 6, 7});
  clicked(9, {VK_SHIFT, VK_CONTROL}, {3, 4, 6, 7, 8, 9});
}

// The focus that moves on from a control that stops taking input reaches a list without a caret row: its first row in
// view becomes the caret row and joins the selection.
TEST_F(ListSelectionOnAWindow, TheFocusMovedOnFromAGreyedControlPutsTheCaretOnTheFirstRowAndSelectsIt) {
  ControlHandle list = OpenRows(true);
  ControlHandle field = (*window_)[L"Field"];
  mouse.Click(field.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == field.Hwnd(); }));
  ASSERT_EQ(Current(list), -1);
  ASSERT_EQ(Selected(list), std::vector<int>{});
  field.Set(Property::kState, 4);  // greyed
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list.Hwnd(); }));
  EXPECT_EQ(Current(list), 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Selected(list) == std::vector<int>{0}; })) << Rows(list);
  EXPECT_TRUE(FocusOn(list, 0));
}

// Typing selects the row that begins with the letters typed within a second of each other: the same letter again
// goes on to the next row that begins with it, and past the last one back to the first; after a pause the search
// starts anew.
TEST_F(ListInputOnAWindow, TypingSelectsTheRowThatBeginsWithTheLettersTyped) {
  ControlHandle list = OpenList(L"Bali\r\nBerne\r\nCork");
  const auto typed = [&](const wchar_t* text, LRESULT expected) {
    keyboard.Type(text);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == expected; })) << text << ": " << Current(list);
  };
  typed(L"c", 2);
  Sleep(1100);
  typed(L"b", 0);
  typed(L"b", 1);
  typed(L"b", 0);  // past Berne, back to Bali
  Sleep(1100);
  typed(L"b", 0);
  typed(L"e", 1);
  Sleep(1100);
  typed(L"c", 2);
}

// A single-selection list whose value is a row number opens on its first row.
TEST_F(ListInputOnAWindow, ASingleSelectionListOpensOnItsFirstRow) {
  Control single = ListBox(L"Single").At(16, 16, 90, 80);
  single.Own<ListPart>().Rows(L"A\r\nB").RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 120).Add(single));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(window[L"Single"]) == 0; })) << Current(window[L"Single"]);
}

// Space is a key of its own: typed alone or after letters it searches nothing, and blanks never find the first row.
TEST_F(ListInputOnAWindow, SpaceSearchesNothing) {
  ControlHandle list = OpenList(L"Bali\r\nBerne\r\nCork");
  keyboard.Type(L"c");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 2; }));
  Sleep(1100);
  keyboard.Type(L" ");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Current(list), 2);
  keyboard.Type(L"b");
  keyboard.Type(L" ");
  keyboard.Type(L"e");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 1; })) << Current(list);
}

// The arrows, Page Down, Home and End move the current row, which a single-selection list selects.
TEST_F(ListInputOnAWindow, TheArrowsHomeAndEndMoveTheCurrentRow) {
  ControlHandle list = OpenList(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL");
  const auto pressed = [&](WORD key, LRESULT expected) {
    keyboard.Press(key);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == expected; })) << key << ": " << Current(list);
  };
  pressed(VK_DOWN, 1);
  pressed(VK_DOWN, 2);
  pressed(VK_UP, 1);
  pressed(VK_END, 11);
  pressed(VK_DOWN, 11);  // nothing below the last row
  pressed(VK_HOME, 0);
  pressed(VK_UP, 0);
}

// A navigation key is the list's alone: the system list under it neither moves its own caret nor raises a second
// selection event.
TEST_F(ListInputOnAWindow, TheSystemListUnderTheListDoesNotTakeTheArrowsAgain) {
  ControlHandle list = OpenList(L"A\r\nB\r\nC\r\nD\r\nE");
  const LRESULT nativeCaret = SendMessageW(list.Hwnd(), LB_GETCARETINDEX, 0, 0);
  const size_t before = Count(list.Identifier(), Event::kListSelection);
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 1; }));
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Count(list.Identifier(), Event::kListSelection), before + 2);
  EXPECT_EQ(SendMessageW(list.Hwnd(), LB_GETCARETINDEX, 0, 0), nativeCaret);
}

// A click selects its row and raises the list's selection event; clicking the current row of a single-selection
// list again changes nothing and raises nothing.
TEST_F(ListInputOnAWindow, ReclickingTheCurrentRowOfASingleSelectionListRaisesNothing) {
  ControlHandle list = OpenList(L"A\r\nB\r\nC\r\nD");
  const size_t before = Count(list.Identifier(), Event::kListSelection);
  mouse.Click(Row(list, 2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 2; }));
  EXPECT_EQ(Count(list.Identifier(), Event::kListSelection), before + 1);
  mouse.Click(Row(list, 2));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Count(list.Identifier(), Event::kListSelection), before + 1);
  EXPECT_EQ(Current(list), 2);
}

// A worker thread deletes row 5 of 10 and adds a row through the list's interface: each call waits until the list's
// own thread has made the change, the rows after the deleted one move up, and the list's native window answers for
// the rows it shows as a native list box does.
TEST_F(ListInputOnAWindow, AWorkerThreadsChangesWaitForTheListsThread) {
  // The worker's calls take and drop references on the list while this thread's messages do.
  const HostMarkerMultiThreadedRun multiThreaded;
  Control design = ListBox(L"Places").At(16, 16, 140, 250);
  design.Own<ListPart>().Rows(L"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj").RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 300).Add(design));
  ControlHandle list = window[L"Places"];
  IInterfaceChampListe* face = Face(list);
  ASSERT_NE(face, nullptr);
  std::atomic<int32_t> added{-2};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    face->SupprimeLigne(5);
    added = face->nAjouteLigne(L"k");
    done = true;
  });
  EXPECT_TRUE(ox::test::PumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(added.load(), 9);
  face->nLibere();

  // Ten rows, all shown: one native item for each, its data the row it stands for.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(list.Hwnd(), LB_GETCOUNT, 0, 0) == 10; }));
  for (WPARAM item = 0; item < 10; ++item) EXPECT_EQ(SendMessageW(list.Hwnd(), LB_GETITEMDATA, item, 0), LRESULT(item));
  EXPECT_EQ(SendMessageW(list.Hwnd(), LB_GETITEMDATA, 10, 0), LB_ERR);

  // The old row 6, "g", is row 5 now; "f" is gone and "k" is the last row.
  mouse.Click(Row(list, 0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == 0; }));
  const auto typed = [&](const wchar_t* text, LRESULT expected) {
    keyboard.Type(text);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(list) == expected; })) << text << ": " << Current(list);
    Sleep(1100);
  };
  typed(L"g", 5);
  typed(L"e", 4);
  typed(L"k", 9);
}

}  // namespace
}  // namespace ox::authoring
