// The endless series of distinct colours that series, columns and categories take one after the other: eleven
// palette colours, then the same hues made lighter or darker in steps.
#ifndef DRAW_SERVICES_AUTOMATIC_COLOURS_H_
#define DRAW_SERVICES_AUTOMATIC_COLOURS_H_

#include <stdint.h>

namespace ox {
// The styles of the series: the bright palette, the second palette, and the second palette made pale.
inline constexpr int32_t kAutomaticColoursBright = 0;
inline constexpr int32_t kAutomaticColoursSecond = 1;
inline constexpr int32_t kAutomaticColoursPale = 2;
inline constexpr int32_t kAutomaticPaletteSize = 11;
}  // namespace ox

// Colour n of the series of a style (0x00BBGGRR); a style other than the three reads as the bright palette.
uint32_t nCouleurAutomatique(uint32_t n, int32_t nStyle);
// Colour of a 1-based index (index 0 and below -1 read as 1); -1 takes the next of the process's own count.
uint32_t nCouleurAutomatiqueIndice(int32_t nIndice, int32_t nStyle);
// Colour of a category named by a text: a text that starts with a positive number takes that index, any other its
// characters' colour, the same whatever their case.
uint32_t nCouleurAutomatiqueTexte(const wchar_t* pszTexte);

#endif  // DRAW_SERVICES_AUTOMATIC_COLOURS_H_
