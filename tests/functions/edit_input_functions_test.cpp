// The separators of the numeric masks set by the language, seen in a numeric edit, and the date edit's calendar
// function's refusal of other controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kMaskSeparator = 261, kOpenCalendar = 369;
constexpr int32_t kThousands = 1;
constexpr uint32_t kInvalidValue = 10042, kNotADateEdit = 10414, kNotAvailable = 10016;

// The buffer has one extra character because GetWindowTextW also writes a terminating null. The
// text is then cut to the count actually copied, as GetWindowTextLengthW may report more than
// that. An empty window gives an empty string.
std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

class EditInputFunctions : public RunningCodeTest {
 protected:
  // One edit of each sort the tests need: plain text, numeric and date. The two masked ones are
  // built first because their kind and mask are set on the edit part before the control is moved
  // into the window.
  OpenWindow& OpenForm() {
    Control amount = Edit(L"Amount").At(8, 8, 200, 24);
    // The space in the mask marks where the thousands separator goes: with an apostrophe set, 1234
    // shows as 1'234.
    amount.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999");
    Control due = Edit(L"Due").At(8, 40, 200, 24);
    due.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
    OpenWindow& window = Open(Window(L"Form")
                                  .Size(320, 140)
                                  .Add(Edit(L"Name").At(8, 72, 200, 24))
                                  .Add(std::move(amount))
                                  .Add(std::move(due)));
    RunIn(window.Hwnd());
    return window;
  }
  Argument Reference(HWND hwnd) { return Argument::Object(ReferenceOf(Face(hwnd)), 0x1039); }
  host::CallResult Separator(int32_t kind, const std::wstring& text) {
    return functions->Call(kMaskSeparator, {Argument::Integer(kind), Argument::Text(text, arg::kTextValue)});
  }
};

TEST_F(EditInputFunctions, AThousandsSeparatorShowsInNumericEditsAndABadOneKeepsTheOld) {
  OpenWindow& window = OpenForm();
  ControlHandle amount = window[L"Amount"];
  EXPECT_FALSE(Separator(kThousands, L"'").Failed());
  amount.Set(Property::kValue, 1234);
  EXPECT_EQ(WindowText(amount.Hwnd()), L"1'234");
  // Refused: two characters for a separator, a kind out of range; an empty text changes nothing.
  struct Case {
    int32_t kind;
    const wchar_t* text;
    uint32_t error;
  };
  // An error of 0 means the call must succeed. The -1 row pairs a bad kind with an empty text, so
  // an empty text does not excuse the kind. Kind 2 takes the three characters of "kr.", while
  // kinds 0 and 1 refuse two.
  const Case cases[] = {{kThousands, L"..", kInvalidValue},
                        {0, L"::", kInvalidValue},
                        {3, L"x", kInvalidValue},
                        {-1, L"", kInvalidValue},
                        {kThousands, L"", 0},
                        {2, L"", 0},
                        {2, L"kr.", 0}};
  for (const Case& c : cases) EXPECT_EQ(Separator(c.kind, c.text).error.number, c.error) << c.kind << " " << c.text;
  // A new number makes the edit format its text again, so 5'678 proves the apostrophe outlived the
  // refused and empty calls; the old 1'234 could not pass.
  amount.Set(Property::kValue, 5678);
  EXPECT_EQ(WindowText(amount.Hwnd()), L"5'678");
  EXPECT_FALSE(Separator(kThousands, L" ").Failed());
  amount.Set(Property::kValue, 1234);
  EXPECT_EQ(WindowText(amount.Hwnd()), L"1 234");
}

TEST_F(EditInputFunctions, OnlyADateEditOpensACalendar) {
  OpenWindow& window = OpenForm();
  EXPECT_EQ(functions->Call(kOpenCalendar, {Reference(window[L"Name"].Hwnd())}).error.number, kNotADateEdit);
  EXPECT_EQ(functions->Call(kOpenCalendar, {Reference(window[L"Amount"].Hwnd())}).error.number, kNotADateEdit);
  // A null reference gets the same error as a control of the wrong kind.
  EXPECT_EQ(functions->Call(kOpenCalendar, {Argument::Object(nullptr, 0x1039)}).error.number, kNotADateEdit);
  // The drop-down calendar itself is not built yet.
  EXPECT_EQ(functions->Call(kOpenCalendar, {Reference(window[L"Due"].Hwnd())}).error.number, kNotAvailable);
}

}  // namespace
}  // namespace ox::authoring
