// A 32-bit top-down DIB section selected into a memory device context, filled with one colour, whose pixels a
// test reads back directly.
#ifndef SUPPORT_MEMORY_BITMAP_H_
#define SUPPORT_MEMORY_BITMAP_H_

#include <windows.h>

#include <stdint.h>

namespace ox::test {

class MemoryBitmap {
 public:
  // `fill` is a raw 0x00RRGGBB word, as the DIB holds it.
  MemoryBitmap(int width, int height, uint32_t fill = 0x00FFFFFF) : width_(width) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
    for (int i = 0; i < width * height; ++i) bits_[i] = fill;
  }
  ~MemoryBitmap() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  HDC Dc() const { return dc_; }
  // The pixel as a COLORREF (0x00BBGGRR).
  COLORREF Pixel(int x, int y) const {
    const uint32_t v = Raw(x, y);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  // The blue channel, which is the grey level of a grey pixel.
  int Grey(int x, int y) const { return int(Raw(x, y) & 0xFF); }
  // The word as the DIB holds it, once GDI has finished drawing.
  uint32_t Raw(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x];
  }

 private:
  int width_;
  uint32_t* bits_ = nullptr;
  HBITMAP bitmap_;
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace ox::test

#endif  // SUPPORT_MEMORY_BITMAP_H_
