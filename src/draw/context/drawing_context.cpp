#include "draw/context/drawing_context.h"

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"

bool CContexteDessin::bRectVisible(const RECT& rect) const {
  if (!m_hDC) return true;
  const RECT moved = rDecale(rect);
  return RectVisible(m_hDC, &moved) != FALSE;
}

void CContexteDessin::RemplitRect(const RECT& rect, uint32_t colour) const {
  if (!m_hDC || bCouleurParDefaut(colour)) return;
  const ox::GdiObject<HBRUSH> brush(hCreeBrosse(colour));
  const RECT moved = rDecale(rect);
  FillRect(m_hDC, &moved, brush.get());
}
