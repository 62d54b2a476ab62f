// Image controls through the real library as the VM opens them, against the system's own ways of showing the same
// pictures. image-open: a window of 200 image controls, each showing a 256 by 256 PNG file at its natural size,
// opened and painted and closed, against a window of 200 STATIC controls with SS_BITMAP, each given the same file
// decoded by GDI+. image-fit: a 1,920 by 1,080 picture fitted into a 640 by 360 control and repainted 200 times,
// against StretchBlt with HALFTONE of the same picture into a window of that size.
#include <windows.h>

#include <objbase.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <cstdio>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/image.h"
#include "host.h"
#include "support/bench.h"

namespace {

using namespace ox::authoring;

constexpr int32_t kControls = 200;
constexpr int32_t kColumns = 20;
constexpr int32_t kCell = 48, kControlSide = 44;
constexpr int32_t kPicture = 256;
constexpr int32_t kWideWidth = 1920, kWideHeight = 1080;
constexpr int32_t kFitWidth = 640, kFitHeight = 360;
constexpr int32_t kRepaints = 200;
constexpr uint32_t kModeNatural = 1, kModeFitCentred = 6;

// ---- Both sides

std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

void Settle(HWND window) {
  if (window) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  GdiFlush();
}

void StartGdiplus() {
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  if (!started) {
    fprintf(stderr, "GDI+ did not start\n");
    ExitProcess(1);
  }
}

// Writes a PNG of a gradient (different in each corner, so that nothing of it is uniform) through GDI+.
std::wstring WritePng(const wchar_t* name, int32_t width, int32_t height) {
  StartGdiplus();
  const std::wstring path = TempPath(name);
  Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
  Gdiplus::BitmapData data{};
  const Gdiplus::Rect all(0, 0, width, height);
  bitmap.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
    for (int32_t x = 0; x < width; ++x)
      row[x] = 0xFF000000u | (uint32_t(x * 255 / width) << 16) | (uint32_t(y * 255 / height) << 8) |
               uint32_t((x + y) & 0xFF);
  }
  bitmap.UnlockBits(&data);
  UINT count = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<uint8_t> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, codecs);
  for (UINT i = 0; i < count; ++i)
    if (wcscmp(codecs[i].MimeType, L"image/png") == 0) bitmap.Save(path.c_str(), &codecs[i].Clsid, nullptr);
  return path;
}

const std::wstring& SmallPng() {
  static const std::wstring path = WritePng(L"ox_bench_image_256.png", kPicture, kPicture);
  return path;
}
const std::wstring& WidePng() {
  static const std::wstring path = WritePng(L"ox_bench_image_1920.png", kWideWidth, kWideHeight);
  return path;
}

RECT Cell(int32_t i) {
  const int32_t x = (i % kColumns) * kCell + 4, y = (i / kColumns) * kCell + 4;
  return {x, y, x + kControlSide, y + kControlSide};
}
constexpr int32_t kOpenWidth = kColumns * kCell + 8, kOpenHeight = (kControls / kColumns) * kCell + 8;

// Whether the screen shows a picture at the point of the window's client area: the gradient is never the grey of
// a window's face nor the white of an empty control.
bool ShowsPicture(HWND window, POINT at) {
  ClientToScreen(window, &at);
  const HDC dc = GetDC(nullptr);
  const COLORREF c = GetPixel(dc, at.x, at.y);
  ReleaseDC(nullptr, dc);
  return c != CLR_INVALID && c != GetSysColor(COLOR_BTNFACE) && c != RGB(255, 255, 255);
}

void CheckShown(HWND window, POINT at, const char* what) {
  if (!ShowsPicture(window, at)) {
    fprintf(stderr, "%s shows no picture\n", what);
    ExitProcess(1);
  }
}

// ---- Ours

Host& TheHost() {
  static Host* host = [] {
    auto* made = new Host;
    if (!made->Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->Failure().c_str());
      ExitProcess(1);
    }
    return made;
  }();
  return *host;
}

const std::wstring& OpenDesign() {
  static const std::wstring name = [] {
    Window window(L"BenchImages");
    window.Size(kOpenWidth, kOpenHeight).At(0, 0);
    for (int32_t i = 0; i < kControls; ++i) {
      const RECT r = Cell(i);
      Control image = Image(L"P" + std::to_wstring(i)).At(r.left, r.top, kControlSide, kControlSide);
      image.Own<ImagePart>().Mode(kModeNatural);
      window.Add(std::move(image));
    }
    TheHost().Register(window);
    return std::wstring(L"BenchImages");
  }();
  return name;
}

double OpenOursOnce() {
  const std::wstring& name = OpenDesign();
  HWND hwnd = nullptr;
  const double seconds = ox::bench::Time([&] {
    if (!TheHost().TryOpen(name).opened) {
      fprintf(stderr, "the window of images did not open\n");
      ExitProcess(1);
    }
    // The window's opening code gives each image its picture, as an application's does.
    for (int32_t i = 0; i < kControls; ++i)
      ControlHandle(TheHost(), name, L"P" + std::to_wstring(i), 0).Set(Property::kValue, SmallPng());
    hwnd = OpenWindow(TheHost(), name).Hwnd();
    Settle(hwnd);
  });
  CheckShown(hwnd, POINT{Cell(kControls - 1).left + 22, Cell(kControls - 1).top + 22}, "our last image");
  OpenWindow window(TheHost(), name);
  window.Close();
  while (window.IsOpen()) Settle(window.Hwnd());
  Settle(nullptr);
  return seconds;
}

struct FitWindow {
  std::unique_ptr<OpenWindow> window;
  HWND control = nullptr;
};

FitWindow& OursFit() {
  static FitWindow* fit = [] {
    auto* made = new FitWindow;
    Control image = Image(L"Wide").At(0, 0, kFitWidth, kFitHeight);
    image.Own<ImagePart>().Mode(kModeFitCentred);
    made->window = std::make_unique<OpenWindow>(
        TheHost().Open(Window(L"BenchFit").Size(kFitWidth, kFitHeight).At(0, 0).Add(std::move(image))));
    (*made->window)[L"Wide"].Set(Property::kValue, WidePng());
    made->control = (*made->window)[L"Wide"].Hwnd();
    Settle(made->window->Hwnd());
    CheckShown(made->control, POINT{kFitWidth / 2, kFitHeight / 2}, "our fitted image");
    return made;
  }();
  SetWindowPos(fit->window->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Settle(fit->window->Hwnd());
  return *fit;
}

// 200 repaints of the fitted picture, each painted at once.
double Repaints(HWND window) {
  return ox::bench::Time([&] {
    for (int32_t i = 0; i < kRepaints; ++i) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    GdiFlush();
  });
}

double FitOurs() { return Repaints(OursFit().control); }

// ---- The reference

ATOM ParentClass() {
  static const ATOM atom = [] {
    const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = L"OxBenchImageParent"};
    return RegisterClassW(&windowClass);
  }();
  return atom;
}

// A top-level window of the client size, of the class (the plain parent's when none).
HWND MakeTopWindow(int32_t width, int32_t height, ATOM windowClass) {
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  return CreateWindowExW(0, MAKEINTATOM(windowClass ? windowClass : ParentClass()), L"Native",
                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HBITMAP DecodeFile(const std::wstring& path) {
  StartGdiplus();
  Gdiplus::Bitmap bitmap(path.c_str());
  HBITMAP handle = nullptr;
  bitmap.GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &handle);
  return handle;
}

double OpenNativeOnce() {
  const std::wstring& path = SmallPng();
  HWND parent = nullptr;
  std::vector<HBITMAP> bitmaps;
  const double seconds = ox::bench::Time([&] {
    parent = MakeTopWindow(kOpenWidth, kOpenHeight, 0);
    for (int32_t i = 0; i < kControls; ++i) {
      const RECT r = Cell(i);
      const HWND child = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, r.left, r.top,
                                         kControlSide, kControlSide, parent, nullptr, nullptr, nullptr);
      bitmaps.push_back(DecodeFile(path));
      SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmaps.back()));
    }
    ShowWindow(parent, SW_SHOWNORMAL);
    Settle(parent);
  });
  CheckShown(parent, POINT{Cell(kControls - 1).left + 22, Cell(kControls - 1).top + 22}, "the last STATIC");
  DestroyWindow(parent);
  for (HBITMAP bitmap : bitmaps) DeleteObject(bitmap);
  Settle(nullptr);
  return seconds;
}

struct NativeFit {
  HWND window = nullptr;
  HDC memory = nullptr;
};

// The memory context that holds the decoded wide picture, made before the window that paints from it.
HDC gWideMemory = nullptr;

// Paints the wide picture fitted and centred, the bands beside it in the window's colour, as ours does.
LRESULT CALLBACK FitProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, 0, 0, kFitWidth, kFitHeight, gWideMemory, 0, 0, kWideWidth, kWideHeight, SRCCOPY);
  EndPaint(window, &paint);
  return 0;
}

NativeFit& TheNativeFit() {
  static NativeFit* fit = [] {
    auto* made = new NativeFit;
    made->memory = CreateCompatibleDC(nullptr);
    SelectObject(made->memory, DecodeFile(WidePng()));
    gWideMemory = made->memory;
    const WNDCLASSW windowClass{.lpfnWndProc = FitProcedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = L"OxBenchFit"};
    made->window = MakeTopWindow(kFitWidth, kFitHeight, RegisterClassW(&windowClass));
    ShowWindow(made->window, SW_SHOWNORMAL);
    Settle(made->window);
    return made;
  }();
  return *fit;
}

double FitNative() {
  const HWND window = TheNativeFit().window;
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Settle(window);
  return Repaints(window);
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("image-open", ox::bench::Unit::kSeconds, OpenOursOnce, OpenNativeOnce) &&
    ox::bench::Compare("image-fit", ox::bench::Unit::kSeconds, FitOurs, FitNative);

}  // namespace
