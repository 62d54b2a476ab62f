// Conversions between RGB colours and hue, luminosity and saturation, used to derive lighter or darker shades
// of a colour that keep its hue.
#ifndef DRAW_SERVICES_COLOUR_CONVERSION_H_
#define DRAW_SERVICES_COLOUR_CONVERSION_H_

#include <stdint.h>

// out = {hue in degrees (0 to 360), luminosity in percent, saturation in percent}.
void CouleurVersTSL(double* out, uint32_t couleur);
// Writes the COLORREF into `out` (may be null) and answers it.
uint32_t nCouleurDepuisTSL(uint32_t* out, double teinte, double luminosite, double saturation);

#endif  // DRAW_SERVICES_COLOUR_CONVERSION_H_
