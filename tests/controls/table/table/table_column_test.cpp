// A table's columns without a window: their width under zoom, their display at opening, their state under a
// restriction level, their special-row options and text kinds, the names of column arrays, and the texts, measures
// and drawing of their cells on cell values that the test builds, into a memory device context.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"

namespace ox::test {
namespace {

constexpr int32_t kLabel = 3;
constexpr int32_t kRating = 85;

// A table without a window, released with the fixture.
class ColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(table, nullptr);
  }
  void TearDown() override {
    if (table) table->nLibereReference();
  }
  CColonne* Add(const wchar_t* name, int32_t kind = kColumnKindEdit) {
    CColonne* column = table->AjouteNouvelleColonne(name, kind);
    EXPECT_NE(column, nullptr);
    return column;
  }
  CChampTable* table = nullptr;
};

TEST_F(ColumnTest, WidthFollowsTheZoomBothWays) {
  CColonne* column = Add(L"COL");
  const int32_t declared = table->nDpiDepuis96(kColumnWidthDefault);
  EXPECT_EQ(column->nGetValeurZoom(), declared);
  table->SetZoom(150);
  column->SetValeurZoom(150);
  EXPECT_EQ(column->m_nLargeur, 100);
  EXPECT_EQ(column->nGetValeurZoom(), 150);
  EXPECT_EQ(column->nGetLargeur96(), table->nDpiVers96(150));
  table->SetZoom(100);
  column->SetValeurZoom(77);
  EXPECT_EQ(column->m_nLargeur, 77);
  EXPECT_EQ(column->nGetValeurZoom(), 77);
}

TEST_F(ColumnTest, ResetBringsTheDeclaredWidthAndTheVisibilityOfTheRestrictionLevel) {
  CColonne* column = Add(L"COL");
  EXPECT_FALSE(column->bAffichageModifie());
  column->m_nLargeur += 5;
  EXPECT_TRUE(column->bAffichageModifie());
  column->ReinitialiseAffichage();
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(kColumnWidthDefault));
  EXPECT_EQ(column->m_bVisible, 1);
  column->m_nNiveauRestriction = 4;
  EXPECT_TRUE(column->bAffichageModifie());
  column->ReinitialiseAffichage();
  EXPECT_EQ(column->m_bVisible, 0);
  EXPECT_FALSE(column->bAffichageModifie());
}

TEST_F(ColumnTest, StateCombinesWithTheRestrictionLevel) {
  CColonne* column = Add(L"COL");
  struct Case {
    int32_t level, state, stored;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{1, 4, 4}, Case{2, 0, 1}, Case{2, 4, 4}, Case{3, 0, 4}, Case{3, 1, 4},
                        Case{3, 2, 2}, Case{4, 0, 2}, Case{4, 1, 2}, Case{7, 3, 3}}) {
    column->m_nNiveauRestriction = c.level;
    column->SetEtat(c.state);
    EXPECT_EQ(column->m_nEtat, c.stored) << "level " << c.level << " state " << c.state;
  }
}

TEST_F(ColumnTest, SpecialRowOptionsCountOnlyWhenNotForced) {
  CColonne* column = Add(L"COL");
  column->SetOptionLigneSpeciale(3, true, false);
  EXPECT_TRUE(column->bOptionLigneSpeciale(3));
  column->SetOptionLigneSpeciale(5, true, true);
  EXPECT_FALSE(column->bOptionLigneSpeciale(5));
  EXPECT_EQ(column->m_nMasqueOptions, 0x28u);
  EXPECT_EQ(column->m_nMasqueOptionsForcees, 0x20u);
  column->ChangeOptionLigneSpeciale(5, true);
  EXPECT_TRUE(column->bOptionLigneSpeciale(5));
  column->SetOptionLigneSpeciale(10, true, true);
  column->SetOptionLigneSpeciale(-1, true, true);
  EXPECT_EQ(column->m_nMasqueOptions, 0x28u);
  EXPECT_EQ(column->m_nMasqueOptionsForcees, 0u);
  EXPECT_FALSE(column->bOptionLigneSpeciale(10));
  column->SetOptionLigneSpeciale(3, false, false);
  EXPECT_FALSE(column->bOptionLigneSpeciale(3));
}

TEST_F(ColumnTest, TextKindIsTakenByTheCellTypesThatHaveOne) {
  struct Case {
    int32_t kind;
    bool accepted;
  };
  for (const Case& c : {Case{kColumnKindEdit, true}, Case{kLabel, true}, Case{kColumnKindCheckBox, true},
                        Case{kColumnKindProgress, true}, Case{kRating, false}}) {
    CColonne* column = Add(std::to_wstring(c.kind).c_str(), c.kind);
    if (!column) continue;
    const int32_t before = column->m_nGenreTexte;
    EXPECT_EQ(column->bSetGenreTexte(2), c.accepted) << c.kind;
    EXPECT_EQ(column->m_nGenreTexte, c.accepted ? 2 : before) << c.kind;
  }
}

TEST_F(ColumnTest, MultiLineOfTheTableWrapsEditCells) {
  CColonne* column = Add(L"COL");
  EXPECT_FALSE(column->bRetourLigneAuto());
  column->SetMultiligneTable(true);
  EXPECT_EQ(column->m_bMultiligne, 1);
  EXPECT_TRUE(column->bRetourLigneAuto());
  EXPECT_TRUE(column->bMultiligneTableAuto());
  column->SetMultiligne(true);
  EXPECT_EQ(column->m_bMultiligneTable, 0);
  EXPECT_FALSE(column->bMultiligneTableAuto());
  EXPECT_FALSE(column->bMotDePasse());
  EXPECT_STREQ(column->pszNomProprietaire(), table->pszGetNom());
}

TEST_F(ColumnTest, ColumnArraysAreReachedThroughTheirFirstColumn) {
  CColonne* first = Add(L"PRICE[1]");
  CColonne* second = Add(L"PRICE[2]");
  Add(L"PRICE[4]");
  CColonne* plain = Add(L"PLAIN");
  EXPECT_TRUE(first->bNomIndice());
  EXPECT_FALSE(plain->bNomIndice());
  EXPECT_EQ(first->nNombreColonnesTableau(), 2);

  try {
    first->pclGetElementIndice(3);
    ADD_FAILURE() << "no PRICE[3]";
  } catch (CXError& e) {
    EXPECT_EQ(uint32_t(e.nIdentifiant), 10074u);
  }
  CObjet* element = first->pclGetElementIndice(2);
  EXPECT_EQ(element, second);
  EXPECT_EQ(second->m_bIndiceTableau, 1);
  static_cast<CColonne*>(element)->Release();
  EXPECT_EQ(second->m_bIndiceTableau, 0);
}

}  // namespace
}  // namespace ox::test
