// The main of every test program: crash reports, COM and OLE, a warm-up, then GoogleTest with the leak check.
#include <windows.h>
#include <ole2.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/crash_report.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/processes.h"
#include "support/pump.h"

namespace {

LRESULT CALLBACK PlainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// Says why a top-level window could not be made, as far as the system tells: its error, and whether the desktop
// that every top-level window needs is there.
void ReportNoWindow(const char* what) {
  const DWORD error = GetLastError();
  HWND desktop = GetDesktopWindow();
  fprintf(stderr, "ox-test: %s could not be made: error %lu; desktop window %p%s\n", what,
          static_cast<unsigned long>(error), static_cast<void*>(desktop),
          desktop && IsWindow(desktop) ? "" : " (none)");
}

POINT Centre(HWND control) {
  RECT place{};  // stays empty when the control could not be made: never sum what the stack held
  if (!GetWindowRect(control, &place)) return {0, 0};
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// Draws the visual style's size gripper once, when a style is in effect.
void DrawThemedGripper(HWND window) {
  HMODULE theme = LoadLibraryW(L"uxtheme.dll");
  if (!theme) return;
  using Open = HANDLE(WINAPI*)(HWND, LPCWSTR);
  using Draw = HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*);
  using Close = HRESULT(WINAPI*)(HANDLE);
  const auto open = reinterpret_cast<Open>(reinterpret_cast<void*>(GetProcAddress(theme, "OpenThemeData")));
  const auto draw = reinterpret_cast<Draw>(reinterpret_cast<void*>(GetProcAddress(theme, "DrawThemeBackground")));
  const auto close = reinterpret_cast<Close>(reinterpret_cast<void*>(GetProcAddress(theme, "CloseThemeData")));
  if (open && draw && close) {
    if (HANDLE data = open(window, L"STATUS")) {
      const ox::WindowDc dc(window);
      const RECT corner{0, 0, 16, 16};
      draw(data, dc.get(), 3, 0, &corner, nullptr);  // the gripper part
      close(data);
    }
  }
}

// More window device contexts than any test holds at once.
constexpr int kHeldDeviceContexts = 16;

// Fills the system's lazy caches (stock objects, the desktop, default fonts, the standard controls, focus and
// caret drawing, window device contexts, cursors) before the first test, so that the leak check counts only what a test
// itself leaves behind. False when the system could make no window at all.
bool WarmUp() {
  const WNDCLASSW windowClass{.lpfnWndProc = PlainWindowProcedure,
                              .hInstance = GetModuleHandleW(nullptr),
                              .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                              .lpszClassName = L"OxTestWarmUp"};
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"OxTestWarmUp", L"Warm-up", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 240, 120,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The program's first window: when the system can make none, no test that opens one can pass.
  if (!window) {
    ReportNoWindow("the warm-up window");
    UnregisterClassW(L"OxTestWarmUp", GetModuleHandleW(nullptr));
    return false;
  }
  HWND button = CreateWindowExW(0, L"BUTTON", L"Warm-up", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 80, 24, window,
                                nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"Warm-up", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 34, 80, 24,
                              window, nullptr, nullptr, nullptr);
  SetForegroundWindow(window);
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  mouse.Click(Centre(button));
  mouse.Click(Centre(edit));
  keyboard.Type(L"a");
  keyboard.Chord({VK_SHIFT, VK_HOME});
  keyboard.Press(VK_DELETE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  GetPixel(ox::WindowDc(nullptr).get(), 0, 0);
  // Wine keeps the device contexts that GetDC hands out in a cache that grows to the most a program has held at
  // once and never shrinks: a window opening while another is open holds several at a time.
  {
    ox::WindowDc held[kHeldDeviceContexts];
    for (ox::WindowDc& dc : held) dc = ox::WindowDc(window);
  }
  // The system makes each standard cursor's picture the first time it is shown.
  for (LPCWSTR cursor : {IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEALL, IDC_HAND, IDC_IBEAM,
                         IDC_CROSS, IDC_NO, IDC_WAIT, IDC_APPSTARTING, IDC_UPARROW, IDC_HELP})
    SetCursor(LoadCursorW(nullptr, cursor));
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  // The visual style keeps the picture of each part that it drew once: a window's size grip is the status
  // class's gripper.
  DrawThemedGripper(window);
  DestroyWindow(window);
  UnregisterClassW(L"OxTestWarmUp", GetModuleHandleW(nullptr));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  return true;
}

// Wine's desktop process may leave once a program has no top-level window, and the next window then waits for a
// new one to start, which a loaded machine can make fail. One hidden window, kept for the whole run, keeps the
// desktop there; it is made before the leak check takes its first count.
HWND KeepDesktop() {
  HWND keeper = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"Desktop keeper", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!keeper) ReportNoWindow("the desktop keeper");
  return keeper;
}

}  // namespace

int main(int argc, char** argv) {
  ox::test::InstallCrashReport();
  // Lines in order even when a crash cuts the program short.
  setvbuf(stdout, nullptr, _IONBF, 0);

  const HRESULT ole = OleInitialize(nullptr);
  if (FAILED(ole)) {
    fprintf(stderr, "OleInitialize failed: 0x%08lX\n", static_cast<unsigned long>(ole));
    return 1;
  }
  testing::InitGoogleMock(&argc, argv);
  // Without a window the program has not really started (Wine's desktop may not have come up): the runner starts it
  // again.
  if (!WarmUp()) {
    OleUninitialize();
    return 1;
  }
  ox::test::NoteStarted();
  HWND keeper = KeepDesktop();
  testing::UnitTest::GetInstance()->listeners().Append(ox::test::NewLeakCheck());
  const int status = RUN_ALL_TESTS();
  if (keeper) DestroyWindow(keeper);
  OleUninitialize();
  return status;
}
