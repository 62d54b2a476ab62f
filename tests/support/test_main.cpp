// The main of every test program: crash reports, COM and OLE, a warm-up, then GoogleTest with the leak check.
#include <windows.h>
#include <ole2.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/crash_report.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace {

LRESULT CALLBACK PlainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// Fills the system's lazy caches (stock objects, the desktop, the default fonts, the standard controls)
// before the first test, so that the leak check counts only what a test itself leaves behind.
void WarmUp() {
  const WNDCLASSW windowClass{
      .lpfnWndProc = PlainWindowProcedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"OxTestWarmUp"};
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"OxTestWarmUp", L"Warm-up", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  HWND button =
      CreateWindowExW(0, L"BUTTON", L"Warm-up", WS_CHILD | WS_VISIBLE, 0, 0, 80, 24, window, nullptr, nullptr, nullptr);
  HWND edit =
      CreateWindowExW(0, L"EDIT", L"Warm-up", WS_CHILD | WS_VISIBLE, 0, 30, 80, 24, window, nullptr, nullptr, nullptr);
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(50));
  HDC screen = GetDC(nullptr);
  GetPixel(screen, 0, 0);
  ReleaseDC(nullptr, screen);
  DestroyWindow(edit);
  DestroyWindow(button);
  DestroyWindow(window);
  ox::test::PumpPending();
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
  WarmUp();
  testing::UnitTest::GetInstance()->listeners().Append(ox::test::NewLeakCheck());
  const int status = RUN_ALL_TESTS();
  OleUninitialize();
  return status;
}
