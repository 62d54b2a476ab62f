// Small device-context helpers of the drawing code: DIB sections, the layout direction as one small code, and
// the colour depth of the selected bitmap, clip exclusion.
#ifndef DRAW_SERVICES_DEVICE_CONTEXT_H_
#define DRAW_SERVICES_DEVICE_CONTEXT_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
// Layout codes of `nGetLayoutDC` and `SetLayoutDC`.
enum LayoutCode : int32_t {
  kLayoutLeftToRight = 0,
  kLayoutRightToLeftPreserved = 1,  // right to left, bitmaps kept as drawn
  kLayoutRightToLeft = 2,
};
// The depth of a DIB section whose pixels carry an alpha byte.
inline constexpr uint16_t kBitsCouleursAlpha = 32;
}  // namespace ox

// A DIB section of the size (a negative height is top-down); the bits pointer goes to `bits` when given.
HBITMAP hCreeDIBSection(HDC dc, int32_t largeur, int32_t hauteur, uint16_t bitsParPixel, void** bits);
// 0 for left to right (and for no device context); non-zero for both right-to-left layouts.
int32_t nGetLayoutDC(HDC dc);
void SetLayoutDC(HDC dc, int32_t code);
int32_t nBitsParPixelDC(HDC dc);
// Takes the rectangle {left, top, right, bottom} out of the clip region; answers the region's kind.
int32_t ExclutRectClip(HDC dc, const RECT& rect);

#endif  // DRAW_SERVICES_DEVICE_CONTEXT_H_
