// A white memory bitmap to draw into and read back, for the text drawing tests.
#ifndef TESTS_DRAW_TEXT_CANVAS_H_
#define TESTS_DRAW_TEXT_CANVAS_H_

#include <windows.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

namespace ox::test {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A white 32-bit memory bitmap to draw into, with the box of the pixels that are not white.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    Clear();
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  void Clear() {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = 0xFFFFFF;
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  COLORREF Pixel(int x, int y) const {
    GdiFlush();
    const uint32_t v = bits_[y * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  // The box of the pixels that match; empty when none do.
  RECT Box(const std::function<bool(COLORREF)>& match, RECT area = {0, 0, 0, 0}) const {
    if (IsRectEmpty(&area)) area = {0, 0, width_, height_};
    RECT box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (match(Pixel(x, y))) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box.left == INT_MAX ? RECT{} : box;
  }
  RECT Ink(RECT area = {0, 0, 0, 0}) const {
    return Box([](COLORREF c) { return c != kWhite; }, area);
  }
  int Count(COLORREF colour, RECT area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += Pixel(x, y) == colour;
    return n;
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  uint32_t* bits_ = nullptr;
};

// Saves the canvas as a PNG file; answers whether it was written.
inline bool SavePngAs(const Canvas& canvas, const std::wstring& path) {
  bool saved = false;
  HMODULE gdiplus = LoadLibraryW(L"gdiplus.dll");
  if (!gdiplus) return false;
  struct Input {
    UINT32 version = 1;
    void* callback = nullptr;
    BOOL noThread = FALSE, noCodecs = FALSE;
  } input;
  using Startup = int(WINAPI*)(ULONG_PTR*, const Input*, void*);
  using FromHbitmap = int(WINAPI*)(HBITMAP, HPALETTE, void**);
  using Save = int(WINAPI*)(void*, const wchar_t*, const CLSID*, const void*);
  using Dispose = int(WINAPI*)(void*);
  using Shutdown = void(WINAPI*)(ULONG_PTR);
  auto startup = reinterpret_cast<Startup>(reinterpret_cast<void*>(GetProcAddress(gdiplus, "GdiplusStartup")));
  auto fromHbitmap =
      reinterpret_cast<FromHbitmap>(reinterpret_cast<void*>(GetProcAddress(gdiplus, "GdipCreateBitmapFromHBITMAP")));
  auto save = reinterpret_cast<Save>(reinterpret_cast<void*>(GetProcAddress(gdiplus, "GdipSaveImageToFile")));
  auto dispose = reinterpret_cast<Dispose>(reinterpret_cast<void*>(GetProcAddress(gdiplus, "GdipDisposeImage")));
  auto shutdown = reinterpret_cast<Shutdown>(reinterpret_cast<void*>(GetProcAddress(gdiplus, "GdiplusShutdown")));
  ULONG_PTR token = 0;
  if (startup(&token, &input, nullptr) == 0) {
    const CLSID png = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    void* image = nullptr;
    GdiFlush();
    if (fromHbitmap(canvas.bitmap(), nullptr, &image) == 0) {
      saved = save(image, path.c_str(), &png, nullptr) == 0;
      dispose(image);
    }
    shutdown(token);
  }
  FreeLibrary(gdiplus);
  return saved;
}

// Saves the canvas as a PNG in the folder that OX_TEST_PNG names, to look at what was drawn.
inline void SavePng(const Canvas& canvas, const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  if (!GetEnvironmentVariableW(L"OX_TEST_PNG", folder, MAX_PATH)) return;
  SavePngAs(canvas, std::wstring(folder) + L"\\" + name);
}

}  // namespace ox::test

#endif  // TESTS_DRAW_TEXT_CANVAS_H_
