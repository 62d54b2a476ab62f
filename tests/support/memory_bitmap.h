// A 32-bit top-down DIB section selected into a memory device context, whose pixels a test reads back directly.
#ifndef SUPPORT_MEMORY_BITMAP_H_
#define SUPPORT_MEMORY_BITMAP_H_

#include <windows.h>

#include <stdint.h>

#include <span>
#include <string>

#include "support/holders.h"

namespace ox::test {

class MemoryBitmap {
 public:
  MemoryBitmap(int width, int height, COLORREF fill = RGB(255, 255, 255));
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  HDC Dc() const { return dc_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour at a point as 0x00BBGGRR.
  COLORREF Pixel(int x, int y) const;
  // The blue channel, which is the grey level of a grey pixel.
  int Grey(int x, int y) const { return int(Raw(x, y) & 0xFF); }
  // The word as the DIB holds it (0x00RRGGBB), once GDI has finished drawing.
  uint32_t Raw(int x, int y) const;
  // Whether every pixel of the rectangle has the colour.
  bool RegionIs(const RECT& rect, COLORREF colour) const;
  void Fill(COLORREF colour);
  // Writes the bitmap as a PNG file, for a person to look at.
  bool SavePng(const wchar_t* path) const;

 private:
  int width_, height_;
  uint32_t* bits_ = nullptr;
  GdiObject<HBITMAP> bitmap_;
  MemoryDc dc_;
  ScopedSelect selected_;
};

// Writes the bitmap as NAME.png into the folder that OX_SHEET_DIR names, for a person to look at; nothing without
// it. False when the picture could not be written.
bool SaveSheet(const MemoryBitmap& image, const wchar_t* name);

// Writes a picture of `width` x `height` pixels, cut from left to right into bands of equal width each of one of
// the colours, as the PNG file `name` of the temporary folder, for a control to load; answers its path, or an empty
// path when it could not be written. The caller deletes the file.
std::wstring SaveBandsPng(const wchar_t* name, int width, int height, std::span<const COLORREF> colours);
// The same, of one colour.
inline std::wstring SaveBandsPng(const wchar_t* name, int width, int height, COLORREF colour) {
  return SaveBandsPng(name, width, height, std::span<const COLORREF>(&colour, 1));
}

}  // namespace ox::test

#endif  // SUPPORT_MEMORY_BITMAP_H_
