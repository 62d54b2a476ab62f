// CListeCouleursPalette: the colours that a window and its controls need on a display of 256 colours or fewer,
// gathered into one logical palette that keeps the system's reserved colours in place.
#ifndef DRAW_PALETTE_PALETTE_COLOURS_H_
#define DRAW_PALETTE_PALETTE_COLOURS_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
inline constexpr int32_t kPaletteColourCount = 230;
inline constexpr int32_t kPaletteEntryCount = 256;
}  // namespace ox

// The colour list of a window's palette: the window's own colours first, then its controls' (each adds its own
// through `Ajoute`), then an even sample of the colour space fills the rest; black, white, the system's reserved
// colours and repeated colours are left out. It lives on the stack of the window's palette building.
class CListeCouleursPalette {
 public:
  // Reads the reserved count (the display's NUMRESERVED) and the 256 system palette entries of the screen.
  void LitPaletteSysteme();
  // Black, white, one of the first system entries up to the reserved count, or one of the last half-reserved-count.
  bool bCouleurReservee(uint32_t nCouleur) const;
  // Adds a colour (0x00BBGGRR) unless the list is full, holds it already or it is reserved.
  void Ajoute(uint32_t nCouleur);
  // Adds an even sample of the colour space in eight luminances, as many as the list has room for.
  void AjouteCubeCouleurs();
  // The logical palette: the system's palette, its reserved entries kept, the darker half of the colours filled
  // upwards from the first free entry and the brighter half downwards from the last; null on failure.
  HPALETTE hCreePalette() const;

  uint32_t tabCouleurs[ox::kPaletteColourCount] = {};
  int32_t nNombre = 0;
  PALETTEENTRY tabSysteme[ox::kPaletteEntryCount] = {};
  int32_t nReservees = 0;
};

// -1, 0 or 1 by the sum of red, green and blue: darker first.
int32_t nCompareLuminosite(uint32_t a, uint32_t b);

#endif  // DRAW_PALETTE_PALETTE_COLOURS_H_
