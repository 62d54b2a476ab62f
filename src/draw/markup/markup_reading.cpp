#include "draw/markup/markup_reading.h"

#include <wchar.h>

#include "core/colours/colour.h"
#include "draw/text/text_style.h"

namespace {
struct CouleurNommee {
  wchar_t letter;
  uint32_t colour;
};
constexpr CouleurNommee kCouleurs[] = {
    {L'B', RGB(0, 0, 255)},     {L'C', RGB(0, 255, 255)},   {L'G', RGB(192, 192, 192)}, {L'J', RGB(255, 255, 0)},
    {L'M', RGB(255, 0, 255)},   {L'N', RGB(0, 0, 0)},       {L'R', RGB(255, 0, 0)},     {L'V', RGB(0, 255, 0)},
    {L'b', RGB(0, 0, 128)},     {L'c', RGB(0, 128, 128)},   {L'g', RGB(128, 128, 128)}, {L'j', RGB(128, 128, 0)},
    {L'm', RGB(128, 0, 128)},   {L'r', RGB(128, 0, 0)},     {L'v', RGB(0, 128, 0)},     {L'S', ox::kCouleurTexteBouton},
    {L'T', ox::kCouleurDefaut}, {L'W', RGB(255, 255, 255)},
};
constexpr int32_t kLongueurPrefixeRGB = 4;
}  // namespace

int32_t ox::nLitNombre(const wchar_t*& p, int32_t defaultValue, wchar_t terminator) {
  if (*p == L',') {
    ++p;
    return defaultValue;
  }
  if (*p < L'0' || *p > L'9') return defaultValue;
  int32_t value = 0;
  while (*p >= L'0' && *p <= L'9') value = value * 10 + (*p++ - L'0');
  while (*p && *p != terminator) {
    if (*p++ == L',') break;
  }
  return value;
}

uint32_t ox::nLitCouleur(const wchar_t*& p, const CStyleTexte* callerStyle) {
  if (_wcsnicmp(p, L"RVB(", kLongueurPrefixeRGB) == 0 || _wcsnicmp(p, L"RGB(", kLongueurPrefixeRGB) == 0) {
    p += kLongueurPrefixeRGB;
    const int32_t r = nLitNombre(p, 0, L')');
    const int32_t g = nLitNombre(p, 0, L')');
    const int32_t b = nLitNombre(p, 0, L')');
    if (*p) ++p;
    return RGB(uint8_t(r), uint8_t(g), uint8_t(b));
  }
  const wchar_t letter = *p;
  if (!letter) return 0;
  ++p;
  // The caller's colours; a drawer without a caller's style answers black.
  if (letter == L'1') return callerStyle ? callerStyle->nGetCouleur() : 0;
  if (letter == L'2') return callerStyle ? callerStyle->nGetCouleurFond() : 0;
  for (const CouleurNommee& named : kCouleurs)
    if (named.letter == letter) return named.colour;
  return 0;
}

bool ox::bSauteJusqua(const wchar_t*& p, wchar_t letter) {
  for (const wchar_t* q = p; *q; ++q) {
    if (q[0] == kEchappement && q[1] == letter) {
      p = q + 2;
      return true;
    }
  }
  return false;
}
