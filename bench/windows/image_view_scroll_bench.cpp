// An image view of 1,000 rows, each naming a picture file of 256 by 256 pixels, opened through the real library as
// the VM opens it and scrolled from top to bottom a page at a time, each page shown with its pictures; against a
// system list view in icon mode whose image list is made from the same files, at the same cell pitch, scrolled the
// same way. Both sides make their pictures from the files in the work timed: the view loads the rows it shows in
// the background, the reference fills its image list first. The first sample of each side prints where its time
// went: ours splits the scroll into the time at work (the messages handled: the loading ticks and the paints) and
// the time waiting for the next tick of the loading timer.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include <ox220obj/image_view_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/image_view.h"
#include "host.h"
#include "support/bench.h"

namespace {

using namespace ox::authoring;

constexpr int32_t kRows = 1000;
constexpr int32_t kPicture = 256;
constexpr int32_t kPictures = 8;  // files, used in turn by the rows
// The view's client area holds 4 cells of the default pitch across and 3 lines down.
constexpr int32_t kPitchX = 124, kPitchY = 134;
constexpr int32_t kImage = 100;
constexpr int32_t kClientWidth = 4 * kPitchX + 4, kClientHeight = 3 * kPitchY;

// ---- Both sides

std::wstring PictureFile(int32_t i) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + L"ox_bench_picture_" + std::to_wstring(i) + L".bmp";
}

// Writes the picture files once: gradients of a colour each, 24-bit bitmaps.
void WritePictures() {
  static const bool written = [] {
    const int32_t stride = kPicture * 3;
    std::vector<unsigned char> pixels(stride * kPicture);
    for (int32_t i = 0; i < kPictures; ++i) {
      for (int32_t y = 0; y < kPicture; ++y)
        for (int32_t x = 0; x < kPicture; ++x) {
          unsigned char* p = &pixels[y * stride + x * 3];
          p[0] = static_cast<unsigned char>(x);
          p[1] = static_cast<unsigned char>(y);
          p[2] = static_cast<unsigned char>(i * 30);
        }
      BITMAPINFOHEADER info{};
      info.biSize = sizeof info;
      info.biWidth = kPicture;
      info.biHeight = kPicture;
      info.biPlanes = 1;
      info.biBitCount = 24;
      info.biSizeImage = static_cast<DWORD>(pixels.size());
      BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof file + sizeof info + pixels.size()), 0, 0,
                            sizeof file + sizeof info};
      if (FILE* out = _wfopen(PictureFile(i).c_str(), L"wb")) {
        fwrite(&file, sizeof file, 1, out);
        fwrite(&info, sizeof info, 1, out);
        fwrite(pixels.data(), 1, pixels.size(), out);
        fclose(out);
      }
    }
    return true;
  }();
  (void)written;
}

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Whether a cell's image box shows a picture at its middle: a picture's pixels are never the white background.
bool ShowsPicture(HWND window, int32_t column, int32_t line, int32_t top) {
  const HDC dc = GetDC(window);
  const COLORREF c = GetPixel(dc, column * kPitchX + 12 + kImage / 2, top + line * kPitchY + 12 + kImage / 2);
  ReleaseDC(window, dc);
  return c != CLR_INVALID && c != RGB(255, 255, 255);
}

// ---- Ours

struct Ours {
  Host host;
  std::unique_ptr<OpenWindow> window;
  HWND view = nullptr;
  IInterfaceChampListeImage* face = nullptr;
};

Ours& TheView() {
  static Ours* ours = [] {
    auto* made = new Ours;
    if (!made->host.Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->host.Failure().c_str());
      ExitProcess(1);
    }
    Control design = ImageView(L"Photos").At(0, 0, kClientWidth + 24, kClientHeight + 4);
    made->window = std::make_unique<OpenWindow>(
        made->host.Open(Window(L"BenchPictures").Size(kClientWidth + 60, kClientHeight + 60).Add(design)));
    made->view = (*made->window)[L"Photos"].Hwnd();
    auto* root = static_cast<IObjetRacine*>((*made->window)[L"Photos"].Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    made->face = static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(raw));
    if (!made->view || !made->face) {
      fprintf(stderr, "the image view did not open\n");
      ExitProcess(1);
    }
    return made;
  }();
  return *ours;
}

void ScrollingTheImageView(ox::bench::State& state) {
  WritePictures();
  Ours& ours = TheView();
  std::vector<std::unique_ptr<ox::host::HostValue>> sources;
  for (int32_t i = 0; i < kPictures; ++i) sources.push_back(std::make_unique<ox::host::HostValue>(PictureFile(i)));
  static bool printed = false;
  while (state.Next()) {
    const double start = Now();
    ours.face->SupprimeTout();
    for (int32_t i = 0; i < kRows; ++i)
      ours.face->nAjouteLigneImage(L"Picture", static_cast<const CValeur*>(sources[i % kPictures]->Raw()));
    const double filled = Now();
    double waiting = 0;
    int32_t waits = 0;
    // A page at a time, each shown with the pictures of its last whole line.
    for (int32_t page = 0; page * 12 < kRows; ++page) {
      if (page) SendMessageW(ours.view, WM_VSCROLL, SB_PAGEDOWN, 0);
      for (int32_t wait = 0; wait < 10000; ++wait) {
        Pump();
        UpdateWindow(ours.view);
        const int32_t left = kRows - page * 12;
        if (left < 12 || ShowsPicture(ours.view, 3, 2, 0)) break;
        const double before = Now();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        waiting += Now() - before;
        ++waits;
      }
    }
    if (!printed) {
      printed = true;
      const double scrolled = Now() - filled;
      printf(
          "  image-view-scroll ours: fill %.1fms, scroll %.1fms (at work %.1fms, waiting for the loading timer "
          "%.1fms in %d waits, %.2fms a picture)\n",
          (filled - start) * 1e3, scrolled * 1e3, (scrolled - waiting) * 1e3, waiting * 1e3, waits,
          scrolled * 1e3 / kRows);
    }
  }
}

// ---- The reference: a system list view of icons with an image list

HWND NativeView() {
  static const HWND view = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND parent =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, frame.right - frame.left + 30,
                        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const HWND list =
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_AUTOARRANGE, 0, 0,
                        kClientWidth + 20, kClientHeight, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, LVM_SETICONSPACING, 0, MAKELPARAM(kPitchX, kPitchY));
    return list;
  }();
  return view;
}

void ScrollingASystemListView(ox::bench::State& state) {
  WritePictures();
  const HWND view = NativeView();
  static bool printed = false;
  while (state.Next()) {
    const double start = Now();
    SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
    HIMAGELIST images = ImageList_Create(kImage, kImage, ILC_COLOR24, kRows, 0);
    const HDC screen = GetDC(nullptr);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    for (int32_t i = 0; i < kRows; ++i) {
      // Each row's picture, read from its file and made to the image box's size, as the view does.
      auto* picture = static_cast<HBITMAP>(
          LoadImageW(nullptr, PictureFile(i % kPictures).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
      HBITMAP small = CreateCompatibleBitmap(screen, kImage, kImage);
      HGDIOBJ oldFrom = SelectObject(from, picture);
      HGDIOBJ oldTo = SelectObject(to, small);
      SetStretchBltMode(to, HALFTONE);
      StretchBlt(to, 0, 0, kImage, kImage, from, 0, 0, kPicture, kPicture, SRCCOPY);
      SelectObject(from, oldFrom);
      SelectObject(to, oldTo);
      ImageList_Add(images, small, nullptr);
      DeleteObject(small);
      DeleteObject(picture);
    }
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    HIMAGELIST old = reinterpret_cast<HIMAGELIST>(
        SendMessageW(view, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images)));
    if (old) ImageList_Destroy(old);
    SendMessageW(view, LVM_SETITEMCOUNT, kRows, 0);
    for (int32_t i = 0; i < kRows; ++i) {
      wchar_t caption[] = L"Picture";
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE;
      item.iItem = i;
      item.pszText = caption;
      item.iImage = i;
      SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    const double filled = Now();
    for (int32_t page = 0; page * 12 < kRows; ++page) {
      if (page) SendMessageW(view, WM_VSCROLL, SB_PAGEDOWN, 0);
      UpdateWindow(view);
      Pump();
    }
    if (!printed) {
      printed = true;
      printf("  image-view-scroll reference: fill with the image list %.1fms, scroll %.1fms\n", (filled - start) * 1e3,
             (Now() - filled) * 1e3);
    }
  }
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("image-view-scroll", ScrollingTheImageView, ScrollingASystemListView);

}  // namespace
