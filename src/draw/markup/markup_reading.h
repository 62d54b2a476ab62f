// The readers of the parameters of marked-up text items.
#ifndef DRAW_MARKUP_MARKUP_READING_H_
#define DRAW_MARKUP_MARKUP_READING_H_

#include <stdint.h>

#include "core/colours/colour.h"

class CStyleTexte;

namespace ox {
constexpr wchar_t kEchappement = 0x1B;
constexpr wchar_t kGuillemetCellule = 0x1E;
constexpr uint32_t kCouleurAbsente = ox::kCouleurNonFixee;

// Reads a number: a comma yields the default and is consumed; digits yield their value and consume up to
// and including the next comma, stopping before the terminator or at the end; anything else yields the
// default and consumes nothing.
int32_t nLitNombre(const wchar_t*& p, int32_t defaultValue, wchar_t terminator);
// Reads a colour: "RVB(" or "RGB(" and three numbers, or one letter of the colour table; 1 and 2 are the
// text and background colours of the caller's style (black without one).
uint32_t nLitCouleur(const wchar_t*& p, const CStyleTexte* callerStyle);
// Skips everything up to and including the next escape followed by the letter; false when there is none.
bool bSauteJusqua(const wchar_t*& p, wchar_t letter);
}  // namespace ox

#endif  // DRAW_MARKUP_MARKUP_READING_H_
