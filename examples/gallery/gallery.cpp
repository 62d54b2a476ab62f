// The gallery: a page per family of controls (see pages.h). Until there are controls, it loads the library,
// prints its version, and has one page that shows it.
//
// usage: gallery                      prints the version
//        gallery --show               also shows every page, until one of their windows is closed
//        gallery --screenshots FOLDER also writes each page to FOLDER\<page>.png, then ends
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "pages.h"
#include "screenshot.h"

namespace {

using CheckVersionFunction = int(__cdecl*)();

constexpr wchar_t kWindowClass[] = L"OxGallery";

LRESULT CALLBACK GalleryProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// Dispatches what is queued, so that the page is painted before it is captured.
void PumpPending() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Waits until the window is on screen: Wine hands its pixels to the X server a moment after painting.
// The bottom right corner of the client area shows the page's background once the page is there.
void WaitUntilShown(HWND window, COLORREF background) {
  UpdateWindow(window);
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{client.right - 4, client.bottom - 4};
  ClientToScreen(window, &corner);
  HDC screen = GetDC(nullptr);
  for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 5000;) {
    PumpPending();
    if (GetPixel(screen, corner.x, corner.y) == background) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  ReleaseDC(nullptr, screen);
  // The labels are painted with the background, in the same flush.
  PumpPending();
  GdiFlush();
}

// Opens a page in a window of its own, and waits until it is on screen.
HWND OpenPage(const ox::gallery::Page& page, const ox::gallery::Library& library, int index) {
  const WNDCLASSW windowClass{.lpfnWndProc = GalleryProcedure,
                              .hInstance = GetModuleHandleW(nullptr),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                              .lpszClassName = kWindowClass};
  RegisterClassW(&windowClass);
  const std::wstring title = std::wstring(L"ox220obj gallery: ") + page.title;
  const int offset = 24 * index;
  HWND window = CreateWindowExW(0, kWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40 + offset,
                                40 + offset, 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  page.build(window, library);
  SetForegroundWindow(window);
  WaitUntilShown(window, GetSysColor(COLOR_BTNFACE));
  return window;
}

int Run(int argc, wchar_t** argv) {
  bool show = false;
  const wchar_t* screenshots = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (wcscmp(argv[i], L"--show") == 0) {
      show = true;
    } else if (wcscmp(argv[i], L"--screenshots") == 0 && i + 1 < argc) {
      screenshots = argv[++i];
    } else {
      fprintf(stderr, "usage: gallery [--show | --screenshots FOLDER]\n");
      return 2;
    }
  }

  HMODULE library = LoadLibraryW(L"ox220obj.dll");
  if (!library) {
    fprintf(stderr, "gallery: cannot load ox220obj.dll (error %lu)\n", GetLastError());
    return 1;
  }
  const auto checkVersion = reinterpret_cast<CheckVersionFunction>(GetProcAddress(library, "CheckVersion"));
  if (!checkVersion) {
    fprintf(stderr, "gallery: ox220obj.dll has no CheckVersion\n");
    return 1;
  }
  const int version = checkVersion();
  printf("ox220obj.dll: interface version %d\n", version);

  int status = 0;
  const ox::gallery::Library context{.version = version};
  if (screenshots) {
    // One at a time, each alone on the screen.
    for (const ox::gallery::Page& page : ox::gallery::Pages()) {
      HWND window = OpenPage(page, context, 0);
      const std::wstring path =
          std::wstring(screenshots) + L"\\" + std::wstring(page.name, page.name + strlen(page.name)) + L".png";
      if (ox::gallery::SaveScreenshot(window, path.c_str())) {
        printf("gallery: wrote %ls\n", path.c_str());
      } else {
        status = 1;
      }
      DestroyWindow(window);
    }
  } else if (show) {
    // Every page at once, each in its window; closing any of them ends the gallery.
    int index = 0;
    for (const ox::gallery::Page& page : ox::gallery::Pages()) OpenPage(page, context, index++);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  FreeLibrary(library);
  return status;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const int status = Run(argc, argv);
  LocalFree(argv);
  return status;
}
