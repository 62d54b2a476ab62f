// A table's versions of the list box's row access: deleting every row of a filtered table, a row's cells set at
// once, the title sort of a hidden column, the filter commands that it takes, and the selected columns.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/elements/table_element.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableRowAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Code", L"Town"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
    for (const wchar_t* row : {L"1\tParis", L"2\tLyon", L"3\tParis", L"4\tNice"}) table->nAjouteLigneTexte(row, 0);
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }
  std::wstring CellText(int64_t row, int32_t column) {
    const CValeur* pclValeur = table->pclGetValeurCellule(column, row, 1);
    if (!pclValeur) return L"<none>";
    CValeur porteur;
    return pszValeurEnChaine(*pclValeur, porteur);
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableRowAccess, DeletingEveryRowOfAFilteredTableTakesTheHeldBackRowsAndTheFilterToo) {
  table->FiltreColonne(1, kFilterEqual, CValeur(L"Paris"));
  ASSERT_EQ(table->nGetNbLignes(), 2);
  table->SupprimeTout();
  EXPECT_EQ(table->nGetNbLignes(), 0);
  EXPECT_FALSE(table->bFiltreActif());
  // Removing the filter afterwards brings nothing back; new rows are not filtered.
  table->SupprimeFiltreColonne(1);
  EXPECT_EQ(table->nGetNbLignes(), 0);
  table->nAjouteLigneTexte(L"5\tLyon", 0);
  EXPECT_EQ(table->nGetNbLignes(), 1);
}

TEST_F(TableRowAccess, ARowsCellsSetAtOnceFollowInTheFiltersStore) {
  table->FiltreColonne(1, kFilterEqual, CValeur(L"Paris"));
  CCelluleTable* cells = table->pclNouvellesCellules();
  ASSERT_NE(cells, nullptr);
  cells[0].valeur.SetChaine(L"9");
  cells[1].valeur.SetChaine(L"Paris");
  table->SetCellulesLigne(1, cells);
  EXPECT_EQ(CellText(1, 0), L"9");
  table->SupprimeFiltreColonne(1);
  ASSERT_EQ(table->nGetNbLignes(), 4);
  EXPECT_EQ(CellText(2, 0), L"9") << "the third row, the second that the filter kept";
}

// A table whose breaks keep their bounds (as the looper's per-row windows do), which counts its own step after
// every row is deleted.
class TableCountingDeletions : public CChampTable {
 public:
  bool bModeFenSupport() override { return true; }
  void ApresSuppressionTout() override { ++deletions; }
  int deletions = 0;
};

TEST(TableRowAccessBreaks, ARowsNewCellsMoveTheGroupBoundsAndDeletingAllRunsTheDerivedStep) {
  auto* table = new TableCountingDeletions();
  ASSERT_NE(table->AjouteNouvelleColonne(L"X", kColumnKindEdit), nullptr);
  for (const wchar_t* row : {L"A", L"A", L"B"}) table->nAjouteLigneTexte(row, 0);
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  ASSERT_FALSE(table->bBorneRuptureCache(1, 0, true));
  CCelluleTable* cells = table->pclNouvellesCellules();
  ASSERT_NE(cells, nullptr);
  cells[0].valeur.SetChaine(L"C");
  table->SetCellulesLigne(1, cells);
  EXPECT_TRUE(table->bBorneRuptureCache(1, 0, true)) << "row 1 opens a group of its own";
  EXPECT_TRUE(table->bBorneRuptureCache(0, 0, false)) << "row 0 closes its group";
  table->SupprimeTout();
  EXPECT_EQ(table->deletions, 1);
  EXPECT_EQ(table->nGetNbLignes(), 0);
  table->nLibereReference();
}

TEST_F(TableRowAccess, AHiddenColumnIsNeverSortedByItsTitle) {
  table->pclGetColonne(0)->m_bVisible = 0;
  EXPECT_FALSE(table->bTrieSurColonne(0, 0));
  EXPECT_EQ(CellText(0, 0), L"1");
  EXPECT_TRUE(table->bTrieSurColonne(1, 1));
  EXPECT_EQ(CellText(0, 1), L"Lyon");
}

TEST_F(TableRowAccess, TheFilterCommandsAreTheMenusOnesOrNone) {
  for (const int32_t command : {-1, 0, kFilterEqual, kFilterStartsWith, kFilterLessOrEqual, kFilterBetween})
    EXPECT_TRUE(table->bOperateurFiltreValide(command)) << command;
  for (const int32_t command : {1, kFilterEqual - 1, kFilterLessOrEqual + 1})
    EXPECT_FALSE(table->bOperateurFiltreValide(command)) << command;
}

TEST_F(TableRowAccess, AMarkedColumnIsASelectedColumnAndItsToggleFlipsIt) {
  table->m_tabOptionsS[0] = 2;
  EXPECT_FALSE(table->bLigneAvecCelluleSelectionnee(0));
  table->InverseSelectionColonne(1);
  EXPECT_TRUE(table->bColonneSelectionnee(1));
  EXPECT_TRUE(table->bLigneAvecCelluleSelectionnee(0)) << "the columns are selected without cell selection";
  table->InverseSelectionColonne(1);
  EXPECT_FALSE(table->bColonneSelectionnee(1));
}

TEST_F(TableRowAccess, TheSmallTestsReadTheStyleAndTheState) {
  EXPECT_FALSE(table->bFondAvecTexte());
  table->pclGetStyleTable()->SetNomImageCadre4(L"back.png");
  EXPECT_TRUE(table->bFondAvecTexte()) << "a background picture with its name";
  // A cell's control takes the focus only while the table shows its rows without input.
  EXPECT_TRUE(table->bRefuseFocusEnfant(nullptr));
  table->SetEtat(kStateNoInput);
  EXPECT_FALSE(table->bRefuseFocusEnfant(nullptr));
  EXPECT_FALSE(table->bEditionHorsSaisie()) << "no cell is edited";
}

TEST_F(TableRowAccess, ACellWrittenWithItsRefreshTakesItsColumnsValue) {
  table->SetValeurElement(1, 2, CValeur(L"Nantes"));
  EXPECT_EQ(CellText(2, 1), L"Nantes");
  table->SetValeurElement(1, 9, CValeur(L"Brest"));  // no such row: nothing
  EXPECT_EQ(table->nGetNbLignes(), 4);
}

}  // namespace
}  // namespace ox::test
