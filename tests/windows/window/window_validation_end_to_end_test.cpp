// The automatic validation of a window through the real library: the user asks a button to be pressed after a
// delay from its automatic menu, opened with a right click, the timer window (which the runtime supplies) answers
// two seconds, and the window counts down and presses the button by itself; opened again, it counts down afresh.
// Without the timer window nothing is set up.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr wchar_t kTimerWindow[] = L"OmbrixXev_FenetreMinuterie";
// The entry of a button's automatic menu that starts a count-down.
constexpr WPARAM kCountdownCommand = 31968;
// The host's texts of that entry and of the one that stops the count-down.
constexpr uint32_t kCountdownText = 5183;
constexpr uint32_t kStopText = 7059;
constexpr auto kLongEnough = std::chrono::milliseconds(8000);

class AutomaticValidation : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store_ = test::UseOwnStore(L"ox-validation-");
    TheHost().Library().UseHostTexts({{kCountdownText, L"Press automatically..."}, {kStopText, L"Stop"}});
  }
  void TearDown() override {
    host::SetVmWindow(kTimerWindow, {});
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
    test::DropOwnStore(store_);
  }
  static Window Design() {
    return Window(L"AutoConfirm").Size(260, 90).Add(Button(L"OK").Caption(L"Confirm").At(70, 30, 120, 28));
  }
  // Opens the form with its button's clicks counted.
  OpenWindow& OpenCounting(int& clicks) {
    OpenWindow& window = Open(Design());
    window[L"OK"].On(Event::kClick, [&clicks] { ++clicks; });
    return window;
  }
  // Right-clicks the button and chooses the count-down from its automatic menu.
  static void ChooseCountdown(OpenWindow& window) {
    RECT rect{};
    GetWindowRect(window[L"OK"].Hwnd(), &rect);
    ox::test::MenuOnScreen::Choose(kCountdownCommand);
    ox::test::Mouse().Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, ox::test::MouseButton::Right);
    EXPECT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }

  std::wstring store_;
};

// The system makes the drawing objects of its pop-up menus once per process, with the first one it shows and the
// first option clicked in one; the leak check does not count what this first menu makes it keep.
class WarmUp : public AutomaticValidation {};

TEST_F(WarmUp, AFirstButtonMenuShows) {
  int clicks = 0;
  OpenWindow& window = OpenCounting(clicks);
  SetForegroundWindow(window.Hwnd());
  ChooseCountdown(window);
}

TEST_F(AutomaticValidation, ATwoSecondCountdownPressesItsButtonAndStartsAfreshOnReopening) {
  int asked = 0;
  std::wstring askedFor;
  host::SetVmWindow(kTimerWindow, [&](const host::VmWindowRun& run) {
    ++asked;
    if (!run.arguments.empty()) askedFor = run.arguments[0];
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = 2;  // seconds
    return answer;
  });
  int clicks = 0;
  OpenWindow& first = OpenCounting(clicks);
  SetForegroundWindow(first.Hwnd());
  ChooseCountdown(first);
  // The button's own entry, unchecked while nothing counts down, and its stop greyed.
  const auto* entry = ox::test::MenuOnScreen::Find(kCountdownCommand);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text, L"Press automatically...");
  EXPECT_FALSE(entry->checked);
  EXPECT_TRUE(ox::test::MenuOnScreen::Find(32038) && ox::test::MenuOnScreen::Find(32038)->greyed);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return asked == 1; }));
  EXPECT_EQ(askedFor, L"Confirm");
  // Counting down: not pressed at once, pressed by itself once the two seconds are over, and only once.
  EXPECT_EQ(clicks, 0);
  const auto start = std::chrono::steady_clock::now();
  ox::test::PumpPending();
  const HWND button = first[L"OK"].Hwnd();
  const ox::test::Capture counting = ox::test::Capture::Window(button);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }, kLongEnough));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
  ox::test::PumpFor(std::chrono::milliseconds(1200));
  EXPECT_EQ(clicks, 1);
  // The count showed beside the caption, and went once the button was pressed.
  const ox::test::Capture pressed = ox::test::Capture::Window(button);
  EXPECT_FALSE(pressed.SameAs(RECT{0, 0, pressed.Width(), pressed.Height()}, counting, POINT{0, 0}));
  CloseAndWait(first);

  // The window remembers its count-down: opened again it presses its button again, without being asked.
  int again = 0;
  OpenCounting(again);
  EXPECT_EQ(again, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return again == 1; }, kLongEnough));
  EXPECT_EQ(asked, 1);
}

TEST_F(AutomaticValidation, WithoutTheTimerWindowNothingIsSetUp) {
  int clicks = 0;
  OpenWindow& window = OpenCounting(clicks);
  SendMessageW(window[L"OK"].Hwnd(), WM_COMMAND, kCountdownCommand, 0);
  // Longer than any count-down that the menu could have started from the remembered two seconds.
  ox::test::PumpFor(std::chrono::milliseconds(2600));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(window.IsOpen());
}

}  // namespace
}  // namespace ox::authoring
