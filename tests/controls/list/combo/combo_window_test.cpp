// Combo boxes on a window that the library opens by name from authored descriptions, through the real DLLs: the
// system combo's children bound to the library's drop-down and edit part as the system creates them, the native
// styles, the first value, and the closed field's drawing.
#include <gtest/gtest.h>

#include <windows.h>
#include <wchar.h>

#include <chrono>
#include <string>
#include <utility>

#include <ox220obj/private_messages.h>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

std::wstring ClassOf(HWND hWnd) {
  wchar_t name[64] = {};
  GetClassNameW(hWnd, name, 64);
  return name;
}

// Whether an object of the library answers for the window: its procedure is the library's.
bool Bound(HWND hWnd) { return hWnd && SendMessageW(hWnd, ox::kMessageQueryObject, 0, 0) != 0; }

COMBOBOXINFO Info(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info;
}

// Whether the combo has an edit window, bound to the library, that shows `expected`; `*edit` is that window.
testing::AssertionResult ShowsBoundEdit(HWND combo, const wchar_t* expected, HWND* edit) {
  *edit = Info(combo).hwndItem;
  if (!*edit) return testing::AssertionFailure() << "the combo has no edit window";
  if (!Bound(*edit)) return testing::AssertionFailure() << "the edit window is not the library's";
  wchar_t text[32] = {};
  GetWindowTextW(*edit, text, 32);
  if (wcscmp(text, expected) != 0)
    return testing::AssertionFailure() << "the edit shows \"" << text << "\", not \"" << expected << "\"";
  return testing::AssertionSuccess();
}

Control Towns(const wchar_t* name, bool editable) {
  Control design = ComboBox(name).At(16, 16, 160, 24);
  design.Own<ComboPart>().Rows(L"Bali\r\nBergen\r\nCork").Editable(editable);
  return design;
}

class WarmUp : public AuthoredWindowTest {};
class ComboOnAWindow : public AuthoredWindowTest {};

TEST_F(WarmUp, AFirstComboOfEachKind) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Town", true)).Add(Towns(L"Pick", false)));
  EXPECT_NE(window[L"Town"].Hwnd(), nullptr);
}

// The system sizes its combo to the height of its field's font; the combo keeps the height of its design, also
// when it is given another one.
TEST_F(ComboOnAWindow, ACombosWindowKeepsTheHeightOfItsDesign) {
  Control tall = ComboBox(L"Tall").At(16, 16, 160, 40);
  tall.Own<ComboPart>().Rows(L"Bali\r\nBergen").Editable(true);
  Control plain = ComboBox(L"Plain").At(16, 64, 160, 40);
  plain.Own<ComboPart>().Rows(L"Bali\r\nBergen").Editable(false);
  OpenWindow& window = Open(Window(L"Combos").Size(220, 140).Add(std::move(tall)).Add(std::move(plain)));
  for (const wchar_t* name : {L"Tall", L"Plain"}) {
    const HWND combo = window[name].Hwnd();
    ASSERT_NE(combo, nullptr) << name;
    RECT rect{};
    GetWindowRect(combo, &rect);
    EXPECT_EQ(rect.bottom - rect.top, ox::test::Screen::Scaled(40)) << name;
    SetWindowPos(combo, nullptr, 0, 0, 120, 12, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(combo, &rect);
    EXPECT_EQ(rect.right - rect.left, 120) << name;
    EXPECT_EQ(rect.bottom - rect.top, ox::test::Screen::Scaled(40)) << name << ": a height given is not taken";
  }
}

// The system combo makes its list ("ComboLBox") and, for the drop-down style, its edit ("Edit") while it handles
// its creation: both are the library's from their first message.
TEST_F(ComboOnAWindow, TheSystemCombosChildrenAreBoundToTheDropDownAndTheEditPart) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Town", true)).Add(Towns(L"Pick", false)));
  const HWND town = window[L"Town"].Hwnd();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(ClassOf(town), L"ComboBox");
  const COMBOBOXINFO editable = Info(town);
  EXPECT_EQ(ClassOf(editable.hwndList), L"ComboLBox");
  EXPECT_TRUE(Bound(editable.hwndList));
  ASSERT_NE(editable.hwndItem, nullptr);
  EXPECT_EQ(_wcsicmp(ClassOf(editable.hwndItem).c_str(), L"EDIT"), 0);
  EXPECT_TRUE(Bound(editable.hwndItem));

  const HWND pick = window[L"Pick"].Hwnd();
  const COMBOBOXINFO list = Info(pick);
  EXPECT_TRUE(Bound(list.hwndList));
  // The drop-down-list style has no edit child; the item is the combo itself.
  EXPECT_TRUE(list.hwndItem == nullptr || list.hwndItem == pick);
}

TEST_F(ComboOnAWindow, TheNativeStylesFollowTheKindAndTheEditKeepsItsSelectionHidden) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Town", true)).Add(Towns(L"Pick", false)));
  const LONG town = GetWindowLongW(window[L"Town"].Hwnd(), GWL_STYLE);
  const LONG pick = GetWindowLongW(window[L"Pick"].Hwnd(), GWL_STYLE);
  EXPECT_EQ(town & 3, CBS_DROPDOWN);
  EXPECT_EQ(pick & 3, CBS_DROPDOWNLIST);
  for (LONG style : {town, pick}) {
    EXPECT_EQ(style & CBS_OWNERDRAWVARIABLE, CBS_OWNERDRAWVARIABLE);
    EXPECT_EQ(style & CBS_AUTOHSCROLL, CBS_AUTOHSCROLL);
    EXPECT_EQ(style & WS_CLIPCHILDREN, WS_CLIPCHILDREN);
  }
  const HWND edit = Info(window[L"Town"].Hwnd()).hwndItem;
  EXPECT_EQ(GetWindowLongW(edit, GWL_STYLE) & ES_NOHIDESEL, 0);
}

// The edit part's hook ends with the combo's creation: an edit window that the thread makes afterwards is nobody's.
TEST_F(ComboOnAWindow, NoHookOutlivesTheCreation) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true)));
  ASSERT_NE(window[L"Town"].Hwnd(), nullptr);
  const HWND later = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, window.Hwnd(), nullptr, nullptr, nullptr);
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(Bound(later));
  DestroyWindow(later);
}

TEST_F(ComboOnAWindow, AComboWithoutTypingStartsOnItsFirstRowAndAnEditableOneEmpty) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Town", true)).Add(Towns(L"Pick", false)));
  EXPECT_EQ(window[L"Pick"].Text(Property::kValue), L"1");
  EXPECT_EQ(window[L"Town"].Text(Property::kValue), L"");
  EXPECT_EQ(window[L"Town"].Text(Property::kDisplayedValue), L"");
}

// The rows written as the content text of a shown combo replace its rows at once, the drop-down being closed.
TEST_F(ComboOnAWindow, NewContentTextRefillsTheRowsOfAShownCombo) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true)));
  window[L"Pick"].Set(Property::kInitialContent, L"Oslo\r\nRome\r\nTurin\r\nVienna");
  window[L"Pick"].Set(Property::kValue, 4);
  EXPECT_EQ(window[L"Pick"].Text(Property::kDisplayedValue), L"Vienna");
}

// The wheel over a closed combo that has the focus steps its chosen row, as the system's combo does; over another
// control of the window it is that control's.
TEST_F(ComboOnAWindow, TheWheelOverAClosedFocusedComboStepsItsChosenRow) {
  Control below = Towns(L"Other", false);
  below.At(16, 60, 160, 24);
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(std::move(below)));
  ControlHandle pick = window[L"Pick"];
  // The window's first control has the focus.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == pick.Hwnd(); }));
  ox::test::Mouse mouse;
  mouse.MoveTo(pick.Centre());
  ASSERT_EQ(pick.Text(Property::kValue), L"1");
  mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(pick.Text(Property::kValue), L"2");
  mouse.Wheel(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(pick.Text(Property::kValue), L"1");
  // Over the other combo, the wheel is the other combo's.
  ControlHandle other = window[L"Other"];
  mouse.MoveTo(other.Centre());
  mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(other.Text(Property::kValue), L"2");
  EXPECT_EQ(pick.Text(Property::kValue), L"1");
  EXPECT_EQ(GetFocus(), pick.Hwnd());
}

// Typing switched on makes the system combo again with an edit that shows the chosen row; switched off again, the
// row that the typed text names is the one chosen.
TEST_F(ComboOnAWindow, SwitchingTypingOnAndOffRemakesTheComboAroundTheChosenRow) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)));
  ControlHandle pick = window[L"Pick"];
  pick.Set(Property::kValue, 3);
  ASSERT_EQ(Info(pick.Hwnd()).hwndItem, nullptr);

  pick.Set(Property::kEditable, 1);
  HWND edit = nullptr;
  EXPECT_TRUE(ShowsBoundEdit(pick.Hwnd(), L"Cork", &edit));
  ASSERT_NE(edit, nullptr);

  SetWindowTextW(edit, L"Bergen");
  pick.Set(Property::kEditable, 0);
  EXPECT_EQ(Info(pick.Hwnd()).hwndItem, nullptr);
  EXPECT_EQ(pick.Text(Property::kValue), L"2");
  EXPECT_EQ(pick.Text(Property::kDisplayedValue), L"Bergen");
}

// The alignment and the UTF-8 flag of a shown combo that takes typing remake its window: the typed text and the
// chosen row stay, and the alignment reaches the edit window's styles.
TEST_F(ComboOnAWindow, PropertiesThatRemakeAShownComboKeepItsText) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Town", true)));
  ControlHandle town = window[L"Town"];
  struct Case {
    Property property;
    int32_t value;
  };
  for (const Case& c : {Case{Property::kHorizontalAlignment, 2}, Case{Property::kSavedWhenHidden, 1},
                        Case{Property::kVerticalAlignment, 1}}) {
    SCOPED_TRACE(testing::Message() << "property " << int(c.property));
    town.Set(Property::kValue, L"Bergen");
    town.Set(c.property, c.value);
    HWND edit = nullptr;
    EXPECT_TRUE(ShowsBoundEdit(town.Hwnd(), L"Bergen", &edit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(town.Text(Property::kValue), L"Bergen");
    EXPECT_EQ(GetWindowLongW(edit, GWL_STYLE) & ES_RIGHT, LONG(ES_RIGHT));
  }
  EXPECT_EQ(town.Text(Property::kHorizontalAlignment), L"2");
}

// The editable field is one surface: its middle row, where the text's line lies, is the field's background from the
// left border to the button.
TEST_F(ComboOnAWindow, TheEditableFieldsMiddleRowIsTheFieldsBackground) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true)));
  const HWND town = window[L"Town"].Hwnd();
  ASSERT_NE(town, nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  ox::test::SaveWindowSheet(town, L"editable_combo");
  RECT client{};
  GetClientRect(town, &client);
  const auto capture = ox::test::Capture::Window(town);
  const int left = ox::test::Screen::Scaled(4);
  const int right = client.right - ox::test::Screen::Scaled(40);
  // The default field takes the window colour.
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  for (const int y : {client.bottom / 2 - 1, client.bottom / 2, client.bottom / 2 + 1}) {
    const RECT row{left, y, right, y + 1};
    EXPECT_TRUE(capture.RegionIs(row, background, 8))
        << "row " << y << ": " << (right - left - capture.Count(row, background, 8)) << " pixels differ, one is "
        << std::hex << capture.Pixel({(left + right) / 2, y}) << " against " << background;
  }
}

// Side by side, an editable combo showing a name with a descender and a combo without typing showing the same name
// write it on one line: the edit part's window holds its frame and a whole line of text, which stands where the
// closed field draws its row's text, not lower, and keeps the descender.
TEST_F(ComboOnAWindow, AnEditableAndAListComboWriteTheirTextOnOneLine) {
  OpenWindow& window = Open(Window(L"Combos")
                                .Size(400, 120)
                                .Add(Towns(L"Town", true))
                                .Add(Towns(L"Pick", false).At(200, 16, 160, 24))
                                .Add(Edit(L"Other").At(16, 80, 100, 22)));
  window[L"Town"].Set(Property::kValue, std::wstring(L"Bergen"));
  window[L"Pick"].Set(Property::kValue, int32_t{2});
  // Neither is focused: the one without typing draws its text in the field's colours, the other shows no caret.
  SetFocus(window[L"Other"].Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  // The rows of the field holding ink, over the text's first letters: {first, last}.
  const auto inked = [](HWND combo) {
    const auto capture = ox::test::Capture::Window(combo);
    RECT client{};
    GetClientRect(combo, &client);
    int first = -1, last = -1;
    for (int y = ox::test::Screen::Scaled(3); y < client.bottom - ox::test::Screen::Scaled(3); ++y)
      for (int x = ox::test::Screen::Scaled(2); x < ox::test::Screen::Scaled(40); ++x) {
        const COLORREF c = capture.Pixel({x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 110) continue;
        if (first < 0) first = y;
        last = y;
        break;
      }
    return std::pair{first, last};
  };
  const auto [editTop, editBottom] = inked(window[L"Town"].Hwnd());
  const auto [listTop, listBottom] = inked(window[L"Pick"].Hwnd());
  ASSERT_GE(editTop, 0);
  ASSERT_GE(listTop, 0);
  EXPECT_NEAR(editTop, listTop, 1) << "the edit part's text from " << editTop << ", the other's from " << listTop;
  EXPECT_NEAR(editBottom, listBottom, 1) << "the edit part's text to " << editBottom << ", the other's to "
                                         << listBottom;
}

// The edit part lies in the field that the combo draws: it draws no frame of its own, so that no rectangle shows
// around the text, at any resolution. The drop-down button takes its width at the screen's resolution, and the
// edit part reaches it: no strip of the field lies between the two.
TEST_F(ComboOnAWindow, TheEditPartIsTheFieldsBackgroundUpToTheScaledButton) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true)));
  const HWND town = window[L"Town"].Hwnd();
  ASSERT_NE(town, nullptr);
  const HWND edit = Info(town).hwndItem;
  ASSERT_NE(edit, nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  RECT client{};
  GetClientRect(town, &client);
  RECT part{};
  GetWindowRect(edit, &part);
  MapWindowPoints(nullptr, town, reinterpret_cast<POINT*>(&part), 2);
  const auto capture = ox::test::Capture::Window(town);
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  EXPECT_TRUE(capture.RegionIs(part, background, 8))
      << (part.right - part.left) * (part.bottom - part.top) - capture.Count(part, background, 8)
      << " pixels of the edit part differ; its corner is " << std::hex << capture.Pixel({part.left, part.top});
  // The empty field is the background from its left border to the button's first column.
  const int y = client.bottom / 2;
  int button = -1;
  for (int x = ox::test::Screen::Scaled(4); x < client.right && button < 0; ++x)
    if (!ox::test::Near(capture.Pixel({x, y}), background, 8)) button = x;
  ASSERT_GT(button, 0);
  const int width = client.right - button;
  EXPECT_GE(width, ox::test::Screen::Scaled(15)) << "the button is drawn " << width << " pixels wide";
  EXPECT_LE(width, ox::test::Screen::Scaled(17) + ox::test::Screen::Scaled(3)) << "the button is drawn " << width;
  EXPECT_NEAR(part.right, button, 1) << "the edit part ends at " << part.right << ", the button begins at " << button;
}

// Resizing an editable combo lays its edit part out across the new field, and leaves the combo free to move.
TEST_F(ComboOnAWindow, AResizedEditableComboFitsItsEditPartAndStillMoves) {
  OpenWindow& window = Open(Window(L"Combos").Size(320, 120).Add(Towns(L"Town", true)));
  ControlHandle town = window[L"Town"];
  const HWND edit = Info(town.Hwnd()).hwndItem;
  ASSERT_NE(edit, nullptr);
  RECT before{};
  GetWindowRect(edit, &before);
  RECT field{};
  GetWindowRect(town.Hwnd(), &field);
  // The properties count in the window's pixels.
  town.Set(Property::kWidth, (field.right - field.left) + 60);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT after{};
  GetWindowRect(edit, &after);
  EXPECT_EQ((after.right - after.left) - (before.right - before.left), 60) << "the edit part takes the new width";
  town.Set(Property::kX, 40);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT combo{};
  GetWindowRect(town.Hwnd(), &combo);
  MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&combo), 2);
  EXPECT_EQ(combo.left, 40) << "a move after the resize reaches the window";
}

// A focused combo without typing shows the dotted focus rectangle once, inside its field and clear of the drop-down
// button. An editable one leaves the focus to its edit part, which shows its own rectangle: one, not a second
// round the whole combo.
TEST_F(ComboOnAWindow, AFocusedComboShowsOneFocusRectangleInsideItsField) {
  OpenWindow& window =
      Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true).At(16, 60, 160, 24)));
  struct Dots {
    int rows;  // rows of the upper half dotted all along the field
    int top;   // the first of them
  };
  // A row is dotted when its pixels change from one to the next all along [from, to).
  const auto changes = [](const ox::test::Capture& shown, int y, int from, int to) {
    int n = 0;
    for (int x = from; x < to; ++x)
      if (!ox::test::Near(shown.Pixel({x, y}), shown.Pixel({x + 1, y}), 16)) ++n;
    return n;
  };
  const HWND pick = window[L"Pick"].Hwnd();
  const HWND town = window[L"Town"].Hwnd();
  RECT client{};
  GetClientRect(pick, &client);
  const int button = client.right - ox::test::Screen::Scaled(17);
  const int from = ox::test::Screen::Scaled(8), to = button - ox::test::Screen::Scaled(8);
  const auto dotsOf = [&](HWND hWnd) {
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const auto shown = ox::test::Capture::Window(hWnd);
    Dots dots{0, -1};
    for (int y = 0; y < shown.Height() / 2; ++y) {
      if (changes(shown, y, from, to) < (to - from) / 3) continue;
      if (dots.rows++ == 0) dots.top = y;
    }
    return std::pair{dots, shown};
  };
  SetFocus(pick);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == pick; }));
  const auto [onPick, shownPick] = dotsOf(pick);
  EXPECT_EQ(onPick.rows, 1) << "one dotted line at the top of the field";
  if (onPick.top >= 0)
    EXPECT_LT(changes(shownPick, onPick.top, button + ox::test::Screen::Scaled(3), client.right - 3), 3)
        << "the line stops before the button";
  const HWND edit = Info(town).hwndItem;
  ASSERT_NE(edit, nullptr);
  SetFocus(edit);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  HideCaret(edit);
  EXPECT_EQ(dotsOf(town).first.rows, 1) << "the editable combo: its edit part's rectangle only";
  EXPECT_EQ(dotsOf(pick).first.rows, 0) << "the combo that lost the focus";
  ShowCaret(edit);
}

// A background given to a shown editable combo reaches its edit part, which has its window: the text's area takes
// the colour.
TEST_F(ComboOnAWindow, ABackgroundGivenToAShownEditableComboFillsItsEditPart) {
  OpenWindow& window = Open(Window(L"Combos").Size(220, 120).Add(Towns(L"Pick", false)).Add(Towns(L"Town", true)));
  const HWND town = window[L"Town"].Hwnd();
  ASSERT_NE(town, nullptr);
  const HWND edit = Info(town).hwndItem;
  ASSERT_NE(edit, nullptr);
  constexpr COLORREF kYellow = RGB(250, 230, 40);
  window[L"Town"].Set(Property::kBackgroundColour, int32_t(kYellow));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  RECT part{};
  GetClientRect(edit, &part);
  const auto capture = ox::test::Capture::Window(edit);
  const RECT middle{part.right / 4, part.bottom / 2, part.right * 3 / 4, part.bottom / 2 + 1};
  EXPECT_TRUE(capture.RegionIs(middle, kYellow, 8))
      << "one pixel is " << std::hex << capture.Pixel({part.right / 2, part.bottom / 2});
}

}  // namespace
}  // namespace ox::authoring
