// The library's dialog boxes through the real DLL: the language's dialog function opens the question window that
// the runtime supplies, the library's hook fills it and gives its buttons their kinds, and the box answers the
// value of the button really clicked, or of the default one when a countdown ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/exports.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kDialogInput = 284, kCountdown = 200;
constexpr uint32_t kText = arg::kText, kSimpleValue = 0x58, kHundredths = arg::kDurationHundredths;
constexpr const wchar_t* kQuestion = L"OmbrixQuestionDefaut";

// The question window while it is on screen, asked of the library: on the window's own thread only, as every
// export is.
HWND QuestionWindow() {
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(TheHost().Library().Entry("ZLE_hHandle"));
  const HWND window = handle ? handle(0, kQuestion) : nullptr;
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}
// The visible buttons of a window, from left to right.
std::vector<HWND> VisibleButtons(HWND window) {
  std::vector<HWND> buttons;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    // The buttons are the visible children of a button's height, at the screen's DPI.
    const int height = r.bottom - r.top;
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (IsWindowVisible(child) && _wcsicmp(kind, L"Edit") != 0 && height >= ox::test::Screen::Scaled(24) &&
        height <= ox::test::Screen::Scaled(32) && r.right - r.left >= ox::test::Screen::Scaled(80))
      buttons.push_back(child);
  }
  std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  return buttons;
}

BOOL CALLBACK FindWindowWithButtons(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || VisibleButtons(window).empty()) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The question window as the user sees it, from another thread: the visible top-level window of the test's thread
// that has buttons. Only the system is asked: the library's reference counts are not interlocked, and a second
// thread that calls it races with the window's thread (a box leaked, or freed too early).
HWND QuestionWindowOnScreen(DWORD windowThread) {
  HWND found = nullptr;
  EnumThreadWindows(windowThread, FindWindowWithButtons, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A user who, once the question window shows, clicks its button of that position (from 0), or presses a key.
class User {
 public:
  User(int button, WORD key = 0)
      : windowThread_(GetCurrentThreadId()), thread_([this, button, key] { Run(button, key); }) {}
  ~User() {
    stop_ = true;
    thread_.join();
  }
  int buttonsSeen = 0;
  bool rowFits = false;  // the buttons lie side by side inside the window

 private:
  void Run(int button, WORD key) {
    for (int i = 0; i < 400 && !stop_; ++i) {
      if (HWND window = QuestionWindowOnScreen(windowThread_);
          window != nullptr && ox::test::ReadsItsMessages(window)) {
        // Never a double click with the click of the test before.
        if (key == 0) Sleep(GetDoubleClickTime() + 50);
        const std::vector<HWND> buttons = VisibleButtons(window);
        if (!buttons.empty()) {
          buttonsSeen = static_cast<int>(buttons.size());
          RECT client{};
          GetClientRect(window, &client);
          MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
          rowFits = true;
          for (size_t i = 0; i < buttons.size(); ++i) {
            RECT r{}, next{};
            GetWindowRect(buttons[i], &r);
            if (r.left < client.left || r.right > client.right) rowFits = false;
            if (i + 1 < buttons.size() && GetWindowRect(buttons[i + 1], &next) && r.right > next.left) rowFits = false;
          }
          RECT frame{};
          GetWindowRect(window, &frame);
          ox::test::SaveScreenSheet(frame, L"question_box");  // with OX_SHEET_DIR, for a person to look at
          if (key != 0) {
            SetForegroundWindow(window);
            ox::test::Keyboard().Press(key);
          } else if (button < static_cast<int>(buttons.size())) {
            RECT r{};
            GetWindowRect(buttons[static_cast<size_t>(button)], &r);
            ox::test::Mouse().Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
          }
          return;
        }
      }
      Sleep(20);
    }
  }
  std::atomic<bool> stop_{false};
  const DWORD windowThread_;
  std::thread thread_;
};

// The control of the window that has the focus, from another thread; null when it is one of the buttons.
HWND FocusedField(HWND window, DWORD windowThread, const std::vector<HWND>& buttons) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(windowThread, &info) || info.hwndFocus == nullptr || !IsChild(window, info.hwndFocus))
    return nullptr;
  return std::find(buttons.begin(), buttons.end(), info.hwndFocus) == buttons.end() ? info.hwndFocus : nullptr;
}

// A user who, once the question window shows its input field, types (the field has the focus) and clicks the first
// button;
// the field's and the buttons' rectangles are kept for the test to check.
class Typist {
 public:
  explicit Typist(std::wstring keys)
      : keys_(std::move(keys)), windowThread_(GetCurrentThreadId()), thread_([this] { Run(); }) {}
  ~Typist() {
    stop_ = true;
    thread_.join();
  }
  RECT field{};
  RECT firstButton{};
  RECT client{};

 private:
  void Run() {
    for (int i = 0; i < 400 && !stop_; ++i, Sleep(20)) {
      const HWND window = QuestionWindowOnScreen(windowThread_);
      if (window == nullptr || !ox::test::ReadsItsMessages(window)) continue;
      const HWND edit = FocusedField(window, windowThread_, VisibleButtons(window));
      if (edit == nullptr || VisibleButtons(window).empty()) continue;
      SetForegroundWindow(window);
      if (keys_ == L" ")
        ox::test::Keyboard().Press(VK_SPACE);  // a check box
      else
        ox::test::Keyboard().Type(keys_);
      Sleep(100);
      RECT frame{};
      GetWindowRect(window, &frame);
      ox::test::SaveScreenSheet(frame, (L"question_input_" + keys_).c_str());
      // The click of the case before may have landed on a button at this very place: a second one within the
      // double-click time would be a double click, which no user gives to two boxes.
      Sleep(GetDoubleClickTime() + 50);
      // The layout is read as the user sees it when clicking, and the first button clicked where it is then, once
      // the point under the pointer is really that button.
      for (int tries = 0; tries < 50; ++tries, Sleep(20)) {
        const std::vector<HWND> buttons = VisibleButtons(window);
        if (buttons.empty()) continue;
        GetWindowRect(edit, &field);
        GetWindowRect(buttons[0], &firstButton);
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const POINT centre{(firstButton.left + firstButton.right) / 2, (firstButton.top + firstButton.bottom) / 2};
        if (WindowFromPoint(centre) != buttons[0]) continue;
        ox::test::Mouse().Click(centre);
        return;
      }
      ox::test::Mouse().Click(
          POINT{(firstButton.left + firstButton.right) / 2, (firstButton.top + firstButton.bottom) / 2});
      return;
    }
  }
  const std::wstring keys_;
  std::atomic<bool> stop_{false};
  const DWORD windowThread_;
  std::thread thread_;
};

class DialogBoxes : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    TheHost().Library().UseHostTexts({{4543, L"Yes"}, {4544, L"No"}});
  }
  void TearDown() override {
    functions->Call(kCountdown);
    TheHost().Library().StopHostTexts();
    RunningCodeTest::TearDown();
  }
  // The dialog function with a message and no typed value: the two host buttons Yes (1) and No (0).
  CallResult Ask(const wchar_t* message) {
    return functions->CallSyntax(kDialogInput, 2,
                                 {Argument::Text(message, kText), Argument::Object(nullptr, kSimpleValue)});
  }
};

// The first question window of the process fills process-wide caches.
class WarmUp : public DialogBoxes {};
TEST_F(WarmUp, AQuestionShowsAndCloses) {
  User user(0);
  Ask(L"Warm?");
}

TEST_F(DialogBoxes, TheBoxAnswersTheValueOfTheButtonReallyClicked) {
  struct Case {
    int button;
    int64_t expected;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    User user(c.button);
    const int32_t runs = host::WindowProcedureRuns(kQuestion, L"OmbrixQuestionInit");
    const CallResult result = Ask(L"Replace the file?");
    EXPECT_FALSE(result.Failed()) << result.error.number;
    EXPECT_EQ(result.integer, c.expected) << "button " << c.button;
    EXPECT_EQ(host::WindowProcedureRuns(kQuestion, L"OmbrixQuestionInit"), runs + 1);
    EXPECT_EQ(user.buttonsSeen, 2);
    EXPECT_TRUE(user.rowFits);
    EXPECT_EQ(QuestionWindow(), nullptr);
  }
}

TEST_F(DialogBoxes, EscapePressesTheCancelButtonAndACountdownTheDefaultOne) {
  {
    User user(0, VK_ESCAPE);
    EXPECT_EQ(Ask(L"Keep the draft?").integer, 0);  // No is the last button, the cancel button
  }
  functions->Call(kCountdown, {Argument::Integer(30, kHundredths)});
  EXPECT_EQ(Ask(L"Send now?").integer, 1);  // Yes is the default button
}

TEST_F(DialogBoxes, AFurtherArgumentThatIsNoListOfButtonsKeepsTheTwoHostButtons) {
  User user(0);
  const CallResult result = functions->CallSyntax(
      kDialogInput, 2,
      {Argument::Text(L"Keep 12 copies?", kText), Argument::Object(nullptr, kSimpleValue), Argument::Integer(12)});
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_EQ(user.buttonsSeen, 2);
}

// A box that asks for a value shows a field under the message, under the variable's mask, between the message
// and the buttons, and hands back what the user typed in the variable's own type.
TEST_F(DialogBoxes, TheInputFieldTakesATypedValueUnderItsMaskAndHandsItBack) {
  struct Case {
    uint16_t type;
    const wchar_t* initial;
    const wchar_t* keys;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {0x18, L"20240101", L"31122024", L"20241231"},  // a date under JJ/MM/AAAA
      {8, L"0", L"1234", L"1234"},                    // an integer
      {10, L"0", L"125", L"125"},                     // a currency amount
      {110, L"", L"Ada", L"Ada"},                     // a text, across the window
      {110, L"one\r\ntwo", L"", L"one\r\ntwo"},       // two lines: a field that shows both
      {1, L"0", L" ", L"1"},                          // a boolean: a check box, checked with the space bar
  };
  LONG oneLine = 0;
  for (const Case& c : cases) {
    host::HostValue variable(c.type, c.initial);
    Typist typist(c.keys);
    const CallResult result = functions->CallSyntax(
        kDialogInput, 2, {Argument::Text(L"Your answer?", kText), Argument::Object(variable.Raw(), kSimpleValue)});
    EXPECT_FALSE(result.Failed()) << result.error.number;
    EXPECT_EQ(result.integer, 1) << c.keys;
    const host::ValueReport read = variable.Read();
    EXPECT_EQ(read.code, static_cast<uint8_t>(c.type)) << c.keys;
    EXPECT_EQ(read.text, c.expected);
    // The field lies inside the window, above the buttons.
    EXPECT_GT(typist.field.right - typist.field.left, 0);
    EXPECT_GT(typist.field.bottom - typist.field.top, ox::test::Screen::Scaled(12));
    EXPECT_LE(typist.field.bottom, typist.firstButton.top) << c.keys;
    EXPECT_LE(typist.field.right, typist.client.right) << c.keys;
    if (c.type == 110 && oneLine == 0) oneLine = typist.field.bottom - typist.field.top;
    if (wcschr(c.initial, L'\n') != nullptr) EXPECT_GT(typist.field.bottom - typist.field.top, oneLine * 3 / 2);
    EXPECT_EQ(QuestionWindow(), nullptr);
  }
}

}  // namespace
}  // namespace ox::authoring
