// The series of automatic colours: the palettes, the lighter and darker steps past the first eleven, and the
// colours of an index and of a named category.
#include "draw/services/automatic_colours.h"

#include <stdint.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>

#include "draw/services/colour_conversion.h"

namespace {
constexpr uint32_t kPaletteVive[ox::kAutomaticPaletteSize] = {
    0x69BFFF, 0xC79DFF, 0xF89DD7, 0xFFA3B2, 0xE8AF67, 0xE6C365, 0xCBD75E, 0x71E388, 0x33E4B0, 0x2BEBD8, 0x40D4FF};
constexpr uint32_t kPaletteSeconde[ox::kAutomaticPaletteSize] = {
    0x2DBF8E, 0xE3BC6A, 0xCC8433, 0x8F8F8F, 0xFB5DAB, 0xF0298D, 0x66B3FF, 0x2F90D6, 0x40D4FF, 0xB164D7, 0xAD33CC};
// Each step makes the hue 4.5 points lighter (the first two) or darker (the next eight).
constexpr double kPasLuminosite = 4.5;
constexpr uint32_t kPasClairs = 2;
constexpr double kLuminositeMin = 10;
constexpr double kLuminositeMax = 92;
constexpr double kFacteurPale = 1.5;
constexpr double kPaleMin = 80;
constexpr double kPaleMax = 99;
// The colour of a named category that is no number: a small hash of its characters.
constexpr uint32_t kHachageFacteur = 743;
constexpr uint32_t kHachageDecalage = 89;
constexpr uint32_t kHachageModulo = 33;

// The process's own count of the colours taken without an index; read and moved on without a lock.
uint32_t gnCompteurCouleurs = 0;
}  // namespace

uint32_t nCouleurAutomatique(uint32_t n, int32_t nStyle) {
  const bool bSeconde = nStyle == ox::kAutomaticColoursSecond || nStyle == ox::kAutomaticColoursPale;
  const bool bPale = nStyle == ox::kAutomaticColoursPale;
  const uint32_t* palette = bSeconde ? kPaletteSeconde : kPaletteVive;
  if (n < ox::kAutomaticPaletteSize && !bPale) return palette[n];
  const uint32_t c = palette[n % ox::kAutomaticPaletteSize];
  const uint32_t k = (n / ox::kAutomaticPaletteSize) % ox::kAutomaticPaletteSize;
  if (k == 0 && !bPale) return c;
  double tsl[3] = {};
  CouleurVersTSL(tsl, c);
  double l = k <= kPasClairs ? tsl[1] + kPasLuminosite * k : tsl[1] - kPasLuminosite * (k - kPasClairs);
  if (bPale)
    l = std::min(kPaleMax, std::max(kPaleMin, kFacteurPale * l));
  else
    l = std::max(kLuminositeMin, std::min(kLuminositeMax, l));
  return nCouleurDepuisTSL(nullptr, tsl[0], l, tsl[2]);
}

uint32_t nCouleurAutomatiqueIndice(int32_t nIndice, int32_t nStyle) {
  uint32_t n = 0;
  if (nIndice == -1)
    n = gnCompteurCouleurs++;
  else if (nIndice > 0)
    n = uint32_t(nIndice) - 1;
  return nCouleurAutomatique(n, nStyle);
}

uint32_t nCouleurAutomatiqueTexte(const wchar_t* pszTexte) {
  uint32_t n = 0;
  if (pszTexte && *pszTexte) {
    const long v = wcstol(pszTexte, nullptr, 10);
    if (v >= 1) {
      n = uint32_t(v - 1);
    } else {
      uint32_t h = 0;
      for (const wchar_t* p = pszTexte; *p; ++p) h += uint16_t(towupper(*p));
      n = (h * kHachageFacteur + kHachageDecalage) % kHachageModulo;
    }
  }
  return nCouleurAutomatique(n, ox::kAutomaticColoursBright);
}
