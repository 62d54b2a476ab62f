// The mouse and the focus in edit fields on a window that the library opens by name, through the real DLLs: the
// whole-text selection of the focusing click, and the selection kept across a focus change.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/private_messages.h>

#include <chrono>
#include <cwctype>
#include <string>
#include <utility>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using Selection = std::pair<DWORD, DWORD>;

class EditFocus : public AuthoredWindowTest {
 protected:
  static Selection SelectionOf(HWND hWnd) {
    DWORD start = 0, end = 0;
    SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // The screen point in the middle of the line, at the left edge of a character.
  static POINT PointOf(HWND hWnd, int character) {
    const LRESULT client = SendMessageW(hWnd, EM_POSFROMCHAR, static_cast<WPARAM>(character), 0);
    RECT rect{};
    GetClientRect(hWnd, &rect);
    POINT point{static_cast<short>(LOWORD(client)) + 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(hWnd, &point);
    return point;
  }
  // Lets the double-click time pass, so that the next click starts afresh.
  static void PastDoubleClick() { ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100)); }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// An edit that selects its text on entry selects it on the click that gives it the focus, whatever the click
// point, and a small move of the mouse with the button down keeps that selection; the next click places the caret.
TEST_F(EditFocus, TheFocusingClickSelectsTheWholeTextAndTheNextPlacesTheCaret) {
  Control field = Edit(L"Field").At(20, 20, 340, 28);
  field.Own<EditPart>().flags |= 0x1;
  OpenWindow& window =
      Open(Window(L"Entry").Size(400, 160).Add(std::move(field)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND hWnd = window[L"Field"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  SetFocus(other);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
  SetWindowTextW(hWnd, L"alpha beta gamma");
  const POINT word = PointOf(hWnd, 7);
  mouse.Press(word);
  mouse.MoveTo(POINT{word.x + 5, word.y + 2});
  mouse.Release(POINT{word.x + 5, word.y + 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(SelectionOf(hWnd), Selection(0, 16));
  PastDoubleClick();
  mouse.Click(word);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const Selection selection = SelectionOf(hWnd);
  EXPECT_EQ(selection.first, selection.second);
  EXPECT_GT(selection.first, 5u);
  EXPECT_LT(selection.first, 11u);
}

// The focused edit shows the dotted focus rectangle on the edge of its text area, and nothing else of it changes:
// the row and the column inside that edge keep the field's background, and the edit that lost the focus shows no
// rectangle. Once shown, neither edit paints again.
TEST_F(EditFocus, TheFocusedEditShowsTheFocusRectangleOnItsEdgeAndSettles) {
  OpenWindow& window = Open(
      Window(L"Dots").Size(400, 160).Add(Edit(L"Field").At(20, 20, 340, 28)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND field = window[L"Field"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  SetWindowTextW(field, L"alpha");
  SetWindowTextW(other, L"alpha");
  struct Edge {
    int dotted;  // pixels of the edge row and column that differ from the background
    int inside;  // the same, one pixel further in
  };
  const auto edgeOf = [](HWND hWnd) {
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::Capture shown = ox::test::Capture::Window(hWnd);
    const int w = shown.Width(), h = shown.Height();
    // The background: the far right of the middle line, past the short text.
    const COLORREF background = shown.Pixel(POINT{w - 4, h / 2});
    const auto differing = [&](RECT r) {
      return static_cast<int>((r.right - r.left) * (r.bottom - r.top)) - shown.Count(r, background, 8);
    };
    return Edge{differing(RECT{0, 0, w, 1}) + differing(RECT{0, 1, 1, h}),
                differing(RECT{1, 1, w - 1, 2}) + differing(RECT{1, 2, 2, h - 1})};
  };
  for (const auto& [focused, unfocused] : {std::pair{field, other}, std::pair{other, field}}) {
    SetFocus(focused);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == focused; }));
    SendMessageW(focused, EM_SETSEL, 5, 5);
    // The caret, as tall as the text area, would cross the row inside the dots.
    HideCaret(focused);
    RECT client{};
    GetClientRect(focused, &client);
    const Edge on = edgeOf(focused), off = edgeOf(unfocused);
    ShowCaret(focused);
    EXPECT_GT(on.dotted, (client.right + client.bottom) / 3) << "the focused edit's edge is dotted";
    EXPECT_EQ(on.inside, 0) << "inside the dots, the field's background";
    EXPECT_EQ(off.dotted, 0) << "the edit without the focus shows no rectangle";
    ox::test::MessageRecorder recorder;
    recorder.Only({WM_PAINT});
    recorder.Watch(field, "field");
    recorder.Watch(other, "other");
    for (int i = 0; i < 3; ++i) ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(recorder.Count(WM_PAINT), 0u) << "the edits paint again without a change";
  }
}

// While a search window works on an edit, the edit keeps its selection in sight (the message that such a window
// sends): an edit that selects its whole text on entry then takes the focus back with the selection it had when it
// was left, and the same message with 0 ends that. With no search window open, the next entry ends it.
TEST_F(EditFocus, AnEditKeepsItsSelectionForASearchWindowOnlyWhileOneIsOpen) {
  Control field = Edit(L"Field").At(20, 20, 340, 28);
  field.Own<EditPart>().flags |= 0x1;
  OpenWindow& window =
      Open(Window(L"Kept").Size(400, 160).Add(std::move(field)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND hWnd = window[L"Field"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  SetWindowTextW(hWnd, L"hello world");
  const Selection whole(0, 11), kept(2, 7);
  const auto ComeBack = [&] {
    SetFocus(other);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
    SetFocus(hWnd);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    ox::test::PumpFor(std::chrono::milliseconds(20));
    return SelectionOf(hWnd);
  };
  ASSERT_EQ(ComeBack(), whole) << "the edit selects its whole text on entry";
  // The edit's own search window, then the one that its window opens for all its controls.
  for (const wchar_t* name : {L"OmbrixXev_FenetreRecherche", L"OmbrixXev_FenetreRechercheTouteFen"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    SendMessageW(hWnd, EM_SETSEL, 2, 7);
    SendMessageW(hWnd, kMessageEditKeepSelection, 1, 0);
    OpenWindow& search = Open(Window(name).Size(200, 100));
    EXPECT_EQ(ComeBack(), kept) << "the selection is kept while the search window is open";
    EXPECT_EQ(ComeBack(), kept) << "and at each entry after";
    SendMessageW(hWnd, kMessageEditKeepSelection, 0, 0);
    EXPECT_EQ(ComeBack(), whole) << "the selection is no longer kept";
    SendMessageW(hWnd, EM_SETSEL, 2, 7);
    SendMessageW(hWnd, kMessageEditKeepSelection, 1, 0);
    search.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !search.IsOpen(); }));
    EXPECT_EQ(ComeBack(), kept) << "the entry that finds no search window leaves the selection as it comes back";
    EXPECT_EQ(ComeBack(), whole) << "and ends the mode: the next entry selects the whole text";
  }
}

// Leaving an edit collapses its selection to its start; coming back by the keyboard to the same text (letter case
// aside) brings the selection back, but not to a text that changed meanwhile.
TEST_F(EditFocus, TheSelectionComesBackWithTheFocusOnAnUnchangedText) {
  struct Case {
    const wchar_t* meanwhile;  // null: the text is left alone
    Selection expected;
  };
  const Case cases[] = {{nullptr, {2, 7}}, {L"HELLO WORLD", {2, 7}}, {L"other text", {0, 0}}};
  OpenWindow& window = Open(
      Window(L"Back").Size(400, 160).Add(Edit(L"Field").At(20, 20, 340, 28)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND hWnd = window[L"Field"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  for (const Case& c : cases) {
    SetFocus(hWnd);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    SetWindowTextW(hWnd, L"hello world");
    SendMessageW(hWnd, EM_SETSEL, 2, 7);
    keyboard.Press(VK_TAB);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
    EXPECT_EQ(SelectionOf(hWnd), Selection(2, 2));
    if (c.meanwhile) SetWindowTextW(hWnd, c.meanwhile);
    keyboard.Chord({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    ox::test::PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(SelectionOf(hWnd), c.expected) << (c.meanwhile ? c.meanwhile : L"unchanged");
  }
}

// A field that moves on once it is full does so when the last digit of its number is typed at the end, not while
// the caret stands inside the text; a date moves on with the last digit of its mask.
TEST_F(EditFocus, AFullFieldMovesTheFocusOnWhenItsLastCharacterIsTyped) {
  struct Case {
    EditKind kind;
    const wchar_t* mask;
    const wchar_t* typed;
  };
  const Case cases[] = {{EditKind::kNumeric, L"99999", L"12345"}, {EditKind::kDate, L"JJ/MM/AAAA", L"31122024"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    Control field = Edit(L"Field").At(20, 20, 340, 28);
    field.Own<EditPart>().Kind(c.kind).Mask(c.mask).nextWhenFull = 1;
    OpenWindow& window =
        Open(Window(L"Full").Size(400, 160).Add(std::move(field)).Add(Edit(L"Other").At(20, 70, 340, 28)));
    const HWND hWnd = window[L"Field"].Hwnd();
    const HWND other = window[L"Other"].Hwnd();
    SetFocus(hWnd);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    SendMessageW(hWnd, EM_SETSEL, 0, 0);
    const std::wstring typed = c.typed;
    keyboard.Type(typed.substr(0, typed.size() - 1));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(GetFocus(), hWnd) << "moved on before the last character";
    keyboard.Type(typed.substr(typed.size() - 1));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // The fifth digit typed inside the number fills it, but the caret does not stand at its end: the focus stays.
  Control field = Edit(L"Field").At(20, 20, 340, 28);
  field.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"99999").nextWhenFull = 1;
  OpenWindow& window =
      Open(Window(L"Inside").Size(400, 160).Add(std::move(field)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND hWnd = window[L"Field"].Hwnd();
  SetFocus(hWnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Type(L"1234");
  SendMessageW(hWnd, EM_SETSEL, 2, 2);
  keyboard.Type(L"5");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(GetWindowTextLengthW(hWnd), 5);
  EXPECT_EQ(GetFocus(), hWnd);
}

// Leaving a number shows it in its display form, with the separators of its groups; the focus back shows the
// digits alone again.
TEST_F(EditFocus, LeavingANumberShowsItsDisplayFormAndComingBackItsEditingForm) {
  Control field = Edit(L"Field").At(20, 20, 340, 28);
  field.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999").vmType = 8;
  OpenWindow& window =
      Open(Window(L"Leave").Size(400, 160).Add(std::move(field)).Add(Edit(L"Other").At(20, 70, 340, 28)));
  const HWND hWnd = window[L"Field"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  const auto text = [hWnd] {
    std::wstring t(64, L'\0');
    t.resize(static_cast<size_t>(GetWindowTextW(hWnd, t.data(), 64)));
    return t;
  };
  SetFocus(hWnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Type(L"1234");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return text() == L"1234"; }));
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
  const std::wstring shown = text();
  std::wstring digits;
  for (wchar_t c : shown)
    if (iswdigit(c)) digits += c;
  EXPECT_EQ(digits, L"1234");
  EXPECT_GT(shown.size(), digits.size()) << "no group separator in the display form";
  keyboard.Chord({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return text() == L"1234"; }));
}

}  // namespace
}  // namespace ox::authoring
