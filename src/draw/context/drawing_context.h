// The record that every drawing routine receives: a device context, a drawing origin and drawing flags.
#ifndef DRAW_CONTEXT_DRAWING_CONTEXT_H_
#define DRAW_CONTEXT_DRAWING_CONTEXT_H_

#include <windows.h>

#include <stdint.h>

// A drawing context on the stack of its caller. Rectangles given to it are in the caller's coordinates and
// are moved by the origin before they reach GDI.
class CContexteDessin {
 public:
  CContexteDessin() = default;
  CContexteDessin(HDC dc, POINT origin = {0, 0}, uint32_t flags = 0)
      : m_hDC(dc), m_nOrigineX(origin.x), m_nOrigineY(origin.y), m_nDrapeaux(flags) {}
  CContexteDessin(const CContexteDessin& other) = default;
  CContexteDessin& operator=(const CContexteDessin& other) = default;

  HDC hDC() const { return m_hDC; }
  void DecaleRect(RECT& rect) const { OffsetRect(&rect, m_nOrigineX, m_nOrigineY); }
  RECT rDecale(RECT rect) const {
    DecaleRect(rect);
    return rect;
  }
  // True without a device context; else RectVisible of the rectangle moved by the origin.
  bool bRectVisible(const RECT& rect) const;
  // Fills the rectangle with a colour code; the default and no-colour codes paint nothing.
  void RemplitRect(const RECT& rect, uint32_t colour) const;

  HDC m_hDC = nullptr;
  HDC m_hDC2 = nullptr;
  int32_t m_nOrigineX = 0;
  int32_t m_nOrigineY = 0;
  uint32_t m_nDrapeaux = 0;
};

#endif  // DRAW_CONTEXT_DRAWING_CONTEXT_H_
