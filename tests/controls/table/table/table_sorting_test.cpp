// The sort of a table's memory rows, on tables made in the test: how cells compare, the selection and the current
// row that follow their records, the memorised sort that is applied again, and the text of the current sort that
// is written and read back.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/strings/text_compare.h"
#include "table_vm_entries.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// The sort's option that memorises it.
constexpr uint32_t kSortMemorised = 0x1;

// The table lies in a window out of window mode: a table that no window holds counts as in window mode, and sorts
// nothing of its own rows.
class TableSorting : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Name", L"Date", L"City"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    ASSERT_FALSE(table->bModeFenetre());
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }

  void Rows(const std::vector<const wchar_t*>& rows) {
    for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  }
  std::wstring Cell(int64_t row, int32_t column, CChampTable* of = nullptr) {
    const CCelluleTable* cellules = (of ? of : table)->pclGetCellulesMemoire(row);
    CValeur porteur;
    const wchar_t* text = cellules ? pszValeurTexte(cellules[column].valeur, porteur, nullptr) : nullptr;
    return text ? text : L"?";
  }
  // Column 0 of every row, in row order.
  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) names.push_back(Cell(r, 0));
    return names;
  }
  void Sort(std::vector<int32_t> columns, std::vector<int32_t> directions, uint32_t options) {
    table->Trie(columns.data(), directions.data(), static_cast<int32_t>(columns.size()), options, -1);
  }

  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableSorting, TextsCompareIgnoringCaseUnlessTheTableIsEditedInPlaceAndEqualRowsKeepTheirOrder) {
  Rows({L"b\t1", L"B\t2", L"a\t3", L"A\t4", L"b\t5"});
  Sort({0}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"A", L"b", L"B", L"b"}));
  EXPECT_EQ(Cell(2, 1), L"1");
  EXPECT_EQ(Cell(4, 1), L"5");
  // Descending, the equal rows still keep their order.
  Sort({0}, {0}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"b", L"B", L"b", L"a", L"A"}));
  // Edited in place, every capital comes before every small letter.
  table->m_bModeEdition = 1;
  Sort({0}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A", L"B", L"a", L"b", L"b"}));
  EXPECT_EQ(CChampTable::nCompareOrdinal(L"ab", L"a"), 1);
  EXPECT_EQ(CChampTable::nCompareOrdinal(L"", nullptr), 0);
  EXPECT_EQ(CChampTable::nCompareOrdinal(L"Z", L"a"), -1);
}

// A key whose texts tie leaves the order to the next key; a column that holds a number among its texts sorts as
// its rows compare one by one, the number as its text.
TEST_F(TableSorting, TiesGoToTheNextKeyAndAColumnOfMixedValuesSortsAsItsRowsCompare) {
  Rows({L"b\t2\tx", L"a\t9\ty", L"B\t1\tx", L"c\t3\ty"});
  Sort({2, 0}, {1, 0}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"b", L"B", L"c", L"a"}));
  table->pclGetCellulesMemoire(1)[1].valeur.SetEntier(0);
  Sort({1}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"B", L"b", L"c", L"a"}));
  EXPECT_EQ(Cell(3, 1), L"9");
}

// A column with comparison options of its own compares its texts by them, and with the marked-up bit by their plain
// text; a column of combo texts then no longer sorts by what the combo shows.
TEST_F(TableSorting, AColumnsOwnComparisonOptionsDecideHowItsTextsCompare) {
  Rows({L"a10", L"a2", L"\x1BKzz\x1BKb", L"a1", L"c", L"B"});
  // Where each of the names stands after a sort.
  const auto places = [&] {
    std::map<std::wstring, size_t> places;
    const std::vector<std::wstring> names = Names();
    for (size_t i = 0; i < names.size(); ++i) places[names[i]] = i;
    return places;
  };
  CColonne& names = *table->pclGetColonne(0);
  names.m_nOptionsComparaison = static_cast<int32_t>(kCompareNatural);
  Sort({0}, {1}, 0);
  std::map<std::wstring, size_t> at = places();
  EXPECT_LT(at[L"a1"], at[L"a2"]);
  EXPECT_LT(at[L"a2"], at[L"a10"]);
  // The hidden "zz" no longer counts: the text compares as the "b" that it shows, between "a10" and "c".
  names.m_nOptionsComparaison = static_cast<int32_t>(kCompareNatural | kColumnCompareMarkedUpAsPlain);
  Sort({0}, {1}, 0);
  at = places();
  EXPECT_LT(at[L"a2"], at[L"a10"]);
  EXPECT_LT(at[L"a10"], at[L"\x1BKzz\x1BKb"]);
  EXPECT_LT(at[L"\x1BKzz\x1BKb"], at[L"c"]);
  EXPECT_FALSE(table->bColonneTrieeParTexteAffiche(0));
  // Back to the default, the texts compare as the runtime compares them: "a10" before "a2".
  names.m_nOptionsComparaison = kColumnCompareDefault;
  Sort({0}, {1}, 0);
  at = places();
  EXPECT_LT(at[L"a10"], at[L"a2"]);
}

// A combo box column whose list gives stored values sorts its rows by the texts that the combo shows for them, not
// by the values the cells hold: a value that no row of the list holds shows nothing and comes first.
TEST_F(TableSorting, AComboColumnOfStoredValuesSortsByTheTextsItShows) {
  const ScopedVmEntries vm;  // the cells keep the texts given
  ASSERT_TRUE(vm.bound());
  CColonne* fruits = table->AjouteNouvelleColonne(L"Fruit", kColumnKindCombo);
  ASSERT_NE(fruits, nullptr);
  auto* combo = static_cast<CChampCombo*>(fruits->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  combo->m_bSaisissable = 0;
  list->m_bValeurMemorisee = 1;
  for (const wchar_t* shown : {L"zebra", L"Apple", L"mango"}) list->nAjouteTexte(shown, 0);
  ASSERT_TRUE(table->bColonneTrieeParTexteAffiche(3));
  Rows({L"a", L"b", L"c", L"d"});
  const wchar_t* const values[] = {L"mango", L"Apple", L"kiwi", L"zebra"};
  for (int64_t r = 0; r < 4; ++r) table->SetValeurCellule(3, r, CValeur(values[r]));
  Sort({3}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a", L"d"}));
  EXPECT_TRUE(table->bLignesTriees(3));
  Sort({3}, {0}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"d", L"a", L"b", L"c"}));
  EXPECT_FALSE(table->bLignesTriees(3));
}

// Texts of a duration column that are no durations (here none is: the test's runtime converts nothing) come before
// the durations and compare as texts among themselves, so that the sort keeps one consistent order.
TEST_F(TableSorting, TextsOfADurationColumnThatAreNoDurationsSortAsTexts) {
  auto* durations = dynamic_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule());
  ASSERT_NE(durations, nullptr);
  durations->SetTypeSaisie(kEditDuration);
  Rows({L"c\tlater", L"a\tsoon", L"b\tnever", L"d\tsoon"});
  Sort({1}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a", L"d"}));
  Sort({1}, {0}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"d", L"b", L"c"}));
}

TEST_F(TableSorting, EmptyCellsAreEqualAndTheOrderTestAnswersByColumn) {
  Rows({L"b", L"a"});
  table->pclGetCellulesMemoire(0)[1].valeur.Vide();
  table->pclGetCellulesMemoire(1)[1].valeur.Vide();
  EXPECT_EQ(table->nCompareLignes(0, 1, 1), 0);
  EXPECT_EQ(table->nCompareLignes(1, 0, 1), 0);
  EXPECT_EQ(table->nCompareLignes(0, 1, 0), 1);
  EXPECT_EQ(table->nCompareLignes(0, 1, 7), 0);
  EXPECT_TRUE(table->bLignesTriees(1));
  EXPECT_FALSE(table->bLignesTriees(0));
}

TEST_F(TableSorting, TheOrderOfAColumnIsReadWithinTheRowsThatAgreeOnTheOuterKeys) {
  Rows({L"a	2", L"b	1", L"b	3"});
  const int32_t outer[] = {0};
  EXPECT_FALSE(table->bOrdreCroissantColonne(1, nullptr, 0));
  EXPECT_TRUE(table->bOrdreCroissantColonne(1, outer, 1));
  EXPECT_TRUE(table->bOrdreCroissantColonne(9, nullptr, 0));
}

TEST_F(TableSorting, TheSelectedRowsAndTheCurrentRowStayOnTheirRecords) {
  table->SetModeSelection(kTableSelectionMultiple);
  Rows({L"f", L"e", L"d", L"c", L"b", L"a"});
  table->SelectionneLigne(3);
  table->AjouteSelection(5);
  ASSERT_TRUE(table->bEstLigneSelectionnee(3));
  ASSERT_TRUE(table->bEstLigneSelectionnee(5));
  Sort({0}, {1}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e", L"f"}));
  std::vector<std::wstring> selected;
  for (int64_t r = 0; r < table->nGetNbLignes(); ++r)
    if (table->bEstLigneSelectionnee(r)) selected.push_back(Cell(r, 0));
  EXPECT_EQ(selected, (std::vector<std::wstring>{L"a", L"c"}));
  const int64_t current = table->nGetLigneEnCours();
  ASSERT_GE(current, 0);
  EXPECT_TRUE(Cell(current, 0) == L"a" || Cell(current, 0) == L"c") << Cell(current, 0);
}

TEST_F(TableSorting, TheTextOfTheSortNamesTheKeysAndASavedTextSortsByThemAgain) {
  Rows({L"b\t1\tx", L"a\t2\ty", L"b\t3\tz", L"a\t2\tw"});
  Sort({0, 1, 2}, {1, 0, 1}, 3);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"Name\t-Date\tCity");
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"a", L"b", L"b"}));
  EXPECT_EQ(Cell(0, 2), L"w");
  EXPECT_EQ(Cell(2, 1), L"3");
  // One key with the key list asked for: the list empties and the memorised sort names the key.
  Sort({1}, {0}, 3);
  EXPECT_EQ(table->m_tabTriMultiple.nNombre(), 0);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"-Date");
  // Not memorised: the sort indicator alone.
  Sort({2}, {1}, 0);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"City");

  struct Case {
    const wchar_t* text;
    bool applied;
    std::vector<std::wstring> names;  // column 0 then column 2 of each row
  };
  for (const Case& c : std::vector<Case>{
           {L"-Name\tCity", true, {L"b,x", L"b,z", L"a,w", L"a,y"}},
           {L"+City", true, {L"a,w", L"b,x", L"a,y", L"b,z"}},
           {L"+-City", true, {L"b,z", L"a,y", L"b,x", L"a,w"}},
           {L"Name\tNowhere", false, {L"b,z", L"a,y", L"b,x", L"a,w"}},
           {L"", true, {L"b,z", L"a,y", L"b,x", L"a,w"}},
       }) {
    EXPECT_EQ(table->bAppliqueTriSauve(c.text), c.applied) << c.text;
    std::vector<std::wstring> rows;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) rows.push_back(Cell(r, 0) + L"," + Cell(r, 2));
    EXPECT_EQ(rows, c.names) << c.text;
  }
  // A saved text is read back as the table writes it.
  ASSERT_TRUE(table->bAppliqueTriSauve(L"-Name\tCity"));
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"-Name\tCity");
}

TEST_F(TableSorting, TheMemorisedSortSortsTheRowsAgainLedByTheSortIndicator) {
  Rows({L"b\t2", L"a\t1", L"b\t1"});
  EXPECT_EQ(table->pclCreeTriMemorise(), nullptr);
  Sort({0, 1}, {1, 0}, 1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"b", L"b"}));
  // Cells changed since: the rows are out of order.
  table->pclGetCellulesMemoire(0)[0].valeur.SetChaine(L"c");
  table->pclGetCellulesMemoire(2)[1].valeur.SetChaine(L"9");
  ox::CTriTable* tri = table->pclCreeTriMemorise();
  ASSERT_NE(tri, nullptr);
  ASSERT_EQ(tri->tabCles.nNombre(), 2);
  table->RetrieEtLibere(tri);
  std::vector<std::wstring> rows;
  for (int64_t r = 0; r < table->nGetNbLignes(); ++r) rows.push_back(Cell(r, 0) + Cell(r, 1));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"b9", L"b2", L"c1"}));
  // Forgotten with option bit 0, the table shows no sort and there is nothing to apply again.
  table->OublieTri(1);
  EXPECT_EQ(table->m_nColonneTri, -1);
  EXPECT_EQ(table->pclCreeTriMemorise(), nullptr);
  table->RetrieEtLibere(nullptr);
}

// The binding's sort questions of a table filled from a source: the sort on an item sorts on the column bound to
// the item, in the binding's direction (0 ascending), and the column that leads the sort is the item's sort column;
// an item that no column is bound to sorts nothing and has none.
TEST_F(TableSorting, TheBindingsSortOnAnItemSortsOnTheColumnBoundToIt) {
  Rows({L"b\t2\tParis", L"a\t9\tLyon", L"c\t1\tNice"});
  const wchar_t* const items[] = {L"NAME", L"DATE", L"CITY"};
  for (int32_t c = 0; c < 3; ++c) table->pclGetColonne(c)->SetLiaison(items[c]);
  ox::BoundList* target = table->pclGetCibleParcours();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->nGetColonneTri(L"CITY"), -1) << "not sorted yet";
  target->Trie(L"city", 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"c", L"b"}));
  EXPECT_EQ(target->nGetColonneTri(L"CITY"), 2);
  EXPECT_EQ(target->nGetColonneTri(L"NAME"), -1);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"City");
  target->Trie(L"NAME", 1);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a"}));
  EXPECT_EQ(target->nGetColonneTri(L"NAME"), 0);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"-Name");
  // An item that no column is bound to, or none, leaves the rows and the sort as they are.
  target->Trie(L"COUNTRY", 0);
  target->Trie(nullptr, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a"}));
  EXPECT_EQ(target->nGetColonneTri(L"COUNTRY"), -1);
  EXPECT_EQ(target->nGetColonneTri(nullptr), -1);
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"-Name");
}

// A table of a window in window mode that no binding holds sorts nothing and filters nothing, whether its rows are
// its own, a variable's or loaded from a source: the rows, their order and the sort shown stay as they were. Out of
// that mode, the same calls sort and filter; a table that no window holds counts as in window mode.
TEST_F(TableSorting, AWindowInWindowModeKeepsTheRowsOfItsTableAsTheyAre) {
  Rows({L"b\t2", L"c\t9", L"a\t1"});
  Sort({1}, {0}, 0);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a"})) << "out of window mode: the rows sort";
  for (const int32_t mode : {ox::kListRowsInMemory, ox::kListRowsFromSource, ox::kListRowsOfVariable}) {
    SCOPED_TRACE(mode);
    table->m_nModeContenu = mode;
    window->SetModeFenetre(true);
    ASSERT_TRUE(table->bModeFenetre());
    const int32_t shown = table->m_nColonneTri;
    Sort({0}, {1}, kSortMemorised);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c", L"b", L"a"}));
    EXPECT_EQ(table->m_nColonneTri, shown) << "the title shows the sort it showed";
    CValeur value;
    value.SetChaine(L"a");
    table->FiltreColonne(0, kFilterEqual, value);
    EXPECT_EQ(table->nGetNbLignes(), 3) << "the filter keeps every row shown";
    table->SupprimeFiltreColonne(0);
    window->SetModeFenetre(false);
  }
  table->m_nModeContenu = ox::kListRowsInMemory;
  EXPECT_EQ(std::wstring(table->sGetTriEnCours().pszOuVide()), L"-Date");
  // The same filter and sort apply once the window leaves that mode.
  CValeur value;
  value.SetChaine(L"a");
  window->SetModeFenetre(true);
  table->FiltreColonne(0, kFilterEqual, value);
  window->SetModeFenetre(false);
  table->AppliqueFiltre();
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a"}));
  table->SupprimeFiltreColonne(0);
  Sort({0}, {1}, kSortMemorised);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a", L"b", L"c"}));
  EXPECT_EQ(table->m_nColonneTri, 0);
  // A table that no window holds is in window mode: it refuses.
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* alone = pclObjet->pclGetChamp()->pclGetChampTable();
  ASSERT_NE(alone->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
  alone->nAjouteLigneTexte(L"b", 0);
  alone->nAjouteLigneTexte(L"a", 0);
  ASSERT_TRUE(alone->bModeFenetre());
  const int32_t column = 0;
  const int32_t ascending = 1;
  alone->Trie(&column, &ascending, 1, 0, -1);
  EXPECT_EQ(Cell(0, 0, alone), L"b") << "no window: the rows stay";
  alone->nLibereReference();
}

}  // namespace
}  // namespace ox::test
