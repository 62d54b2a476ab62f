// A table on a window in the process, narrower than its columns, brought across to a control of its current row in a
// container column: the control's left edge comes to the left of the view as far as the scroll goes, and a control
// that begins left of the view and ends inside it leaves the scroll where it is.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/container_fixture.h"
#include "controls/base/control_factory.h"
#include "controls/base/paint_fixture.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"

namespace ox::test {
namespace {

class RowControlScroll : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    CChaine reason;
    ASSERT_TRUE(PlaceOnWindow(*table, *window, RECT{10, 10, 190, 200}, reason)) << reason.pszOuVide();
    ASSERT_NE(table->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
    auto* column = dynamic_cast<CColonneConteneur*>(table->AjouteNouvelleColonne(L"Box", kColumnKindContainer));
    ASSERT_NE(column, nullptr);
    box = dynamic_cast<ConteneurTest*>(column->pclGetChampCellule());
    ASSERT_NE(box, nullptr);
    table->SetLargeurColonne(0, 100);
    table->SetLargeurColonne(1, 300);
    // Across the box: a quantity, a wide field and a note, by their places in it.
    quantity = Child(L"cellQty", 20, 60);
    wide = Child(L"cellWide", 80, 80);
    note = Child(L"cellNote", 200, 60);
    for (const wchar_t* row : {L"a\tx", L"b\ty", L"c\tz"}) table->nAjouteLigneTexte(row, 0);
    table->Rafraichit();
    PumpPending();
    table->SetLigneCurseur(0, 0);
  }
  void TearDown() override {
    if (table) {
      table->Detruit();
      table->nLibereReference();
    }
    PaintTest::TearDown();
  }
  ChampSimple* Child(const wchar_t* name, int32_t x, int32_t width) {
    auto* child = new ChampSimple;
    child->SetNom(name);
    child->Geometrie().nX = x;
    child->Geometrie().nLargeur = width;
    child->Geometrie().nHauteur = 20;
    box->Conteneur().AjouteChamp(child, kOptionIndex);
    child->nLibereReference();
    return child;
  }
  // Where a child of the box begins across the rows, the scroll left out.
  int32_t Left(ChampSimple* child) {
    return table->nGetLargeurPlage(0, 1, ox::kTableWidthPlain) + child->Geometrie().nX;
  }

  TypesDeTest types;
  CChampTable* table = nullptr;
  ConteneurTest* box = nullptr;
  ChampSimple* quantity = nullptr;
  ChampSimple* wide = nullptr;
  ChampSimple* note = nullptr;
};

class WarmUp : public RowControlScroll {};
// The first table with its bars, scrolled, makes the system's lasting bitmaps and regions for the process.
TEST_F(WarmUp, AFirstTableScrolledAcross) {
  table->AfficheControleLigneEnCours(note);
  PumpPending();
}

TEST_F(RowControlScroll, TheControlsLeftEdgeComesToTheLeftUnlessItBeginsLeftAndEndsInside) {
  ASSERT_TRUE(table->bBarreHorizontaleVisible());
  ASSERT_EQ(table->m_nPositionHorizontale, 0);
  // Cut at the right: its left edge comes to the left.
  table->AfficheControleLigneEnCours(quantity);
  EXPECT_EQ(table->m_nPositionHorizontale, Left(quantity));
  // Past the right: as far as the scroll goes.
  table->AfficheControleLigneEnCours(note);
  const int32_t last = table->m_nPositionHorizontale;
  EXPECT_GT(last, Left(quantity));
  EXPECT_LE(last, Left(note));
  // Beginning left of the view and ending inside it: the scroll stays.
  ASSERT_LT(Left(wide), last);
  table->AfficheControleLigneEnCours(wide);
  EXPECT_EQ(table->m_nPositionHorizontale, last);
  // Wholly left of the view: its left edge comes to the left.
  table->AfficheControleLigneEnCours(quantity);
  EXPECT_EQ(table->m_nPositionHorizontale, Left(quantity));
}

}  // namespace
}  // namespace ox::test
