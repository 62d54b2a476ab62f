/*
 * Converts a 0x00BBGGRR colour to hue, luminosity and saturation, and back through two levels p
 * and q from which Channel derives red, green and blue.
 */
#include "draw/services/colour_conversion.h"

#include <algorithm>

namespace {
constexpr double kFullCircle = 360.0;
constexpr double kSixth = 60.0;
constexpr double kChannelMax = 255.0;
constexpr double kPercent = 100.0;

// Rises from p to q over the first 60 degrees, stays at q up to 180, falls back by 240 and is p
// beyond. With p = 0, q = 1 and h = 30, v is 0.5 and the result 127.
uint32_t Channel(double p, double q, double h) {
  if (h > kFullCircle) h -= kFullCircle;
  if (h < 0) h += kFullCircle;
  double v;
  if (h < 60)
    v = p + (q - p) * h / kSixth;
  else if (h < 180)
    v = q;
  else if (h < 240)
    v = p + (q - p) * (240 - h) / kSixth;
  else
    v = p;
  return uint32_t(v * kChannelMax) & 0xFF;
}
}  // namespace

void CouleurVersTSL(double* out, uint32_t couleur) {
  const double r = (couleur & 0xFF) / kChannelMax;
  const double g = ((couleur >> 8) & 0xFF) / kChannelMax;
  const double b = ((couleur >> 16) & 0xFF) / kChannelMax;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double sum = max + min;
  const double delta = max - min;
  double hue = 0, saturation = 0;
  // Greys skip this block, which would divide by a zero delta, and keep hue and saturation at 0.
  if (max != min) {
    saturation = sum / 2 > 0.5 ? delta / (2 - sum) : delta / sum;
    const double rc = (max - r) / delta, gc = (max - g) / delta, bc = (max - b) / delta;
    if (r == max)
      hue = (bc - gc + 6) * kSixth;
    else if (g == max)
      hue = (rc - bc + 2) * kSixth;
    else
      hue = (gc - rc + 4) * kSixth;
    if (hue < 0) hue += kFullCircle;
    if (hue > kFullCircle) hue -= kFullCircle;
  }
  out[0] = hue;
  out[1] = std::max(0.0, std::min(sum / 2 * kPercent, kPercent));
  out[2] = std::max(0.0, std::min(saturation * kPercent, kPercent));
}

uint32_t nCouleurDepuisTSL(uint32_t* out, double teinte, double luminosite, double saturation) {
  uint32_t r, g, b;
  if (saturation == 0) {
    r = g = b = uint32_t(luminosite * kChannelMax / kPercent) & 0xFF;
  } else {
    const double l = luminosite / kPercent, s = saturation / kPercent;
    const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    // Red and blue read the same curve 120 degrees to either side; Channel wraps the sum back into
    // the circle.
    r = Channel(p, q, teinte + 120);
    g = Channel(p, q, teinte);
    b = Channel(p, q, teinte - 120);
  }
  const uint32_t colour = r | (g << 8) | (b << 16);
  if (out) *out = colour;
  return colour;
}
