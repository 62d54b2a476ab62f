// The filter of a table's memory rows, on tables made in the test: the rows that each operator keeps, the selection
// and the current row when a filter comes, and the rows that come back in stored order, then sorted again.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableFiltering : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Name", L"City"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    for (const wchar_t* row :
         {L"Paul\tLyon", L"anne\tParis", L"Marc\tLille", L"Zoe\tParis", L"Jean\tNice", L"Lea\tparis"})
      table->nAjouteLigneTexte(row, 0);
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }

  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) {
      const CCelluleTable* cellules = table->pclGetCellulesMemoire(r);
      CValeur porteur;
      const wchar_t* text = cellules ? pszValeurTexte(cellules[0].valeur, porteur, nullptr) : nullptr;
      names.push_back(text ? text : L"?");
    }
    return names;
  }
  void Filter(int32_t column, int32_t op, const wchar_t* text) {
    CValeur value;
    value.SetChaine(text);
    table->FiltreColonne(column, op, value);
  }

  // The second column becomes a time column shown "HH:MM:SS" and stored "HHMMSS".
  void MakeCityATimeColumn() {
    auto* times = dynamic_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule());
    ASSERT_NE(times, nullptr);
    times->SetTypeSaisie(kEditTime);
    CValeur mask;
    mask.SetChaine(L"HH:MM:SS");
    times->AppliqueMasque(mask, nullptr, L"HHMMSS", 0);
    ASSERT_STREQ(times->pszGetFormatStockage(), L"HHMMSS");
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableFiltering, EachOperatorKeepsItsRowsIgnoringCase) {
  const std::vector<std::tuple<int32_t, int32_t, const wchar_t*, std::vector<std::wstring>>> cases{
      {1, kFilterEqual, L"PARIS", {L"anne", L"Zoe", L"Lea"}},
      {1, kFilterDifferent, L"paris", {L"Paul", L"Marc", L"Jean"}},
      {1, kFilterStartsWith, L"l", {L"Paul", L"Marc"}},
      {1, kFilterNotStartsWith, L"l", {L"anne", L"Zoe", L"Jean", L"Lea"}},
      {0, kFilterContains, L"A", {L"Paul", L"anne", L"Marc", L"Jean", L"Lea"}},
      {0, kFilterNotContains, L"a", {L"Zoe"}},
      {1, kFilterEndsWith, L"E", {L"Marc", L"Jean"}},
      {1, kFilterNotEndsWith, L"e", {L"Paul", L"anne", L"Zoe", L"Lea"}},
      {0, kFilterGreater, L"Marc", {L"Paul", L"Zoe"}},
      {0, kFilterGreaterOrEqual, L"marc", {L"Paul", L"Marc", L"Zoe"}},
      {0, kFilterLess, L"Jean", {L"anne"}},
      {0, kFilterLessOrEqual, L"Jean", {L"anne", L"Jean"}},
      {0, kFilterBetween, L"J\tM", {L"Jean", L"Lea"}},
  };
  for (const auto& [column, op, value, names] : cases) {
    Filter(column, op, value);
    EXPECT_EQ(Names(), names) << op << " " << value;
    table->SupprimeFiltreColonne(column);
    EXPECT_EQ(Names().size(), 6u) << op;
  }
}

// A time column's cells compare in the length of its storage format: a shorter time is completed with zeros, a
// longer one cut, before any test.
TEST_F(TableFiltering, ATimeColumnComparesItsCellsInTheLengthOfItsStorageFormat) {
  for (const wchar_t* row : {L"Ines\t0930", L"Theo\t09300059", L"Hugo\t1015"}) table->nAjouteLigneTexte(row, 0);
  ASSERT_NO_FATAL_FAILURE(MakeCityATimeColumn());
  const std::vector<std::tuple<int32_t, const wchar_t*, std::vector<std::wstring>>> cases{
      {kFilterEqual, L"093000", {L"Ines", L"Theo"}},
      {kFilterEndsWith, L"00", {L"Ines", L"Theo", L"Hugo"}},
      {kFilterGreaterOrEqual, L"101500", {L"Hugo"}},
  };
  for (const auto& [op, value, names] : cases) {
    Filter(1, op, value);
    std::vector<std::wstring> kept = Names();
    std::erase_if(kept, [](const std::wstring& name) { return name != L"Ines" && name != L"Theo" && name != L"Hugo"; });
    EXPECT_EQ(kept, names) << op << " " << value;
    table->SupprimeFiltreColonne(1);
  }
}

// Each column of a range compares its cells as that column shows them: the time column of the range in its storage
// length, the text column before it as its text stands.
TEST_F(TableFiltering, EachColumnOfARangeComparesItsCellsAsItsOwnColumnDoes) {
  for (const wchar_t* row : {L"Ines\t0930", L"093000\tNoon", L"Hugo\t1015"}) table->nAjouteLigneTexte(row, 0);
  ASSERT_NO_FATAL_FAILURE(MakeCityATimeColumn());
  CValeur value;
  value.SetChaine(L"093000");
  table->FiltrePlageColonnes(0, 1, kFilterEqual, value);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Ines", L"093000"}))
      << "the short time of the second column is completed; the first column's text is not";
  value.SetChaine(L"0930");
  table->FiltrePlageColonnes(0, 1, kFilterEqual, value);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{})) << "no time of the range is shorter than its storage format";
  table->SupprimeFiltreColonne(0);
  EXPECT_EQ(Names().size(), 9u);
}

// The text tests read as "=" does: accents are ignored as well as case, at every position of the cell.
TEST_F(TableFiltering, TheTextTestsIgnoreAccentsAsEqualDoes) {
  table->nAjouteLigneTexte(L"\u00C9lo\u00EFse\t\u00C9vry", 0);
  table->nAjouteLigneTexte(L"xAbCx\tab", 0);
  const std::vector<std::tuple<int32_t, int32_t, const wchar_t*, std::vector<std::wstring>>> cases{
      {0, kFilterStartsWith, L"elo", {L"\u00C9lo\u00EFse"}},
      {0, kFilterContains, L"OI", {L"\u00C9lo\u00EFse"}},
      {0, kFilterEndsWith, L"ISE", {L"\u00C9lo\u00EFse"}},
      {0, kFilterNotStartsWith, L"e", {L"Paul", L"anne", L"Marc", L"Zoe", L"Jean", L"Lea", L"xAbCx"}},
      {1, kFilterEqual, L"evry", {L"\u00C9lo\u00EFse"}},
      {0, kFilterContains, L"abc", {L"xAbCx"}},
      {1, kFilterContains, L"abc", {}},
  };
  for (const auto& [column, op, value, names] : cases) {
    Filter(column, op, value);
    EXPECT_EQ(Names(), names) << op << " " << value;
    table->SupprimeFiltreColonne(column);
  }
}

// A condition without a value keeps every row; an empty cell fails the order tests and passes no text test but the
// negations, and an operator that no condition knows keeps no row.
TEST_F(TableFiltering, AConditionWithoutAValueKeepsEveryRowAndAnEmptyCellFailsTheOrderTests) {
  table->FiltreColonne(1, kFilterGreater, CValeur());
  EXPECT_EQ(Names().size(), 6u);
  table->SupprimeFiltreColonne(1);
  table->nAjouteLigneTexte(L"Nina\t", 0);
  Filter(1, kFilterLess, L"Z");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Zoe", L"Jean", L"Lea"}));
  table->SupprimeFiltreColonne(1);
  Filter(1, kFilterNotContains, L"i");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"Nina"}));
  table->SupprimeFiltreColonne(1);
  Filter(1, 12345, L"Lyon");
  EXPECT_TRUE(Names().empty());
  table->SupprimeFiltreColonne(1);
  EXPECT_EQ(Names().size(), 7u);
}

// While filtered, a change of columns resizes the stored rows: the same rows pass, with their values, and every row
// comes back with its values when the filter goes.
TEST_F(TableFiltering, ColumnsChangedWhileFilteredKeepTheStoredRowsAndTheRowsShown) {
  Filter(1, kFilterEqual, L"paris");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  ASSERT_NE(table->InsereNouvelleColonne(L"Mark", kColumnKindEdit, 0), nullptr);
  // The condition follows its column, now the third.
  EXPECT_NE(table->m_filtre.pclCherche(2), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"", L"", L""}));
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  // Swapped while filtered: the shown rows share the store's cells and are swapped once.
  table->EchangeColonnes(0, 1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paris", L"Paris", L"paris"}));
  EXPECT_NE(table->m_filtre.pclCherche(0), nullptr) << "the condition follows its column";
  table->EchangeColonnes(0, 1);
  ASSERT_NE(table->AjouteNouvelleColonne(L"Note", kColumnKindEdit), nullptr);
  table->SupprimeFiltreColonne(1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Zoe", L"Jean", L"Lea"}));
  const CCelluleTable* cellules = table->pclGetCellulesMemoire(3);
  ASSERT_NE(cellules, nullptr);
  CValeur porteur;
  EXPECT_STREQ(pszValeurTexte(cellules[1].valeur, porteur, nullptr), L"Paris");
  EXPECT_STREQ(pszValeurTexte(cellules[2].valeur, porteur, nullptr), L"");
}

// A condition typed over a group's header covers the group's columns and belongs to its first column: that column's
// menu finds it and removes it, and so does the removal of the column.
TEST_F(TableFiltering, AConditionOverAGroupOfColumnsIsFoundAndRemovedByItsFirstColumn) {
  CValeur value;
  value.SetChaine(L"ari");
  table->FiltrePlageColonnes(0, 1, kFilterContains, value);
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  EXPECT_NE(table->m_filtre.pclCherche(0), nullptr);
  EXPECT_EQ(table->m_filtre.pclCherche(1), nullptr);
  table->SupprimeFiltreColonne(0);
  EXPECT_EQ(table->m_filtre.nGetNbConditions(), 0);
  EXPECT_EQ(Names().size(), 6u);
  table->FiltrePlageColonnes(0, 1, kFilterContains, value);
  ASSERT_EQ(Names().size(), 3u);
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(table->m_filtre.nGetNbConditions(), 0) << "no condition moves over to the next column";
  EXPECT_EQ(table->nGetNbLignes(), 6);
}

TEST_F(TableFiltering, AFilterEmptiesTheSelectionThenSelectsTheFirstRowShownAndTheLastConditionGoneRestoresTheRows) {
  table->SetModeSelection(kTableSelectionMultiple);
  const int32_t columns[] = {0};
  const int32_t directions[] = {0};
  table->Trie(columns, directions, 1, 1, -1);
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"Zoe", L"Paul", L"Marc", L"Lea", L"Jean", L"anne"}));
  table->SelectionneLigne(2);
  table->AjouteSelection(4);
  Filter(1, kFilterEqual, L"Paris");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Zoe", L"Lea", L"anne"}));
  EXPECT_TRUE(table->bEstLigneSelectionnee(0));
  EXPECT_FALSE(table->bEstLigneSelectionnee(1));
  EXPECT_FALSE(table->bEstLigneSelectionnee(2));
  // Applying the same filter again shows the same rows: the store is not filled twice.
  table->AppliqueFiltre();
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Zoe", L"Lea", L"anne"}));
  // A second condition narrows the rows shown.
  Filter(0, kFilterStartsWith, L"L");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Lea"}));
  table->SupprimeFiltreColonne(0);
  // No condition on that column: nothing happens.
  table->SupprimeFiltreColonne(0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Zoe", L"Lea", L"anne"}));
  // Sorted while filtered, then the last condition goes: every row, sorted again by the sort that the table
  // shows.
  const int32_t ascending[] = {1};
  table->Trie(columns, ascending, 1, 1, -1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Lea", L"Zoe"}));
  table->SupprimeFiltreColonne(1);
  EXPECT_FALSE(table->bFiltreActif());
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Jean", L"Lea", L"Marc", L"Paul", L"Zoe"}));
  EXPECT_TRUE(table->bEstLigneSelectionnee(0));
}

// The table's default filter command applies to a column only where it suits the column's kind of values: the text
// tests to a text column, the order tests to a numeric or date one; a bound table, whose source filters, has none.
TEST_F(TableFiltering, TheDefaultFilterCommandIsTheTablesWhereItSuitsTheColumn) {
  auto* dates = dynamic_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule());
  ASSERT_NE(dates, nullptr);
  dates->SetTypeSaisie(kEditDate);
  // {table's default, column, default answered}
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases{
      {kFilterContains, 0, kFilterContains},
      {kFilterContains, 1, 0},
      {kFilterNotEndsWith, 0, kFilterNotEndsWith},
      {kFilterGreater, 0, 0},
      {kFilterLessOrEqual, 1, kFilterLessOrEqual},
      {kFilterEqual, 1, kFilterEqual},
      {kFilterDifferent, 0, kFilterDifferent},
      {kFilterBetween, 1, 0},
      {-1, 0, 0},
      {12345, 0, 0},
      {kFilterEqual, -1, 0},
      {kFilterEqual, 2, 0},
  };
  for (const auto& [command, column, expected] : cases) {
    table->m_nGenreFiltreDefaut = command;
    EXPECT_EQ(table->nGetOperateurFiltreDefaut(column), expected) << command << " " << column;
  }
  EXPECT_TRUE(table->bOperateurFiltreApplicable(-1, 0));
  EXPECT_TRUE(table->bOperateurFiltreApplicable(0, 5));
  EXPECT_FALSE(table->bOperateurFiltreApplicable(kFilterBetween, 1));
  table->m_nGenreFiltreDefaut = kFilterEqual;
  table->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(table->nGetOperateurFiltreDefaut(0), 0);
  table->m_nModeContenu = kListRowsInMemory;
}

// The selection list is taken again from the rows' selected flags whenever the rows shown are made again. A row
// replaced while selected and filtered carries its flag into the store: the filter's end leaves it unselected, the
// first row alone selected; rows put back by other means keep the selection that they carry.
TEST_F(TableFiltering, TheSelectionIsTakenAgainFromTheRowsFlagsWhenTheRowsShownAreMadeAgain) {
  table->SetModeSelection(kTableSelectionMultiple);
  Filter(1, kFilterEqual, L"paris");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  table->SelectionneLigne(1);
  table->nModifieLigneTexte(L"Zelda\tParis", 1);
  table->SupprimeFiltreColonne(1);
  ASSERT_EQ(Names()[3], L"Zelda");
  EXPECT_TRUE(table->bEstLigneSelectionnee(0));
  EXPECT_FALSE(table->bEstLigneSelectionnee(3));
  EXPECT_EQ(table->m_lstSelection.nNombre(), 1);
  Filter(1, kFilterEqual, L"paris");
  table->SelectionneLigne(1);
  table->nModifieLigneTexte(L"Zelda\tParis", 1);
  table->RestaureToutesLignes();
  ASSERT_EQ(table->m_lstSelection.nNombre(), 1);
  EXPECT_EQ(table->nGetLigneSelectionnee(0), 3);
}

TEST_F(TableFiltering, RowsAddedWhileFilteredAreStoredInTheirPlaceAndAFailingOneShowsWhenItsColumnsMenuWasOpen) {
  Filter(1, kFilterEqual, L"paris");
  table->nAjouteLigneTexte(L"Max\tParis", 0);
  table->nInsereLigneTexte(L"Ines\tParis", 1, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Ines", L"Zoe", L"Lea", L"Max"}));
  // Failing, with no menu open on a filtered column: stored, not shown.
  table->nAjouteLigneTexte(L"Hugo\tRome", 0);
  table->m_tabEtatMenuXev[0] = 1;
  table->nAjouteLigneTexte(L"Eva\tOslo", 0);
  EXPECT_FALSE(table->bFiltreActif());
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Ines", L"Zoe", L"Jean", L"Lea", L"Max",
                                                L"Hugo", L"Eva"}));
}

// A row replaced while filtered gives its new cells to the store, which shares them: the rows that come back when the
// filter goes show the new values (and the store never reads the freed ones). A row inserted while a menu was open on
// the filtered column is tested as an appended one: failing, it lifts the condition.
TEST_F(TableFiltering, ARowReplacedOrInsertedWhileFilteredReachesTheStore) {
  Filter(1, kFilterEqual, L"paris");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  table->nModifieLigneTexte(L"Zelda\tParis", 1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zelda", L"Lea"}));
  table->SupprimeFiltreColonne(1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Zelda", L"Jean", L"Lea"}));
  Filter(1, kFilterEqual, L"paris");
  // Values are judged as a row's cells would be; the condition stands on a column that no data item feeds.
  CValeur values[2];
  values[0].SetChaine(L"Max");
  values[1].SetChaine(L"PARIS");
  EXPECT_TRUE(table->bValeursPassentFiltre(values, 2));
  values[1].SetChaine(L"Rome");
  EXPECT_FALSE(table->bValeursPassentFiltre(values, 2));
  EXPECT_TRUE(table->bFiltreSurColonneNonLiee());
  table->m_tabEtatMenuXev[0] = 1;
  table->nInsereLigneTexte(L"Eva\tOslo", 0, 0);
  EXPECT_FALSE(table->bFiltreActif());
  EXPECT_EQ(Names().size(), 7u);
}

TEST_F(TableFiltering, ARowDeletedWhileFilteredLeavesTheStoreAndNoRowPassingShowsNone) {
  Filter(1, kFilterEqual, L"paris");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  table->SupprimeLigne(1, 0);
  table->SupprimeFiltreColonne(1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Jean", L"Lea"}));
  Filter(0, kFilterEqual, L"nobody");
  EXPECT_EQ(table->nGetNbLignes(), 0);
  // The table goes with its rows hidden: the leak check sees whether their cells went with it.
}

// Rows dropped into a filtered table are selected where they went; when one of them fails the filter of the column
// whose menu was opened, the table shows its set-aside rows again and numbers its rows anew, and the rows that the
// drop's old numbers now name are not selected.
TEST_F(TableFiltering, RowsDroppedWhileFilteredAreSelectedUnlessAFailingOneShowsTheRowsAgain) {
  table->m_bMultiSelection = 1;
  Filter(1, kFilterEqual, L"paris");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Zoe", L"Lea"}));
  const auto selected = [this] {
    std::vector<int64_t> rows;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r)
      if (table->bEstLigneSelectionnee(r)) rows.push_back(r);
    return rows;
  };
  table->InsereTexteDepose(1, L"Max\tParis\r\nIda\tParis");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"anne", L"Max", L"Ida", L"Zoe", L"Lea"}));
  EXPECT_EQ(selected(), (std::vector<int64_t>{1, 2}));
  table->m_tabEtatMenuXev[0] = 1;
  table->InsereTexteDepose(1, L"Bo\tParis\r\nEva\tOslo");
  ASSERT_FALSE(table->bFiltreActif());
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"Paul", L"anne", L"Marc", L"Bo", L"Eva", L"Max", L"Ida", L"Zoe",
                                                L"Jean", L"Lea"}));
  // The first row is the one that showing the rows again selects.
  EXPECT_EQ(selected(), (std::vector<int64_t>{0}));
}

}  // namespace
}  // namespace ox::test
