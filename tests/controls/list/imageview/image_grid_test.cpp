// The image view's grid as arithmetic: the cell of the default image box at 96 and 144 dpi, what a width holds,
// the row under a point and the cell of a row, the lasso's corners, and how many images the cache keeps.
#include <windows.h>
#include <gtest/gtest.h>

#include <limits>

#include "controls/list/imageview/image_view.h"

namespace ox::test {
namespace {

// The default image box, margins and spacing of a new image view, without caption borders.
struct Echelle {
  int32_t nDpi;
  int32_t nPasX;
  int32_t nPasY;
  int32_t nLargeurVue;  // a 500-pixel view at that DPI
};
constexpr Echelle kEchelles[] = {{96, 124, 134, 500}, {144, 186, 201, 750}};

int32_t nEspacement(int32_t nDpi) { return MulDiv(2, nDpi, 96); }

GrilleImages GrilleDe(const Echelle& e, int32_t nParLigne, int32_t nAffichees) {
  GrilleImages grille;
  grille.nPasX = e.nPasX;
  grille.nPasY = e.nPasY;
  grille.nParLigne = nParLigne;
  grille.nAffichees = nAffichees;
  return grille;
}

TEST(ImageGrid, TheDefaultCellHasAPitchOf124By134AndAFiveHundredPixelViewHoldsFourALine) {
  for (const Echelle& e : kEchelles) {
    SCOPED_TRACE(e.nDpi);
    const CelluleImages cellule = CalculeCelluleImages(e.nDpi, SIZE{100, 100}, 10, 20, 0, false);
    EXPECT_EQ(cellule.nLargeur + 2 * nEspacement(e.nDpi), e.nPasX);
    EXPECT_EQ(cellule.nHauteur + 2 * nEspacement(e.nDpi), e.nPasY);
    EXPECT_EQ(cellule.nDecalageY, MulDiv(10, e.nDpi, 96));
    EXPECT_EQ(cellule.nDecalageX, MulDiv(10, e.nDpi, 96));
    const CapaciteGrille capacite = CalculeCapaciteGrille(e.nLargeurVue, 3 * e.nPasY, e.nPasX, e.nPasY, true, 1, true);
    EXPECT_EQ(capacite.nColonnes, 4);
    EXPECT_EQ(capacite.nLignes, 4);  // the lines that fit, and one more partly shown
  }
}

TEST(ImageGrid, CaptionBordersWidenTheCellAndCountOnceInTheHeightWhenCaptionsSitBeside) {
  const CelluleImages deux = CalculeCelluleImages(96, SIZE{100, 100}, 10, 20, 3, false);
  const CelluleImages une = CalculeCelluleImages(96, SIZE{100, 100}, 10, 20, 3, true);
  EXPECT_EQ(deux.nLargeur, 126);
  EXPECT_EQ(deux.nHauteur, 136);
  EXPECT_EQ(une.nHauteur, 133);
  EXPECT_EQ(deux.nDecalageX, 13);
}

// Sizes and margins of a damaged description make a cell of bounded size, without overflow.
TEST(ImageGrid, MeasuresPastTheBoundsMakeABoundedCell) {
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  const CelluleImages grande = CalculeCelluleImages(144, SIZE{kHuge, kHuge}, kHuge, kHuge, kHuge, false);
  EXPECT_GT(grande.nLargeur, 0);
  EXPECT_GT(grande.nHauteur, 0);
  EXPECT_LT(grande.nLargeur, 1 << 20);
  const CelluleImages negative = CalculeCelluleImages(96, SIZE{-5, -5}, -kHuge, -1, -3, false);
  EXPECT_EQ(negative.nLargeur, 0);
  EXPECT_EQ(negative.nHauteur, 0);
}

TEST(ImageGrid, CapacityKeepsTheMinimumAlongTheFillAxis) {
  EXPECT_EQ(CalculeCapaciteGrille(500, 268, 124, 134, true, 6, false).nColonnes, 6);
  const CapaciteGrille vertical = CalculeCapaciteGrille(500, 268, 124, 134, false, 1, false);
  EXPECT_EQ(vertical.nColonnes, 5);
  EXPECT_EQ(vertical.nLignes, 2);
  const CapaciteGrille vide = CalculeCapaciteGrille(0, 0, 124, 134, true, 0, true);
  EXPECT_EQ(vide.nColonnes, 1);
  EXPECT_EQ(vide.nLignes, 1);
}

TEST(ImageGrid, TheRowUnderAPointAndTheCellOfARowAgree) {
  for (const Echelle& e : kEchelles) {
    SCOPED_TRACE(e.nDpi);
    GrilleImages grille = GrilleDe(e, 4, 16);
    for (int64_t nLigne : {0, 5, 6, 14, 15}) {
      const RECT cellule = grille.RectangleCellule(nLigne);
      EXPECT_EQ(cellule.left, (nLigne % 4) * e.nPasX);
      EXPECT_EQ(cellule.top, (nLigne / 4) * e.nPasY);
      EXPECT_EQ(grille.nLigneEnPoint(cellule.left + 1, cellule.top + 1, false), nLigne);
      EXPECT_EQ(grille.nLigneEnPoint(cellule.right - 1, cellule.bottom - 1, false), nLigne);
    }
    // The fill axis ends at n pitches: outside, or the last column when clamped.
    EXPECT_EQ(grille.nLigneEnPoint(4 * e.nPasX, 1, false), -1);
    EXPECT_EQ(grille.nLigneEnPoint(4 * e.nPasX, 1, true), 3);
    EXPECT_EQ(grille.nLigneEnPoint(-20, 1, false), 0);
    // Scrolled by 30 pixels with row 8 first: the second line's cells move up with the offset.
    grille.nPremiere = 8;
    grille.nDecalage = 30;
    EXPECT_EQ(grille.RectangleCellule(13).top, e.nPasY - 30);
    EXPECT_EQ(grille.nLigneEnPoint(e.nPasX + 1, e.nPasY - 29, false), 13);
    EXPECT_EQ(grille.nLigneEnPoint(1, -31, false), 4);  // the line above the first
    EXPECT_EQ(grille.RectangleCellule(7).right, 0);     // not shown: empty
  }
}

TEST(ImageGrid, AVerticalFillRunsDownEachColumnAndScrollsAcross) {
  GrilleImages grille = GrilleDe(kEchelles[0], 3, 9);
  grille.bHorizontal = 0;
  const RECT cellule = grille.RectangleCellule(4);
  EXPECT_EQ(cellule.left, 124);
  EXPECT_EQ(cellule.top, 134);
  EXPECT_EQ(grille.nLigneEnPoint(2 * 124 + 5, 2 * 134 + 5, false), 8);
  EXPECT_EQ(grille.nLigneEnPoint(5, 3 * 134, false), -1);
}

TEST(ImageGrid, AtMostTwoHundredImagesAreKeptAroundTwelveVisibleOfAThousand) {
  struct Cas {
    int64_t nPremiere;
    int64_t nAvant;
    int64_t nApres;
  };
  const Cas cas[] = {{0, 0, 188}, {40, 40, 148}, {500, 94, 94}, {900, 100, 88}, {988, 188, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nPremiere);
    const FenetreCache fenetre = CalculeFenetreCache(kImageCacheWide, c.nPremiere, 12, 1000);
    EXPECT_EQ(fenetre.nAvant, c.nAvant);
    EXPECT_EQ(fenetre.nApres, c.nApres);
    EXPECT_LE(fenetre.nAvant + 12 + fenetre.nApres, 200);
  }
  const FenetreCache etroite = CalculeFenetreCache(kImageCacheNarrow, 500, 12, 1000);
  EXPECT_EQ(etroite.nAvant, 19);
  EXPECT_EQ(etroite.nApres, 19);
  const FenetreCache pleine = CalculeFenetreCache(kImageCacheNarrow, 0, 60, 1000);
  EXPECT_EQ(pleine.nAvant + pleine.nApres, 0);
}

TEST(ImageGrid, TheThumbnailMessageChangesOneSettingAndAddsTheCentringFlag) {
  ReglagesVignette reglages;
  AppliqueReglageVignette(reglages, kThumbnailQuality | kThumbnailTransparentColour, 0x1234);
  EXPECT_EQ(reglages.nQualite, 0x34);
  EXPECT_EQ(reglages.nCouleurTransparente, 0xFF00FFu);
  // Centring keeps the position code's own bits, and twice is once.
  AppliqueReglageVignette(reglages, kThumbnailCentreLarge | kThumbnailQuality, 7);
  AppliqueReglageVignette(reglages, kThumbnailCentreLarge, 0);
  EXPECT_EQ(reglages.nPositionGrande, kImagePositionLarge | kImagePositionCentred);
  EXPECT_EQ(reglages.nQualite, 0x34);
  AppliqueReglageVignette(reglages, kThumbnailThroughDc, 1);
  EXPECT_EQ(reglages.bParDC, 1);
}

TEST(ImageGrid, RowsOutsideTheGridComeBackByTheirColumn) {
  struct Cas {
    int64_t nLigne;
    int64_t nAttendue;
  };
  // Ten rows of four a line: the last line holds 8 and 9.
  for (const Cas& c : {Cas{-3, 1}, Cas{-4, 0}, Cas{5, 5}, Cas{13, 9}, Cas{12, 8}, Cas{14, 9}}) {
    SCOPED_TRACE(c.nLigne);
    EXPECT_EQ(nRameneDansGrille(c.nLigne, 4, 10), c.nAttendue);
  }
  EXPECT_EQ(nRameneDansGrille(3, 4, 0), -1);
}

TEST(ImageGrid, APageFromTheCaretKeepsItsColumnAtBothEnds) {
  // Page Up on the second line goes to the same column of the first; on the first line to row 0.
  EXPECT_EQ(nCiblePageCurseur(6, -8, 4, 30), 2);
  EXPECT_EQ(nCiblePageCurseur(2, -8, 4, 30), 0);
  // Page Down near the end: the same column on the last line (28, 29), or the last row.
  EXPECT_EQ(nCiblePageCurseur(25, 8, 4, 30), 29);
  EXPECT_EQ(nCiblePageCurseur(24, 8, 4, 30), 28);
  EXPECT_EQ(nCiblePageCurseur(27, 8, 4, 30), 29);
  EXPECT_EQ(nCiblePageCurseur(4, 8, 4, 30), 12);
}

TEST(ImageGrid, AtTheEndTheLastLineEndsAtTheClientEdge) {
  // 1,000 rows of four a line, a client 500 pixels high: three whole lines and a part of 98 pixels.
  const PositionGrille fin = PositionFinGrille(999, 4, 500, 134);
  EXPECT_EQ(fin.nPremiere, 996 - 3 * 4);
  EXPECT_EQ(fin.nDecalage, 134 - 500 % 134);
  // An extent of whole pitches needs no offset, and one line less above.
  const PositionGrille juste = PositionFinGrille(999, 4, 402, 134);
  EXPECT_EQ(juste.nPremiere, 996 - 2 * 4);
  EXPECT_EQ(juste.nDecalage, 0);
  EXPECT_EQ(PositionFinGrille(5, 4, 500, 134).nPremiere, 0);
}

TEST(ImageGrid, ScrollBarsAreNeededByWhatFitsAndTheMinimumOfCellsALine) {
  // 500 x 400 pixels hold 4 x 2 whole cells (a third line partly shown).
  const CapaciteGrille capacite = CalculeCapaciteGrille(500, 400, 124, 134, true, 1, true);
  EXPECT_FALSE(bBarreDefilementNecessaire(0, 400, 134, capacite, true));  // an empty list
  EXPECT_FALSE(bBarreDefilementNecessaire(8, 400, 134, capacite, true));
  EXPECT_TRUE(bBarreDefilementNecessaire(9, 400, 134, capacite, true));
  EXPECT_TRUE(bBarreDefilementNecessaire(1, 100, 134, capacite, true));  // less than one pitch
  EXPECT_FALSE(bBarreRemplissageNecessaire(0, 500, 124, 6));
  EXPECT_TRUE(bBarreRemplissageNecessaire(10, 500, 124, 6));
  EXPECT_FALSE(bBarreRemplissageNecessaire(10, 500, 124, 4));
  // Six cells a line at least: the bar across covers 6 x 124 pixels, and its position stays inside.
  EXPECT_EQ(nMaxBarreRemplissage(6, 124), 6 * 124 - 1);
  EXPECT_EQ(nBornePositionRemplissage(900, 6, 124, 500), 6 * 124 - 500);
  EXPECT_EQ(nBornePositionRemplissage(-5, 6, 124, 500), 0);
  // 1,000 rows of four a line are 250 lines of 134 pixels; row 8 first and 30 pixels on is at 2 lines and 30.
  EXPECT_EQ(nMaxBarreDefilement(1000, 4, 134), 250 * 134 - 1);
  EXPECT_EQ(nMaxBarreDefilement(0, 4, 134), 0);
  EXPECT_EQ(nPositionBarreDefilement(8, 4, 134, 30), 2 * 134 + 30);
}

TEST(ImageGrid, TheWheelAndTheDragScrollKeepToTheGrid) {
  EXPECT_EQ(nPasMoletteGrille(3, 2), 2);
  EXPECT_EQ(nPasMoletteGrille(-3, 2), -2);
  EXPECT_EQ(nPasMoletteGrille(1, 0), 1);
  EXPECT_EQ(nPasMoletteGrille(2, 3), 2);
  // Four a line, rows 8 to 23 shown: the mouse over row 13 (column 1) targets row 9 or row 21.
  EXPECT_EQ(nCibleDefilementAuto(true, 13, 8, 16, 4), 9);
  EXPECT_EQ(nCibleDefilementAuto(false, 13, 8, 16, 4), 21);
  EXPECT_EQ(nCibleDefilementAuto(true, -3, 8, 16, 4), 9);
}

}  // namespace
}  // namespace ox::test
