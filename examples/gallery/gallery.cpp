// The gallery: a page per family of controls (see pages.h), each a window of the library opened by name.
//
// usage: gallery                      opens and closes every page, and says what it did
//        gallery --show               shows every page, until all of their windows are closed
//        gallery --screenshots FOLDER writes each page to FOLDER\<page>.png, then ends
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "authoring.h"
#include "drawing/gdi_holders.h"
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
  PumpPending();
  GdiFlush();
}

// An open page: its window and the content whose event code refers to it.
struct OpenPage {
  ox::gallery::PageContent content;
  std::unique_ptr<ox::authoring::OpenWindow> window;
};

bool Open(ox::authoring::Host& host, const ox::gallery::Page& page, OpenPage& open) {
  page.build(open.content);
  try {
    open.window = std::make_unique<ox::authoring::OpenWindow>(host.Open(open.content.design));
    if (open.content.events) open.content.events(*open.window);
  } catch (const std::exception& failure) {
    fprintf(stderr, "gallery: page %s: %s\n", page.name, failure.what());
    return false;
  }
  const HWND window = open.window->Hwnd();
  if (!window) return false;
  SetForegroundWindow(window);
  // Wine activates the first window of a process before it makes it the foreground window, and tells it so with a
  // WM_NCACTIVATE that draws an inactive caption; becoming the foreground window later repaints nothing.
  if (GetForegroundWindow() == window && GetActiveWindow() == window) SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
  WaitUntilShown(window, ox::gallery::kPageColour);
  return true;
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
  int status = 0;
  std::deque<OpenPage> pages;
  for (const ox::gallery::Page& page : ox::gallery::Pages()) {
    OpenPage& open = pages.emplace_back();
    if (!Open(host, page, open)) {
      status = 1;
      continue;
    }
    printf("gallery: opened %s\n", page.name);
    if (screenshots) {
      // One at a time, each alone on the screen.
      const std::wstring path =
          std::wstring(screenshots) + L"\\" + std::wstring(page.name, page.name + strlen(page.name)) + L".png";
      if (ox::gallery::SaveScreenshot(open.window->Hwnd(), path.c_str())) {
        printf("gallery: wrote %ls\n", path.c_str());
      } else {
        status = 1;
      }
    }
    if (!show) open.window->Close();
  }
  if (show) {
    // Until every page's window is closed.
    auto anyOpen = [&] {
      for (const OpenPage& open : pages)
        if (open.window && open.window->IsOpen()) return true;
      return false;
    };
    while (anyOpen()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      PumpPending();
    }
  }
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
