// Searching a table's rows, on tables made in the test: the modes and where a search starts, the binary search of a
// sorted column and its insertion place, the index that repeated exact searches from the first row use (and that a
// change of a row forbids), the search on the texts of a combo box column, the retry in the other case, and the
// refreshed row that drops the index.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "table_rich_text_warm_up.h"
#include "table_vm_entries.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableSearch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WarmUpTableRichText(); }
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Name", L"Town"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }

  void Rows(const std::vector<const wchar_t*>& rows) {
    for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  }
  int64_t Find(const wchar_t* text, uint32_t options, int64_t from = 0, int32_t column = 0) {
    CValeur value;
    value.SetChaine(text);
    return table->nCherche(value, column, options, from, nullptr);
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableSearch, EachModeFindsTheFirstMatchingRowAtOrAfterTheStart) {
  Rows({L"  Martin\tLyon", L"martine\tNice", L"Bernard\tParis", L"MARTIN\tLille", L"Durand\tRome"});
  struct Case {
    const wchar_t* text;
    uint32_t options;
    int64_t from;
    int64_t row;
  };
  for (const Case& c : std::vector<Case>{
           {L"mart", kTableSearchStartsWith, 0, 0},  // the cell's leading spaces are skipped
           {L"mart", kTableSearchStartsWith, 1, 1},
           {L"martin", kTableSearchEquals, 1, 3},  // never an earlier row
           {L"Martin", kTableSearchEquals, 4, -1},
           {L"MART", kTableSearchStartsWithCase, 0, 3},
           {L"mart", kTableSearchStartsWithCase, 0, 1},
           {L"rna", kTableSearchContains, 0, 2},
           {L"C", kTableSearchNearest, 0, 0},  // the first row not below "C" in ascending order
           {L"", kTableSearchStartsWith, 0, 0},
           {L"Zoe", kTableSearchStartsWith, 0, -1},
       })
    EXPECT_EQ(Find(c.text, c.options, c.from), c.row)
        << "\"" << std::wstring(c.text).size() << "\" options " << c.options << " from " << c.from;
  EXPECT_EQ(Find(L"x", kTableSearchEquals, 0, 7), -1) << "a column out of range";
  EXPECT_EQ(Find(L"ly", kTableSearchStartsWith, 0, 1), 0) << "another column";
}

TEST_F(TableSearch, TheBinarySearchAnswersTheInsertionPlaceUnlessAnEqualRowIsRequired) {
  EXPECT_EQ(Find(L"a", kTableSearchSorted), 0) << "an empty table takes the row at 0";
  EXPECT_EQ(Find(L"a", kTableSearchSortedExact), -1);
  Rows({L"apple", L"banana", L"cherry", L"damson"});
  EXPECT_EQ(Find(L"cherry", kTableSearchSortedExact), 2);
  EXPECT_EQ(Find(L"Banana", kTableSearchSortedExact), 1) << "case is ignored";
  EXPECT_EQ(Find(L"blueberry", kTableSearchSortedExact), -1);
  EXPECT_EQ(Find(L"blueberry", kTableSearchSorted), 2);
  EXPECT_EQ(Find(L"zucchini", kTableSearchSorted), 4) << "after every row: the row count";
  EXPECT_EQ(Find(L"zucchini", kTableSearchSortedExact), -1);
  EXPECT_EQ(Find(L"aardvark", kTableSearchSorted), 0);
}

// A prefix search with the index allowed finds on its second run what it found on its first: only exact searches
// look keys up, with their case folded.
TEST_F(TableSearch, RepeatedSearchesWithTheIndexFindWhatTheScanFinds) {
  Rows({L"Martin\tLyon", L"Bernard\tParis", L"bernard\tNice", L"Durand\tRome"});
  const uint32_t prefix = kTableSearchStartsWith | kTableSearchIndex;
  EXPECT_EQ(Find(L"bern", prefix), 1);
  EXPECT_EQ(Find(L"bern", prefix), 1) << "the second search of a prefix";
  EXPECT_EQ(Find(L"dur", prefix), 3);
  const uint32_t exact = kTableSearchEquals | kTableSearchIndex;
  EXPECT_EQ(Find(L"BERNARD", exact), 1);
  EXPECT_EQ(Find(L"bernard", exact), 1) << "the index's key, case folded";
  EXPECT_EQ(Find(L"Nobody", exact), -1) << "an absent key answers at once";
  EXPECT_EQ(Find(L"durand", exact), 3);
  // A search from a later row never uses the index.
  EXPECT_EQ(Find(L"bernard", exact, 2), 2);
  // A row added at the end and one inserted before the others are in the index's answers.
  Rows({L"Petit\tBrest"});
  EXPECT_EQ(Find(L"petit", exact), 4);
  table->nInsereLigneTexte(L"Durand\tCaen", 0, 0);
  EXPECT_EQ(Find(L"durand", exact), 0);
  EXPECT_EQ(Find(L"martin", exact), 1);
}

TEST_F(TableSearch, AChangedCellForbidsTheIndexAndTheScanStillFindsTheRows) {
  Rows({L"Martin\tLyon", L"Bernard\tParis", L"Durand\tRome"});
  const uint32_t exact = kTableSearchEquals | kTableSearchIndex;
  EXPECT_EQ(Find(L"durand", exact), 2);
  EXPECT_EQ(Find(L"durand", exact), 2);
  ASSERT_NE(table->m_recherche.pclIndex, nullptr) << "the second search built the index";
  // The row's new text goes through the row refresh, which drops the index for good.
  table->nModifieLigneTexte(L"Dupont\tRome", 2);
  EXPECT_EQ(table->m_recherche.pclIndex, nullptr);
  EXPECT_EQ(Find(L"dupont", exact), 2);
  EXPECT_EQ(Find(L"dupont", exact), 2);
  EXPECT_EQ(table->m_recherche.pclIndex, nullptr) << "never built again";
  EXPECT_EQ(Find(L"durand", exact), -1);
}

TEST_F(TableSearch, TheIndexFollowsASortAndADeletedRow) {
  Rows({L"c", L"a", L"b", L"a"});
  const uint32_t exact = kTableSearchEquals | kTableSearchIndex;
  EXPECT_EQ(Find(L"b", exact), 2);
  EXPECT_EQ(Find(L"b", exact), 2);
  int32_t columns[] = {0};
  int32_t directions[] = {1};
  table->Trie(columns, directions, 1, 0, -1);
  EXPECT_EQ(Find(L"b", exact), 2);
  EXPECT_EQ(Find(L"c", exact), 3);
  table->bSupprimeLigne(0, 0, nullptr);
  EXPECT_EQ(Find(L"a", exact), 0);
  EXPECT_EQ(Find(L"c", exact), 2);
}

// A number is searched as a number: an exact search compares values, the sorted column is halved in the order of
// the values rather than of their texts, and the text modes read the number as its text.
TEST_F(TableSearch, ANumberIsFoundByItsValueAndASortedColumnInTheOrderOfTheValues) {
  const ScopedVmEntries vm;
  ASSERT_TRUE(vm.bound());
  Rows({L"a", L"b", L"c", L"d", L"e"});
  const int32_t numbers[] = {2, 9, 10, 100, 10};
  for (int32_t r = 0; r < 5; ++r) table->SetValeurCellule(1, r, CValeur(numbers[r]));
  const auto FindNumber = [&](int32_t n, uint32_t options, int64_t from = 0) {
    return table->nCherche(CValeur(n), 1, options, from, nullptr);
  };
  EXPECT_EQ(FindNumber(10, kTableSearchEquals), 2);
  EXPECT_EQ(FindNumber(10, kTableSearchEquals, 3), 4) << "the first equal row at or after the start";
  EXPECT_EQ(FindNumber(9, kTableSearchEquals, 2), -1);
  EXPECT_EQ(FindNumber(1, kTableSearchEquals), -1);
  EXPECT_EQ(FindNumber(1, kTableSearchStartsWith), 2) << "a text mode reads the number as \"1\"";
  EXPECT_EQ(FindNumber(1, kTableSearchStartsWith, 3), 3);
  EXPECT_EQ(FindNumber(9, kTableSearchEquals | kTableSearchIndex), 1) << "the index holds texts";
  EXPECT_EQ(FindNumber(9, kTableSearchEquals | kTableSearchIndex), 1);
  table->bSupprimeLigne(4, 0, nullptr);
  // 2, 9, 10, 100: as texts "10" and "100" would come before "2".
  struct Case {
    int32_t n;
    uint32_t options;
    int64_t row;
  };
  for (const Case& c : std::vector<Case>{{2, kTableSearchSortedExact, 0},
                                         {10, kTableSearchSortedExact, 2},
                                         {100, kTableSearchSortedExact, 3},
                                         {50, kTableSearchSortedExact, -1},
                                         {50, kTableSearchSorted, 3},
                                         {1, kTableSearchSorted, 0},
                                         {1000, kTableSearchSorted, 4},
                                         {9, kTableSearchSorted, 2}})  // after the equal row met
    EXPECT_EQ(FindNumber(c.n, c.options), c.row) << c.n << " options " << c.options;
}

TEST_F(TableSearch, TheIncrementalSearchTriesTheLastLetterInTheOtherCase) {
  Rows({L"alpha", L"beta", L"gamma"});
  EXPECT_EQ(table->nChercheTexte(L"", 0, true), -1);
  EXPECT_EQ(table->nChercheTexte(L"gam", 0, false), 2);
  EXPECT_EQ(table->nGetLigneEnCours(), 2) << "the row found becomes the current one";
  // Case is ignored anyway: the retry matters when nothing begins with the text.
  EXPECT_EQ(table->nChercheTexte(L"delta", 0, true), -1);
  EXPECT_EQ(table->nChercheTexte(L"bE", 0, true), 1);
}

TEST_F(TableSearch, ShownTextsAreSearchedOnlyInAComboBoxColumn) {
  Rows({L"Martin\tLyon"});
  EXPECT_EQ(Find(L"Martin", kTableSearchEquals | kTableSearchComboText), -1);
  EXPECT_EQ(Find(L"Martin", kTableSearchEquals), 0);
}

// A rich text cell is searched on its plain text only when the search asks so, by one column or over them all.
TEST_F(TableSearch, RichTextCellsAreSearchedOnTheirPlainTextWithTheRichTextOption) {
  Rows({L"plain\tLyon", L"{\\rtf1\\ansi Hello {\\b world}}\tNice"});
  EXPECT_EQ(Find(L"Hello world", kTableSearchEquals), -1) << "the RTF source is compared as it stands";
  EXPECT_EQ(Find(L"Hello world", kTableSearchEquals | kTableSearchRichText), 1);
  EXPECT_EQ(Find(L"hello", kTableSearchStartsWith | kTableSearchRichText), 1);
  EXPECT_EQ(Find(L"plain", kTableSearchEquals | kTableSearchRichText), 0) << "a plain cell stays as it is";
  CValeur value;
  value.SetChaine(L"Hello world");
  EXPECT_EQ(table->nChercheDansColonnes(value, kTableSearchEquals, 0), -1);
  EXPECT_EQ(table->nChercheDansColonnes(value, kTableSearchEquals | kTableSearchRichText, 0), 1);
}

// The completion that the header entry asks for: in memory a cell that begins with the text in its own case first,
// then one that begins with it in any case; the text given back is the cell's, without blanks at either end.
// A table's rows hold cell arrays where a list's hold texts: the list's own text searches, which the list search
// functions and the table's interface reach, find none of them and leave the current row alone; only the table's
// column searches find the cells.
TEST_F(TableSearch, TheListsTextSearchesFindNoRowAmongTheCells) {
  Rows({L"Martin\tLyon", L"Bernard\tParis", L"\tNice", L"Durand\t"});
  table->SetLigneCurseur(1, 0);
  CChampListe& list = *table;
  struct Case {
    const wchar_t* text;
    uint32_t options;
  };
  for (const Case& c : std::vector<Case>{{L"Martin", kSearchWhole},
                                         {L"Mar", 0},
                                         {L"", kSearchWhole},
                                         {L"", 0},
                                         {L"Durand", kSearchWhole | kSearchTrim | kSearchIgnoreHidden},
                                         {L"D", kSearchPlainText}}) {
    EXPECT_EQ(list.nChercheTexte(c.text, c.options, 0), -1) << "options " << c.options;
    EXPECT_EQ(table->nChercheTexteListe(c.text, c.options, 0), -1) << "options " << c.options;
    CValeur value;
    value.SetChaine(c.text);
    EXPECT_EQ(list.nChercheLigne(value, c.options, 0), -1) << "options " << c.options;
  }
  for (const wchar_t* start : {L"Mar", L"B", L"d"})
    EXPECT_EQ(list.nChercheDebutTexte(start, 0, kSearchAfterCurrent), -1);
  EXPECT_EQ(table->nGetLigneEnCours(), 1) << "no search moved the current row";
  for (int64_t row = 0; row < 4; ++row) {
    CChaine shown(L"x");
    list.GetTexteAfficheLigne(row, shown);
    EXPECT_STREQ(shown.pszOuVide(), L"") << "the list reads no text in row " << row;
  }
  EXPECT_EQ(Find(L"Durand", kTableSearchEquals), 3) << "the column search still finds the cell";
}

TEST_F(TableSearch, TheHeaderEntrysCompletionPrefersItsOwnCaseAndGivesTheCellsTextWithoutItsBlanks) {
  Rows({L"Paris\t1", L"  oslo  \t2", L"pavia\t3", L"Rome \t4"});
  struct Case {
    const wchar_t* typed;
    int64_t row;
    const wchar_t* given;  // what the entry's value holds afterwards
  };
  for (const Case& c : std::vector<Case>{
           {L"pa", 2, L"pavia"},  // its own case before an earlier row in another
           {L"Pa", 0, L"Paris"},
           {L"PAV", 2, L"pavia"},  // no row in its case: any case
           {L"os", 1, L"oslo"},    // leading and trailing blanks dropped
           {L"ro", 3, L"Rome"},
           {L"x", -1, L"x"},  // nothing found: the text stays
           {L"", -1, L""},
       }) {
    CValeur value;
    value.SetChaine(c.typed);
    table->m_saisieEntete.nColonne = 0;
    EXPECT_EQ(table->nCompleteSaisieEntete(value), c.row) << std::wstring(c.typed).size();
    CValeur holder;
    const wchar_t* text = pszValeurTexte(value, holder, nullptr);
    EXPECT_EQ(std::wstring(text ? text : L""), c.given);
  }
  CValeur value;
  value.SetChaine(L"pa");
  table->m_saisieEntete.nColonne = 5;
  EXPECT_EQ(table->nCompleteSaisieEntete(value), -1) << "no column under the entry";
}

}  // namespace
}  // namespace ox::test
