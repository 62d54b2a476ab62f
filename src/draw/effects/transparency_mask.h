// The mask pair that separates a drawing from the magenta background it was drawn on.
#ifndef DRAW_EFFECTS_TRANSPARENCY_MASK_H_
#define DRAW_EFFECTS_TRANSPARENCY_MASK_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

namespace ox {
// The background colour that counts as transparent.
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);
}  // namespace ox

// The mask pair of a drawing made on magenta: the image (black where magenta was) and the mask (white where
// magenta was, black elsewhere).
class CMasqueTransparence {
 public:
  CMasqueTransparence(HDC source, const RECT& rect);
  CMasqueTransparence(const CMasqueTransparence&) = delete;
  CMasqueTransparence& operator=(const CMasqueTransparence&) = delete;

  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  ox::GdiObject<HBITMAP> hMasque;
  ox::GdiObject<HBITMAP> hImage;
  ox::MemoryDc hDCMasque;
  ox::MemoryDc hDCImage;

 private:
  ox::ScopedSelect m_selectionMasque;
  ox::ScopedSelect m_selectionImage;
};

#endif  // DRAW_EFFECTS_TRANSPARENCY_MASK_H_
