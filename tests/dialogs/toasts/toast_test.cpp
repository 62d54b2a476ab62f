// Toasts through the real DLL: the language's toast function opens the runtime's toast window over the window
// whose code runs, the library times it and closes it, and the closing function closes every toast at once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>
#include <ox220obj/private_messages.h>

#include "authoring.h"
#include "builtin_windows.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kToast = 453, kCloseToasts = 503;
constexpr uint32_t kOptionalTextValue = arg::kOptional | arg::kTextValue, kDisplayTime = 0x208;

HWND WindowNamed(const std::wstring& name) {
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(TheHost().Library().Entry("ZLE_hHandle"));
  return handle ? handle(0, name.c_str()) : nullptr;
}

// The toast windows on screen, by their numbered names.
std::vector<HWND> Toasts() {
  std::vector<HWND> toasts;
  for (int n = 0; n < 64; ++n)
    if (HWND toast = WindowNamed(L"Toast_" + std::to_wstring(n)); toast != nullptr && IsWindowVisible(toast))
      toasts.push_back(toast);
  return toasts;
}

class ToastFunctions : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    RunIn(Open(Window(L"Orders").Size(360, 160)).Hwnd());
  }
  void TearDown() override {
    functions->Call(kCloseToasts);
    ox::test::PumpUntil([] { return Toasts().empty(); });
    RunningCodeTest::TearDown();
  }
  CallResult Show(const wchar_t* text, int32_t time) {
    return functions->Call(kToast, {Argument::Text(text, kOptionalTextValue), Argument::Integer(time, kDisplayTime)});
  }
};

// The first toast window of the process fills process-wide caches.
class WarmUp : public ToastFunctions {};
TEST_F(WarmUp, AToastShows) {
  Show(L"Warm", 0);
  ox::test::PumpUntil([] { return !Toasts().empty(); });
}

TEST_F(ToastFunctions, AToastAppearsWithItsMessageAndGoesWhenItsTimeIsOver) {
  const DWORD start = GetTickCount();
  EXPECT_FALSE(Show(L"Order sent", 150).Failed());  // 1.5 s
  ASSERT_TRUE(ox::test::PumpUntil([] { return !Toasts().empty(); }));
  const HWND toast = Toasts().front();
  EXPECT_NE(GetWindowLongW(toast, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0) << "a toast has no taskbar button";
  const std::wstring alias = [&] {
    for (int n = 0; n < 64; ++n)
      if (WindowNamed(L"Toast_" + std::to_wstring(n)) == toast) return L"Toast_" + std::to_wstring(n);
    return std::wstring();
  }();
  EXPECT_EQ(ControlHandle(TheHost(), alias, L"Message", 0).Text(Property::kCaption), L"Order sent");
  ox::test::PumpFor(std::chrono::milliseconds(300));  // its opening effect ends
  RECT frame{};
  GetWindowRect(toast, &frame);
  ox::test::SaveScreenSheet(frame, L"toast");  // with OX_SHEET_DIR, for a person to look at
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(toast); }, std::chrono::milliseconds(6000)));
  const DWORD shown = GetTickCount() - start;
  EXPECT_GE(shown, 1400u);
  EXPECT_LT(shown, 4000u);
}

// A toast without a colour takes the background of a window of the windows' default background; over a window of
// its own colour, and with a colour given, it keeps its own or the given one.
TEST_F(ToastFunctions, AToastTakesTheDefaultBackgroundOfItsWindow) {
  constexpr size_t kColourArgument = 5;
  ASSERT_FALSE(Show(L"Plain", 0).Failed());
  ASSERT_GT(LastToastArguments().size(), kColourArgument);
  EXPECT_EQ(LastToastArguments()[kColourArgument], std::to_wstring(GetSysColor(COLOR_BTNFACE)));
  ASSERT_FALSE(functions
                   ->Call(kToast, {Argument::Text(L"Given", kOptionalTextValue), Argument::Integer(0, kDisplayTime),
                                   Argument::Integer(2), Argument::Integer(-1), Argument::Integer(0x00FF00)})
                   .Failed());
  EXPECT_EQ(LastToastArguments()[kColourArgument], std::to_wstring(0x00FF00));

  OpenWindow& coloured = Open(Window(L"Coloured").Size(200, 100).Background(RGB(10, 120, 200)));
  RunIn(coloured.Hwnd());
  ASSERT_FALSE(Show(L"Own", 0).Failed());
  EXPECT_EQ(LastToastArguments()[kColourArgument], L"-1");
  host::SetRunningObject(faces.front());  // the first window's code runs again
}

TEST_F(ToastFunctions, ADisplayTimeFrom2To100IsAnErrorAndShowsNothing) {
  for (int32_t time : {2, 50, 100, -3}) {
    EXPECT_EQ(Show(L"Never", time).error.number, 10042u) << time;
  }
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(Toasts().empty());
}

// The request that another thread posts carries a pointer: one that no toast posted, readable as it may be, is
// ignored (any program of the desktop can post that message).
TEST_F(ToastFunctions, AForgedToastRequestIsIgnored) {
  constexpr size_t kSize = 0x10000;
  void* forged = VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(forged, nullptr);
  memset(forged, 0x41, kSize);
  const HWND window = WindowNamed(L"Orders");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(
      PostMessageW(window, ox::kMessageToast, 0x12340642, reinterpret_cast<LPARAM>(static_cast<char*>(forged) + 16)));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(IsWindow(window));
  VirtualFree(forged, 0, MEM_RELEASE);
}

// A toast asked for on another thread crosses to the window's thread and shows once that thread handles its
// messages.
TEST_F(ToastFunctions, AToastAskedForOnAnotherThreadShowsOnTheWindowsThread) {
  CallResult result;
  std::thread worker([&] { result = Show(L"From a worker", 150); });
  worker.join();
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_TRUE(Toasts().empty()) << "shown before the window's thread took the request";
  ASSERT_TRUE(ox::test::PumpUntil([] { return Toasts().size() == 1; }));
  const HWND toast = Toasts().front();
  EXPECT_EQ(GetWindowThreadProcessId(toast, nullptr), GetCurrentThreadId());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(toast); }, std::chrono::milliseconds(6000)));
}

TEST_F(ToastFunctions, TheClosingFunctionClosesEveryToastAtOnce) {
  Show(L"First", 0);   // 3 s
  Show(L"Second", 1);  // 5 s
  ASSERT_TRUE(ox::test::PumpUntil([] { return Toasts().size() == 2; }));
  const DWORD start = GetTickCount();
  EXPECT_FALSE(functions->Call(kCloseToasts).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([] { return Toasts().empty(); }));
  EXPECT_LT(GetTickCount() - start, 2000u);
  // Without a toast it does nothing.
  EXPECT_FALSE(functions->Call(kCloseToasts).Failed());
}

}  // namespace
}  // namespace ox::authoring
