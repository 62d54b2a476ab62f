// The application's display settings, the window utilities around them and the focus functions, called through the
// function table on windows that the library opened by name, with a window's or a control's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kTitle = 98, kScale = 221, kGreying = 289, kGreyingOnly = 292, kRate = 293, kRateTwin = 299,
                  kCancel = 331, kWorkArea = 344, kDisable = 488, kEffect1 = 263, kEffect3 = 287;
constexpr int32_t kFit = 285, kFitWidth = 489, kFitHeight = 490, kFittedHeight = 491, kFittedWidth = 492;
constexpr int32_t kGiveFocus = 42, kDeferredFocus = 128, kFocusNow = 264;
constexpr int32_t kUnderCursor = 174, kAtPoint = 524, kRestart = 149;
constexpr uint32_t kNoRunningWindow = 10034;
constexpr int32_t kFocusedControl = 29, kParent = 123, kForbid = 260, kForbidTwin = 674;
constexpr int32_t kFocusTarget = 126, kFirstControl = 204, kPreviousControl = 225;
constexpr uint32_t kWindowNotFound = 10001, kInvalidValue = 10042, kIndexedControlMissing = 10074;

Argument Reference(IReferenceChamp* reference) { return Argument::Object(reference, arg::kControlReference); }
std::wstring Text(HWND hwnd) {
  wchar_t text[128] = {};
  GetWindowTextW(hwnd, text, 128);
  return text;
}
std::wstring WorkAreaOf(HWND hwnd) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &info);
  const RECT& rc = info.rcWork;
  return std::to_wstring(rc.left) + L"\t" + std::to_wstring(rc.top) + L"\t" + std::to_wstring(rc.right) + L"\t" +
         std::to_wstring(rc.bottom);
}

class DisplayFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders(Control button = Button(L"Print").Caption(L"Print").At(16, 16, 100, 28)) {
    OpenWindow& window = Open(Window(L"Orders").Size(420, 200).Add(std::move(button)));
    RunIn(window.Hwnd());
    return window;
  }
  static void WaitClosed(OpenWindow& window) {
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
};

TEST_F(DisplayFunctions, TheRunningWindowIsRetitledDisabledAndEnabledByName) {
  OpenWindow& window = OpenOrders();
  const Argument name = Argument::String(L"Orders");

  EXPECT_FALSE(functions->Call(kTitle, {Argument::Text(L"Orders of May")}).Failed());
  EXPECT_EQ(Text(window.Hwnd()), L"Orders of May");

  EXPECT_FALSE(functions->Call(kDisable, {name, Argument::Boolean(true)}).Failed());
  EXPECT_FALSE(IsWindowEnabled(window.Hwnd()));
  EXPECT_FALSE(functions->Call(kDisable, {name, Argument::Boolean(false)}).Failed());
  EXPECT_TRUE(IsWindowEnabled(window.Hwnd()));

  // A wrong name gives the function's own error and changes nothing.
  const CallResult missing = functions->Call(kDisable, {Argument::String(L"Nowhere"), Argument::Boolean(true)});
  EXPECT_EQ(missing.error.number, kWindowNotFound);
  EXPECT_TRUE(IsWindowEnabled(window.Hwnd()));

  // The window does not follow the screen's DPI here: its scale is exactly 1.
  EXPECT_EQ(functions->Call(kScale, {name}).real, 1.0);
  EXPECT_EQ(functions->Call(kScale, {Argument::String(L"Nowhere")}).error.number, kWindowNotFound);
}

TEST_F(DisplayFunctions, GreyingAndItsRateAnswerTheirPreviousSetting) {
  OpenOrders();
  const int64_t rate = functions->Call(kRate).integer;
  // A rate above 100 is taken as 100; the twin number reads the same setting.
  EXPECT_EQ(functions->Call(kRate, {Argument::Integer(150)}).integer, rate);
  EXPECT_EQ(functions->Call(kRateTwin).integer, 100);
  EXPECT_EQ(functions->Call(kRate, {Argument::Integer(-1)}).integer, 100);
  EXPECT_EQ(functions->Call(kRate, {Argument::Integer(static_cast<int32_t>(rate))}).integer, 100);
  EXPECT_EQ(functions->Call(kRate).integer, rate);

  const int64_t greying = functions->Call(kGreyingOnly, {Argument::Boolean(false)}).integer;
  EXPECT_EQ(functions->Call(kGreying, {Argument::Boolean(true), Argument::Integer(40)}).integer, 0);
  EXPECT_EQ(functions->Call(kRate).integer, 40);
  EXPECT_EQ(functions->Call(kGreyingOnly, {Argument::Boolean(greying != 0)}).integer, 1);
  functions->Call(kRate, {Argument::Integer(static_cast<int32_t>(rate))});

  const Argument name = Argument::String(L"Orders");
  EXPECT_EQ(functions->Call(kGreying, {name, Argument::Boolean(false)}).integer, 1);
  EXPECT_EQ(functions->Call(kGreyingOnly, {name, Argument::Boolean(true)}).integer, 0);
  EXPECT_EQ(functions->Call(kGreying, {name, Argument::Boolean(true)}).integer, 1);
  const CallResult missing = functions->Call(kGreying, {Argument::String(L"Nowhere"), Argument::Boolean(false)});
  EXPECT_EQ(missing.error.number, kWindowNotFound);
  EXPECT_EQ(missing.integer, 0);

  // The effect settings take any code and duration.
  EXPECT_FALSE(
      functions->Call(kEffect1, {Argument::Integer(3), Argument::Integer(-5, arg::kDurationHundredths)}).Failed());
  EXPECT_FALSE(functions
                   ->Call(kEffect3, {Argument::Integer(-1), Argument::Integer(25, arg::kDurationHundredths),
                                     Argument::Text(L"fade", arg::kText)})
                   .Failed());
  // The next window to close would play the effect: the setting goes back to none.
  EXPECT_FALSE(functions->Call(kEffect1, {Argument::Integer(0)}).Failed());
}

TEST_F(DisplayFunctions, TheWorkAreaIsThatOfTheWindowsMonitor) {
  OpenWindow& window = OpenOrders();
  const std::wstring expected = WorkAreaOf(window.Hwnd());
  EXPECT_EQ(functions->Call(kWorkArea).text, expected);
  EXPECT_EQ(functions->Call(kWorkArea, {Argument::String(L"Orders")}).text, expected);
  // A system window's handle as a decimal text names it, whichever application it belongs to.
  const std::wstring handle = std::to_wstring(reinterpret_cast<uintptr_t>(GetDesktopWindow()));
  EXPECT_EQ(functions->Call(kWorkArea, {Argument::String(handle), Argument::Integer(0)}).text,
            WorkAreaOf(GetDesktopWindow()));
  for (const wchar_t* wrong : {L"Nowhere", L"12x", L"0"}) {
    const CallResult result = functions->Call(kWorkArea, {Argument::String(wrong)});
    EXPECT_EQ(result.error.number, kWindowNotFound) << wrong;
    EXPECT_TRUE(result.text.empty()) << wrong;
  }
}

TEST_F(DisplayFunctions, CancellingTheRunningWindowClosesItWithoutACancelButton) {
  OpenWindow& window = OpenOrders();
  EXPECT_FALSE(functions->Call(kCancel).Failed());
  WaitClosed(window);
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(DisplayFunctions, CancellingFromTheCancelButtonClosesTheWindowInsteadOfClickingItAgain) {
  OpenWindow& window = OpenOrders(Button(L"Back").Caption(L"Back").Kind(ButtonKind::kCancel).At(16, 16, 100, 28));
  RunIn(window[L"Back"].Hwnd());
  EXPECT_FALSE(functions->Call(kCancel).Failed());
  WaitClosed(window);
  EXPECT_FALSE(window.IsOpen());
}

// Cancelling from the window's own code presses its cancel button: the visible, enabled button that takes Alt+F4
// first, wherever it stands, else the first visible, enabled cancel button; the window stays open for its code.
TEST_F(DisplayFunctions, CancellingTheRunningWindowPressesTheButtonThatTakesAltF4BeforeACancelButton) {
  constexpr int32_t kAltF4 = 0x40000073;
  struct Case {
    const char* name;
    bool quitHidden;
    const wchar_t* pressed;
  };
  for (const Case& c : {Case{"Alt+F4 first", false, L"Quit"}, Case{"hidden Alt+F4", true, L"Back"}}) {
    Control quit = Button(L"Quit").Caption(L"Quit").At(130, 16, 100, 28);
    quit.Common().shortcut = kAltF4;
    if (c.quitHidden) quit.Hidden();
    OpenWindow& window = Open(Window(L"Orders")
                                  .Size(420, 200)
                                  .Add(Button(L"Back").Caption(L"Back").Kind(ButtonKind::kCancel).At(16, 16, 100, 28))
                                  .Add(std::move(quit)));
    std::wstring pressed;
    window[L"Back"].On(Event::kClick, [&] { pressed += L"Back"; });
    window[L"Quit"].On(Event::kClick, [&] { pressed += L"Quit"; });
    RunIn(window.Hwnd());
    EXPECT_FALSE(functions->Call(kCancel).Failed()) << c.name;
    EXPECT_EQ(pressed, c.pressed) << c.name;
    EXPECT_TRUE(window.IsOpen()) << c.name;
    window.Close();
  }
}

SIZE SizeOf(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// A label that stretches with the window and whose text needs more lines than it has: it asks for more height only.
TEST_F(DisplayFunctions, AWindowIsFittedToItsGrowingLabelOnTheSidesAsked) {
  std::wstring text;
  for (int i = 0; i < 6; ++i) text += L"The quick brown fox jumps over the lazy dog. ";
  OpenWindow& window = Open(Window(L"Notes").Size(300, 120).Add(
      Label(L"Note").Caption(text).Multiline().StretchWidth().StretchHeight().At(8, 8, 200, 20)));
  RunIn(window.Hwnd());
  const Argument name = Argument::String(L"Notes");
  const SIZE before = SizeOf(window.Hwnd());
  const SIZE label = SizeOf(window[L"Note"].Hwnd());

  // Syntaxes with and without the name answer alike; the width is not what the label asks for.
  const int64_t fittedHeight = functions->Call(kFittedHeight).integer;
  EXPECT_GT(fittedHeight, before.cy);
  EXPECT_EQ(functions->CallSyntax(kFittedHeight, 2, {name}).integer, fittedHeight);
  EXPECT_EQ(functions->CallSyntax(kFittedWidth, 1, {name}).integer, before.cx);
  EXPECT_EQ(functions->CallSyntax(kFittedWidth, 2, {}).integer, before.cx);

  // Fitting the width alone leaves the window as it is; fitting the height takes the fitted height, the label grows
  // with it, and then the window is fitted already.
  EXPECT_FALSE(functions->CallSyntax(kFitWidth, 2, {name}).Failed());
  EXPECT_EQ(SizeOf(window.Hwnd()).cy, before.cy);
  EXPECT_FALSE(functions->CallSyntax(kFitHeight, 1, {name}).Failed());
  const SIZE after = SizeOf(window.Hwnd());
  EXPECT_EQ(after.cy, fittedHeight);
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(SizeOf(window[L"Note"].Hwnd()).cy, label.cy + (after.cy - before.cy));
  EXPECT_FALSE(functions->Call(kFit).Failed());
  EXPECT_EQ(SizeOf(window.Hwnd()).cy, after.cy);
  EXPECT_EQ(functions->Call(kFittedHeight).integer, after.cy);

  // A wrong name gives the function's own error, a size of 0, and changes nothing.
  for (int32_t n : {kFit, kFitWidth, kFitHeight, kFittedHeight, kFittedWidth}) {
    const int32_t syntax = (n == kFitHeight || n == kFittedWidth) ? 1 : 2;
    const CallResult missing = functions->CallSyntax(n, syntax, {Argument::String(L"Nowhere")});
    EXPECT_EQ(missing.error.number, kWindowNotFound) << n;
    EXPECT_EQ(missing.integer, 0) << n;
  }
  EXPECT_EQ(SizeOf(window.Hwnd()).cy, after.cy);
}

TEST_F(DisplayFunctions, AWindowWithoutGrowingControlsAnswersItsOwnSizeAndStaysAsItIs) {
  OpenWindow& window = OpenOrders();
  const SIZE before = SizeOf(window.Hwnd());
  EXPECT_EQ(functions->Call(kFittedHeight).integer, before.cy);
  EXPECT_EQ(functions->CallSyntax(kFittedWidth, 2, {}).integer, before.cx);
  EXPECT_FALSE(functions->Call(kFit).Failed());
  EXPECT_FALSE(functions->CallSyntax(kFitHeight, 2, {}).Failed());
  const SIZE after = SizeOf(window.Hwnd());
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(after.cy, before.cy);
}

TEST_F(DisplayFunctions, AWindowsTextIsReadAndReplacedByTheWindowsName) {
  OpenOrders();
  constexpr int32_t kWindowText = 205;
  const CallResult first = functions->Call(kWindowText, {Argument::String(L"Orders")});
  EXPECT_FALSE(first.Failed());
  EXPECT_EQ(first.text, L"");
  // The text before the change comes back.
  EXPECT_EQ(functions->Call(kWindowText, {Argument::String(L"Orders"), Argument::Text(L"Pending", arg::kText)}).text,
            L"");
  EXPECT_EQ(functions->Call(kWindowText, {Argument::String(L"Orders"), Argument::Text(L"Paid", arg::kText)}).text,
            L"Pending");
  EXPECT_EQ(functions->Call(kWindowText, {Argument::String(L"")}).text, L"Paid");
  // A window that is not open: error 10001 and the empty text.
  const CallResult missing =
      functions->Call(kWindowText, {Argument::String(L"Nowhere"), Argument::Text(L"x", arg::kText)});
  EXPECT_EQ(missing.error.number, kWindowNotFound);
  EXPECT_EQ(missing.text, L"");
}

class FocusFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenLines() {
    OpenWindow& window = Open(Window(L"Lines")
                                  .Size(420, 200)
                                  .Add(Button(L"Line").Caption(L"One").At(16, 16, 100, 28))
                                  .Add(Button(L"Line_2").Caption(L"Two").At(16, 56, 100, 28))
                                  .Add(Button(L"Other").Caption(L"Other").At(16, 96, 100, 28)));
    RunIn(window.Hwnd());
    return window;
  }
  IReferenceChamp* Of(OpenWindow& window, const wchar_t* name) { return ReferenceOf(Face(window[name].Hwnd())); }
};

TEST_F(FocusFunctions, TheFocusMovesToTheReferencedOrIndexedControl) {
  OpenWindow& window = OpenLines();
  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(Of(window, L"Other"))}).Failed());
  EXPECT_EQ(GetFocus(), window[L"Other"].Hwnd());

  // An index names the control of the family named alike; without one, the referenced control takes the focus.
  EXPECT_FALSE(functions->Call(kGiveFocus, {Reference(Of(window, L"Line")), Argument::Integer(2)}).Failed());
  EXPECT_EQ(GetFocus(), window[L"Line_2"].Hwnd());
  EXPECT_FALSE(functions->Call(kGiveFocus, {Reference(Of(window, L"Line")), Argument::Integer(9)}).Failed());
  EXPECT_EQ(GetFocus(), window[L"Line"].Hwnd());
}

// The warnings that the VM was told of while they were on, by number, with their texts.
std::vector<host::ReportedError> WarningsOf(uint32_t number) {
  std::vector<host::ReportedError> found;
  for (const host::ReportedError& reported : host::ReportedErrors())
    if (reported.identifier == number) found.push_back(reported);
  return found;
}

// A hidden control in a shown window hands the focus to the control after it in the tab order and the VM is
// warned with both names; with none after it, the VM is warned and the focus stays where it was. A window takes
// the focus by being activated; a disabled one cannot, and the VM is warned with its name.
TEST_F(FocusFunctions, AHiddenControlOrADisabledWindowIsReportedToTheVM) {
  constexpr uint32_t kWindowCannotTakeFocus = 10625, kFocusToNext = 10626, kHiddenNoFocus = 10627;
  OpenWindow& other = Open(Window(L"Other").Size(300, 120).Add(Button(L"Ok").Caption(L"Ok").At(16, 16, 100, 28)));
  OpenWindow& window = Open(Window(L"Shelves")
                                .Size(420, 220)
                                .Add(Button(L"First").Caption(L"First").At(16, 16, 100, 28))
                                .Add(Button(L"Ghost").Caption(L"Ghost").At(16, 56, 100, 28).Hidden())
                                .Add(Button(L"After").Caption(L"After").At(16, 96, 100, 28))
                                .Add(Button(L"Tail").Caption(L"Tail").At(16, 136, 100, 28).Hidden()));
  RunIn(window.Hwnd());
  host::Answers().warnings = true;
  host::ClearReportedErrors();

  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(Of(window, L"Ghost"))}).Failed());
  EXPECT_EQ(GetFocus(), window[L"After"].Hwnd());
  std::vector<host::ReportedError> warned = WarningsOf(kFocusToNext);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].message.rfind(L"<Shelves.Ghost>", 0), 0u) << warned[0].message;

  host::ClearReportedErrors();
  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(Of(window, L"Tail"))}).Failed());
  EXPECT_EQ(GetFocus(), window[L"After"].Hwnd());
  warned = WarningsOf(kHiddenNoFocus);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].message.rfind(L"<Shelves.Tail>", 0), 0u) << warned[0].message;
  EXPECT_TRUE(WarningsOf(kFocusToNext).empty());

  // The other window is activated without being moved or sized.
  RECT before{};
  GetWindowRect(other.Hwnd(), &before);
  ASSERT_EQ(GetActiveWindow(), window.Hwnd());
  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(ReferenceOf(Face(other.Hwnd())))}).Failed());
  EXPECT_EQ(GetActiveWindow(), other.Hwnd());
  EXPECT_TRUE(WarningsOf(kWindowCannotTakeFocus).empty());
  RECT after{};
  GetWindowRect(other.Hwnd(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  // Disabled, the first window stays inactive and its name goes to the VM.
  constexpr int32_t kDisableWindow = 488;
  ASSERT_FALSE(functions->Call(kDisableWindow, {Argument::String(L"Shelves"), Argument::Boolean(true)}).Failed());
  host::ClearReportedErrors();
  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(ReferenceOf(Face(window.Hwnd())))}).Failed());
  EXPECT_EQ(GetActiveWindow(), other.Hwnd());
  warned = WarningsOf(kWindowCannotTakeFocus);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].message.rfind(L"<Shelves>", 0), 0u) << warned[0].message;
  // Enabled again, it is activated.
  functions->Call(kDisableWindow, {Argument::String(L"Shelves"), Argument::Boolean(false)});
  EXPECT_FALSE(functions->Call(kFocusNow, {Reference(ReferenceOf(Face(window.Hwnd())))}).Failed());
  EXPECT_EQ(GetActiveWindow(), window.Hwnd());
  host::Answers().warnings = false;
}

TEST_F(FocusFunctions, TheDeferredFocusMovesNothingNowAndAMissingIndexIsAnError) {
  OpenWindow& window = OpenLines();
  functions->Call(kFocusNow, {Reference(Of(window, L"Other"))});
  ASSERT_EQ(GetFocus(), window[L"Other"].Hwnd());

  EXPECT_FALSE(functions->Call(kDeferredFocus, {Reference(Of(window, L"Line_2"))}).Failed());
  EXPECT_FALSE(functions->Call(kDeferredFocus, {Reference(Of(window, L"Line")), Argument::Integer(2)}).Failed());
  EXPECT_EQ(GetFocus(), window[L"Other"].Hwnd());

  const CallResult missing = functions->Call(kDeferredFocus, {Reference(Of(window, L"Line")), Argument::Integer(7)});
  EXPECT_EQ(missing.error.number, kIndexedControlMissing);
  EXPECT_EQ(GetFocus(), window[L"Other"].Hwnd());
}

TEST_F(FocusFunctions, TheFocusedControlAndAParentAreDesignatedByNameAndReference) {
  OpenWindow& window = OpenLines();
  functions->Call(kFocusNow, {Reference(Of(window, L"Other"))});
  for (const CallResult& focused :
       {functions->Call(kFocusedControl), functions->Call(kFocusedControl, {Argument::String(L"Lines")})}) {
    ASSERT_EQ(focused.members.size(), 2u);
    EXPECT_EQ(focused.members[0].text, L"Other");
    EXPECT_NE(focused.members[1].pointer, nullptr);
  }
  const CallResult none = functions->Call(kFocusedControl, {Argument::String(L"Nowhere")});
  ASSERT_EQ(none.members.size(), 2u);
  EXPECT_TRUE(none.members[0].text.empty());
  EXPECT_EQ(none.members[1].pointer, nullptr);

  // A control's parent is its window; a window opened by the host has none.
  const CallResult parent = functions->Call(kParent, {Reference(Of(window, L"Line_2"))});
  ASSERT_EQ(parent.members.size(), 2u);
  EXPECT_EQ(parent.members[0].text, L"Lines");
  EXPECT_NE(parent.members[1].pointer, nullptr);
  const CallResult orphan = functions->Call(kParent, {Reference(ReferenceOf(Face(window.Hwnd())))});
  ASSERT_EQ(orphan.members.size(), 2u);
  EXPECT_TRUE(orphan.members[0].text.empty());
}

TEST_F(FocusFunctions, AFeatureIsForbiddenOnTheObjectThatHoldsItOrRefused) {
  OpenWindow& window = OpenLines();
  IReferenceChamp* button = Of(window, L"Other");
  IReferenceChamp* self = ReferenceOf(Face(window.Hwnd()));
  struct Case {
    IReferenceChamp* object;
    int32_t feature;
    uint32_t error;
  } cases[] = {
      {button, 0x7D4D, 0},            // any ordinary control
      {button, 0x7D4B, 0},            // forbids the set of 0x7D47
      {button, 0x7D25, 0},            // a table's feature on a button: nothing, and no error
      {self, 0x7D0C, 0},              // any control or window
      {self, 0x7D4D, kInvalidValue},  // only an ordinary control
      {self, 0x7CB5, 0},              // a window takes these three in its option word
      {self, 0x7CB6, 0},
      {self, 0x7D01, 0},
      {button, 0x7CB5, 0},
      {button, 12345, kInvalidValue},
  };
  for (const Case& c : cases) {
    for (int32_t number : {kForbid, kForbidTwin}) {
      const CallResult result =
          functions->Call(number, {Reference(c.object), Argument::Integer(c.feature, arg::kOptional | arg::kInteger)});
      EXPECT_EQ(result.error.number, c.error) << number << " " << c.feature;
    }
  }
  // Without an object the feature is forbidden for the application; a number without a feature is refused.
  EXPECT_FALSE(functions->Call(kForbid, {Argument::Integer(0x7D4D)}).Failed());
  EXPECT_EQ(functions->Call(kForbid, {Argument::Integer(5)}).error.number, kInvalidValue);
}

// The control about to get the focus is named while the one that loses it runs its exit code; the previous control
// is designated once the focus moved; the first control in the tab order is named for a window given by its name.
TEST_F(FocusFunctions, TheFocusTargetThePreviousAndTheFirstControlAreNamed) {
  OpenWindow& window = OpenLines();
  EXPECT_EQ(functions->Call(kFirstControl).text, L"Line");
  EXPECT_EQ(functions->Call(kFirstControl, {Argument::String(L"Lines")}).text, L"Line");
  const CallResult missing = functions->Call(kFirstControl, {Argument::String(L"Nowhere")});
  EXPECT_EQ(missing.error.number, kWindowNotFound);
  EXPECT_TRUE(missing.nullString);

  functions->Call(kFocusNow, {Reference(Of(window, L"Other"))});
  ASSERT_EQ(GetFocus(), window[L"Other"].Hwnd());
  std::wstring target = L"<not run>";
  window[L"Other"].On(Event::kExit, [&] { target = functions->Call(kFocusTarget).text; });
  SetForegroundWindow(window.Hwnd());
  RECT line{};
  GetWindowRect(window[L"Line_2"].Hwnd(), &line);
  ox::test::Mouse().Click(POINT{(line.left + line.right) / 2, (line.top + line.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Line_2"].Hwnd(); }));
  EXPECT_EQ(target, L"Line_2");
  EXPECT_EQ(functions->Call(kFocusTarget).text, L"") << "no focus change runs";

  const CallResult previous = functions->Call(kPreviousControl);
  ASSERT_EQ(previous.members.size(), 2u);
  EXPECT_EQ(previous.members[0].text, L"Other");
  EXPECT_NE(previous.members[1].pointer, nullptr);
}

TEST_F(FocusFunctions, RestartingTheRunningWindowGivesTheFocusToItsFirstControl) {
  OpenWindow& window = OpenLines();
  functions->Call(kFocusNow, {Reference(Of(window, L"Other"))});
  ASSERT_EQ(GetFocus(), window[L"Other"].Hwnd());
  EXPECT_FALSE(functions->Call(kRestart, {Argument::Boolean(true)}).Failed());
  EXPECT_EQ(GetFocus(), window[L"Line"].Hwnd());

  host::SetRunningObject(nullptr);
  EXPECT_EQ(functions->Call(kRestart).error.number, kNoRunningWindow);
}

TEST_F(FocusFunctions, TheControlUnderTheCursorOrAPointIsNamed) {
  OpenWindow& window = OpenLines();
  RECT other{};
  GetWindowRect(window[L"Other"].Hwnd(), &other);
  const POINT middle{(other.left + other.right) / 2, (other.top + other.bottom) / 2};
  ASSERT_TRUE(SetCursorPos(middle.x, middle.y));
  EXPECT_EQ(functions->Call(kUnderCursor).text, L"Other");
  EXPECT_EQ(functions->Call(kAtPoint, {Argument::Integer(middle.x), Argument::Integer(middle.y)}).text, L"Other");

  // A point of a control's client area, in its units; a point outside it names nothing.
  IReferenceChamp* self = ReferenceOf(Face(window.Hwnd()));
  POINT client = middle;
  ScreenToClient(window.Hwnd(), &client);
  const Argument reference = Argument::Object(self, arg::kControlReference | arg::kFlag1000);
  EXPECT_EQ(functions->Call(kAtPoint, {Argument::Integer(client.x), Argument::Integer(client.y), reference}).text,
            L"Other");
  EXPECT_TRUE(functions->Call(kAtPoint, {Argument::Integer(-5), Argument::Integer(client.y), reference}).text.empty());

  // Over the window's empty area only the third syntax answers, with the window's name.
  POINT empty{300, 150};
  ClientToScreen(window.Hwnd(), &empty);
  ASSERT_TRUE(SetCursorPos(empty.x, empty.y));
  EXPECT_TRUE(functions->Call(kUnderCursor, {Argument::Boolean(true)}).text.empty());
  EXPECT_EQ(functions->Call(kUnderCursor, {Argument::Boolean(true), Argument::Boolean(true)}).text, L"Lines");
}

// Of two overlapping controls, the one on the higher plane is named, whichever comes first in the window's order.
TEST_F(FocusFunctions, OfTwoOverlappingControlsTheHigherPlaneIsNamed) {
  OpenWindow& window = Open(Window(L"Stack")
                                .Size(300, 160)
                                .Add(Button(L"Under").Caption(L"Under").At(16, 16, 120, 40))
                                .Add(Button(L"Over").Caption(L"Over").At(60, 30, 120, 40)));
  RunIn(window.Hwnd());
  POINT shared{100, 45};
  ClientToScreen(window.Hwnd(), &shared);
  const auto named = [&] {
    return functions->Call(kAtPoint, {Argument::Integer(shared.x), Argument::Integer(shared.y)}).text;
  };
  struct Case {
    int32_t under, over;
    const wchar_t* named;
  };
  for (const Case& c : {Case{1, 2, L"Over"}, Case{2, 1, L"Under"}, Case{1, 2, L"Over"}}) {
    window[L"Under"].Set(Property::kPlane, c.under);
    window[L"Over"].Set(Property::kPlane, c.over);
    ox::test::PumpPending();
    EXPECT_EQ(named(), c.named) << c.under << " " << c.over;
  }
}

}  // namespace
}  // namespace ox::authoring
