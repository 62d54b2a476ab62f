// What a typed key changes in an edit field on a window opened through the real DLLs, with real keys: a single
// line loses the line breaks that its window was given, and a letter typed over the same letter is a change.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

std::wstring WindowText(HWND hWnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hWnd, text, 256);
  return text;
}

class EditTextChange : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenField() { return Open(Window(L"Typing").Size(320, 80).Add(Edit(L"Input").At(20, 20, 200, 24))); }
  void Enter(ControlHandle& input) {
    mouse.Click(input.Centre());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == input.Hwnd(); }));
  }
  // The field of `window` given `text`, entered with the mouse.
  ControlHandle EnterWith(OpenWindow& window, const std::wstring& text) {
    ControlHandle input = window[L"Input"];
    input.Set(Property::kValue, text);
    Enter(input);
    return input;
  }
  size_t Changes(ControlHandle& input) { return Count(input.Identifier(), Event::kModified); }
  // Waits for the field's changes to reach `count`.
  bool AwaitChanges(ControlHandle& input, size_t count) {
    return ox::test::PumpUntil([&] { return Changes(input) == count; });
  }
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(EditTextChange, ASingleLineDropsTheLineBreaksItsWindowWasGivenBeforeTheNextKey) {
  OpenWindow& window = OpenField();
  ControlHandle input = window[L"Input"];
  Enter(input);
  // Put behind the edit's back: the window holds a line break that a single line cannot show.
  SetWindowTextW(input.Hwnd(), L"a\r\nb");
  SendMessageW(input.Hwnd(), EM_SETSEL, 4, 4);
  keyboard.Type(L"c");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(input.Hwnd()) == L"abc"; }));
  EXPECT_EQ(input.Text(Property::kValue), L"abc");
}

TEST_F(EditTextChange, ALetterTypedOverTheSameLetterSelectedAloneIsAChange) {
  ControlHandle input = EnterWith(OpenField(), L"xyz");
  const size_t before = Changes(input);
  SendMessageW(input.Hwnd(), EM_SETSEL, 1, 2);
  keyboard.Type(L"y");
  ASSERT_TRUE(AwaitChanges(input, before + 1));
  EXPECT_EQ(WindowText(input.Hwnd()), L"xyz");
  // A letter over another one selected alone is a change too; a caret with nothing selected types as ever.
  SendMessageW(input.Hwnd(), EM_SETSEL, 0, 1);
  keyboard.Type(L"w");
  ASSERT_TRUE(AwaitChanges(input, before + 2));
  EXPECT_EQ(WindowText(input.Hwnd()), L"wyz");
}

// A multi-line text without a mask of its own reads no text around each key: every key that changes it is still
// its change, its value follows, and a key that changes nothing is none.
TEST_F(EditTextChange, EveryKeyThatChangesAPlainMultiLineTextIsAChangeAndOnlyThose) {
  Control note = Edit(L"Input").At(20, 20, 200, 60);
  note.Own<EditPart>().Multiline();
  ControlHandle input = EnterWith(Open(Window(L"Typing").Size(320, 120).Add(std::move(note))), L"abc\r\ndef");
  const size_t before = Changes(input);
  SendMessageW(input.Hwnd(), EM_SETSEL, 8, 8);
  keyboard.Type(L"xy");
  keyboard.Press(VK_BACK);
  ASSERT_TRUE(AwaitChanges(input, before + 3));
  EXPECT_EQ(WindowText(input.Hwnd()), L"abc\r\ndefx");
  EXPECT_EQ(input.Text(Property::kValue), L"abc\r\ndefx");
  // Backspace at the very start removes nothing.
  SendMessageW(input.Hwnd(), EM_SETSEL, 0, 0);
  keyboard.Press(VK_BACK);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Changes(input), before + 3);
  EXPECT_EQ(WindowText(input.Hwnd()), L"abc\r\ndefx");
}

// The clear and undo commands that another part of the program sends the field change its text as a key would:
// its value follows, each is one change, and a clear with nothing selected is none.
TEST_F(EditTextChange, TheClearAndUndoCommandsAreChangesOfTheValue) {
  ControlHandle input = EnterWith(OpenField(), L"abcdef");
  const size_t before = Changes(input);
  SendMessageW(input.Hwnd(), EM_SETSEL, 2, 4);
  SendMessageW(input.Hwnd(), WM_CLEAR, 0, 0);
  ASSERT_TRUE(AwaitChanges(input, before + 1));
  EXPECT_EQ(WindowText(input.Hwnd()), L"abef");
  EXPECT_EQ(input.Text(Property::kValue), L"abef");
  SendMessageW(input.Hwnd(), WM_UNDO, 0, 0);
  ASSERT_TRUE(AwaitChanges(input, before + 2));
  EXPECT_EQ(WindowText(input.Hwnd()), L"abcdef");
  EXPECT_EQ(input.Text(Property::kValue), L"abcdef");
  SendMessageW(input.Hwnd(), EM_SETSEL, 3, 3);
  SendMessageW(input.Hwnd(), WM_CLEAR, 0, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Changes(input), before + 2);
  EXPECT_EQ(input.Text(Property::kValue), L"abcdef");
}

}  // namespace
}  // namespace ox::authoring
