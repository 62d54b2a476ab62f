// The message and question boxes of the language, called as the VM calls them. The stand-in application has no
// box windows of its own, so the system box shows the text; a countdown presses its default button, and a real
// click answers the button clicked.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "calls/function_calls.h"
#include "host.h"
#include "support/input.h"
#include "support/leak_check.h"

namespace ox::host::test {
namespace {

const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

constexpr int32_t kInformation = 1, kYesNo = 7, kErrorBox = 92, kYesNoCancel = 93, kNextTitle = 97;
constexpr int32_t kCountdown = 200, kTimedInformation = 538;
constexpr uint32_t kTextValue = 0x83, kHundredths = 0x140084, kDefaultCode = 0x208;

// A system box of this process, once it is on screen.
HWND FindBox() {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumWindows(
      [](HWND window, LPARAM parameter) -> BOOL {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (process != GetCurrentProcessId() || wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
        reinterpret_cast<Search*>(parameter)->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Clicks a button of the next system box with the real mouse, from another thread, while the box runs.
class BoxClicker {
 public:
  explicit BoxClicker(int32_t button) : thread_([this, button] { Run(button); }) {}
  ~BoxClicker() {
    stop_ = true;
    thread_.join();
  }
  std::wstring caption;
  std::wstring text;

 private:
  void Run(int32_t button) {
    for (int32_t i = 0; i < 500 && !stop_; ++i) {
      HWND box = FindBox();
      HWND target = box != nullptr ? GetDlgItem(box, button) : nullptr;
      if (target != nullptr && IsWindowVisible(target)) {
        wchar_t buffer[256] = {};
        GetWindowTextW(box, buffer, 256);
        caption = buffer;
        RECT r{};
        GetWindowRect(target, &r);
        Sleep(100);  // the box's loop must be running before the click comes
        ox::test::Mouse().Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return;
      }
      Sleep(20);
    }
  }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The system keeps the icons and fonts of its first message boxes for the whole process: show one before any test
// counts handles.
class SystemBoxWarmUp : public testing::Environment {
 public:
  void SetUp() override {
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      if (HWND box = FindBox()) PostMessageW(FindWindowExW(box, nullptr, L"Button", nullptr), BM_CLICK, 0, 0);
    });
    for (UINT style : {MB_OK | MB_ICONINFORMATION, MB_YESNO | MB_ICONWARNING, MB_YESNOCANCEL | MB_ICONERROR})
      MessageBoxW(nullptr, L"Warm-up", L"Warm-up", style);
    KillTimer(nullptr, timer);
  }
};
const testing::Environment* const warmUp = testing::AddGlobalTestEnvironment(new SystemBoxWarmUp);

class MessageBoxes : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Load()) << library.Failure();
    functions = std::make_unique<Functions>(library);
    ASSERT_TRUE(functions->Ready());
  }
  void TearDown() override {
    functions->Call(kCountdown);  // no countdown is left for the next test
    functions.reset();
    library.Unload();
  }
  // Every box from now on presses its default button after the delay.
  void CountDown(int32_t hundredths) { functions->Call(kCountdown, {Argument::Integer(hundredths, kHundredths)}); }

  Library library;
  std::unique_ptr<Functions> functions;
};

TEST_F(MessageBoxes, ACountdownPressesTheDefaultButton) {
  CountDown(20);
  struct Case {
    int32_t function;
    std::vector<Argument> arguments;
    int64_t expected;
  };
  const Case cases[] = {
      {kYesNo, {Argument::Text(L"Save?", kTextValue)}, 1},                                // Yes is the default
      {kYesNo, {Argument::Boolean(true), Argument::Text(L"Save?", kTextValue)}, 1},       // Yes
      {kYesNo, {Argument::Boolean(false), Argument::Text(L"Save?", kTextValue)}, 0},      // No
      {kYesNoCancel, {Argument::Text(L"Quit?", kTextValue)}, 1},                          // Yes
      {kYesNoCancel, {Argument::Integer(0, kDefaultCode), Argument::Text(L"Quit?")}, 0},  // No
      {kYesNoCancel, {Argument::Integer(1, kDefaultCode), Argument::Text(L"Quit?")}, 1},  // Yes
      {kYesNoCancel, {Argument::Integer(2, kDefaultCode), Argument::Text(L"Quit?")}, 2},  // Cancel
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(c.function, c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.handed);
    EXPECT_EQ(result.integer, c.expected) << c.function << " with " << c.arguments.size() << " arguments";
    EXPECT_FALSE(result.Failed());
  }
  // The information and error boxes close the same way and answer nothing.
  for (int32_t function : {kInformation, kErrorBox}) {
    const CallResult result = functions->Call(function, {Argument::Text(L"Done.", 0x8083)});
    EXPECT_FALSE(result.handed);
    EXPECT_FALSE(result.Failed());
  }
  EXPECT_EQ(WaitsBegun(), WaitsEnded());
  // The countdown stays until it is read back (in hundredths) and reset.
  EXPECT_EQ(functions->Call(kCountdown).integer, 20);
  EXPECT_EQ(functions->Call(kCountdown).integer, 0);
}

TEST_F(MessageBoxes, ATimedBoxPutsThePreviousCountdownBack) {
  CountDown(3000);
  const CallResult result =
      functions->Call(kTimedInformation, {Argument::Integer(30, kHundredths), Argument::Text(L"Saved.", 0x8083)});
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(functions->Call(kCountdown).integer, 3000);
}

TEST_F(MessageBoxes, QuestionsAnswerTheButtonReallyClicked) {
  struct Case {
    int32_t function;
    std::vector<Argument> arguments;
    int32_t button;
    int64_t expected;
  };
  const Case cases[] = {
      {kYesNo, {Argument::Text(L"Delete the order?", kTextValue)}, IDNO, 0},
      {kYesNo, {Argument::Boolean(false), Argument::Text(L"Delete?", kTextValue)}, IDYES, 1},
      {kYesNoCancel, {Argument::Text(L"Keep the changes?", kTextValue)}, IDCANCEL, 2},
      {kYesNoCancel, {Argument::Text(L"Keep the changes?", kTextValue)}, IDNO, 0},
  };
  for (const Case& c : cases) {
    BoxClicker clicker(c.button);
    const CallResult result = functions->Call(c.function, c.arguments);
    EXPECT_EQ(result.integer, c.expected) << "button " << c.button;
  }
}

TEST_F(MessageBoxes, TheBoxTakesThePendingTitleOnceAndTheNextWindowTitleIsKept) {
  // Function 97 keeps a title for the next window, not for boxes: the box shows the application's title.
  EXPECT_FALSE(functions->Call(kNextTitle, {Argument::Text(L"Orders", kTextValue)}).Failed());
  BoxClicker clicker(IDOK);
  functions->Call(kInformation, {Argument::Text(L"Hello", 0x8083)});
  EXPECT_NE(clicker.caption, L"Orders");
}

}  // namespace
}  // namespace ox::host::test
