// An edit field's properties through the real DLL: what each one stores and reads back, which values it ignores,
// what it does to the window, and edits named as an array.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/currency_field.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kReal64 = 12;
constexpr uint16_t kBoolean = 1;
constexpr int32_t kShowBit = 0x4000;

class EditProperties : public AuthoredWindowTest {
 protected:
  static Control Field(const std::wstring& name, EditKind kind = EditKind::kText, uint16_t vmType = 110) {
    Control edit = Edit(name).At(20, 20, 200, 24);
    edit.Own<EditPart>().Kind(kind).vmType = vmType;
    return edit;
  }
  OpenWindow& OpenWith(Control edit) { return Open(Window(L"Props").Size(320, 140).Add(std::move(edit))); }
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }
  static std::pair<DWORD, DWORD> Selection(HWND hWnd) {
    DWORD start = 0, end = 0;
    SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  static std::wstring Bool(bool on) {
    host::HostValue value(kBoolean, on ? L"1" : L"0");
    return host::ReadValue(&value).text;
  }

  struct Step {
    Property property;
    std::wstring given;
    std::wstring read;
    bool integer = false;  // given as an integer rather than a text
  };
  struct Case {
    const wchar_t* what;
    EditKind kind;
    uint16_t vmType;
    std::vector<Step> steps;
  };
  // Each case on an edit of its own, all in one window.
  void Run(const std::vector<Case>& cases) {
    Window design = Window(L"Props").Size(320, 240);
    for (size_t i = 0; i < cases.size(); ++i)
      design.Add(Field(L"E" + std::to_wstring(i), cases[i].kind, cases[i].vmType).At(8, 4 + 30 * int(i), 200, 24));
    OpenWindow& window = Open(std::move(design));
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      ControlHandle edit = window[L"E" + std::to_wstring(i)];
      for (const Step& step : c.steps) {
        SCOPED_TRACE(testing::Message() << std::string(c.what, c.what + wcslen(c.what)) << ": property "
                                        << int(step.property) << " given "
                                        << std::string(step.given.begin(), step.given.end()));
        if (step.integer)
          edit.Set(step.property, std::stoi(step.given));
        else if (!step.given.empty() || step.property == Property::kMinimum)
          edit.Set(step.property, step.given);
        EXPECT_EQ(edit.Text(step.property), step.read);
      }
    }
  }
};

// The system keeps the drawing objects of the first calculator button it shows for the whole process.
class WarmUp : public EditProperties {};
TEST_F(WarmUp, TheFirstCalculatorButtonIsShown) {
  Run({{L"calculator button", EditKind::kNumeric, 8, {{Property::kCalculatorButton, L"1", Bool(true)}}}});
}

// The presentation properties keep what they are given and read it back; refused values change nothing.
TEST_F(EditProperties, PresentationPropertiesReadBackWhatTheyKeep) {
  const std::wstring yes = Bool(true), no = Bool(false);
  Run({
      {L"ellipsis: only the system's styles",
       EditKind::kText,
       110,
       {{Property::kEllipsis, L"32768", L"32768"},
        {Property::kEllipsis, L"1", L"32768"},
        {Property::kEllipsis, L"262144", L"262144"},
        {Property::kEllipsis, L"0", L"0"}}},
      {L"secondary text colour, -3 when unused",
       EditKind::kText,
       110,
       {{Property::kUnknown338, L"-3", L"-3"},
        {Property::kUnknown338, L"255", L"255"},
        {Property::kUnknown338, L"-3", L"-3"}}},
      {L"margins in the length unit; negative is none",
       EditKind::kText,
       110,
       {{Property::kStyleLength, L"6", L"6"},
        {Property::kSpacing, L"9", L"9"},
        {Property::kStyleLength, L"-4", L"0"},
        {Property::kStyleLength, L"6", L"6"}}},
      {L"cue text", EditKind::kText, 110, {{Property::kCueText, L"Your name", L"Your name"}}},
      {L"word wrap is automatic horizontal scrolling off",
       EditKind::kText,
       110,
       {{Property::kCellProperty303, L"1", yes}, {Property::kCellProperty303, L"0", no}}},
      {L"selection on entry, zero as empty, null when empty",
       EditKind::kText,
       110,
       {{Property::kSelectAllOnFocus, L"1", yes},
        {Property::kZeroIsEmpty, L"0", no},
        {Property::kEmptyIfNull, L"1", yes}}},
      {L"value kind 7 is numeric with a decimal VM type",
       EditKind::kText,
       110,
       {{Property::kInputType, L"7", L"7"}, {Property::kType, L"", L"20004"}, {Property::kInputType, L"9", L"7"}}},
  });
}

// The value kind, the bounds and the options read back as kept; values outside their range change nothing.
TEST_F(EditProperties, KindBoundsAndOptionsReadBackWhatTheyKeep) {
  const std::wstring yes = Bool(true), no = Bool(false);
  Run({
      {L"value kinds and their type numbers",
       EditKind::kText,
       110,
       {{Property::kInputType, L"2", L"2"},
        {Property::kType, L"", L"20002"},
        {Property::kInputType, L"-1", L"2"},
        {Property::kInputType, L"3", L"3"},
        {Property::kType, L"", L"20003"},
        {Property::kInputType, L"5", L"5"},
        {Property::kType, L"", L"20006"},
        {Property::kInputType, L"0", L"0"},
        {Property::kType, L"", L"20001"}}},
      {L"rich text only for the text kind", EditKind::kNumeric, 8, {{Property::kRichText, L"1", no}}},
      {L"bounds: a decimal comma, and the empty text for none",
       EditKind::kNumeric,
       kReal64,
       {{Property::kMinimum, L"1,5", L"1.5"}, {Property::kMaximum, L"10", L"10"}, {Property::kMinimum, L"", L""}}},
      {L"the storage format of a text edit is refused",
       EditKind::kText,
       110,
       {{Property::kDisplayFormat, L"AAAAMMJJ", L""}}},
      {L"the maximum length of a numeric edit is the one stored",
       EditKind::kNumeric,
       8,
       {{Property::kMaximumLength, L"12", L"12"}}},
      {L"mandatory input and automatic vertical scrolling in the options",
       EditKind::kText,
       110,
       {{Property::kOptions, L"145", L"145", true}}},
  });
}

// The text kinds, the options and the embedded buttons read back as kept; those an edit of its kind cannot have
// stay off, and the drop-down calendar's own property answers -1 while there is no calendar.
TEST_F(EditProperties, TextKindsOptionsAndButtonsReadBackWhatTheyKeep) {
  const std::wstring yes = Bool(true), no = Bool(false);
  Run({
      {L"rich text on a text edit, its window made again",
       EditKind::kText,
       110,
       {{Property::kRichText, L"1", yes}, {Property::kRichText, L"0", no}}},
      {L"HTML only for the text kind", EditKind::kNumeric, 8, {{Property::kTextKindOption, L"1", no}}},
      {L"the HTML option answers as an integer",
       EditKind::kText,
       110,
       {{Property::kRestrictedMode, L"1", L"1"}, {Property::kRestrictedMode, L"0", L"0"}}},
      {L"link detection and automatic spelling",
       EditKind::kText,
       110,
       {{Property::kLinkDetection, L"1", yes},
        {Property::kSpellingOption, L"1", yes},
        {Property::kLinkDetection, L"0", no},
        {Property::kSpellingOption, L"0", no}}},
      {L"the calculator and calendar buttons",
       EditKind::kNumeric,
       8,
       {{Property::kCalculatorButton, L"1", yes},
        {Property::kCalculatorButton, L"0", no},
        {Property::kDropDownCalendar, L"0", no}}},
      {L"no drop-down calendar", EditKind::kDate, 110, {{Property::kFirstDayOfWeek, L"2", L"-1"}}},
      {L"UTF-8 texts",
       EditKind::kText,
       110,
       {{Property::kSavedWhenHidden, L"1", yes}, {Property::kSavedWhenHidden, L"0", no}}},
      {L"ink input is for rich edits only", EditKind::kText, 110, {{Property::kInkInput, L"1", no}}},
      {L"the plain text of the window",
       EditKind::kText,
       110,
       {{Property::kValue, L"abc", L"abc"}, {Property::kText196, L"", L"abc"}}},
  });
}

// The maximum length becomes the window's limit; 0 takes the limit away.
TEST_F(EditProperties, TheMaximumLengthLimitsTheWindow) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  const LRESULT unlimited = SendMessageW(edit.Hwnd(), EM_GETLIMITTEXT, 0, 0);
  edit.Set(Property::kMaximumLength, 8);
  EXPECT_EQ(edit.Text(Property::kMaximumLength), L"8");
  EXPECT_EQ(SendMessageW(edit.Hwnd(), EM_GETLIMITTEXT, 0, 0), 8);
  edit.Set(Property::kMaximumLength, 0);
  EXPECT_EQ(edit.Text(Property::kMaximumLength), L"0");
  EXPECT_EQ(SendMessageW(edit.Hwnd(), EM_GETLIMITTEXT, 0, 0), unlimited);
}

// Properties that need other window styles make the window again, keeping its text.
TEST_F(EditProperties, StylePropertiesMakeTheWindowAgainWithTheText) {
  struct Case {
    Property property;
    LONG style;
  };
  const Case cases[] = {{Property::kHorizontalAlignment, ES_RIGHT},
                        {Property::kSelectionKeptShown, ES_PASSWORD},
                        {Property::kMultiline, ES_AUTOVSCROLL}};
  Window design = Window(L"Styles").Size(320, 140);
  for (size_t i = 0; i < std::size(cases); ++i)
    design.Add(Field(L"S" + std::to_wstring(i)).At(8, 8 + 32 * int(i), 200, 24));
  OpenWindow& window = Open(std::move(design));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "property " << int(c.property));
    ControlHandle edit = window[L"S" + std::to_wstring(i)];
    edit.Set(Property::kValue, L"abc");
    EXPECT_EQ(GetWindowLongW(edit.Hwnd(), GWL_STYLE) & c.style, 0);
    edit.Set(c.property, c.property == Property::kHorizontalAlignment ? 2 : 1);
    EXPECT_EQ(GetWindowLongW(edit.Hwnd(), GWL_STYLE) & c.style, c.style);
    EXPECT_EQ(WindowText(edit.Hwnd()), L"abc");
  }
}

// The caret and the selection end are 1-based; the end never goes before the start.
TEST_F(EditProperties, TheCaretAndTheSelectionEndAreOneBased) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  edit.Set(Property::kValue, L"hello world");
  struct Step {
    Property property;
    int32_t given;
    DWORD start, end;
  };
  const Step steps[] = {
      {Property::kColumnValue28, 3, 2, 2}, {Property::kBlankFill, 6, 2, 5},      {Property::kBlankFill, 1, 2, 2},
      {Property::kColumnValue28, 0, 0, 0}, {Property::kColumnValue28, -7, 0, 0}, {Property::kBlankFill, 99, 0, 11},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "property " << int(step.property) << " given " << step.given);
    edit.Set(step.property, step.given);
    EXPECT_EQ(Selection(edit.Hwnd()), std::make_pair(step.start, step.end));
    EXPECT_EQ(edit.Text(Property::kColumnValue28), std::to_wstring(step.start + 1));
  }
  EXPECT_EQ(WindowText(edit.Hwnd()), L"hello world");
}

// Without the focus, the edit answers the selection it saved; a value that the program puts in saves the selection
// anew, so that the end answered never lies past the new text.
TEST_F(EditProperties, AValuePutInWithoutTheFocusSavesTheSelectionAnew) {
  Window design = Window(L"Props").Size(320, 140);
  design.Add(Field(L"Other").At(20, 20, 200, 24)).Add(Field(L"Name").At(20, 60, 200, 24));
  OpenWindow& window = Open(std::move(design));
  ControlHandle edit = window[L"Name"];
  SetFocus(window[L"Other"].Hwnd());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == window[L"Other"].Hwnd(); }));
  edit.Set(Property::kValue, L"hello world");
  edit.Set(Property::kBlankFill, 99);
  ASSERT_EQ(edit.Text(Property::kBlankFill), L"13");
  edit.Set(Property::kValue, L"ab");
  const int end = std::stoi(edit.Text(Property::kBlankFill));
  EXPECT_LE(end, 3);
  EXPECT_EQ(end, int(Selection(edit.Hwnd()).second) + 1);
}

// A caret placed from another thread lands where the window's own thread would put it.
TEST_F(EditProperties, ACaretPlacedFromAnotherThreadLandsOnTheSameCharacter) {
  // The worker's call takes and drops references on the edit while this thread's messages do.
  const HostMarkerMultiThreadedRun multiThreaded;
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  edit.Set(Property::kValue, L"hello world");
  std::atomic<bool> done{false};
  std::thread worker([&] {
    edit.Set(Property::kColumnValue28, 6);
    done = true;
  });
  // The window's thread serves the worker's request while it waits.
  const bool served = test::PumpUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(served);
  EXPECT_EQ(Selection(edit.Hwnd()), std::make_pair(DWORD(5), DWORD(5)));
}

// A mask that is an invalid regular expression is refused with its error.
TEST_F(EditProperties, AnInvalidExpressionMaskIsRefused) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  EXPECT_ANY_THROW(edit.Set(Property::kInputMask, L"regexp:(ab"));
  edit.Set(Property::kValue, L"(a");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"(a");
}

// The selected text reads as the window selects it; written, it replaces the selection as a paste would.
TEST_F(EditProperties, TheSelectedTextIsReplacedAsIfPasted) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  test::Mouse mouse;
  mouse.Click(edit.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  edit.Set(Property::kValue, L"hello world");
  SendMessageW(edit.Hwnd(), EM_SETSEL, 0, 5);
  EXPECT_EQ(edit.Text(Property::kSelectedText), L"hello");
  EXPECT_EQ(edit.Text(Property::kDisplayedValue), L"hello world");
  edit.Set(Property::kSelectedText, L"HEY");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"HEY world");
  EXPECT_EQ(edit.Text(Property::kText196), L"HEY world");
}

// A state outside 0 to 4 changes nothing; the show bit makes the edit visible and applies the rest.
TEST_F(EditProperties, AStateOutsideTheFiveIsRefused) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  for (const int32_t refused : {5, -1}) {
    edit.Set(Property::kState, refused);
    EXPECT_EQ(edit.Text(Property::kState), L"0") << refused;
  }
  edit.Set(Property::kVisible, 0);
  ASSERT_FALSE(IsWindowVisible(edit.Hwnd()));
  edit.Set(Property::kState, kShowBit | 1);
  EXPECT_EQ(edit.Text(Property::kState), L"1");
  EXPECT_TRUE(IsWindowVisible(edit.Hwnd()));
}

// Edits named NAME[1], NAME[2]... answer to NAME in any case and count their consecutive elements.
TEST_F(EditProperties, EditsNamedWithAnIndexFormAnArray) {
  OpenWindow& window = Open(Window(L"Array")
                                .Size(320, 200)
                                .Add(Field(L"EDT[1]").At(8, 8, 120, 24))
                                .Add(Field(L"EDT[2]").At(8, 40, 120, 24))
                                .Add(Field(L"EDT[4]").At(8, 72, 120, 24))
                                .Add(Field(L"GAP[2]").At(8, 104, 120, 24))
                                .Add(Field(L"Plain").At(8, 136, 120, 24)));
  EXPECT_EQ(window[L"EDT[2]"].Text(Property::kCount), L"2");
  EXPECT_EQ(window[L"GAP[2]"].Text(Property::kCount), L"0");
  window[L"EDT[1]"].Set(Property::kValue, L"first");
  EXPECT_EQ(window.Member(L"edt").Text(Property::kValue), L"first");
  EXPECT_EQ(window.Member(L"Edt").Text(Property::kName), L"EDT[1]");
  EXPECT_EQ(window.Member(L"plain").Text(Property::kName), L"Plain");
}

// A currency edit whose currency the user types in is the one its value is held in, euros (0) by default.
Control CurrencyField(const wchar_t* name, int y, uint16_t currency, const wchar_t* linked, const wchar_t* mask) {
  Control edit = test::CurrencyField(name, mask, test::CurrencyConversion(currency, currency, linked));
  edit.At(20, y, 240, 24);
  return edit;
}

// The entry and value currencies read and write the conversion's; a new entry currency shows its symbol at once.
// Without a conversion both answer 0 and keep nothing.
TEST_F(EditProperties, TheCurrencyPropertiesAreTheConversionsCurrencies) {
  Control plain = Edit(L"Plain").At(20, 80, 240, 24);
  plain.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999,99");
  // The button comes first and takes the focus: the edits show their display form.
  OpenWindow& window = Open(Window(L"Currencies")
                                .Size(300, 150)
                                .Add(Button(L"OK").At(20, 110, 80, 26))
                                .Add(CurrencyField(L"Price", 20, 0, L"", L"999 999,99 $"))
                                .Add(std::move(plain)));
  ControlHandle price = window[L"Price"];
  price.Set(Property::kValue, L"12");
  EXPECT_EQ(price.Text(Property::kCurrencyCode), L"0");
  EXPECT_NE(WindowText(price.Hwnd()).find(L"EUR"), std::wstring::npos);
  price.Set(Property::kCurrencyCode, 1);
  EXPECT_EQ(price.Text(Property::kCurrencyCode), L"1");
  const std::wstring dollars = WindowText(price.Hwnd());
  EXPECT_NE(dollars.find(L"USD"), std::wstring::npos) << std::string(dollars.begin(), dollars.end());
  price.Set(Property::kInteger19, 3);
  EXPECT_EQ(price.Text(Property::kInteger19), L"3");
  EXPECT_EQ(price.Text(Property::kCurrencyCode), L"1");

  ControlHandle other = window[L"Plain"];
  other.Set(Property::kCurrencyCode, 2);
  other.Set(Property::kInteger19, 2);
  EXPECT_EQ(other.Text(Property::kCurrencyCode), L"0");
  EXPECT_EQ(other.Text(Property::kInteger19), L"0");
}

// A value that the program gives a currency edit follows into its linked edit, as a typed amount does.
TEST_F(EditProperties, AValueGivenByTheProgramFollowsIntoTheLinkedEdit) {
  OpenWindow& window = Open(Window(L"Linked")
                                .Size(300, 110)
                                .Add(CurrencyField(L"EUROS", 10, 0, L"DOLLARS", L"999 999,99"))
                                .Add(CurrencyField(L"DOLLARS", 50, 1, L"EUROS", L"999 999,99")));
  window[L"EUROS"].Set(Property::kValue, L"100");
  EXPECT_EQ(window[L"DOLLARS"].Text(Property::kValue), L"110");
  EXPECT_EQ(window[L"EUROS"].Text(Property::kValue), L"100");
}

// An edit that selects its whole text on entry keeps it all selected when the program changes its value.
TEST_F(EditProperties, AWholeSelectionOnEntryStaysWholeWhenTheProgramChangesTheValue) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  edit.Set(Property::kSelectAllOnFocus, 1);
  edit.Set(Property::kValue, L"abc");
  test::Mouse().Click(edit.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  SendMessageW(edit.Hwnd(), EM_SETSEL, 0, -1);
  edit.Set(Property::kValue, L"a longer text");
  EXPECT_EQ(Selection(edit.Hwnd()), std::make_pair(DWORD(0), DWORD(13)));
  // A part of the text selected is no whole selection: the new text is not selected.
  SendMessageW(edit.Hwnd(), EM_SETSEL, 0, 2);
  edit.Set(Property::kValue, L"another text");
  EXPECT_NE(Selection(edit.Hwnd()), std::make_pair(DWORD(0), DWORD(12)));
}

// The second order flag answers under both of its numbers, and bit 0x2 of the options is the same flag.
TEST_F(EditProperties, TheSecondOrderFlagAnswersUnderBothNumbers) {
  OpenWindow& window = OpenWith(Field(L"Name"));
  ControlHandle edit = window[L"Name"];
  const std::wstring yes = Bool(true), no = Bool(false);
  edit.Set(Property::kUnknown202, 1);
  EXPECT_EQ(edit.Text(Property::kUnknown343), yes);
  EXPECT_NE(std::stoi(edit.Text(Property::kOptions)) & 0x2, 0);
  edit.Set(Property::kUnknown343, 0);
  EXPECT_EQ(edit.Text(Property::kUnknown202), no);
  EXPECT_EQ(std::stoi(edit.Text(Property::kOptions)) & 0x2, 0);
}

// Read right to left, a text edit's window reads and aligns right to left; a date keeps its order, and left to
// right takes both away again.
TEST_F(EditProperties, TheReadingOrderMakesTheWindowReadRightToLeft) {
  OpenWindow& window = Open(Window(L"Order")
                                .Size(320, 100)
                                .Add(Field(L"Name").At(8, 8, 200, 24))
                                .Add(Field(L"Day", EditKind::kDate).At(8, 40, 200, 24)));
  constexpr LONG kRightToLeft = WS_EX_RTLREADING | WS_EX_RIGHT;
  const auto extended = [&](const wchar_t* name) { return GetWindowLongW(window[name].Hwnd(), GWL_EXSTYLE); };
  for (const wchar_t* name : {L"Name", L"Day"}) {
    window[name].Set(Property::kValue, L"abc");
    window[name].Set(Property::kReadingOrder, 2);
  }
  EXPECT_EQ(extended(L"Name") & kRightToLeft, kRightToLeft);
  EXPECT_EQ(extended(L"Name") & WS_EX_LAYOUTRTL, 0);
  EXPECT_EQ(extended(L"Day") & kRightToLeft, 0);
  EXPECT_EQ(WindowText(window[L"Name"].Hwnd()), L"abc");
  window[L"Name"].Set(Property::kReadingOrder, 1);
  EXPECT_EQ(extended(L"Name") & kRightToLeft, 0);
}

}  // namespace
}  // namespace ox::authoring
