// The waits and the wait cursor through the function table, on a window that the library opened by name: which
// waits keep the window painting, what a cancellable wait lets through, and the nesting of the wait cursor.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kProcessMessages = 30, kHourglass = 91, kWait = 290;
constexpr uint32_t kHundredths = arg::kDurationHundredths, kOptionalInteger = arg::kOptional | arg::kInteger;

// Whether the window or one of its children still has a part to paint.
bool NeedsPainting(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return true;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (GetUpdateRect(child, nullptr, FALSE)) return true;
  return false;
}

class WaitingFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window =
        Open(Window(L"Orders")
                 .Size(360, 160)
                 .Add(Label(L"Status").Caption(L"Waiting").At(16, 16, 200, 24))
                 .Add(Button(L"Print").Caption(L"Print").At(16, 100, 100, 28))
                 .Add(Button(L"Stop").Caption(L"Stop").Kind(ButtonKind::kCancel).At(130, 100, 100, 28)));
    ox::test::PumpUntil([&] { return !NeedsPainting(window.Hwnd()); });
    RunIn(window.Hwnd());
    return window;
  }
  CallResult Wait(int32_t hundredths, int32_t mode) {
    return functions->Call(kWait, {Argument::Integer(hundredths), Argument::Integer(mode)});
  }
};

// The first window of the process, its first painting and the wait cursor's first load fill process-wide caches.
class WarmUp : public WaitingFunctions {};
TEST_F(WarmUp, AWindowPaintsAndTheWaitCursorLoads) {
  OpenWindow& window = OpenOrders();
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Wait(5, 710);
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(WaitingFunctions, WaitsThatLetMessagesThroughRepaintTheWindowAndASleepDoesNot) {
  OpenWindow& window = OpenOrders();
  struct Case {
    int32_t mode;
    bool repaints;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{710, true}, Case{3, false}}) {
    RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    ASSERT_TRUE(NeedsPainting(window.Hwnd()));
    const int32_t begun = host::WaitsBegun();
    const CallResult result = Wait(20, c.mode);
    EXPECT_FALSE(result.Failed()) << c.mode;
    EXPECT_EQ(NeedsPainting(window.Hwnd()), !c.repaints) << "mode " << c.mode;
    EXPECT_EQ(host::WaitsBegun(), begun + 1);
    EXPECT_EQ(host::WaitsEnded(), host::WaitsBegun());
    ox::test::PumpUntil([&] { return !NeedsPainting(window.Hwnd()); });
  }
  // Function 30 with a duration, and with none, paints too.
  for (const std::vector<Argument>& arguments :
       {std::vector<Argument>{Argument::Integer(5, kHundredths)}, std::vector<Argument>{}}) {
    RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_FALSE(functions->Call(kProcessMessages, arguments).Failed());
    EXPECT_FALSE(NeedsPainting(window.Hwnd())) << arguments.size();
  }
}

// A wait that lets messages through, asked from a thread other than the application's, warns the VM and waits all
// the same; on the application's thread it warns of nothing. Without warnings on, nothing is reported.
TEST_F(WaitingFunctions, AWaitOffTheApplicationsThreadWarnsTheVM) {
  constexpr uint32_t kWaitOffMainThread = 10608;
  OpenOrders();
  const auto warnings = [] {
    int32_t n = 0;
    for (const host::ReportedError& reported : host::ReportedErrors()) n += reported.identifier == kWaitOffMainThread;
    return n;
  };
  const auto waitOnAnotherThread = [&] {
    CallResult result;
    std::thread other([&] { result = functions->Call(kProcessMessages, {Argument::Integer(0, kHundredths)}); });
    other.join();
    return result;
  };
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  EXPECT_FALSE(functions->Call(kProcessMessages, {Argument::Integer(0, kHundredths)}).Failed());
  EXPECT_EQ(warnings(), 0);
  EXPECT_FALSE(waitOnAnotherThread().Failed());
  EXPECT_EQ(warnings(), 1);
  host::ClearReportedErrors();
  host::Answers().warnings = false;
  EXPECT_FALSE(waitOnAnotherThread().Failed());
  EXPECT_TRUE(host::ReportedErrors().empty());
}

TEST_F(WaitingFunctions, ANegativeDurationDoesNotWaitAndAnUnknownModeIsAnError) {
  OpenOrders();
  const int32_t begun = host::WaitsBegun();
  const DWORD start = GetTickCount();
  EXPECT_FALSE(Wait(-100, 1).Failed());
  EXPECT_LT(GetTickCount() - start, 500u);
  EXPECT_EQ(host::WaitsBegun(), begun);  // the VM is not told of a wait

  const CallResult unknown = Wait(100, 5);
  EXPECT_EQ(unknown.error.number, 10042u);
  EXPECT_LT(GetTickCount() - start, 500u);  // no wait either
  EXPECT_EQ(host::WaitsBegun(), begun + 1);
  EXPECT_EQ(host::WaitsEnded(), host::WaitsBegun());
}

TEST_F(WaitingFunctions, ACancellableWaitLetsOnlyTheCancelButtonBeClicked) {
  OpenWindow& window = OpenOrders();
  const uint64_t print = window[L"Print"].Identifier(), stop = window[L"Stop"].Identifier();
  // The user clicks while the wait runs (the window's thread reads its messages only inside it): on another button
  // the click is lost, on the cancel button it goes through.
  const HWND hwnd = window.Hwnd();
  const auto ClickDuringWait = [&](POINT point) {
    std::thread user([point, hwnd] {
      if (ox::test::ReadsItsMessages(hwnd)) ox::test::Mouse().Click(point);
    });
    Wait(60, 710);
    user.join();
    ox::test::PumpFor(std::chrono::milliseconds(200));
  };
  ClickDuringWait(window[L"Print"].Centre());
  EXPECT_EQ(Count(print, Event::kClick), 0u);
  ClickDuringWait(window[L"Stop"].Centre());
  EXPECT_EQ(Count(stop, Event::kClick), 1u);
}

// A modal window that code opens during a wait that swallows the keys takes the keyboard while it runs: Alt+F4
// closes it. A timer closes it otherwise, so that the test ends.
host::Functions* gOpener = nullptr;
host::Functions* gCloser = nullptr;
bool gClosedByTimer = false;
void CALLBACK CloseKeysLate(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (FindWindowW(nullptr, L"Keys") == nullptr) return;
  gClosedByTimer = true;
  gCloser->Call(3, {Argument::String(L"Keys")});
}
void CALLBACK OpenKeys(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  SetTimer(nullptr, 0, 3000, &CloseKeysLate);
  gOpener->Call(2, {Argument::String(L"Keys")});
}

TEST_F(WaitingFunctions, AModalWindowOpenedDuringAWaitTakesTheKeyboard) {
  OpenOrders();
  TheHost().Register(
      Window(L"Keys").Title(L"Keys").Size(220, 100).Add(Button(L"Ok").Caption(L"Ok").At(16, 16, 80, 28)));
  host::Functions opener(TheHost().Library());
  host::Functions closer(TheHost().Library());
  gOpener = &opener;
  gCloser = &closer;
  gClosedByTimer = false;
  std::thread user([] {
    HWND keys = nullptr;
    for (int i = 0; i < 200 && (keys == nullptr || GetForegroundWindow() != keys); ++i) {
      Sleep(20);
      keys = FindWindowW(nullptr, L"Keys");
    }
    // The keys go to the modal window once its loop reads them.
    if (keys != nullptr) ox::test::ReadsItsMessages(keys);
    ox::test::Keyboard().Chord({VK_MENU, VK_F4});
  });
  SetTimer(nullptr, 0, 50, &OpenKeys);
  Wait(200, 1);  // 2 s, the keys swallowed by the windows that wait
  user.join();
  ox::test::PumpUntil([] { return FindWindowW(nullptr, L"Keys") == nullptr; });
  EXPECT_FALSE(gClosedByTimer) << "Alt+F4 did not reach the modal window";
  EXPECT_EQ(FindWindowW(nullptr, L"Keys"), nullptr);
}

TEST_F(WaitingFunctions, TheWaitCursorNestsAndEndsAtOnceWith65535) {
  OpenOrders();
  const HCURSOR before = GetCursor();
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(functions->Call(kHourglass).Failed());
  EXPECT_EQ(GetCursor(), wait);
  functions->CallSyntax(kHourglass, 2, {Argument::Integer(0, kOptionalInteger)});
  EXPECT_EQ(GetCursor(), wait);  // two levels are left
  functions->CallSyntax(kHourglass, 2, {Argument::Integer(65535, kOptionalInteger)});
  EXPECT_EQ(GetCursor(), before);
  // Ending a wait cursor that is not shown changes nothing.
  functions->CallSyntax(kHourglass, 2, {Argument::Integer(0, kOptionalInteger)});
  EXPECT_EQ(GetCursor(), before);
}

}  // namespace
}  // namespace ox::authoring
