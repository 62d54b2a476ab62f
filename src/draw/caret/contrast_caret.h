// The caret of edit windows whose background hides the usual inverted caret: when the background colour and its
// inverse are too close, the caret is drawn from a bitmap of the inverse colour.
#ifndef DRAW_CARET_CONTRAST_CARET_H_
#define DRAW_CARET_CONTRAST_CARET_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

namespace ox {
// Colours farther apart than this (summed differences of hue, saturation and luminosity) keep the usual caret.
inline constexpr double kContrastCaretThreshold = 25.0;
inline constexpr int32_t kContrastCaretWidth = 1;
}  // namespace ox

// One edit window's caret bitmap, made on first need and kept with the object.
class CCaretContraste {
 public:
  CCaretContraste() = default;
  CCaretContraste(const CCaretContraste&) = delete;
  CCaretContraste& operator=(const CCaretContraste&) = delete;

  // Called when the edit window has made its caret: with a background colour code (0xFFFFFFFF for none) and the
  // caret's height, replaces the caret by a bitmap caret when the usual one would not show.
  void Applique(HWND hEdition, uint32_t nCouleurFond, int32_t nHauteurCaret);
  // Whether a background needs the bitmap caret.
  static bool bFaibleContraste(uint32_t nCouleurFond);
  HBITMAP hGetBitmap() const { return m_bitmap.get(); }

 private:
  ox::GdiObject<HBITMAP> m_bitmap;
};

#endif  // DRAW_CARET_CONTRAST_CARET_H_
