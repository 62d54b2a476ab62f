/*
 * Keeps a picture in memory that GDI draws into and tests read back, and writes it as a PNG.
 * Drawing goes through the device context, while reads, fills and the export use the section's
 * pixels directly through one shared pointer, so GdiFlush has to come before each such access. The
 * saving helpers only build a path and leave the encoding to SavePng.
 */
#include "support/memory_bitmap.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "drawing/gdiplus_encoders.h"

namespace ox::test {
namespace {

HBITMAP TopDownSection(int width, int height, uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory, which the y * width_ + x indexing relies
  // on.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  *bits = static_cast<uint32_t*>(pixels);
  return bitmap;
}

}  // namespace

// bits_ is declared before bitmap_, so its null initializer runs before TopDownSection stores the
// pixel address there; the reverse order would wipe the address.
MemoryBitmap::MemoryBitmap(int width, int height, COLORREF fill)
    : width_(width),
      height_(height),
      bitmap_(TopDownSection(width, height, &bits_)),
      dc_(CreateCompatibleDC(nullptr)),
      selected_(dc_.get(), bitmap_.get()) {
  Fill(fill);
}

uint32_t MemoryBitmap::Raw(int x, int y) const {
  GdiFlush();
  return bits_[y * width_ + x];
}

COLORREF MemoryBitmap::Pixel(int x, int y) const {
  // The word has red highest, a COLORREF blue: 0x00FF8000 becomes RGB(255, 128, 0), which is
  // 0x000080FF.
  const uint32_t v = Raw(x, y);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool MemoryBitmap::RegionIs(const RECT& rect, COLORREF colour) const {
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (Pixel(x, y) != colour) return false;
  return true;
}

void MemoryBitmap::Fill(COLORREF colour) {
  GdiFlush();
  const uint32_t v = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = v;
}

bool MemoryBitmap::SavePng(const wchar_t* path) const {
  // Its own start of GDI+, so that a sheet can be saved whether or not the test started it.
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool saved = false;
  {
    GdiFlush();
    // The image works on these pixels without a copy, and the block ends it before
    // GdiplusShutdown, as GDI+ requires.
    Gdiplus::Bitmap image(width_, height_, width_ * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(bits_));
    CLSID png{};
    saved = ox::host::FindImageEncoder(L"image/png", &png) && image.Save(path, &png, nullptr) == Gdiplus::Ok;
  }
  Gdiplus::GdiplusShutdown(token);
  return saved;
}

bool SaveSheet(const MemoryBitmap& image, const wchar_t* name) {
  const char* folder = getenv("OX_SHEET_DIR");
  if (!folder) return true;
  const std::wstring path = std::wstring(folder, folder + strlen(folder)) + L"\\" + name + L".png";
  return image.SavePng(path.c_str());
}

std::wstring SaveBandsPng(const wchar_t* name, int width, int height, std::span<const COLORREF> colours) {
  MemoryBitmap picture(width, height);
  const int count = static_cast<int>(colours.size());
  for (int i = 0; i < count; ++i) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colours[static_cast<size_t>(i)]));
    // Multiplying before dividing makes the last band end at the full width: 10 pixels in 3 bands
    // are cut at 0, 3, 6 and 10.
    const RECT band{i * width / count, 0, (i + 1) * width / count, height};
    FillRect(picture.Dc(), &band, brush.get());
  }
  wchar_t folder[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, folder)) return {};
  const std::wstring path = std::wstring(folder) + name;
  return picture.SavePng(path.c_str()) ? path : std::wstring();
}

}  // namespace ox::test
