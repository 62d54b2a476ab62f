// Our windows of push buttons and labels, opened through the real library as the VM opens them, against bare
// Win32 BUTTON and STATIC windows doing the same visible work: opening with the first paint, a full repaint, a
// resize that moves every anchored control, loading and closing 4,000 controls against four windows of 1,000,
// reading a label's caption, and the library's heap per button.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <ox220obj/module_object.h>

#include "authoring.h"
#include "host.h"
#include "support/bench.h"

namespace {

using namespace ox::authoring;

// The windows' client area, a grid of cells that holds 1,000 controls, and the text font of both sides.
constexpr int32_t kClientWidth = 1500, kClientHeight = 880;
constexpr int32_t kColumns = 25;
constexpr int32_t kCellWidth = kClientWidth / kColumns, kCellHeight = 22;
constexpr int32_t kControlWidth = kCellWidth - 4, kControlHeight = kCellHeight - 2;
constexpr int32_t kControls = 1000;
constexpr int32_t kGrowthControls = 4000, kGrowthParts = 4;
// The largest size that the reference's window may take, whatever the screen.
constexpr LONG kLargestWindow = 32767;
// The change of width of each resize, alternately wider and narrower.
constexpr int32_t kResizeStep = 100;
// A button's library heap at most, the table's reference.
constexpr double kButtonHeapReference = 8192;
constexpr int32_t kHeapButtons = 1000;
constexpr int32_t kFontHeight = -12;  // 9 points at 96 DPI, the designer's default
constexpr const wchar_t* kFontFace = L"Tahoma";

// ---- Both sides

// Lets everything that the window asked for happen: every pending paint of it and its children, then every
// queued message, so that the work timed is done on the screen.
void Settle(HWND window) {
  if (window) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  GdiFlush();
}

RECT Cell(int32_t i) {
  const int32_t x = (i % kColumns) * kCellWidth + 2, y = (i / kColumns) * kCellHeight + 1;
  return {x, y, x + kControlWidth, y + kControlHeight};
}

// Every other control is a button; the others are labels. Every other column follows the right edge, the others
// grow with the width: every control is anchored.
bool IsButton(int32_t i) { return i % 2 == 0; }
bool FollowsRight(int32_t i) { return (i % kColumns) % 2 == 1; }
std::wstring Text(int32_t i) { return (IsButton(i) ? L"Button " : L"Label ") + std::to_wstring(i); }

// ---- Ours

// The library, loaded once, and its private heap: the heap that appeared while it loaded.
struct Library {
  Host host;
  std::vector<HANDLE> heaps;
};

std::set<HANDLE> ProcessHeaps() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  return {heaps.begin(), heaps.end()};
}

Library& TheLibrary() {
  static Library* library = [] {
    const std::set<HANDLE> before = ProcessHeaps();
    auto* made = new Library;
    for (HANDLE heap : ProcessHeaps())
      if (!before.contains(heap)) made->heaps.push_back(heap);
    if (!made->host.Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->host.Failure().c_str());
      ExitProcess(1);
    }
    return made;
  }();
  return *library;
}

// The bytes of the blocks in use in the library's heap.
double LibraryHeapBytes() {
  double bytes = 0;
  for (HANDLE heap : TheLibrary().heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    HeapUnlock(heap);
  }
  return bytes;
}

// A window of n controls in the grid (wrapping onto the same cells past 1,000), registered once by its name.
const std::wstring& Design(const std::wstring& name, int32_t controls, bool buttonsOnly = false) {
  static std::set<std::wstring> registered;
  if (registered.insert(name).second) {
    Window window(name);
    window.Size(kClientWidth, kClientHeight).Title(name).Resizable(true).At(0, 0);
    for (int32_t i = 0; i < controls; ++i) {
      const RECT r = Cell(i % kControls);
      const bool button = buttonsOnly || IsButton(i);
      Control control = button ? Button(L"B" + std::to_wstring(i)) : Label(L"L" + std::to_wstring(i));
      control.Caption(Text(i)).At(r.left, r.top, r.right - r.left, r.bottom - r.top);
      if (FollowsRight(i))
        control.AnchorRight();
      else
        control.StretchWidth();
      window.Add(std::move(control));
    }
    TheLibrary().host.Register(window);
  }
  return *registered.find(name);
}

HWND OpenOurs(const std::wstring& name) {
  Library& library = TheLibrary();
  if (!library.host.TryOpen(name).opened) {
    fprintf(stderr, "the window %ls did not open\n", name.c_str());
    ExitProcess(1);
  }
  OpenWindow window(library.host, name);
  const HWND hwnd = window.Hwnd();
  Settle(hwnd);
  return hwnd;
}

void CloseOurs(const std::wstring& name) {
  OpenWindow window(TheLibrary().host, name);
  window.Close();
  while (window.IsOpen()) Settle(window.Hwnd());
  Settle(nullptr);
}

// ---- The reference: bare Win32 controls

struct Anchors {
  std::vector<HWND> children;
  int32_t width = kClientWidth;  // the client width that the children are placed for
};

// The reference's parent moves its children as our anchoring does, in one deferred batch.
LRESULT CALLBACK NativeParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The system keeps an overlapped window within the screen unless its procedure says otherwise. Ours is not kept
  // so: narrowed, the reference would squeeze its stretching controls to nothing and paint half of them.
  if (message == WM_GETMINMAXINFO) {
    auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
    limits->ptMaxTrackSize = POINT{kLargestWindow, kLargestWindow};
    return 0;
  }
  auto* anchors = reinterpret_cast<Anchors*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_SIZE && anchors && LOWORD(lParam) != anchors->width) {
    anchors->width = LOWORD(lParam);
    const int32_t change = anchors->width - kClientWidth;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(anchors->children.size()));
    for (size_t i = 0; i < anchors->children.size() && batch; ++i) {
      const RECT r = Cell(static_cast<int32_t>(i) % kControls);
      const bool right = FollowsRight(static_cast<int32_t>(i));
      batch =
          DeferWindowPos(batch, anchors->children[i], nullptr, right ? r.left + change : r.left, r.top,
                         right ? kControlWidth : kControlWidth + change, kControlHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (batch) EndDeferWindowPos(batch);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HFONT NativeFont() {
  static const HFONT font = CreateFontW(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                        CLEARTYPE_QUALITY, 0, kFontFace);
  return font;
}

// A top-level window of the same client size with n BUTTON and STATIC children, shown and painted.
HWND OpenNative(int32_t controls, Anchors* anchors = nullptr) {
  static const ATOM parentClass = [] {
    const WNDCLASSW windowClass{.lpfnWndProc = NativeParentProcedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = L"OxBenchNativeParent"};
    return RegisterClassW(&windowClass);
  }();
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  const HWND parent = CreateWindowExW(0, MAKEINTATOM(parentClass), L"Native", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                                      0, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  for (int32_t i = 0; i < controls; ++i) {
    const RECT r = Cell(i % kControls);
    const HWND child = CreateWindowExW(0, IsButton(i) ? L"BUTTON" : L"STATIC", Text(i).c_str(),
                                       // NOLINTNEXTLINE(bugprone-branch-clone): both are 0; the names say which
                                       WS_CHILD | WS_VISIBLE | (IsButton(i) ? BS_PUSHBUTTON : SS_LEFT), r.left, r.top,
                                       r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(NativeFont()), FALSE);
    if (anchors) anchors->children.push_back(child);
  }
  if (anchors) SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(anchors));
  ShowWindow(parent, SW_SHOWNORMAL);
  Settle(parent);
  return parent;
}

void CloseNative(HWND window) {
  DestroyWindow(window);
  Settle(nullptr);
}

// ---- The figures

double OpenOursOnce() {
  const std::wstring& name = Design(L"Open1000", kControls);
  const double seconds = ox::bench::Time([&] { OpenOurs(name); });
  CloseOurs(name);
  return seconds;
}

double OpenNativeOnce() {
  HWND window = nullptr;
  const double seconds = ox::bench::Time([&] { window = OpenNative(kControls); });
  CloseNative(window);
  return seconds;
}

// A full repaint of an open window: everything invalidated, erased and painted again.
double Repaint(HWND window) {
  return ox::bench::Time([&] {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
  });
}

// The windows that the repeated figures work on, open from their first use to the end. They cover each other:
// the one measured is brought on top first, so that all of it is painted.
HWND OnTop(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Settle(window);
  return window;
}

constexpr const wchar_t* kRepeatWindow = L"Repeat1000";

HWND OursRepeatWindow() {
  static const HWND window = OpenOurs(Design(kRepeatWindow, kControls));
  return window;
}
HWND OursOpenForRepeats() { return OnTop(OursRepeatWindow()); }

Anchors& NativeAnchors() {
  static Anchors anchors;
  return anchors;
}

HWND NativeRepeatWindow() {
  static const HWND window = OpenNative(kControls, &NativeAnchors());
  return window;
}
HWND NativeOpenForRepeats() { return OnTop(NativeRepeatWindow()); }

// The window's width grows or shrinks by the step, alternately, and everything it moved is painted.
double Resize(HWND window) {
  static std::vector<HWND> wider;
  const bool widen = std::find(wider.begin(), wider.end(), window) == wider.end();
  if (widen)
    wider.push_back(window);
  else
    wider.erase(std::find(wider.begin(), wider.end(), window));
  RECT r{};
  GetWindowRect(window, &r);
  const int32_t width = r.right - r.left + (widen ? kResizeStep : -kResizeStep);
  return ox::bench::Time([&] {
    SetWindowPos(window, nullptr, 0, 0, width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(window);
  });
}

// One window of 4,000 controls loaded, painted and closed, against four windows of 1,000.
double LoadGrowth() {
  const std::wstring& name = Design(L"Growth4000", kGrowthControls);
  return ox::bench::Time([&] {
    OpenOurs(name);
    CloseOurs(name);
  });
}

double LoadGrowthReference() {
  const std::wstring& name = Design(L"Growth1000", kGrowthControls / kGrowthParts);
  return ox::bench::Time([&] {
    for (int32_t part = 0; part < kGrowthParts; ++part) {
      OpenOurs(name);
      CloseOurs(name);
    }
  });
}

// A label's caption read through the module object, as the VM reads a property, against GetWindowTextW on a
// STATIC window of the same text.
void PropertyRead(ox::bench::State& state) {
  OursRepeatWindow();
  static void* const label = ControlHandle(TheLibrary().host, kRepeatWindow, L"L1", 0).Object();
  IModuleOX* module = TheLibrary().host.Module();
  while (state.Next()) {
    ox::host::HostValue caption;
    module->GetPropriete(static_cast<CChamp*>(label), static_cast<int32_t>(Property::kCaption),
                         static_cast<CValeur*>(caption.Raw()));
    ox::bench::KeepAlive(caption.Raw());
  }
}

void PropertyReadReference(ox::bench::State& state) {
  NativeRepeatWindow();
  static const HWND label = NativeAnchors().children[1];  // "Label 1", as ours
  wchar_t caption[64];
  while (state.Next()) {
    GetWindowTextW(label, caption, 64);
    ox::bench::KeepAlive(caption[0]);
  }
}

// The library heap that a window of 1,000 buttons holds beyond an empty window, per button.
double HeapPerButton() {
  const std::wstring& empty = Design(L"NoButton", 0);
  const std::wstring& full = Design(L"Buttons1000", kHeapButtons, true);
  OpenOurs(empty);
  const double bytesEmpty = LibraryHeapBytes();
  CloseOurs(empty);
  OpenOurs(full);
  const double bytesFull = LibraryHeapBytes();
  CloseOurs(full);
  return (bytesFull - bytesEmpty) / kHeapButtons;
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("open-1000", ox::bench::Unit::kSeconds, OpenOursOnce, OpenNativeOnce) &&
    ox::bench::Compare(
        "repaint-1000", ox::bench::Unit::kSeconds, [] { return Repaint(OursOpenForRepeats()); },
        [] { return Repaint(NativeOpenForRepeats()); }) &&
    ox::bench::Compare(
        "resize-1000", ox::bench::Unit::kSeconds, [] { return Resize(OursOpenForRepeats()); },
        [] { return Resize(NativeOpenForRepeats()); }) &&
    ox::bench::Compare("load-growth", ox::bench::Unit::kSeconds, LoadGrowth, LoadGrowthReference) &&
    ox::bench::CompareTimes("property-read", PropertyRead, PropertyReadReference) &&
    ox::bench::Compare("heap-per-button", ox::bench::Unit::kBytes, HeapPerButton, [] { return kButtonHeapReference; });

}  // namespace
