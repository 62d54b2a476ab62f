// What a table cell displays of its own: the button text colour of the button kinds, its own fill, which a copy
// does not take, and its further properties by number.
#include "draw/text/cell_attributes.h"

#include <gtest/gtest.h>

#include "bridge/values/value_readers.h"
#include "core/colours/colour.h"
#include "draw/fills/fill.h"

namespace {

TEST(CellAttributes, ButtonKindsGiveTheButtonTextColourOnlyWhenNoneIsSet) {
  struct Case {
    int32_t kind;
    uint32_t colour, expected;
  } cases[] = {
      {100, 0x0000FF, 0x0000FF},     {100, 0xFF000000, 0xF4000000}, {105, 0xFFFFFFFF, 0xF4000000},
      {106, 0xFF000000, 0xFF000000}, {99, 0xFF000000, 0xFF000000},
  };
  for (const Case& c : cases) {
    CInfoCellule cell(nullptr);
    cell.SetCouleur(c.colour);
    cell.SetGenre(c.kind);
    EXPECT_EQ(cell.nGetGenre(), c.kind);
    EXPECT_EQ(cell.nGetCouleur(), c.expected) << c.kind;
  }
}

TEST(CellAttributes, OwnFillIsNotCopied) {
  CInfoCellule cell(nullptr);
  CFond fill;
  fill.SetCouleur(0x123456);
  cell.SetFond(fill);
  EXPECT_EQ(cell.nGetGenre(), 3);
  ASSERT_NE(cell.pclGetFond(), nullptr);
  cell.SetCouleur(0x00FF00);
  cell.nMot2 = 8;
  CInfoCellule copy(nullptr);
  copy.SetFond(fill);
  copy.Copie(cell);
  EXPECT_EQ(copy.nGetGenre(), 0);
  EXPECT_EQ(copy.pclGetFond(), nullptr);
  EXPECT_EQ(copy.nGetCouleur(), 0x00FF00u);
  EXPECT_EQ(copy.nMot2, 8);
  cell.SetGenre(101);
  copy.Copie(cell);
  EXPECT_EQ(copy.nGetGenre(), 101);
}

TEST(CellAttributes, OneEntryPerPropertyHoldingTheLastValue) {
  CInfoCellule cell(nullptr);
  EXPECT_EQ(cell.pclGetPropriete(21), nullptr);
  cell.SetPropriete(21, CValeur(1));
  cell.SetPropriete(22, CValeur(5));
  cell.SetPropriete(21, CValeur(2));
  EXPECT_EQ(cell.nNombreProprietes(), 2);
  ASSERT_NE(cell.pclGetPropriete(21), nullptr);
  EXPECT_EQ(nValeurEntier(*cell.pclGetPropriete(21)), 2);
  EXPECT_EQ(cell.pclGetChamp(nullptr), nullptr);  // without a hosting control, no cell control
}

}  // namespace
