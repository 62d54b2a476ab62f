// The gallery: a page per family of controls (see pages.h), each a window of the library opened by name, and the
// index window whose buttons open them (gallery_index.h).
//
// usage: gallery                      opens and closes the index and every page, and says what it did
//        gallery --show               shows the index, which opens the pages, until the index is closed
//        gallery --screenshots FOLDER writes each page to FOLDER\<page>.png and the index to FOLDER\index.png,
//                                     then ends
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "authoring.h"
#include "drawing/gdi_holders.h"
#include "gallery_index.h"
#include "pages.h"
#include "screenshot.h"

namespace {

// Dispatches what is queued, so that the page is painted before it is captured.
void PumpPending() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// How long a page is left to settle once it shows, in milliseconds.
constexpr ULONGLONG kSettling = 300;

// Waits until the window is on screen: Wine hands its pixels to the X server a moment after painting. The bottom
// right corner of the client area shows the page's colour once the page is there.
void WaitUntilShown(HWND window, COLORREF background) {
  UpdateWindow(window);
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{client.right - 4, client.bottom - 4};
  ClientToScreen(window, &corner);
  const ox::host::WindowDc screen(nullptr);
  for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 5000;) {
    PumpPending();
    if (GetPixel(screen.get(), corner.x, corner.y) == background) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  // What the page does a moment after it shows (a floating bar goes back over it) is part of what a person sees.
  for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < kSettling;) {
    PumpPending();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  PumpPending();
  GdiFlush();
}

// Moves the mouse pointer to a corner of the screen that the window does not cover: a pointer that rests on a control
// shows that control in its hover look.
void ParkPointer(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  const int right = GetSystemMetrics(SM_CXSCREEN) - 1, bottom = GetSystemMetrics(SM_CYSCREEN) - 1;
  for (const POINT corner : {POINT{right, bottom}, POINT{0, bottom}, POINT{right, 0}, POINT{0, 0}}) {
    if (PtInRect(&place, corner)) continue;
    SetCursorPos(corner.x, corner.y);
    return;
  }
}

// Makes the window the foreground one and waits until it shows, to be captured.
void BringForward(HWND window) {
  SetForegroundWindow(window);
  // Wine activates the first window of a process before it makes it the foreground window, and tells it so with a
  // WM_NCACTIVATE that draws an inactive caption; becoming the foreground window later repaints nothing.
  if (GetForegroundWindow() == window && GetActiveWindow() == window) SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
  WaitUntilShown(window, ox::gallery::kPageColour);
}

bool Save(const wchar_t* folder, const char* name, HWND window) {
  const std::wstring path = std::wstring(folder) + L"\\" + std::wstring(name, name + strlen(name)) + L".png";
  if (!ox::gallery::SaveScreenshot(window, path.c_str())) return false;
  printf("gallery: wrote %ls\n", path.c_str());
  return true;
}

// Each page alone on the screen, opened, captured when asked and closed again; then the index, the same way.
int EveryPage(ox::authoring::Host& host, const wchar_t* screenshots) {
  int status = 0;
  for (const ox::gallery::Page& page : ox::gallery::Pages()) {
    ox::gallery::OpenPage open;
    if (!ox::gallery::OpenPageWindow(host, page, open)) {
      status = 1;
      continue;
    }
    printf("gallery: opened %s\n", page.name);
    ParkPointer(open.window->Hwnd());
    BringForward(open.window->Hwnd());
    if (screenshots && !Save(screenshots, page.name, open.window->Hwnd())) status = 1;
    open.window->Close();
  }
  ox::gallery::Index index(host);
  if (!index.Open()) return 1;
  printf("gallery: opened the index\n");
  ParkPointer(index.Hwnd());
  BringForward(index.Hwnd());
  if (screenshots && !Save(screenshots, "index", index.Hwnd())) status = 1;
  return status;
}

// The index on the screen, until the user closes it.
int ShowIndex(ox::authoring::Host& host) {
  ox::gallery::Index index(host);
  if (!index.Open()) return 1;
  BringForward(index.Hwnd());
  while (index.IsOpen()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    PumpPending();
  }
  return 0;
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

  ox::authoring::Host host;
  if (!host.Ready()) {
    fprintf(stderr, "gallery: cannot start ox220obj.dll (%s)\n", host.Failure().c_str());
    return 1;
  }
  return show ? ShowIndex(host) : EveryPage(host, screenshots);
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const int status = Run(argc, argv);
  LocalFree(argv);
  return status;
}
