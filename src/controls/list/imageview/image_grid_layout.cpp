// The image view's grid as arithmetic on row indexes: cells, capacity, hit tests and the image cache's window.
#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/list/imageview/image_view.h"

namespace ox {
namespace {
// MulDiv multiplies in 64 bits and rounds to the nearest integer, so a length of 10 at 144 DPI
// gives 15 where the design DPI is 96.
int32_t nEchelle(int32_t nValeur, int32_t nDpi) { return MulDiv(nValeur, nDpi, kDesignDpi); }

// Integer division rounded towards minus infinity: a point above the first line lies on line -1.
int64_t nDivisionBasse(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

CelluleImages CalculeCelluleImages(int32_t nDpi, SIZE image, int32_t nMargeHorizontale, int32_t nMargeVerticale,
                                   int32_t nBordure, bool bBordureSimple) {
  // Sizes and margins outside what a cell can hold (a damaged description) are brought to the nearest bound.
  const auto borne = [](int32_t n) { return std::clamp(n, 0, kMostCellMeasure); };
  image = SIZE{borne(image.cx), borne(image.cy)};
  nMargeHorizontale = borne(nMargeHorizontale);
  nMargeVerticale = borne(nMargeVerticale);
  nBordure = borne(nBordure);
  CelluleImages cellule;
  const int32_t nBordureEchelle = nEchelle(nBordure, nDpi);
  // Each term is scaled and rounded by itself, as the offsets below are. At 96 DPI, a 100 x 100
  // image with margins 10 and 20 and a border of 1 counted twice gives 20 + 10 + 100 + 1 + 1 = 132
  // high and 100 + 20 + 2 = 122 wide, with the image at (11, 10).
  cellule.nHauteur = nEchelle(nMargeVerticale, nDpi) + nEchelle(nMargeVerticale / 2, nDpi) + nEchelle(image.cy, nDpi) +
                     nBordureEchelle + (bBordureSimple ? 0 : nBordureEchelle);
  cellule.nLargeur = nEchelle(image.cx, nDpi) + nEchelle(2 * nMargeHorizontale, nDpi) + nEchelle(2 * nBordure, nDpi);
  cellule.nDecalageY = nEchelle(nMargeVerticale / 2, nDpi);
  cellule.nDecalageX = cellule.nLargeur / 2 - nEchelle(image.cx, nDpi) / 2;
  return cellule;
}

CapaciteGrille CalculeCapaciteGrille(int32_t nLargeur, int32_t nHauteur, int32_t nPasX, int32_t nPasY, bool bHorizontal,
                                     int32_t nMinimum, bool bAuMoinsUn) {
  // A pitch of zero or less counts as 1, which keeps both divisions defined.
  const int32_t a = nLargeur / std::max(1, nPasX);
  const int32_t b = nHauteur / std::max(1, nPasY);
  CapaciteGrille capacite;
  if (bHorizontal) {
    capacite.nColonnes = std::max(a, nMinimum);
    // The extra line is the one partly shown at the edge of the scrolled axis. A 500 x 300 extent
    // with a 126 x 136 pitch gives 3 columns and 2 + 1 lines; bBarreDefilementNecessaire takes
    // that line off again.
    capacite.nLignes = b + 1;
  } else {
    capacite.nColonnes = a + 1;
    capacite.nLignes = std::max(b, nMinimum);
  }
  // This changes the result only when the minimum is below 1 or an extent is negative.
  if (bAuMoinsUn) {
    capacite.nColonnes = std::max(capacite.nColonnes, 1);
    capacite.nLignes = std::max(capacite.nLignes, 1);
  }
  return capacite;
}

RECT GrilleImages::RectangleCellule(int64_t nLigne) const {
  if (nLigne < nPremiere || nLigne > nPremiere + nAffichees) return RECT{};
  const int64_t n = std::max(nParLigne, 1);
  const int64_t i = nLigne - nPremiere;
  // With three rows a line, the sixth row shown (i = 5) is at column 2, rank 1 when lines run
  // across, and at column 1, rank 2 when they run down.
  const int64_t nColonne = bHorizontal ? i % n : i / n;
  const int64_t nRang = bHorizontal ? i / n : i % n;
  RECT rect{static_cast<LONG>(nColonne * nPasX), static_cast<LONG>(nRang * nPasY),
            static_cast<LONG>((nColonne + 1) * nPasX), static_cast<LONG>((nRang + 1) * nPasY)};
  // nDecalage follows the scrolled axis and nTransversal the fill axis, so they swap between x and
  // y with the direction. nLigneEnPoint adds the same offsets back and must stay the inverse of
  // this.
  const int32_t dx = bHorizontal ? nTransversal : nDecalage;
  const int32_t dy = bHorizontal ? nDecalage : nTransversal;
  OffsetRect(&rect, -dx, -dy);
  return rect;
}

int64_t GrilleImages::nLigneEnPoint(int32_t x, int32_t y, bool bBorne) const {
  const int64_t n = std::max(nParLigne, 1);
  int64_t nRemplissage = static_cast<int64_t>(bHorizontal ? x : y) + nTransversal;
  const int64_t nDefile = static_cast<int64_t>(bHorizontal ? y : x) + nDecalage;
  const int64_t nPas = std::max(nPasRemplissage(), 1);
  // A point before the first cell of the line counts as on that cell, whatever bBorne says.
  nRemplissage = std::max<int64_t>(nRemplissage, 0);
  if (nRemplissage >= n * nPas) {
    if (!bBorne) return -1;
    // The last pixel of the line, so that the division below gives index n - 1.
    nRemplissage = n * nPas - 1;
  }
  const int64_t nIndexRemplissage = nRemplissage / nPas;
  const int64_t nIndexDefile = nDivisionBasse(nDefile, std::max(nPasDefilement(), 1));
  // The row is not checked against the row count or zero. With three rows a line, first row 6 and
  // a point just above the grid in column 2, it is 6 - 3 + 2 = 5.
  return nPremiere + nIndexDefile * n + nIndexRemplissage;
}

FenetreCache CalculeFenetreCache(int32_t nCache, int64_t nPremiere, int32_t nAffichees, int64_t nLignes) {
  FenetreCache fenetre;
  const int64_t h = (static_cast<int64_t>(nCache) - 2 * static_cast<int64_t>(nAffichees)) / 2;
  // The rows shown use up the cache, so none is kept around them.
  if (h <= 0) return fenetre;
  fenetre.nAvant = fenetre.nApres = h / 2;
  const int64_t nApresVisibles = std::max<int64_t>(nLignes - (nPremiere + nAffichees), 0);
  // What one side cannot use goes to the other. A cache of 400 with 12 rows shown gives h = 188,
  // or 94 a side; with only 10 rows before the view, 178 are kept after it. That count is not cut
  // to the rows that exist.
  if (nPremiere < fenetre.nAvant) {
    fenetre.nApres = std::max<int64_t>(2 * (h / 2) - nPremiere, 0);
    fenetre.nAvant = nPremiere;
  } else if (nApresVisibles < fenetre.nApres) {
    fenetre.nAvant = std::max<int64_t>(fenetre.nAvant + fenetre.nApres - nApresVisibles, 0);
    fenetre.nApres = nApresVisibles;
  }
  return fenetre;
}
}  // namespace ox

namespace ox {
void AppliqueReglageVignette(ReglagesVignette& reglages, WPARAM nQuoi, LPARAM nValeur) {
  if (nQuoi & kThumbnailCentreLarge) {
    reglages.nPositionGrande |= kImagePositionCentred;
  } else if (nQuoi & kThumbnailQuality) {
    // Only the low byte counts: 0x164 stores 0x64.
    reglages.nQualite = static_cast<uint8_t>(nValeur & 0xFF);
  } else if (nQuoi & kThumbnailTransparentColour) {
    reglages.nCouleurTransparente = static_cast<uint32_t>(nValeur);
  } else if (nQuoi & kThumbnailThroughDc) {
    reglages.bParDC = static_cast<int32_t>(nValeur);
  }
}
}  // namespace ox

namespace ox {
int64_t nRameneDansGrille(int64_t nLigne, int32_t nParLigne, int64_t nLignes) {
  const int64_t n = std::max(nParLigne, 1);
  if (nLignes <= 0) return -1;
  // The remainder of a negative number is negative in C++, hence the added n: row -1 with four a
  // line goes to column 3.
  if (nLigne < 0) return ((nLigne % n) + n) % n;
  if (nLigne >= nLignes) {
    // With 10 rows, four a line, the last line starts at 8. Row 13 goes to 8 + 1 = 9; row 15 would
    // go to 11 and is held to 9 by the final minimum.
    const int64_t nDebutDerniere = (nLignes - 1) - (nLignes - 1) % n;
    nLigne = nDebutDerniere + nLigne % n;
  }
  return std::min(nLigne, nLignes - 1);
}

int64_t nCiblePageCurseur(int64_t nCurseur, int64_t nPas, int32_t nParLigne, int64_t nLignes) {
  const int64_t n = std::max(nParLigne, 1);
  const int64_t nCible = nCurseur + nPas;
  if (nCible < 0) return nCurseur < n ? 0 : nCurseur % n;
  // The column comes from the caret, not from the target, so a step that is no multiple of n still
  // lands in the caret's column where the last line has one.
  if (nCible >= nLignes) return std::min((nLignes - 1) - (nLignes - 1) % n + nCurseur % n, nLignes - 1);
  return nCible;
}

PositionGrille PositionFinGrille(int64_t nDerniere, int32_t nParLigne, int32_t nEtendue, int32_t nPas) {
  const int64_t n = std::max(nParLigne, 1);
  nPas = std::max(nPas, 1);
  int64_t k = nEtendue / nPas;
  // When whole lines fill the extent exactly, the last line is itself one of the k, so one fewer
  // lies before it.
  if (nEtendue % nPas == 0 && k > 0) --k;
  PositionGrille position;
  const int64_t nDebut = std::max<int64_t>(nDerniere, 0) - std::max<int64_t>(nDerniere, 0) % n;
  position.nPremiere = std::max<int64_t>(nDebut - k * n, 0);
  // The part of the top line that is hidden. With an extent of 250, a pitch of 100, four rows a
  // line and last row 22, k is 2, the first row 12 and the offset 50: 50 + 100 + 100 pixels are
  // shown.
  position.nDecalage = (nPas - nEtendue % nPas) % nPas;
  return position;
}
}  // namespace ox

namespace ox {
bool bBarreDefilementNecessaire(int64_t nLignes, int32_t nEtendue, int32_t nPas, CapaciteGrille capacite,
                                bool bHorizontal) {
  if (nLignes <= 0) return false;
  if (nEtendue < nPas) return true;
  int64_t nColonnes = capacite.nColonnes;
  int64_t nRangs = capacite.nLignes;
  // The line that the capacity adds for a partly shown one does not count.
  int64_t& nAxe = bHorizontal ? nRangs : nColonnes;
  // nAxe refers to one of the two local counts, so this changes the product below. A capacity of 3
  // columns by 3 lines counts as 6 cells: 7 rows need the bar, 6 do not.
  if (nAxe > 1) --nAxe;
  return nColonnes * nRangs < nLignes;
}

bool bBarreRemplissageNecessaire(int64_t nLignes, int32_t nEtendue, int32_t nPas, int32_t nMinimum) {
  return nLignes > 0 && static_cast<int64_t>(nEtendue) < static_cast<int64_t>(nMinimum) * nPas;
}

int64_t nMaxBarreDefilement(int64_t nLignes, int32_t nParLigne, int32_t nPas) {
  const int64_t n = std::max(nParLigne, 1);
  // Rounded up, since a last line that is not full still takes a whole pitch: 10 rows, four a
  // line, make 3 lines and a maximum of 299 at a pitch of 100.
  const int64_t nRangs = (std::max<int64_t>(nLignes, 0) + n - 1) / n;
  return std::max<int64_t>(1, nRangs * nPas) - 1;
}

int64_t nPositionBarreDefilement(int64_t nPremiere, int32_t nParLigne, int32_t nPas, int32_t nDecalage) {
  // The division comes first to give a line index: first row 8, four a line, pitch 100 and offset
  // 30 give 230.
  return nPremiere / std::max(nParLigne, 1) * nPas + nDecalage;
}

int32_t nMaxBarreRemplissage(int32_t nMinimum, int32_t nPas) { return std::max(1, nMinimum * nPas) - 1; }

int32_t nBornePositionRemplissage(int32_t nPosition, int32_t nMinimum, int32_t nPas, int32_t nEtendue) {
  // The outer maximum must come last: when the cells need less than the extent, the difference is
  // negative and the position has to be 0.
  return std::max(0, std::min(nPosition, nMinimum * nPas - nEtendue));
}
}  // namespace ox

namespace ox {
int32_t nPasMoletteGrille(int32_t nPas, int32_t nLignesEntieres) {
  const int32_t nAbsolu = nPas < 0 ? -nPas : nPas;
  // The step shrinks towards zero and keeps its direction: with 3 whole lines, 5 becomes 4 and -5
  // becomes -4, while 3 stays 3.
  if (nAbsolu > nLignesEntieres && nAbsolu > 1) return nPas > 0 ? nPas - 1 : nPas + 1;
  return nPas;
}

int64_t nCibleDefilementAuto(bool bArriere, int64_t nLigne, int64_t nPremiere, int32_t nAffichees, int32_t nParLigne) {
  const int64_t n = std::max(nParLigne, 1);
  // Kept from 0 to n - 1 even for a negative row, which the hit test can give above the grid.
  const int64_t nColonne = ((nLigne % n) + n) % n;
  // With first row 8, 12 shown, four a line and row 22 (column 2), the target is 10 backwards and
  // 18 forwards. It is not held to the row count here.
  return bArriere ? nPremiere + nColonne : nPremiere + nAffichees - n + nColonne;
}
}  // namespace ox
