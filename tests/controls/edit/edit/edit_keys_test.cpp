// The keys and characters typed into edit fields on a window that the library opens by name, through the real
// DLLs: what the field makes of them before its window applies them.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <shlobj.h>

#include <ox220obj/database_manager.h>

#include "authoring.h"
#include "controls/edit.h"
#include "data/data_engine.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class EditKeys : public AuthoredWindowTest {
 protected:
  // The edit's option of completing what is typed from its bound file.
  static constexpr uint32_t kCompletionFromFile = 4;
  // Opens a window with the edit, gives it the focus by a click and answers its window.
  HWND OpenFocused(Control edit) {
    OpenWindow& window = Open(Window(L"Keys").Size(360, 200).Add(std::move(edit)));
    opened = &window;
    ControlHandle handle = window[L"Field"];
    const HWND hWnd = handle.Hwnd();
    const RECT screen = handle.ScreenRect();
    mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    return hWnd;
  }
  // Opens a field with the focus under the mask of letters, digits and blanks.
  HWND OpenLettersAndDigits() {
    Control field = Edit(L"Field").At(20, 20, 260, 24);
    EditPart& part = field.Own<EditPart>();
    part.maskIsCode = true;
    part.maskCode = 6;
    return OpenFocused(std::move(field));
  }
  // Opens a date under JJ/MM/AAAA with the focus.
  HWND OpenDate() {
    Control date = Edit(L"Field").At(20, 20, 200, 24);
    date.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
    return OpenFocused(std::move(date));
  }
  static std::wstring WindowText(HWND hWnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
  }
  static std::pair<DWORD, DWORD> Selection(HWND hWnd) {
    DWORD start = 0, end = 0;
    SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // The text once the posted messages of the keys have run.
  static std::wstring Settled(HWND hWnd) {
    ox::test::PumpFor(std::chrono::milliseconds(100));
    return WindowText(hWnd);
  }

  // The field's stored value, as property 1 reads it.
  std::wstring Value() const { return (*opened)[L"Field"].Text(Property::kValue); }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  OpenWindow* opened = nullptr;  // the window of the last OpenFocused
};

// Ctrl+Backspace deletes the word before the caret with the blank before it, the whole word when the caret is
// inside it, and nothing at the very start.
// The first rich-edit window of the process loads its library, which keeps what it makes for good.
class WarmUp : public EditKeys {};
TEST_F(WarmUp, TheFirstRichEditLoadsItsLibrary) {
  Control rich = Edit(L"Field").At(20, 20, 260, 60);
  rich.Own<EditPart>().Multiline().richText = 1;
  EXPECT_NE(Open(Window(L"Tabs").Size(360, 200).Add(std::move(rich)))[L"Field"].Hwnd(), nullptr);
}

// Typing into an edit bound to an item of a data file completes the text with the first value, in the item's order,
// that begins with it: the added part selected so that typing on replaces it. A value of two lines completes a
// single line with its first line; a text that no value begins with stays as typed, in the user's own case.
TEST_F(EditKeys, TypingCompletesTheTextFromTheBoundFile) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  ASSERT_TRUE(data::CreateDataFile(L"CITY", {{.name = L"NAME"}}));
  for (const wchar_t* city : {L"Pau", L"Lyon", L"Paris", L"Nice\r\nAlpes-Maritimes"})
    ASSERT_TRUE(data::AddRecord(L"CITY", {city}));
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;
    std::pair<DWORD, DWORD> selected;
  };
  const Case cases[] = {
      {L"pa", L"Paris", {2, 5}}, {L"pau", L"Pau", {3, 3}}, {L"paux", L"paux", {4, 4}},
      {L"n", L"Nice", {1, 4}},   {L"zu", L"zu", {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::wstring(c.typed)));
    Control field = Edit(L"Field").At(20, 20, 200, 24).DataLink(L"CITY.NAME");
    field.Own<EditPart>().flags |= kCompletionFromFile;
    const HWND hWnd = OpenFocused(std::move(field));
    keyboard.Type(c.typed);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == c.shown; }))
        << testing::PrintToString(WindowText(hWnd));
    EXPECT_EQ(Selection(hWnd), c.selected);
    opened->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !opened->IsOpen(); }));
  }
  data::ResetDatabase();
}

TEST_F(EditKeys, CtrlBackspaceDeletesTheWordBeforeTheCaret) {
  struct Case {
    const wchar_t* text;
    int caret;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"abc hello", 9, L"abc"},       {L"abc hello world", 6, L"abc world"},
      {L"abc hello", 0, L"abc hello"}, {L"snake_case", 10, L"snake"},
      {L"été déjà", 8, L"été"},
  };
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 260, 24));
  for (const Case& c : cases) {
    SetWindowTextW(hWnd, c.text);
    SendMessageW(hWnd, EM_SETSEL, c.caret, c.caret);
    keyboard.Chord({VK_CONTROL, VK_BACK});
    EXPECT_EQ(Settled(hWnd), c.expected) << c.text << " at " << c.caret;
  }
}

// AltGr reaches the window as Ctrl and Alt: it does not select the whole text as Ctrl+A does.
TEST_F(EditKeys, CtrlASelectsAllButAltGrADoesNot) {
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 260, 24));
  SetWindowTextW(hWnd, L"some text");
  SendMessageW(hWnd, EM_SETSEL, 2, 2);
  keyboard.Chord({VK_CONTROL, 'A'});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{0}, DWORD{9}));

  // AltGr is the right Alt key, which the system pairs with Ctrl.
  SendMessageW(hWnd, EM_SETSEL, 2, 2);
  keyboard.Chord({VK_CONTROL, VK_RMENU, 'A'});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{2}, DWORD{2}));
  EXPECT_EQ(WindowText(hWnd), L"some text");
}

// Ctrl+F opens the runtime's search window and Ctrl+G or Ctrl+L its go-to-line window for a multi-line field with
// text; an empty multi-line field and a single-line field open neither.
TEST_F(EditKeys, CtrlFAndCtrlGOpenTheSearchAndGoToLineWindowsOfAMultiLineField) {
  const std::wstring search = L"OmbrixXev_FenetreRecherche", goTo = L"OmbrixXev_FenetreAtteindreLigne";
  std::vector<std::wstring> runs;
  for (const std::wstring& name : {search, goTo})
    host::SetVmWindow(name, [&runs](const host::VmWindowRun& run) {
      runs.push_back(run.name);
      return host::VmWindowAnswer{};
    });
  struct Case {
    bool multiline;
    const wchar_t* text;
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {{true, L"one\r\ntwo", {search, goTo, goTo}}, {true, L"", {}}, {false, L"one", {}}};
  for (const Case& c : cases) {
    Control edit = Edit(L"Field").At(20, 20, 300, 100);
    if (c.multiline) edit.Own<EditPart>().Multiline();
    const HWND hWnd = OpenFocused(std::move(edit));
    SetWindowTextW(hWnd, c.text);
    runs.clear();
    for (const WORD key : {WORD{'F'}, WORD{'G'}, WORD{'L'}}) {
      keyboard.Chord({VK_CONTROL, key});
      ox::test::PumpFor(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(runs, c.expected) << "case " << (&c - cases);
    ASSERT_TRUE(CloseOpened());
  }
  for (const std::wstring& name : {search, goTo}) host::SetVmWindow(name, {});
}

// The search window that Ctrl+F opens shows, though it opened hidden, and the field keeps its selection in sight.
TEST_F(EditKeys, TheSearchWindowOfAMultiLineFieldShowsOnceOpened) {
  const std::wstring search = L"OmbrixXev_FenetreRecherche";
  std::unique_ptr<OpenWindow> opened;
  host::SetVmWindow(search, [&](const host::VmWindowRun& run) {
    opened = std::make_unique<OpenWindow>(TheHost().Open(Window(run.name).Size(200, 100)));
    opened->Self().Set(Property::kVisible, 0);
    host::VmWindowAnswer answer;
    answer.opened = true;
    return answer;
  });
  Control edit = Edit(L"Field").At(20, 20, 300, 100);
  edit.Own<EditPart>().Multiline();
  const HWND hWnd = OpenFocused(std::move(edit));
  SetWindowTextW(hWnd, L"one\r\ntwo");
  keyboard.Chord({VK_CONTROL, 'F'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return opened && opened->Hwnd() != nullptr; })) << "the search window opens";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(opened->Hwnd()) != 0; })) << "and shows";
  opened->Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !opened->IsOpen(); }));
  host::SetVmWindow(search, {});
}

// Enter never reaches a single-line field's window, although that window runs as a multi-line one.
TEST_F(EditKeys, EnterDoesNotBreakASingleLine) {
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 260, 24));
  ASSERT_NE(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE, 0);
  SetWindowTextW(hWnd, L"ab");
  SendMessageW(hWnd, EM_SETSEL, 1, 1);
  keyboard.Press(VK_RETURN);
  EXPECT_EQ(Settled(hWnd), L"ab");
}

// Shift+End in a single-line field of more than 1,024 units selects from the caret to the end.
TEST_F(EditKeys, ShiftEndInALongSingleLineSelectsToTheEnd) {
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 260, 24));
  for (int length : {1024, 1025, 3000}) {
    SetWindowTextW(hWnd, std::wstring(static_cast<size_t>(length), L'x').c_str());
    SendMessageW(hWnd, EM_SETSEL, 10, 10);
    keyboard.Chord({VK_SHIFT, VK_END});
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{10}, static_cast<DWORD>(length))) << length;
  }
}

// Typing into a multi-line field keeps what was typed, line breaks and deletions included.
TEST_F(EditKeys, TypingIntoAMultiLineFieldKeepsEveryKey) {
  Control note = Edit(L"Field").At(20, 20, 260, 120);
  note.Own<EditPart>().Multiline();
  const HWND hWnd = OpenFocused(std::move(note));
  keyboard.Type(L"one");
  keyboard.Press(VK_RETURN);
  keyboard.Type(L"twx");
  keyboard.Press(VK_BACK);
  keyboard.Type(L"o");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"one\r\ntwo"; })) << WindowText(hWnd).c_str();
}

// Under JJ/MM/AAAA the digits fill the day, the month and the year in turn, and the keypad's plus and minus move
// the date by a day, over the end of a year too, keeping the selection.
TEST_F(EditKeys, ADateTypesThroughItsMaskAndTheKeypadStepsItByADay) {
  const HWND hWnd = OpenDate();
  // Typed over the whole text, the digits start a new date.
  SetWindowTextW(hWnd, L"01/01/2000");
  SendMessageW(hWnd, EM_SETSEL, 0, -1);
  keyboard.Type(L"31122024");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"31/12/2024"; })) << WindowText(hWnd).c_str();
  EXPECT_EQ(Value(), L"20241231");

  SendMessageW(hWnd, EM_SETSEL, 3, 5);
  keyboard.Press(VK_ADD);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"01/01/2025"; })) << WindowText(hWnd).c_str();
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{3}, DWORD{5}));
  EXPECT_EQ(Value(), L"20250101");
  keyboard.Press(VK_SUBTRACT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"31/12/2024"; })) << WindowText(hWnd).c_str();
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{3}, DWORD{5}));
}

// A date's fields take only what can still make a date: a day of 32 is refused at its second digit, a separator
// moves on only from inside a field, Backspace just after a separator steps onto it and Delete there does nothing.
TEST_F(EditKeys, ADateRefusesImpossibleDigitsAndKeepsItsSeparators) {
  const HWND hWnd = OpenDate();
  SetWindowTextW(hWnd, L"01/01/2000");
  SendMessageW(hWnd, EM_SETSEL, 0, -1);
  keyboard.Type(L"32");
  EXPECT_EQ(Settled(hWnd), L"3_/__/____");
  keyboard.Type(L"1");
  EXPECT_EQ(Settled(hWnd), L"31/__/____");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{3}, DWORD{5}));
  keyboard.Type(L"/");  // at the start of the month: refused
  EXPECT_EQ(Settled(hWnd), L"31/__/____");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{3}, DWORD{5}));
  keyboard.Type(L"1/");
  EXPECT_EQ(Settled(hWnd), L"31/1_/____");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{6}, DWORD{10}));

  SendMessageW(hWnd, EM_SETSEL, 6, 6);
  keyboard.Press(VK_BACK);
  EXPECT_EQ(Settled(hWnd), L"31/1_/____");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{5}, DWORD{5}));
  keyboard.Press(VK_DELETE);
  EXPECT_EQ(Settled(hWnd), L"31/1_/____");
  SendMessageW(hWnd, EM_SETSEL, 2, 2);
  keyboard.Press(VK_BACK);
  EXPECT_EQ(Settled(hWnd), L"3_/1_/____");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{1}, DWORD{1}));
}

// Text masks that place the characters themselves shape what is typed: the blanks between groups of four (an
// account number) come by themselves, and the address of this computer completes itself.
TEST_F(EditKeys, TextMasksThatPlaceCharactersShapeWhatIsTyped) {
  struct Case {
    int32_t maskCode;
    const wchar_t* typed;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {30, L"fr76300012", L"FR76 3000 12"},
      {22, L"127", L"127.0.0.1"},
  };
  for (const Case& c : cases) {
    Control field = Edit(L"Field").At(20, 20, 260, 24);
    EditPart& part = field.Own<EditPart>();
    part.maskIsCode = true;
    part.maskCode = c.maskCode;
    const HWND hWnd = OpenFocused(std::move(field));
    keyboard.Type(c.typed);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == c.expected; }, std::chrono::milliseconds(1000)))
        << c.maskCode << ": " << WindowText(hWnd).c_str();
  }
}

// Backspace deletes from a complete book number, whose mask takes no further character.
TEST_F(EditKeys, BackspaceDeletesFromACompleteBookNumber) {
  Control field = Edit(L"Field").At(20, 20, 260, 24);
  EditPart& part = field.Own<EditPart>();
  part.maskIsCode = true;
  part.maskCode = 60;
  const HWND hWnd = OpenFocused(std::move(field));
  keyboard.Type(L"978295");
  keyboard.Type(L"1234567");
  const std::wstring complete = Settled(hWnd);
  ASSERT_EQ(std::count(complete.begin(), complete.end(), L'-'), 4) << complete.c_str();
  keyboard.Press(VK_BACK);
  EXPECT_EQ(Settled(hWnd), complete.substr(0, complete.size() - 1));
}

// Ctrl+Tab in a rich text inserts a tab, unless the window gives Ctrl+I (which styles the selection) to one of its
// controls: then the key is the shortcut's.
TEST_F(EditKeys, CtrlTabInARichTextInsertsATabUnlessTheWindowHasCtrlI) {
  for (bool italicShortcut : {false, true}) {
    Control rich = Edit(L"Field").At(20, 20, 260, 60);
    rich.Own<EditPart>().Multiline().richText = 1;
    Control button = Button(L"Italic").Caption(L"Italic").At(20, 100, 90, 28);
    if (italicShortcut) button.Common().shortcut = 0x20000000 | 'I';
    OpenWindow& window = Open(Window(L"Tabs").Size(360, 200).Add(std::move(rich)).Add(std::move(button)));
    ControlHandle field = window[L"Field"];
    const HWND hWnd = field.Hwnd();
    // A click makes the window the foreground one, which the keyboard's input goes to; SetFocus alone does not
    // when the window is not active yet.
    const RECT screen = field.ScreenRect();
    mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; })) << italicShortcut;
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    SetWindowTextW(hWnd, L"ab");
    SendMessageW(hWnd, EM_SETSEL, 1, 1);
    // The key state the edit reads is the thread's: wait until the press has reached it, however loaded the machine.
    keyboard.Down(VK_CONTROL);
    ASSERT_TRUE(ox::test::PumpUntil([] { return GetKeyState(VK_CONTROL) < 0; })) << italicShortcut;
    SendMessageW(hWnd, WM_CHAR, L'\t', 0);
    keyboard.Up(VK_CONTROL);
    EXPECT_TRUE(ox::test::PumpUntil([] { return GetKeyState(VK_CONTROL) >= 0; })) << italicShortcut;
    EXPECT_EQ(Settled(hWnd), italicShortcut ? L"ab" : L"a\tb") << italicShortcut;
  }
}

// Ctrl+X in a date cuts through the window's cut command although its mask refuses every other editing character:
// the selection goes to the clipboard and its digits leave the date.
TEST_F(EditKeys, CtrlXCutsADate) {
  const HWND hWnd = OpenDate();
  SetWindowTextW(hWnd, L"31/12/2024");
  SendMessageW(hWnd, EM_SETSEL, 0, 2);
  keyboard.Chord({VK_CONTROL, 'X'});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ox::test::ClipboardText(), L"31");
  EXPECT_EQ(WindowText(hWnd).find(L"31"), std::wstring::npos) << WindowText(hWnd).c_str();
}

// An empty date does not move and the key is not typed.
TEST_F(EditKeys, TheKeypadPlusLeavesAnEmptyDateAlone) {
  const HWND hWnd = OpenDate();
  const std::wstring before = WindowText(hWnd);
  keyboard.Press(VK_ADD);
  EXPECT_EQ(Settled(hWnd), before);
}

// A click right after a double click selects the whole text when it lies within 10 pixels of it; at 11 pixels it
// only places the caret.
TEST_F(EditKeys, ATripleClickWithinTenPixelsSelectsTheWholeText) {
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 300, 24));
  RECT client{};
  GetClientRect(hWnd, &client);
  POINT origin{};
  ClientToScreen(hWnd, &origin);
  const POINT point{origin.x + 40, origin.y + client.bottom / 2};
  for (int distance : {0, 10, 11, 30}) {
    SetWindowTextW(hWnd, L"first second third fourth fifth");
    SendMessageW(hWnd, EM_SETSEL, 0, 0);
    // Apart from the previous round, so that its clicks make no double click with these.
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    mouse.Click(point);
    mouse.Click(point);
    mouse.Click(POINT{point.x + distance, point.y});
    ox::test::PumpFor(std::chrono::milliseconds(50));
    const auto [start, end] = Selection(hWnd);
    EXPECT_EQ(start == 0 && end == 31, distance <= 10) << distance << " px: " << start << "-" << end;
  }
}

// Ctrl+V into a single line keeps what fits and the first line of what is pasted, and leaves the clipboard as it
// was, the formats that the edit does not read included.
TEST_F(EditKeys, CtrlVKeepsWhatFitsAndLeavesTheClipboardAlone) {
  struct Case {
    const wchar_t* pasted;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"0123456789", L"abcde012"},
      {L"xy\r\nsecond line", L"abcdexy"},
      {L"xyz", L"abcdexyz"},
  };
  Control field = Edit(L"Field").At(20, 20, 260, 24);
  field.Own<EditPart>().MaxLength(8);
  const HWND hWnd = OpenFocused(std::move(field));
  const UINT ownFormat = RegisterClipboardFormatW(L"EditKeysTestFormat");
  for (const Case& c : cases) {
    SetWindowTextW(hWnd, L"abcde");
    SendMessageW(hWnd, EM_SETSEL, 5, 5);
    ASSERT_TRUE(ox::test::PutOnClipboard({{CF_UNICODETEXT, c.pasted}, {ownFormat, L"own data"}}));
    keyboard.Chord({VK_CONTROL, 'V'});
    EXPECT_EQ(Settled(hWnd), c.expected) << c.pasted;
    EXPECT_EQ(ox::test::ClipboardText(), c.pasted);
    EXPECT_EQ(ox::test::ClipboardText(ownFormat), L"own data");
  }
}

// A paste that the mask refuses gives back the last text the field accepted, with its selection.
TEST_F(EditKeys, APasteThatTheMaskRefusesLeavesTheAcceptedText) {
  const HWND hWnd = OpenLettersAndDigits();
  keyboard.Type(L"ab12");
  ASSERT_EQ(Settled(hWnd), L"ab12");
  ASSERT_TRUE(ox::test::PutOnClipboard({{CF_UNICODETEXT, L"c-d"}}));
  keyboard.Chord({VK_CONTROL, 'V'});
  EXPECT_EQ(Settled(hWnd), L"ab12");
  EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{4}, DWORD{4}));
  EXPECT_EQ(Value(), L"ab12");
}

// An input method puts its composed text into the field's window itself, without keys: the field compares its text
// at the end of the composition with the one it had at its start, as it does around a key, so its mask judges the
// composed text and its change event runs once for it.
TEST_F(EditKeys, TextComposedByAnInputMethodIsJudgedByTheMaskAndReportedAtTheEnd) {
  const HWND hWnd = OpenLettersAndDigits();
  int modified = 0;
  (*opened)[L"Field"].On(Event::kModified, [&] { ++modified; });
  keyboard.Type(L"ab");
  ASSERT_EQ(Settled(hWnd), L"ab");
  WNDCLASSW native{};
  ASSERT_TRUE(GetClassInfoW(nullptr, L"EDIT", &native));
  const struct {
    const wchar_t* composed;
    const wchar_t* text;  // the field's text after the composition
    int changes;          // change events for it
  } cases[] = {
      {L"c1", L"abc1", 1},
      {L"-", L"abc1", 0},  // refused: the text the field last accepted comes back
      {L"", L"abc1", 0},   // a composition given up
      {L" d", L"abc1 d", 1},
  };
  for (const auto& c : cases) {
    modified = 0;
    SendMessageW(hWnd, WM_IME_STARTCOMPOSITION, 0, 0);
    CallWindowProcW(native.lpfnWndProc, hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.composed));
    SendMessageW(hWnd, WM_IME_ENDCOMPOSITION, 0, 0);
    EXPECT_EQ(Settled(hWnd), c.text) << c.composed;
    EXPECT_EQ(Value(), c.text) << c.composed;
    EXPECT_EQ(modified, c.changes) << c.composed;
  }
}

// A drop handle of the shell's kind for the names, as a drag from a file window hands it over.
HGLOBAL DropOf(const std::vector<std::wstring>& names) {
  std::wstring list;
  for (const std::wstring& name : names) list += name + L'\0';
  list += L'\0';
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(block);
  return block;
}

// Files dropped on a path field give their paths, a path far longer than 260 characters whole, joined by blanks;
// on a file-name field only their names.
TEST_F(EditKeys, DroppedFilesGiveTheirWholePathsOrTheirNames) {
  const std::wstring deep = L"C:\\" + std::wstring(300, L'd') + L"\\report.txt";
  const std::vector<std::wstring> files = {L"C:\\one.txt", deep, L"D:\\data\\three.csv"};
  struct Case {
    int32_t maskCode;
    std::wstring expected;
  };
  const Case cases[] = {
      {10, L"C:\\one.txt " + deep + L" D:\\data\\three.csv"},
      {16, L"one.txt report.txt three.csv"},
  };
  for (const Case& c : cases) {
    Control field = Edit(L"Field").At(20, 20, 260, 24);
    EditPart& part = field.Own<EditPart>();
    part.maskIsCode = true;
    part.maskCode = c.maskCode;
    OpenWindow& window = Open(Window(L"Drops").Size(360, 200).Add(std::move(field)));
    const HWND hWnd = window[L"Field"].Hwnd();
    SendMessageW(hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(files)), 0);
    EXPECT_EQ(WindowText(hWnd), c.expected) << c.maskCode;
    EXPECT_EQ(Selection(hWnd), std::make_pair(DWORD{0}, static_cast<DWORD>(c.expected.size()))) << c.maskCode;
  }
}

// Data binding's request for the currency difference writes nothing into a record of the wrong size, nor at a
// null address; an edit without a conversion answers 0 and writes nothing at all.
TEST_F(EditKeys, TheCurrencyDifferenceRequestWritesNothingWithoutAConversion) {
  const HWND hWnd = OpenFocused(Edit(L"Field").At(20, 20, 260, 24));
  unsigned char record[16];
  memset(record, 0xA5, sizeof record);
  constexpr UINT kDifference = 0x6D7;
  EXPECT_EQ(SendMessageW(hWnd, kDifference, 12, reinterpret_cast<LPARAM>(record)), 0);
  EXPECT_EQ(SendMessageW(hWnd, kDifference, 12, 0), 0);
  for (unsigned char byte : record) EXPECT_EQ(byte, 0xA5);
}

}  // namespace
}  // namespace ox::authoring
