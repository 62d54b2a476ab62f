// The check box that a check-box column keeps for its cells: where its glyph goes in a cell for each pair of
// alignment codes, what setting its background colour leaves, a frame that takes nothing, and a press that needs no
// point.
#include <windows.h>
#include <gtest/gtest.h>

#include "controls/base/control_factory.h"
#include "controls/base/controller.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_check_box_cell.h"
#include "controls/table/table/table_column.h"
#include "draw/elements/check_box_element.h"

namespace ox::test {
namespace {

class TableCheckBoxCell : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(cell->hrInitialise(), S_OK); }
  void TearDown() override { cell->nLibereReference(); }

  CChampInterrupteurColonne* cell = new CChampInterrupteurColonne();
};

TEST_F(TableCheckBoxCell, TheGlyphIsPlacedByTheTwoCodesAndKeptInsideTheCellOnTheLeftAndTop) {
  struct Case {
    RECT cell;
    int32_t horizontal, vertical;
    RECT glyph;
  };
  const Case cases[] = {
      {{0, 0, 30, 20}, 1, 1, {8, 3, 21, 16}},
      // Centred in a cell smaller than the glyph: the box starts at (-1, -1), its left and top edges are clamped.
      {{0, 0, 10, 10}, 1, 1, {0, 0, 12, 12}},
      {{10, 20, 40, 40}, 2, 2, {27, 27, 40, 40}},
      {{10, 20, 40, 40}, 3, 0, {10, 20, 23, 33}},
      {{10, 20, 40, 40}, -1, -1, {10, 20, 23, 33}},
      // An unknown code puts the edge at 0, then the cell keeps it inside.
      {{10, 20, 40, 40}, 7, 1, {10, 23, 13, 36}},
      {{-20, 0, 40, 40}, 7, 1, {0, 13, 13, 26}},
  };
  for (const Case& c : cases) {
    cell->SetAlignementsCoche(c.horizontal, c.vertical);
    const RECT glyph = cell->GetRectCoche(c.cell);
    EXPECT_TRUE(EqualRect(&glyph, &c.glyph)) << c.horizontal << "," << c.vertical << ": " << glyph.left << ","
                                             << glyph.top << "," << glyph.right << "," << glyph.bottom;
  }
}

TEST_F(TableCheckBoxCell, ItHasOneOptionAndCentresItsGlyphUntilTheColumnSaysOtherwise) {
  EXPECT_EQ(cell->nGetNbOptions(), 1);
  EXPECT_EQ(cell->nGetAlignementCocheH(), kCellGlyphCentre);
  EXPECT_EQ(cell->nGetAlignementCocheV(), kCellGlyphCentre);
}

TEST_F(TableCheckBoxCell, ItsBackgroundColourIsTheFirstWordOnly) {
  CElementStyleInterrupteur& style = *cell->pclGetStyleInterrupteur();
  const uint32_t second = style.cadre().styleLibelle.nGetCouleurFond();
  const uint32_t option = style.style1.nGetCouleurFond();
  cell->SetCouleurFond(0x00112233);
  EXPECT_EQ(style.cadre().nCouleurFond, 0x00112233u);
  EXPECT_EQ(style.cadre().styleLibelle.nGetCouleurFond(), second);
  EXPECT_EQ(style.style1.nGetCouleurFond(), option);
  uint32_t answer = 0;
  EXPECT_TRUE(cell->bDonneCouleurFond(answer));
  EXPECT_EQ(answer, 0x00112233u);
  cell->SetCouleurFond(kCouleurDefaut);
  EXPECT_FALSE(cell->bDonneCouleurFond(answer));
}

TEST_F(TableCheckBoxCell, ItsFrameTakesNothingFromARectangleWhereACheckBoxsFrameTakesItsBorder) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kCheckBoxType, &pclObjet), S_OK);
  CChampInterrupteur* box = dynamic_cast<CChampInterrupteur*>(pclObjet->pclGetChamp());
  ASSERT_NE(box, nullptr);
  for (CChampInterrupteur* control : {box, static_cast<CChampInterrupteur*>(cell)}) {
    control->pclGetStyleInterrupteur()->cadre().SetGenre(kFrameLine);
    control->pclGetStyleInterrupteur()->cadre().nLargeur = 3;
  }
  // Asked through the control core, as the core's own rectangles ask.
  const RECT outer{10, 20, 50, 40};
  RECT framed = outer;
  static_cast<CChamp*>(box)->AjusteRectCadre(framed);
  EXPECT_GT(framed.left, outer.left);
  EXPECT_LT(framed.right, outer.right);
  RECT same = outer;
  static_cast<CChamp*>(cell)->AjusteRectCadre(same);
  EXPECT_TRUE(EqualRect(&same, &outer));
  box->nLibereReference();
}

TEST_F(TableCheckBoxCell, APressMakesTheOptionCurrentAndPressedWhereverItFalls) {
  CControleurInterrupteurColonne controller(cell);
  MouseEvent anywhere;
  anywhere.x = 500;
  anywhere.y = 500;
  controller.OnBoutonGaucheEnfonce(anywhere);
  EXPECT_EQ(cell->nGetOptionCourante(), 0);
  EXPECT_TRUE(cell->pclGetOption(0)->bEnfonce());
  // The check state waits for a release over the option.
  EXPECT_EQ(cell->pclGetOption(0)->nGetValeur(), kOptionUnchecked);
  cell->AnnulePression();
}

TEST(TableCheckBoxColumn, ACheckBoxColumnKeepsTheCellCheckBox) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  ASSERT_NE(table->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox), nullptr);
  EXPECT_NE(dynamic_cast<CChampInterrupteurColonne*>(table->pclGetColonne(0)->pclGetChampCellule()), nullptr);
  table->nLibereReference();
}

}  // namespace
}  // namespace ox::test
