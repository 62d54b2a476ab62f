#include "screenshot.h"

#include <cstdio>
#include <memory>

#include "drawing/gdi_holders.h"
#include "drawing/gdiplus_encoders.h"

namespace ox::gallery {
namespace {

// GDI+ for the time of one call.
class GdiplusSession {
 public:
  GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    ok_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusSession() {
    if (ok_) Gdiplus::GdiplusShutdown(token_);
  }
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  ULONG_PTR token_ = 0;
  bool ok_ = false;
};

}  // namespace

bool SaveScreenshot(HWND window, const wchar_t* path) {
  RECT place{};
  GetWindowRect(window, &place);
  const int width = place.right - place.left, height = place.bottom - place.top;
  if (width <= 0 || height <= 0) {
    fprintf(stderr, "gallery: the window has no size to capture\n");
    return false;
  }
  // Wine copies nothing at all from a screen rectangle that reaches past the screen: the file would be black.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  if (place.left < 0 || place.top < 0 || place.right > screenWidth || place.bottom > screenHeight) {
    fprintf(stderr, "gallery: the window (%d x %d at %ld, %ld) does not fit on the %d x %d screen\n", width, height,
            place.left, place.top, screenWidth, screenHeight);
    return false;
  }
  const GdiplusSession gdiplus;
  CLSID png{};
  if (!gdiplus.Ok() || !host::FindImageEncoder(L"image/png", &png)) {
    fprintf(stderr, "gallery: GDI+ has no PNG encoder\n");
    return false;
  }

  // What the person sees, frame included: Wine draws the frames itself, with no window manager.
  host::OwnedBitmap bitmap;
  {
    const host::WindowDc screen(nullptr);
    const host::MemoryDc memory(screen.get());
    bitmap.reset(CreateCompatibleBitmap(screen.get(), width, height));
    const host::Selection selection(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, screen.get(), place.left, place.top, SRCCOPY);
  }

  bool saved = false;
  {
    Gdiplus::Bitmap image(bitmap.get(), nullptr);
    saved = image.Save(path, &png, nullptr) == Gdiplus::Ok;
  }
  if (!saved) fprintf(stderr, "gallery: cannot write %ls\n", path);
  return saved;
}

}  // namespace ox::gallery
