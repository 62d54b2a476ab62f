// The background, colours and opacity of a window.
#ifndef WINDOWS_WINDOW_WINDOW_PAINTING_H_
#define WINDOWS_WINDOW_WINDOW_PAINTING_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_transparency.h"
#include "draw/fills/fill.h"

namespace ox {

// Background, colours and opacity.
struct WindowPainting {
  int32_t bFond = 0;  // the background is present
  CFond fond;
  uint32_t nCouleur1 = kColourNotSet;
  uint32_t nCouleur2 = kColourNotSet;
  uint32_t nCouleurFenetre1 = 0xF4000000;
  uint32_t nCouleurFenetre2 = 0xFF000001;
  int32_t nOpacite = 100;        // percent (stored in the description as 100 minus it)
  int32_t bSansClipEnfants = 1;  // while set, the style has no clip-children bit
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_PAINTING_H_
