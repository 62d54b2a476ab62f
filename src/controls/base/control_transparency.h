// Opacity, colours and paint-time state of a control.
#ifndef CONTROLS_BASE_CONTROL_TRANSPARENCY_H_
#define CONTROLS_BASE_CONTROL_TRANSPARENCY_H_

#include <stdint.h>

namespace ox {

// Colour codes with a meaning of their own.
inline constexpr uint32_t kColourDefault = 0xFF000000;
inline constexpr uint32_t kColourNone = 0xFFFFFFFF;
inline constexpr uint32_t kColourNotSet = 0xFBADC0DE;
inline constexpr uint32_t kColourAutomatic = 0xFF000001;
// Colour arguments of the colour properties: the description's colour and the library's default colour.
inline constexpr int32_t kColourArgumentDescription = -3;
inline constexpr int32_t kColourArgumentLibraryDefault = -2;
// Opacity in percent (property 135).
inline constexpr int32_t kOpaque = 100;
inline constexpr uint8_t kSelectionOpaque = 255;

// What decides how a control blends with what lies under it: a transparent control shows its parent and its
// lower siblings, half opacity blends them, and printing (WM_PRINT) gives the same pixels as the screen. The
// painting code reads these; the style element keeps the opacity that the drawing code applies.
struct Transparency {
  // The two display colours that start "not set" and the colours read from the description (for -3).
  uint32_t nCouleur1 = kColourNotSet;
  uint32_t nCouleur2 = kColourNotSet;
  uint32_t nCouleurTraitDescription = kColourNotSet;
  uint32_t nCouleurFondDescription = kColourNotSet;
  // The mouse-selection rectangle (properties 288 to 290).
  uint32_t nCouleurSelection = kColourAutomatic;
  int32_t nEpaisseurSelection96 = 1;
  uint8_t nOpaciteSelection = kSelectionOpaque;
  // Set by `PeintFenetresEnfants` around a child's painting and reset after it.
  bool bPeintApres = false;
  bool bRepeintDessus = false;
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_TRANSPARENCY_H_
