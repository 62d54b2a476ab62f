/*
 * Small helpers over GDI device contexts: they create a DIB section, translate the mirroring
 * layout to and from a code, read the selected bitmap's depth and cut a rectangle out of the
 * clipping region.
 */
#include "draw/services/device_context.h"

namespace {
constexpr DWORD kRtlPreserved = LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED;
}  // namespace

// The caller owns the bitmap and frees it with DeleteObject, after which the bits pointer is no
// longer valid. A positive height stores the bottom row first, a negative one the top row.
HBITMAP hCreeDIBSection(HDC dc, int32_t largeur, int32_t hauteur, uint16_t bitsParPixel, void** bits) {
  struct {
    BITMAPINFOHEADER entete;
    RGBQUAD table[1];
  } info = {};
  info.entete.biSize = sizeof(BITMAPINFOHEADER);
  info.entete.biWidth = largeur;
  info.entete.biHeight = hauteur;
  info.entete.biPlanes = 1;
  info.entete.biBitCount = bitsParPixel;
  info.entete.biCompression = BI_RGB;
  void* local = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &local, nullptr, 0);
  if (bits) *bits = bitmap ? local : nullptr;
  return bitmap;
}

int32_t nGetLayoutDC(HDC dc) {
  if (!dc) return ox::kLayoutLeftToRight;
  const DWORD disposition = GetLayout(dc);
  // The orientation flag counts only together with LAYOUT_RTL; alone it reads as left to right.
  if (!(disposition & LAYOUT_RTL)) return ox::kLayoutLeftToRight;
  return (disposition & LAYOUT_BITMAPORIENTATIONPRESERVED) ? ox::kLayoutRightToLeftPreserved : ox::kLayoutRightToLeft;
}

void SetLayoutDC(HDC dc, int32_t code) {
  switch (code) {
    case ox::kLayoutLeftToRight:
      SetLayout(dc, 0);
      break;
    case ox::kLayoutRightToLeftPreserved:
      SetLayout(dc, kRtlPreserved);
      break;
    case ox::kLayoutRightToLeft:
      SetLayout(dc, LAYOUT_RTL);
      break;
    // An unknown code leaves the layout as it was.
    default:
      break;
  }
}

int32_t nBitsParPixelDC(HDC dc) {
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  if (!bitmap) return 0;
  BITMAP description{};
  if (!GetObjectW(bitmap, sizeof description, &description)) return 0;
  return description.bmBitsPixel;
}

int32_t ExclutRectClip(HDC dc, const RECT& rect) {
  return ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}
