// The compiler, the runtime and the third-party code behave as the library expects.
#include <windows.h>

#include <gtest/gtest.h>
#include <regex.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Longest match of `pattern` at the start of `text` with POSIX extended syntax, or -1 when none, -2 when invalid.
int MatchLength(const char* pattern, const char* text) {
  re_pattern_buffer compiled{};
  re_set_syntax(RE_SYNTAX_POSIX_EXTENDED);
  if (re_compile_pattern(pattern, strlen(pattern), &compiled)) return -2;
  const regoff_t length = re_match(&compiled, text, static_cast<regoff_t>(strlen(text)), 0, nullptr);
  regfree(&compiled);
  return static_cast<int>(length);
}

TEST(GnuRegex, TakesTheLongestMatchAndRefusesABadPattern) {
  EXPECT_EQ(MatchLength("(a|ab){2}", "abab"), 4);
  EXPECT_EQ(MatchLength("[0-9]+", "abc"), -1);
  EXPECT_EQ(MatchLength("(unclosed", "unclosed"), -2);
}

TEST(Runtime, ExceptionsCrossFramesOfTheSharedRuntime) {
  EXPECT_THROW(static_cast<void>(std::vector<int>().at(1)), std::out_of_range);
}

// These crash on purpose, to see the runner's report. Run one with:
//   build/x86_64-debug/bin/toolchain_test.exe --gtest_also_run_disabled_tests --gtest_filter='*Null*'
// under cmake/wine/run (./dev test toolchain -- see docs/architecture.md).
int* volatile nowhere = nullptr;
TEST(CrashReport, DISABLED_NullWriteIsReportedWithItsLine) { *nowhere = 1; }

volatile int big = INT_MAX;
TEST(CrashReport, DISABLED_SignedOverflowTrapsInDebug) { big = big + 1; }

TEST(CrashReport, DISABLED_OutOfRangeIndexAbortsInDebug) {
  std::vector<int> values(2);
  volatile size_t index = 5;
  values[index] = 1;
}

LRESULT CALLBACK CrashOnUserMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) *reinterpret_cast<int* volatile>(lParam) = 2;  // an address no check knows
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(CrashReport, DISABLED_ACrashInAWindowProcedureIsReported) {
  const WNDCLASSW windowClass{.lpfnWndProc = CrashOnUserMessage, .lpszClassName = L"OxCrashOnUserMessage"};
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(0, L"OxCrashOnUserMessage", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  SendMessageW(window, WM_USER, 0, 16);
  DestroyWindow(window);
}

// A leak and a hang fail too: the first through the leak check, the second through the runner's time-out.
TEST(LeakCheck, DISABLED_ALeakedBrushFailsTheTest) { CreateSolidBrush(RGB(1, 2, 3)); }

TEST(LeakCheck, DISABLED_ALeakedWindowFailsTheTest) {
  CreateWindowExW(0, L"STATIC", L"left behind", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(TimeOut, DISABLED_AHangIsStopped) {
  for (;;) Sleep(1000);
}

}  // namespace
