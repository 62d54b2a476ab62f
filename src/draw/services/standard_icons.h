// The pictures of the standard icon codes, cut from the library's strip of standard icons (bitmap 7263:
// square cells side by side).
#ifndef DRAW_SERVICES_STANDARD_ICONS_H_
#define DRAW_SERVICES_STANDARD_ICONS_H_

#include <stdint.h>

class CValeur;

namespace ox {
constexpr int32_t kBitmapIconesStandard = 7263;
// The cell of the strip that a standard icon code shows, or -1 for a code that has none.
int32_t nCelluleIconeStandard(int32_t code);
}  // namespace ox

// Saves the code's icon in the image format (that of the drawing module's savers) as the bytes of `resultat`
// (a byte-string value). False, with the value unchanged, for an unknown code, without drawing module, or when
// the strip lacks the cell.
bool pclImageIconeStandard(int32_t code, int32_t format, CValeur& resultat);

#endif  // DRAW_SERVICES_STANDARD_ICONS_H_
