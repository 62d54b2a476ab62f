// The message and question boxes of the language, called as the VM calls them. The stand-in application has no
// box windows of its own, so the system box shows the text; a countdown presses its default button, and a real
// click answers the button clicked.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "calls/function_calls.h"
#include "function_fixture.h"
#include "host.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::host::test {
namespace {

constexpr int32_t kInformation = 1, kYesNo = 7, kErrorBox = 92, kYesNoCancel = 93, kNextTitle = 97;
constexpr int32_t kCountdown = 200, kTimedInformation = 538;
constexpr uint32_t kTextValue = arg::kTextValue, kHundredths = arg::kDurationHundredths, kDefaultCode = 0x208;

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
      // The box's loop must be running before the click comes, its button where it shows then.
      if (target != nullptr && IsWindowVisible(target) && ox::test::ReadsItsMessages(box)) {
        wchar_t buffer[256] = {};
        GetWindowTextW(box, buffer, 256);
        caption = buffer;
        RECT r{};
        GetWindowRect(target, &r);
        ox::test::Mouse().Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return;
      }
      Sleep(20);
    }
  }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class MessageBoxes : public LoadedFunctions {
 protected:
  void TearDown() override {
    functions->Call(kCountdown);  // no countdown is left for the next test
    LoadedFunctions::TearDown();
  }
  // Every box from now on presses its default button after the delay.
  void CountDown(int32_t hundredths) { functions->Call(kCountdown, {Argument::Integer(hundredths, kHundredths)}); }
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
    const CallResult result = functions->Call(function, {Argument::Text(L"Done.", arg::kOptional | arg::kTextValue)});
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
  const CallResult result = functions->Call(
      kTimedInformation,
      {Argument::Integer(30, kHundredths), Argument::Text(L"Saved.", arg::kOptional | arg::kTextValue)});
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(functions->Call(kCountdown).integer, 3000);
}

TEST_F(MessageBoxes, TheDefaultButtonShowsTheSecondsLeft) {
  CountDown(250);  // 2.5 s: 2, 1 and 0 seconds are shown, then the button is pressed
  std::vector<std::wstring> captions;
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    while (!done) {
      HWND box = FindBox();
      HWND yes = box != nullptr ? GetDlgItem(box, IDYES) : nullptr;
      wchar_t text[64] = {};
      if (yes != nullptr) GetWindowTextW(yes, text, 64);
      if (text[0] != 0 && (captions.empty() || captions.back() != text)) {
        captions.push_back(text);
        if (wcsstr(text, L"(1 s)") != nullptr) {
          RECT frame{};
          GetWindowRect(box, &frame);
          ox::test::SaveScreenSheet(frame, L"message_box_countdown");  // with OX_SHEET_DIR, to look at by eye
        }
      }
      Sleep(20);
    }
  });
  const CallResult result = functions->Call(kYesNo, {Argument::Text(L"Send the order now?", kTextValue)});
  done = true;
  watcher.join();
  EXPECT_EQ(result.integer, 1);
  std::vector<std::wstring> counted;
  for (const std::wstring& caption : captions)
    if (caption.find(L" s)") != std::wstring::npos) counted.push_back(caption.substr(caption.find(L'(')));
  // "(0 s)" is written on the tick that presses the button, so the box is gone before anyone can read it.
  ASSERT_GE(counted.size(), 2u);
  EXPECT_EQ(counted[0], L"(2 s)");
  EXPECT_EQ(counted[1], L"(1 s)");
}

// Reads the text of the next system box and closes it, from another thread, while the box runs.
class BoxReader {
 public:
  BoxReader() : thread_([this] { Run(); }) {}
  ~BoxReader() { Stop(); }
  // The text that the box showed; stops the reader.
  std::wstring Shown() {
    Stop();
    return shown_;
  }

 private:
  void Run() {
    while (!done_) {
      if (HWND box = FindBox()) {
        wchar_t text[256] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 256);  // the system box's static text
        if (text[0] != 0) {
          shown_ = text;
          PressFirstButton(box);
          return;
        }
      }
      Sleep(20);
    }
  }
  void Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }
  std::wstring shown_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST_F(MessageBoxes, TheFurtherArgumentsFollowTheMessageOneALine) {
  BoxReader reader;
  const CallResult result =
      functions->Call(kInformation, {Argument::Text(L"Order saved", arg::kOptional | arg::kTextValue)},
                      {Argument::Integer(42), Argument::Text(L"to the server", arg::kTextValue)});
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(reader.Shown(), L"Order saved\r\n42\r\nto the server");
}

TEST_F(MessageBoxes, TheVmBuildsTheMessageOfAFormattedBoxFromTheFurtherArguments) {
  constexpr int32_t kFormattedInformation = 399;
  BoxReader reader;
  const CallResult result = functions->Call(kFormattedInformation, {Argument::Text(L"Order %1 saved by %2 (100%%)")},
                                            {Argument::Integer(42), Argument::Text(L"Ann", arg::kTextValue)});
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(reader.Shown(), L"Order 42 saved by Ann (100%)");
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
  functions->Call(kInformation, {Argument::Text(L"Hello", arg::kOptional | arg::kTextValue)});
  EXPECT_NE(clicker.caption, L"Orders");
}

}  // namespace
}  // namespace ox::host::test
