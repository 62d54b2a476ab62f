// An edit's checks as the focus leaves it, and its wheel stepping, on windows opened through the real DLLs with
// real keys and wheel: a refused input keeps the focus and says why once; the wheel steps the part of the value at
// the caret, and a step past a bound is swallowed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using Boxes = ox::test::MessageBoxes;

std::wstring WindowText(HWND hWnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hWnd, text, 256);
  return text;
}

class EditChecks : public AuthoredWindowTest {
 protected:
  static void SetUpTestSuite() {
    AuthoredWindowTest::SetUpTestSuite();
    // The system loads a box's icons once for the process: a first box before any test keeps them out of the
    // handle counts of the tests.
    Boxes boxes;
    MessageBoxW(nullptr, L"", L"", MB_ICONINFORMATION);
  }
  // The edit under test, and a second one to Tab to.
  OpenWindow& OpenWith(EditPart part) {
    Window design = Window(L"Checks").Size(320, 120);
    Control edit = Edit(L"Input").At(20, 20, 200, 24);
    edit.Own<EditPart>() = std::move(part);
    design.Add(std::move(edit));
    design.Add(Edit(L"Next").At(20, 60, 200, 24));
    return Open(design);
  }
  // A click at the start of the field: the caret stands where the typing of a mask begins.
  void Enter(OpenWindow& window) {
    ControlHandle input = window[L"Input"];
    // Inside the text area, whose frame grows with the DPI.
    const RECT screen = input.ScreenRect();
    POINT texte{0, 0};
    ClientToScreen(input.Hwnd(), &texte);
    mouse.Click(POINT{texte.x + 2, (screen.top + screen.bottom) / 2});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == input.Hwnd(); }));
  }
  // Tab out; the texts of the boxes shown meanwhile, once the focus has settled.
  std::vector<std::wstring> TabOut(OpenWindow& window, bool leaves) {
    Boxes boxes;
    keyboard.Press(VK_TAB);
    const std::wstring target = leaves ? L"Next" : L"Input";
    EXPECT_TRUE(
        ox::test::PumpUntil([&] { return GetFocus() == window[target].Hwnd() && (leaves || !boxes.Texts().empty()); }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(GetFocus(), window[target].Hwnd());
    return boxes.Texts();
  }
  static EditPart Numeric() {
    EditPart part;
    part.Kind(EditKind::kNumeric).vmType = 8;
    return part;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(EditChecks, AnEmptyMandatoryNumericFieldKeepsTheFocusAndSaysSoOnce) {
  EditPart part = Numeric();
  part.mandatory = 1;
  OpenWindow& window = OpenWith(part);
  Enter(window);
  ASSERT_EQ(WindowText(window[L"Input"].Hwnd()), L"");
  const auto boxes = TabOut(window, false);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(L"mandatory"), std::wstring::npos) << boxes[0];

  // Filled in, the field lets the focus go without a word.
  keyboard.Type(L"5");
  const auto after = TabOut(window, true);
  EXPECT_TRUE(after.empty()) << after.front();
}

// A validation button asks every edit of its window: an empty mandatory field that was never entered refuses the
// click and says why; filled in, it lets the click through.
TEST_F(EditChecks, AnEmptyMandatoryFieldRefusesTheClickOfTheWindowsValidationButton) {
  EditPart part = Numeric();
  part.mandatory = 1;
  Control edit = Edit(L"Input").At(20, 60, 200, 24);
  edit.Own<EditPart>() = std::move(part);
  Window design = Window(L"Checks").Size(320, 160);
  design.Add(Edit(L"Next").At(20, 20, 200, 24)).Add(std::move(edit));
  design.Add(Button(L"OK").Caption(L"OK").Kind(ButtonKind::kValidation).At(20, 100, 96, 28));
  OpenWindow& window = Open(design);
  ControlHandle ok = window[L"OK"];
  const RECT button = ok.ScreenRect();
  const POINT middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  {
    Boxes boxes;
    mouse.Click(middle);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !boxes.Texts().empty(); }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(L"mandatory"), std::wstring::npos) << boxes.Texts()[0];
  }
  EXPECT_EQ(Count(ok.Identifier(), Event::kClick), 0u);

  Enter(window);
  keyboard.Type(L"5");
  Boxes none;
  mouse.Click(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(ok.Identifier(), Event::kClick) == 1; }));
  EXPECT_TRUE(none.Texts().empty()) << none.Texts().front();
}

// The message follows the bounds that are set: a bound of 0 counts, and shows as "0".
TEST_F(EditChecks, AValueOutOfItsBoundsIsRefusedWithTheMessageOfTheBoundsThatAreSet) {
  struct Case {
    const wchar_t* minimum;
    const wchar_t* maximum;
    const wchar_t* typed;
    const wchar_t* message;  // null: accepted
  };
  const Case cases[] = {
      {L"0", L"10", L"-1", L"between 0 and 10"}, {L"0", L"10", L"0", nullptr},     {L"0", L"10", L"10", nullptr},
      {L"0", L"10", L"11", L"between 0 and 10"}, {L"5", L"", L"3", L"at least 5"}, {L"", L"0", L"2", L"at most 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.minimum) + L".." + c.maximum + L" " + c.typed);
    EditPart part = Numeric();
    part.Mask(L"-99999");
    part.minimum = c.minimum;
    part.maximum = c.maximum;
    OpenWindow& window = OpenWith(part);
    Enter(window);
    keyboard.Type(c.typed);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(window[L"Input"].Hwnd()) == c.typed; }));
    const auto boxes = TabOut(window, c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find(c.message), std::wstring::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A duration is compared with its bounds as durations, whatever form each is given in: a bound written with a day
// digit bounds a value in the stored form without one.
TEST_F(EditChecks, ADurationIsComparedWithBoundsGivenInAnotherForm) {
  struct Case {
    const wchar_t* value;
    bool refused;
  };
  // Five minutes, then twenty, against ten.
  for (const Case& c : {Case{L"000500000", false}, Case{L"002000000", true}}) {
    SCOPED_TRACE(c.value);
    EditPart part;
    part.Kind(EditKind::kDuration).Mask(L"HH:MM");
    part.maximum = L"0001000000";
    OpenWindow& window = OpenWith(part);
    window[L"Input"].Set(Property::kValue, c.value);
    ASSERT_EQ(window[L"Input"].Text(Property::kValue), c.value);
    Enter(window);
    const auto boxes = TabOut(window, !c.refused);
    if (c.refused) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find(L"at most"), std::wstring::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A refused date or time beeps and says so in a balloon on the field, where the system shows one; no box.
TEST_F(EditChecks, AnImpossibleDateOrTimeKeepsTheFocusAndARealOneIsAccepted) {
  struct Case {
    EditKind kind;
    const wchar_t* mask;
    const wchar_t* shown;  // the text in the field before it is left
    bool refused;
  };
  const Case cases[] = {
      {EditKind::kDate, L"JJ/MM/AAAA", L"31/02/2024", true},
      {EditKind::kDate, L"JJ/MM/AAAA", L"29/02/2024", false},
      {EditKind::kTime, L"HH:MM", L"24:00", true},
      {EditKind::kTime, L"HH:MM", L"23:59", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EditPart part;
    part.Kind(c.kind).Mask(c.mask);
    OpenWindow& window = OpenWith(part);
    Enter(window);
    const HWND input = window[L"Input"].Hwnd();
    if (c.kind == EditKind::kDate) {
      // The digits alone: the mask puts its separators in.
      std::wstring digits;
      for (const wchar_t* p = c.shown; *p; ++p)
        if (iswdigit(*p)) digits += *p;
      keyboard.Type(digits);
    } else {
      // The time mask takes no 4 after a 2 in the hours: 24:00 only comes into the field as a whole text.
      SetWindowTextW(input, c.shown);
    }
    ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(input) == c.shown; })) << WindowText(input);
    Boxes boxes;
    keyboard.Press(VK_TAB);
    const std::wstring target = c.refused ? L"Input" : L"Next";
    if (c.refused) {
      ox::test::PumpFor(std::chrono::milliseconds(300));
    } else {
      EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[target].Hwnd(); }));
    }
    EXPECT_EQ(GetFocus(), window[target].Hwnd());
    EXPECT_TRUE(boxes.Texts().empty());
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// Each change the user types is told to the window too; a value put by the program is not.
TEST_F(EditChecks, TheWindowHearsOfEachChangeTheUserTypesAndNotOfTheProgramsOnes) {
  EditPart part;
  OpenWindow& window = OpenWith(part);
  ControlHandle input = window[L"Input"];
  input.Set(Property::kValue, std::wstring(L"set"));
  Enter(window);
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kModified), 0u);
  keyboard.Type(L"ab");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(window.Self().Identifier(), Event::kModified) == 2; }));
  EXPECT_EQ(Count(input.Identifier(), Event::kModified), 2u);
  input.Set(Property::kValue, std::wstring(L"again"));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kModified), 2u);
}

class EditWheel : public EditChecks {
 protected:
  // Puts the value, enters the field, sets the caret and turns the wheel by notches over it.
  std::wstring Wheel(OpenWindow& window, const std::wstring& value, int caret, int notches) {
    ControlHandle input = window[L"Input"];
    input.Set(Property::kValue, value);
    Enter(window);
    SendMessageW(input.Hwnd(), EM_SETSEL, caret, caret);
    mouse.MoveTo(input.Centre());
    const std::wstring before = WindowText(input.Hwnd());
    mouse.Wheel(notches);
    ox::test::PumpUntil([&] { return WindowText(input.Hwnd()) != before; }, std::chrono::milliseconds(1000));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return input.Text(Property::kValue);
  }
  // The index right of the first occurrence of the text in the field.
  static int RightOf(HWND hWnd, const wchar_t* text) {
    const std::wstring shown = WindowText(hWnd);
    const size_t at = shown.find(text);
    return at == std::wstring::npos ? -1 : int(at + wcslen(text));
  }
};

TEST_F(EditWheel, ANumberStepsByTheUnitOfTheDigitLeftOfTheCaret) {
  EditPart part = Numeric();
  part.Mask(L"999 999");
  OpenWindow& window = OpenWith(part);
  ControlHandle input = window[L"Input"];
  input.Set(Property::kValue, 1234);
  Enter(window);
  const int afterTwo = RightOf(input.Hwnd(), L"2");
  ASSERT_GT(afterTwo, 0) << WindowText(input.Hwnd());
  EXPECT_EQ(Wheel(window, L"1234", afterTwo, 1), L"1334");
  // Right of the last digit, the step is 1; the wheel turned towards the user removes it.
  EXPECT_EQ(Wheel(window, L"1234", int(WindowText(input.Hwnd()).size()), -1), L"1233");
}

// A month or a year keeps the day where the new month has it, else takes the month's last day.
TEST_F(EditWheel, ADateStepsTheDayTheMonthOrTheYearAtTheCaret) {
  struct Case {
    const wchar_t* value;
    int caret;  // in "JJ/MM/AAAA"
    int notches;
    const wchar_t* stepped;
  };
  const Case cases[] = {
      {L"20240131", 1, 1, L"20240201"},  {L"20240131", 1, -1, L"20240130"}, {L"20240131", 4, 1, L"20240229"},
      {L"20240331", 4, -1, L"20240229"}, {L"20240229", 9, 1, L"20250228"},  {L"20241231", 1, 1, L"20250101"},
  };
  EditPart part;
  part.Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  OpenWindow& window = OpenWith(part);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.value) + L" at " + std::to_wstring(c.caret));
    EXPECT_EQ(Wheel(window, c.value, c.caret, c.notches), c.stepped);
  }
}

// A value kept in hundredths moves by one hundredth from the milliseconds; midnight minus a minute is 23:59.
TEST_F(EditWheel, ATimeStepsItsFieldAndAFractionByOneStoredUnit) {
  EditPart part;
  part.Kind(EditKind::kTime).Mask(L"HH:MM:SS:CCC");
  part.storageFormat = L"HHMMSSCC";
  OpenWindow& window = OpenWith(part);
  EXPECT_EQ(Wheel(window, L"12000000", 11, 1), L"12000001");
  EXPECT_EQ(Wheel(window, L"12000000", 1, 1), L"13000000");
  EXPECT_EQ(Wheel(window, L"00000000", 4, -1), L"23590000");
}

TEST_F(EditWheel, AStepPastABoundIsSwallowed) {
  EditPart part = Numeric();
  part.maximum = L"10";
  OpenWindow& window = OpenWith(part);
  EXPECT_EQ(Wheel(window, L"10", 2, 1), L"10");
  EXPECT_EQ(WindowText(window[L"Input"].Hwnd()), L"10");
  EXPECT_EQ(Wheel(window, L"9", 1, 1), L"10");
}

// A numeric field that is empty for a null value shows the mask's text for an empty value when the mask has one,
// and nothing when it has none; a field that is not, and shows a zero, shows the mask's zero.
TEST_F(EditChecks, AnEmptiedNumericFieldShowsTheMasksEmptyTextOrNothing) {
  struct Case {
    const wchar_t* mask;
    int32_t nullWhenEmpty;
    const wchar_t* shown;
  };
  const Case cases[] = {{L"999;-999;0;none", 1, L"none"}, {L"999", 1, L""}, {L"999;-999;0;none", 0, L"0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.mask) + L" " + std::to_wstring(c.nullWhenEmpty));
    EditPart part = Numeric();
    part.Mask(c.mask);
    part.nullWhenEmpty = c.nullWhenEmpty;
    part.zeroIsEmpty = 0;
    OpenWindow& window = OpenWith(part);
    window[L"Input"].Set(Property::kValue, L"12");
    EXPECT_EQ(WindowText(window[L"Input"].Hwnd()), L"12");
    window[L"Input"].Set(Property::kValue, L"");
    EXPECT_EQ(WindowText(window[L"Input"].Hwnd()), c.shown);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
