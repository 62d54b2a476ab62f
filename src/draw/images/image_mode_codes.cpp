/*
 * Translates between the language's display codes and numeric mode words, using one letter table
 * that is read in both directions.
 */
#include "draw/images/image_mode_codes.h"

namespace {
constexpr uint32_t kBitsCentrage = 0xF0000;  // bits 16 to 19: where the picture sits
constexpr uint32_t kCentreV = 0x10000, kCentreH = 0x40000;
constexpr uint32_t kQualite = 0x200000, kDpi = 0x2000000;
constexpr uint32_t kModeMax = 14;
struct Lettre {
  wchar_t c;
  uint32_t nMode;
};
constexpr Lettre kLettres[] = {{L'N', 1}, {L'C', 2}, {L'E', 3}, {L'M', 4}, {L'H', 6}};
}  // namespace

bool nLettreVersModeImage(int32_t nCode, uint32_t& nMode) {
  uint32_t v = uint32_t(nCode);
  const uint32_t m = v & ~kBitsCentrage;
  const bool bCentre = (v & kCentreV) && (v & kCentreH);
  // A fitted picture centred both ways is the centred fit.
  if (m == 9 && bCentre) v = 10;
  if (m == (kQualite | 9) && bCentre) v = kQualite | 10;
  uint32_t nBas = v & 0xFFFF;
  for (const Lettre& lettre : kLettres)
    if (nBas == uint32_t(lettre.c)) nBas = lettre.nMode;
  uint32_t nHaut = v & 0xFFFF0000;
  // Letters are numbers by now, so 'H' and 6 are trimmed alike: 0x10048 ('H' with bit 16) becomes
  // 6.
  if (nBas == 6 || nBas == 8 || nBas == 10) nHaut &= kQualite | kDpi;
  // Tested before `nMode` is written, so a refused code leaves the caller's value as it was.
  if (nBas < 1 || nBas > kModeMax) return false;
  nMode = nHaut | nBas;
  return true;
}

int32_t nModeImageVersLettre(uint32_t nMode) {
  uint32_t nBas = nMode & 0xFFFF;
  // A low half that matches no table entry, such as 9, passes through unchanged.
  for (const Lettre& lettre : kLettres)
    if (nBas == lettre.nMode) nBas = uint32_t(lettre.c);
  return int32_t((nMode & 0xFFFF0000) | nBas);
}
