// The scrolling of a window's content by its own system scroll bars.
#ifndef WINDOWS_WINDOW_WINDOW_SCROLLING_H_
#define WINDOWS_WINDOW_WINDOW_SCROLLING_H_

#include <stdint.h>

namespace ox {

// Which system scroll bar: the values of SB_HORZ and SB_VERT.
enum class ScrollBarKind : int32_t { kHorizontal = 0, kVertical = 1 };

// Wheel lines when the system does not say.
inline constexpr UINT kLignesMoletteParDefaut = 3;

// The window's own scroll state. The content size is the design size scaled to the window's DPI
// (`WindowSize::nLargeurDescriptionDpi`, `nHauteurDescriptionDpi`).
struct WindowScrolling {
  int32_t bBarreVerticale = 0;       // the window shows its vertical bar
  int32_t bBarreHorizontale = 0;     // the window shows its horizontal bar
  int32_t nPositionHorizontale = 0;  // pixels; 0 puts the content's origin at the client origin
  int32_t nPositionVerticale = 0;
  int32_t bMiseAJour = 0;          // the bars are being updated (guards against re-entry through WM_SIZE)
  int32_t bRedimensionnement = 0;  // a new content size is being applied
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_SCROLLING_H_
