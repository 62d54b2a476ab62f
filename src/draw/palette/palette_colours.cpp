#include "draw/palette/palette_colours.h"

#include <math.h>

#include <algorithm>
#include <vector>

#include "core/system/owned_handle.h"

namespace {

constexpr uint32_t kNoir = 0x000000;
constexpr uint32_t kBlanc = 0xFFFFFF;
constexpr WORD kVersionPalette = 0x300;
constexpr int32_t kLuminances = 8;
constexpr int32_t kMaxCanal = 255;
constexpr int32_t kCentreCanal = 128;

uint32_t nCouleurEntree(const PALETTEENTRY& entree) { return RGB(entree.peRed, entree.peGreen, entree.peBlue); }
int32_t nSomme(uint32_t c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

}  // namespace

int32_t nCompareLuminosite(uint32_t a, uint32_t b) {
  const int32_t sa = nSomme(a);
  const int32_t sb = nSomme(b);
  return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

void CListeCouleursPalette::LitPaletteSysteme() {
  const ox::WindowDc hEcran(nullptr);
  nReservees = std::clamp(GetDeviceCaps(hEcran.get(), NUMRESERVED), 0, ox::kPaletteEntryCount);
  GetSystemPaletteEntries(hEcran.get(), 0, ox::kPaletteEntryCount, tabSysteme);
}

bool CListeCouleursPalette::bCouleurReservee(uint32_t nCouleur) const {
  if (nCouleur == kNoir || nCouleur == kBlanc) return true;
  for (int32_t i = 0; i < nReservees && i < ox::kPaletteEntryCount; ++i)
    if (nCouleurEntree(tabSysteme[i]) == nCouleur) return true;
  for (int32_t i = ox::kPaletteEntryCount - nReservees / 2; i < ox::kPaletteEntryCount; ++i)
    if (i >= 0 && nCouleurEntree(tabSysteme[i]) == nCouleur) return true;
  return false;
}

void CListeCouleursPalette::Ajoute(uint32_t nCouleur) {
  nCouleur &= kBlanc;
  if (nNombre >= ox::kPaletteColourCount || bCouleurReservee(nCouleur)) return;
  if (std::find(tabCouleurs, tabCouleurs + nNombre, nCouleur) != tabCouleurs + nNombre) return;
  tabCouleurs[nNombre++] = nCouleur;
}

void CListeCouleursPalette::AjouteCubeCouleurs() {
  // Whole colours per luminance, then samples per axis.
  const int32_t nParLuminance = (ox::kPaletteColourCount - nNombre) / kLuminances;
  const int32_t n = int32_t(sqrt(double(nParLuminance)));
  if (n <= 0) return;
  for (int32_t k = 1; k <= kLuminances; ++k) {
    const int32_t y = kMaxCanal * k / kLuminances;
    // With one sample per axis there is no step across it: each luminance adds its grey.
    if (n == 1) {
      Ajoute(RGB(y, y, y));
      continue;
    }
    for (int32_t a = 0; a < n; ++a) {
      for (int32_t b = 0; b < n; ++b) {
        // Whole channel steps from the centre.
        const int32_t nU = kMaxCanal * a / (n - 1) - kCentreCanal, nV = kMaxCanal * b / (n - 1) - kCentreCanal;
        const double u = nU, v = nV;
        // Channels outside 0..255 keep their low eight bits.
        const uint32_t rouge = uint32_t(int32_t(y + 1.4016868 * v - 0.0009267 * u)) & 0xFF;
        const uint32_t vert = uint32_t(int32_t(y - 0.3436954 * u - 0.714169 * v)) & 0xFF;
        const uint32_t bleu = uint32_t(int32_t(y + 1.7721604 * u + 0.0009902 * v)) & 0xFF;
        Ajoute(rouge | (vert << 8) | (bleu << 16));
      }
    }
  }
}

HPALETTE CListeCouleursPalette::hCreePalette() const {
  std::vector<uint8_t> octets(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (ox::kPaletteEntryCount - 1));
  auto* palette = reinterpret_cast<LOGPALETTE*>(octets.data());
  palette->palVersion = kVersionPalette;
  palette->palNumEntries = ox::kPaletteEntryCount;
  std::copy(tabSysteme, tabSysteme + ox::kPaletteEntryCount, palette->palPalEntry);
  const int32_t h = nReservees / 2;
  for (int32_t i = 0; i < h; ++i) {
    palette->palPalEntry[i].peFlags = 0;
    palette->palPalEntry[ox::kPaletteEntryCount - 1 - i].peFlags = 0;
  }
  std::vector<uint32_t> couleurs(tabCouleurs, tabCouleurs + nNombre);
  std::sort(couleurs.begin(), couleurs.end(), [](uint32_t a, uint32_t b) {
    // Equal sums keep a fixed order: the colour code decides.
    const int32_t n = nCompareLuminosite(a, b);
    return n != 0 ? n < 0 : a < b;
  });
  const int32_t c = nNombre / 2;
  for (int32_t i = 0; i < nNombre; ++i) {
    const int32_t nEntree = i < c ? h + i : ox::kPaletteEntryCount - 1 - (h - c + i);
    if (nEntree >= 0 && nEntree < ox::kPaletteEntryCount) {
      PALETTEENTRY& entree = palette->palPalEntry[nEntree];
      entree.peRed = GetRValue(couleurs[size_t(i)]);
      entree.peGreen = GetGValue(couleurs[size_t(i)]);
      entree.peBlue = GetBValue(couleurs[size_t(i)]);
      entree.peFlags = PC_NOCOLLAPSE;
    }
    if (h + i == ox::kPaletteEntryCount - h) break;
  }
  return CreatePalette(palette);
}
