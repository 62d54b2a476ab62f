// An edit field's value through property 1 of the real DLL: what each VM type stores, what the window shows
// under a mask, and what reads back.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cwctype>
#include <string>
#include <thread>

#include "authoring.h"
#include "browser/browser_double.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kNullFlag = 0x100;
constexpr uint16_t kReal64 = 12;
constexpr uint16_t kCurrency = 10;
constexpr uint16_t kText = 110;
constexpr uint16_t kByte = 6;
// An 8-bit text in a block of the library's heap.
constexpr uint16_t kText8 = 18;
// The predefined text mask of digits and blanks.
constexpr int32_t kDigitsMask = 5;

class EditValue : public AuthoredWindowTest {
 protected:
  static Control Field(const std::wstring& name, EditKind kind, uint16_t vmType, std::wstring mask = L"") {
    Control edit = Edit(name).At(20, 20, 200, 24);
    EditPart& part = edit.Own<EditPart>().Kind(kind).Mask(std::move(mask));
    part.vmType = vmType;
    return edit;
  }
  template <class Case>
  static std::wstring Name(const Case& c) {
    return L"N" + std::to_wstring(c.vmType) + L"_" + std::to_wstring(c.typeWord) + L"_" + c.given;
  }
  OpenWindow& OpenWith(Control edit) { return Open(Window(L"Values").Size(320, 120).Add(std::move(edit))); }
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }

  // For messages: the text's ASCII characters.
  static std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow.push_back(c < 0x80 ? char(c) : '?');
    return narrow;
  }

  test::Mouse mouse;
  test::Keyboard keyboard;
};

// The first edits that take a text bring their scroll bars and layout up to date, and the system keeps the
// drawing context and regions of that first update for the process; later edits leave nothing.
class WarmUp : public EditValue {};
TEST_F(WarmUp, TheFirstTextTakenFillsTheSystemsCaches) {
  // The system's caches grow with the number of edits updated together.
  Window design = Window(L"Numbers").Size(320, 420);
  for (int i = 0; i < 12; ++i)
    design.Add(Field(L"N" + std::to_wstring(i), EditKind::kNumeric, 8).At(8, 4 + 30 * i, 200, 22));
  OpenWindow& window = Open(std::move(design));
  for (int i = 0; i < 12; ++i) window[L"N" + std::to_wstring(i)].Set(Property::kValue, L"12");
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

// Numbers with a fraction round half up into an integer edit.
TEST_F(EditValue, AnIntegerEditRoundsHalfUp) {
  struct Case {
    uint16_t vmType;
    uint16_t typeWord;  // 0: a text
    const wchar_t* given;
    const wchar_t* stored;
  };
  const Case cases[] = {
      {8, 0, L"12.6", L"13"},
      {8, 0, L"12.5", L"13"},
      {8, 0, L"-12.5", L"-12"},
      {8, 0, L"7", L"7"},
      {8, kReal64, L"2.5", L"3"},
      {8, kReal64, L"-0.5", L"0"},
      {9, 0, L"41.49", L"41"},
      // An amount rounds exactly, half away from zero.
      {8, kCurrency, L"12.5", L"13"},
      {8, kCurrency, L"-12.5", L"-13"},
      {8, kCurrency, L"-12.499999", L"-12"},
  };
  Window design = Window(L"Numbers").Size(320, 420);
  int y = 4;
  for (const Case& c : cases) {
    design.Add(Field(Name(c), EditKind::kNumeric, c.vmType).At(8, y, 200, 22));
    y += 26;
  }
  OpenWindow& window = Open(std::move(design));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VM type " << c.vmType << ", given " << c.given);
    ControlHandle field = window[Name(c)];
    if (c.typeWord == 0) {
      field.Set(Property::kValue, c.given);
    } else {
      host::HostValue value(c.typeWord, c.given);
      field.Set(Property::kValue, value);
    }
    EXPECT_EQ(field.Text(Property::kValue), c.stored);
    EXPECT_EQ(WindowText(field.Hwnd()), c.stored);
  }
}

// The digits typed under JJ/MM/AAAA show as a date and read back in the storage form.
TEST_F(EditValue, ATypedDateReadsBackInItsStorageForm) {
  OpenWindow& window = OpenWith(Field(L"When", EditKind::kDate, kText, L"JJ/MM/AAAA"));
  ControlHandle edit = window[L"When"];
  mouse.Click(edit.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  // With the focus, the empty value shows the mask's places; the digits fill them from the start.
  edit.Set(Property::kValue, L"");
  ASSERT_EQ(WindowText(edit.Hwnd()), L"__/__/____");
  SendMessageW(edit.Hwnd(), EM_SETSEL, 0, 0);
  keyboard.Type(L"31122024");
  ASSERT_TRUE(test::PumpUntil([&] { return WindowText(edit.Hwnd()) == L"31/12/2024"; }))
      << Narrow(WindowText(edit.Hwnd()));
  EXPECT_EQ(edit.Text(Property::kValue), L"20241231");
}

// A byte VM type keeps 127 for a larger integer: here a text edit whose digits mask keeps its value typed.
TEST_F(EditValue, AByteEditStoresAtMost127) {
  Control field = Field(L"Byte", EditKind::kText, kByte);
  field.Own<EditPart>().maskIsCode = true;
  field.Own<EditPart>().maskCode = kDigitsMask;
  OpenWindow& window = OpenWith(std::move(field));
  ControlHandle edit = window[L"Byte"];
  for (const auto& [given, stored] : {std::pair{200, L"127"}, std::pair{-5, L"-5"}, std::pair{127, L"127"}}) {
    edit.Set(Property::kValue, given);
    EXPECT_EQ(WindowText(edit.Hwnd()), stored) << given;
    EXPECT_EQ(edit.Text(Property::kValue), stored) << given;
  }
}

// A kind given by the program shows the kind's empty value through its default mask, whatever the window held.
TEST_F(EditValue, ANewKindShowsItsEmptyValueThroughItsDefaultMask) {
  // The button comes first and takes the focus: the edit shows its display form.
  OpenWindow& window = Open(Window(L"Kinds")
                                .Size(320, 120)
                                .Add(Button(L"OK").At(20, 60, 80, 26))
                                .Add(Field(L"Kind", EditKind::kText, kText)));
  ControlHandle edit = window[L"Kind"];
  edit.Set(Property::kValue, L"hello");
  for (const wchar_t* kind : {L"2", L"3", L"5", L"1"}) {
    SCOPED_TRACE(Narrow(kind));
    edit.Set(Property::kInputType, kind);
    EXPECT_EQ(WindowText(edit.Hwnd()), L"") << Narrow(WindowText(edit.Hwnd()));
  }
}

// A number wider than its edit shows the text of a number that does not fit, and keeps its value.
TEST_F(EditValue, ANumberWiderThanItsEditShowsTheOverflowText) {
  Control narrow = Field(L"Narrow", EditKind::kNumeric, 8, L"999 999 999").At(20, 20, 40, 24);
  OpenWindow& window =
      Open(Window(L"Overflow").Size(320, 120).Add(Button(L"OK").At(20, 60, 80, 26)).Add(std::move(narrow)));
  ControlHandle edit = window[L"Narrow"];
  edit.Set(Property::kValue, L"123456789");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"+++++") << Narrow(WindowText(edit.Hwnd()));
  EXPECT_EQ(edit.Text(Property::kValue), L"123456789");
  edit.Set(Property::kValue, L"1");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"1");
}

// A null empties a text edit's window, and the value reads back empty.
TEST_F(EditValue, ANullEmptiesATextEdit) {
  OpenWindow& window = OpenWith(Field(L"Name", EditKind::kText, kText));
  ControlHandle edit = window[L"Name"];
  edit.Set(Property::kValue, L"Hello");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"Hello");
  EXPECT_EQ(edit.Text(Property::kValue), L"Hello");
  host::HostValue null(kText | kNullFlag, L"");
  edit.Set(Property::kValue, null);
  EXPECT_EQ(WindowText(edit.Hwnd()), L"");
  EXPECT_EQ(edit.Text(Property::kValue), L"");
}

// A text edit's value is its window's text: what the user types reads back as it stands.
TEST_F(EditValue, ATextEditReadsBackWhatWasTyped) {
  OpenWindow& window = OpenWith(Field(L"Name", EditKind::kText, kText));
  ControlHandle edit = window[L"Name"];
  mouse.Click(edit.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  keyboard.Type(L"abc de");
  ASSERT_TRUE(test::PumpUntil([&] { return edit.Text(Property::kValue) == L"abc de"; }))
      << Narrow(edit.Text(Property::kValue));
}

// A date edit shows its stored value through its mask; with the focus, an empty value shows the mask's places.
TEST_F(EditValue, ADateEditShowsItsStoredValueThroughItsMask) {
  OpenWindow& window = OpenWith(Field(L"When", EditKind::kDate, kText, L"JJ/MM/AAAA"));
  ControlHandle edit = window[L"When"];
  edit.Set(Property::kValue, L"20241231");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"31/12/2024");
  EXPECT_EQ(edit.Text(Property::kValue), L"20241231");
  ASSERT_EQ(GetFocus(), edit.Hwnd());
  edit.Set(Property::kValue, L"");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"__/__/____");
}

// A marked-up text shows its plain text, and the value reads back the source; an escape before "B" is no markup.
TEST_F(EditValue, AMarkedUpTextShowsItsPlainTextAndReadsBackItsSource) {
  OpenWindow& window = OpenWith(Field(L"Note", EditKind::kText, kText));
  ControlHandle edit = window[L"Note"];
  const std::wstring marked = L"a\x1BTRb\x1BPG+c";
  edit.Set(Property::kValue, marked);
  EXPECT_EQ(WindowText(edit.Hwnd()), L"abc");
  EXPECT_EQ(edit.Text(Property::kValue), marked);
  const std::wstring plain =
      L"a\x1B"
      L"Bc";
  edit.Set(Property::kValue, plain);
  EXPECT_EQ(WindowText(edit.Hwnd()), plain);
  EXPECT_EQ(edit.Text(Property::kValue), plain);
}

// A value put and read from another thread goes through the window's own thread.
TEST_F(EditValue, AValueFromAnotherThreadReachesTheWindow) {
  // The worker's calls take and drop references on the edit while this thread's messages do.
  const HostMarkerMultiThreadedRun multiThreaded;
  OpenWindow& window = OpenWith(Field(L"Name", EditKind::kText, kText));
  ControlHandle edit = window[L"Name"];
  std::atomic<bool> done = false;
  std::wstring read;
  std::thread worker([&] {
    edit.Set(Property::kValue, L"from a worker");
    read = edit.Text(Property::kValue);
    done = true;
  });
  const bool finished = test::PumpUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(WindowText(edit.Hwnd()), L"from a worker");
  EXPECT_EQ(read, L"from a worker");
}

// An HTML edit reads 8-bit text as UTF-8 only when its first "<meta " tag says "UTF-8" before its ">", and the
// first "UTF-8" of the text is that one.
TEST_F(EditValue, AnHtmlEditReadsEightBitTextAsUtf8WhenItsMetaTagSaysSo) {
  Control html = Field(L"Page", EditKind::kText, kText);
  html.Own<EditPart>().html = 1;
  OpenWindow& window = OpenWith(std::move(html));
  ControlHandle edit = window[L"Page"];
  // "\xC3\xA9" is the UTF-8 of an e with an acute accent; read in code page 1252 it stays two characters.
  const std::wstring utf8 = L"\xC3\xA9";
  struct Case {
    std::wstring head;
    bool asUtf8;
  };
  const Case cases[] = {
      {L"<meta charset=UTF-8>", true},
      {L"<meta charset=utf-8>", false},
      {L"<meta charset=x>UTF-8", false},
      {L"<title>UTF-8</title><meta charset=UTF-8>", false},
  };
  for (const Case& c : cases) {
    host::HostValue bytes(kText8, c.head + utf8);
    edit.Set(Property::kValue, bytes);
    // The edit's window hosts the browser: the text arrives as the page written into its document.
    const oxhost::browser::PageState* state = oxhost::browser::StateInWindow(edit.Hwnd());
    ASSERT_NE(state, nullptr) << "no browser in the HTML edit's window";
    EXPECT_EQ(state->source, c.head + (c.asUtf8 ? L"\u00E9" : utf8)) << Narrow(c.head);
  }
}

// A text goes into the window as it is, but for the line ends of a multi-line edit and the maximum length of a
// single-line one.
TEST_F(EditValue, ATextTakesCarriageReturnsInAMultiLineEditAndIsCutToTheMaximumLength) {
  Window design = Window(L"Texts").Size(320, 200);
  Control note = Field(L"Note", EditKind::kText, kText).At(8, 8, 200, 80);
  note.Own<EditPart>().Multiline();
  design.Add(std::move(note));
  Control code = Field(L"Code", EditKind::kText, kText).At(8, 100, 200, 24);
  code.Own<EditPart>().MaxLength(5);
  design.Add(std::move(code));
  OpenWindow& window = Open(std::move(design));
  struct Case {
    const wchar_t* control;
    const wchar_t* given;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"Note", L"a\nb", L"a\r\nb"},
      // A text that already holds a pair keeps its lone line feeds.
      {L"Note", L"a\r\nb\nc", L"a\r\nb\nc"},
      {L"Code", L"abcdefgh", L"abcde"},
      {L"Code", L"abc", L"abc"},
  };
  for (const Case& c : cases) {
    ControlHandle edit = window[c.control];
    edit.Set(Property::kValue, c.given);
    EXPECT_EQ(WindowText(edit.Hwnd()), c.shown) << c.control;
  }
}

// A numeric edit under a grouping mask shows its value grouped without the focus; a zero shows empty when zero is
// empty.
TEST_F(EditValue, ANumericEditShowsItsValueThroughItsMaskAndZeroAsEmpty) {
  Window design = Window(L"Numbers").Size(320, 120);
  design.Add(Edit(L"First").At(8, 8, 200, 24));
  Control amount = Field(L"Amount", EditKind::kNumeric, 8, L"999 999").At(8, 40, 200, 24);
  amount.Own<EditPart>().zeroIsEmpty = 1;
  design.Add(std::move(amount));
  OpenWindow& window = Open(std::move(design));
  ControlHandle edit = window[L"Amount"];
  ASSERT_NE(GetFocus(), edit.Hwnd());
  edit.Set(Property::kValue, 1234);
  // Grouped by the user's thousands separator.
  const std::wstring shown = WindowText(edit.Hwnd());
  ASSERT_EQ(shown.size(), 5u) << Narrow(shown);
  EXPECT_EQ(shown.substr(0, 1) + shown.substr(2), L"1234");
  EXPECT_FALSE(iswdigit(shown[1]));
  EXPECT_EQ(edit.Text(Property::kValue), L"1234");
  edit.Set(Property::kValue, 0);
  EXPECT_EQ(WindowText(edit.Hwnd()), L"");
  EXPECT_EQ(edit.Text(Property::kValue), L"0");
}

}  // namespace
}  // namespace ox::authoring
