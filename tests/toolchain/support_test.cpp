// The test support itself: real input reaches windows, waits end on conditions, pixels read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/holders.h"
#include "support/input.h"
#include "support/processes.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace {

using namespace std::chrono_literals;

constexpr COLORREF kBackground = RGB(200, 10, 20);
constexpr int kButtonId = 7;
int clicks = 0;
// A brush that the window's background is painted with in place of its class's, when set.
HBRUSH paintedOver = nullptr;

LRESULT CALLBACK CountClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kButtonId) ++clicks;
  if (message == WM_ERASEBKGND && paintedOver != nullptr) {
    RECT client{};
    GetClientRect(window, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, paintedOver);
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class SupportTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    brush_.reset(CreateSolidBrush(kBackground));
    const WNDCLASSW windowClass{.lpfnWndProc = CountClicks,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hbrBackground = brush_.get(),
                                .lpszClassName = L"OxSupportTest"};
    RegisterClassW(&windowClass);
  }
  static void TearDownTestSuite() {
    UnregisterClassW(L"OxSupportTest", GetModuleHandleW(nullptr));
    brush_.reset();
  }

  void SetUp() override {
    clicks = 0;
    window_ = CreateWindowExW(0, L"OxSupportTest", L"Support", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 200,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    button_ = CreateWindowExW(0, L"BUTTON", L"Press", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 100, 30, window_,
                              reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr);
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 50, 200, 24, window_,
                            nullptr, nullptr, nullptr);
    SetForegroundWindow(window_);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(ClientPoint(350, 150)) == kBackground; }));
  }
  void TearDown() override { DestroyWindow(window_); }

  POINT ClientPoint(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    return point;
  }
  static POINT Centre(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  }
  std::wstring EditText() const {
    wchar_t text[64] = L"";
    GetWindowTextW(edit_, text, 64);
    return text;
  }

  static ox::GdiObject<HBRUSH> brush_;
  HWND window_ = nullptr;
  HWND button_ = nullptr;
  HWND edit_ = nullptr;
  ox::test::Mouse mouse_;
  ox::test::Keyboard keyboard_;
};
ox::GdiObject<HBRUSH> SupportTest::brush_;

TEST_F(SupportTest, AClickReachesTheButtonAndFocusesIt) {
  mouse_.Click(Centre(button_));
  EXPECT_TRUE(ox::test::PumpUntil([] { return clicks == 1; }));
  EXPECT_EQ(GetFocus(), button_);
}

TEST_F(SupportTest, ReleasingOutsideTheButtonDoesNotClick) {
  mouse_.Press(Centre(button_));
  mouse_.Release(ClientPoint(350, 150));
  ox::test::PumpUntil([] { return clicks != 0; }, 200ms);
  EXPECT_EQ(clicks, 0);
}

TEST_F(SupportTest, TypedTextAndChordsReachTheFocusedEdit) {
  mouse_.Click(Centre(edit_));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit_; }));
  keyboard_.Type(L"héllo");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return EditText() == L"héllo"; })) << "text: " << EditText().size();
  keyboard_.Chord({VK_SHIFT, VK_HOME});
  keyboard_.Press(VK_DELETE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return EditText().empty(); }));
}

// The display resets the modifiers to its own keyboard, which never held a sent key, each time the pointer enters a
// window: a Shift that the keyboard holds still counts for the keys pressed after that.
TEST_F(SupportTest, AHeldShiftStaysHeldAfterThePointerLeavesAndEnters) {
  mouse_.Click(Centre(edit_));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit_; }));
  keyboard_.Type(L"abc");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return EditText() == L"abc"; }));
  keyboard_.Down(VK_SHIFT);
  mouse_.MoveTo(POINT{10, 10});
  mouse_.MoveTo(Centre(edit_));
  ox::test::PumpFor(200ms);
  keyboard_.Press(VK_LEFT);
  DWORD start = 0, end = 0;
  ox::test::PumpUntil([&] {
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
  });
  keyboard_.Up(VK_SHIFT);
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 3u);
}

TEST_F(SupportTest, CaptureReadsTheWindowsPixels) {
  const ox::test::Capture capture = ox::test::Capture::Window(window_);
  EXPECT_TRUE(capture.RegionIs({250, 100, 390, 160}, kBackground));
  EXPECT_FALSE(capture.RegionIs({0, 0, 390, 160}, kBackground)) << "the button is not background";
  EXPECT_GT(capture.Count({10, 10, 110, 40}, kBackground, 8), -1);
  EXPECT_TRUE(capture.SameAs({250, 100, 260, 110}, capture, {300, 120}));
  EXPECT_EQ(capture.Pixel({-1, 0}), CLR_INVALID);
}

// A window's painting reaches the screen once its thread waits, which a test that paints and captures at once never
// does: the capture still reads what was just painted, every time.
TEST_F(SupportTest, ACaptureRightAfterAPaintReadsThePaintedPixels) {
  constexpr COLORREF kOver = RGB(10, 20, 200);
  const ox::GdiObject<HBRUSH> over(CreateSolidBrush(kOver));
  int stale = 0;
  for (int i = 0; i < 20; ++i) {
    paintedOver = i % 2 == 0 ? over.get() : nullptr;
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const COLORREF expected = paintedOver != nullptr ? kOver : kBackground;
    if (!ox::test::Capture::Window(window_).RegionIs({250, 100, 390, 160}, expected)) ++stale;
    if (ox::test::Screen::Pixel(ClientPoint(350, 150)) != expected) ++stale;
  }
  paintedOver = nullptr;
  EXPECT_EQ(stale, 0) << "captures that read the screen as it was before the paint";
}

// A window of another thread answers once that thread reads its messages, not while it is busy before its loop.
TEST(ThreadWindows, AWindowReadsItsMessagesOnceItsThreadDoes) {
  std::atomic<HWND> made{nullptr};
  std::atomic<bool> looping{false};
  std::thread owner([&] {
    HWND window = CreateWindowExW(0, L"STATIC", L"Busy", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    made = window;
    Sleep(300);  // busy, as an opening that lays its window out
    looping = true;
    ox::test::PumpUntil([] { return false; }, 2s);
    DestroyWindow(window);
  });
  while (made == nullptr) Sleep(1);
  EXPECT_FALSE(ox::test::ReadsItsMessages(made, 50)) << "the thread is still busy";
  EXPECT_TRUE(ox::test::ReadsItsMessages(made));
  EXPECT_TRUE(looping);
  owner.join();
}

// The runner tells an emulated program that it can't start children; elsewhere a child runs.
TEST(Processes, AChildRunsWhereTheSupportSaysItCan) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "emulated: no child processes";
  wchar_t command[] = L"cmd.exe /c exit 7";
  STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
  const ox::KernelHandle thread(child.hThread), process(child.hProcess);
  WaitForSingleObject(process.get(), 30'000);
  DWORD status = 0;
  GetExitCodeProcess(process.get(), &status);
  EXPECT_EQ(status, 7u);
}

TEST(Pump, GivesUpAfterItsTimeOutWithTheConditionsAnswer) {
  const DWORD start = GetTickCount();
  EXPECT_FALSE(ox::test::PumpUntil([] { return false; }, 100ms));
  EXPECT_GE(GetTickCount() - start, 90u);
}

}  // namespace
