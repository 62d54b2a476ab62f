// The sizes, DPI and zoom of a window.
#ifndef WINDOWS_WINDOW_WINDOW_SIZE_H_
#define WINDOWS_WINDOW_WINDOW_SIZE_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

inline constexpr int32_t kNoMaximumSize = 20000;
inline constexpr int32_t kZoomFull = 100;
// The side of the size grip's square at 96 DPI.
inline constexpr int32_t kGripSide96 = 16;

// Bits of a fitting of the window to its contents: the height stays, the width stays.
enum ContentSizeMode : int32_t { kContenuGardeHauteur = 0x1, kContenuGardeLargeur = 0x2 };

// Design size, controls zone, reference sizes, DPI and zoom. Design values are at 96 DPI; the scaled ones are at
// the window's DPI.
struct WindowSize {
  int32_t nLargeurDescription = 0;  // 0 when the description gives none
  int32_t nHauteurDescription = 0;
  int32_t nLargeurDescriptionDpi = 0;
  int32_t nHauteurDescriptionDpi = 0;
  int32_t nLargeurReference = 0;  // reference client size of the layout
  int32_t nHauteurReference = 0;
  int32_t nLargeurMinDpi = 0;
  int32_t nHauteurMinDpi = 0;
  // The outer size for the description's client size at the window's DPI: an odd pixel count has no exact 96-DPI
  // value, so the opening takes this one rather than the outer size at 96 DPI scaled back.
  SIZE tailleExterieureDpi{};
  RECT rcZoneChamps{0, 24, 0, 0};  // offsets of the controls' zone at 96 DPI
  int32_t nDpiX = 96;
  int32_t nDpiY = 96;
  int32_t bSuitDpiMoniteur = 1;       // follows the DPI of its monitor
  int32_t nZoom = kZoomFull;          // percent
  POINT ptPositionZoomPlein{-1, -1};  // the position remembered when a zoom step leaves 100 %
  int32_t bAscenseurs = 0;            // window scroll bars
  // Layout: while set, the controls are not re-anchored (the satellites still are); a size change whose background
  // repaint waits for the end of a user's move or resize.
  int32_t bSansAncrage = 0;
  SIZE deltaRedessinEnAttente{};

  constexpr bool bDpiStandard() const { return nDpiX == 96; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_SIZE_H_
