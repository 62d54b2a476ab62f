#include "function_fixture.h"

#include <string.h>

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

// The process's first rich edit, which the rich-text functions make hidden for a text, leaves the system's lasting
// objects (a window among them); and some syntaxes show the wait cursor, loaded once for the process. Both before any
// test counts handles, whatever tests a run picks.
class LibraryWarmUp : public testing::Environment {
 public:
  void SetUp() override {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    Library library;
    ASSERT_TRUE(library.Load()) << library.Failure();
    {
      Functions functions(library);
      ASSERT_TRUE(functions.Ready());
      functions.Call(kRichPlainText, {Argument::Text(L"{\\rtf1 warm}")});
    }
    library.Unload();
  }

 private:
  static constexpr int32_t kRichPlainText = 181;
};
const testing::Environment* const libraryWarmUp = testing::AddGlobalTestEnvironment(new LibraryWarmUp);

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

namespace {
constexpr wchar_t kViewerClass[] = L"MS_WINHELP";
}  // namespace

HelpViewer::HelpViewer() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kViewerClass;
  RegisterClassW(&wc);
  window_ =
      CreateWindowExW(0, kViewerClass, L"Help viewer", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HelpViewer::~HelpViewer() {
  DestroyWindow(window_);
  UnregisterClassW(kViewerClass, GetModuleHandleW(nullptr));
}

// The request is a block of the size and command (16-bit), the data word and a reserved one (32-bit), the offsets of
// the file name and of a data block (16-bit), then the name and the block.
LRESULT CALLBACK HelpViewer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HelpViewer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message != WM_COPYDATA || self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  const auto* block = static_cast<const unsigned char*>(copy->lpData);
  if (block == nullptr || copy->cbData < 16) return FALSE;
  WORD command = 0, fileAt = 0;
  LONG data = 0;
  memcpy(&command, block + 2, sizeof command);
  memcpy(&data, block + 4, sizeof data);
  memcpy(&fileAt, block + 12, sizeof fileAt);
  ViewerRequest request;
  request.command = command;
  if (fileAt != 0 && fileAt < copy->cbData)
    request.file.assign(reinterpret_cast<const char*>(block + fileAt),
                        strnlen(reinterpret_cast<const char*>(block + fileAt), copy->cbData - fileAt));
  request.data = static_cast<uint32_t>(data);
  self->requests_.push_back(request);
  return TRUE;
}

}  // namespace ox::host::test
