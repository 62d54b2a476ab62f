#include "function_fixture.h"

#include "support/leak_check.h"

namespace ox::host::test {
namespace {

// Every test of this program must leave the VM's counts as it found them.
const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

// The system keeps the icons and fonts of its first message boxes for the whole process: show them before any test
// counts handles.
void CALLBACK PressOnTimer(HWND, UINT, UINT_PTR, DWORD) { PressFirstButton(FindBox()); }

class SystemBoxWarmUp : public testing::Environment {
 public:
  void SetUp() override {
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, PressOnTimer);
    for (UINT style : {MB_OK | MB_ICONINFORMATION, MB_YESNO | MB_ICONWARNING, MB_YESNOCANCEL | MB_ICONERROR})
      MessageBoxW(nullptr, L"Warm-up", L"Warm-up", style);
    KillTimer(nullptr, timer);
  }
};
const testing::Environment* const warmUp = testing::AddGlobalTestEnvironment(new SystemBoxWarmUp);

}  // namespace

namespace {
BOOL CALLBACK KeepBox(HWND window, LPARAM parameter) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (process != GetCurrentProcessId() || wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(parameter) = window;
  return FALSE;
}
}  // namespace

HWND FindBox() {
  HWND found = nullptr;
  EnumWindows(KeepBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

void PressFirstButton(HWND box) {
  if (box != nullptr) PostMessageW(FindWindowExW(box, nullptr, L"Button", nullptr), BM_CLICK, 0, 0);
}

BoxCloser::BoxCloser()
    : thread_([this] {
        while (!stop_) {
          PressFirstButton(FindBox());
          Sleep(30);
        }
      }) {}

BoxCloser::~BoxCloser() {
  stop_ = true;
  thread_.join();
}

}  // namespace ox::host::test
