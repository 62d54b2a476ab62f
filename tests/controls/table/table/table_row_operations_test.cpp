// A table's row operations without a window: rows cut from texts with and without escapes, inserted and replaced,
// kept in a sorted table's order, and the selected rows deleted.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "table_hidden_window.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace ox::test {
namespace {

class TableRowOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Code", L"Town", L"Note"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }

  std::wstring Cell(int64_t row, int32_t column) {
    const CValeur* pclValeur = table->pclGetValeurCellule(column, row, 1);
    if (!pclValeur) return L"<none>";
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(*pclValeur, porteur);
    return psz ? psz : L"";
  }
  std::vector<std::wstring> FirstColumn() {
    std::vector<std::wstring> codes;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) codes.push_back(Cell(r, 0));
    return codes;
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

// Each piece of a row text goes to its column; the escapes are read only when the option asks for them.
TEST_F(TableRowOperations, ARowTextIsCutAtItsTabsAndItsEscapesReadOnlyWhenAsked) {
  struct Case {
    const wchar_t* text;
    uint32_t options;
    std::vector<std::wstring> cells;
  };
  const Case cases[] = {
      {L"a\tb", 0, {L"a", L"b", L""}},
      {L"a\tb\tc\td", 0, {L"a", L"b", L"c"}},
      {L"", 0, {L"", L"", L""}},
      {L"x\\ty\tz", 0, {L"x\\ty", L"z", L""}},
      {L"x\\ty\tz", kTableRowEscapes, {L"x\ty", L"z", L""}},
      {L"a\\qb\tend\\\tp\\\\q", kTableRowEscapes, {L"a\\qb", L"end\\", L"p\\q"}},
      {L"one\\ntwo", kTableRowEscapes, {L"one\ntwo", L"", L""}},
  };
  for (const Case& c : cases) {
    const int64_t row = table->nAjouteLigneTexte(c.text, c.options);
    ASSERT_GE(row, 0) << testing::PrintToString(std::wstring(c.text));
    for (int32_t col = 0; col < 3; ++col)
      EXPECT_EQ(Cell(row, col), c.cells[col]) << testing::PrintToString(std::wstring(c.text)) << " column " << col;
  }
}

TEST_F(TableRowOperations, AReplacedRowTakesItsTextAsItStandsAndAnInsertBeforeTheFirstRowGoesFirst) {
  table->nAjouteLigneTexte(L"A\tParis", 0);
  table->nAjouteLigneTexte(L"B\tRome", 0);
  EXPECT_EQ(table->nModifieLigneTexte(L"x\\ty\tLyon", 1), 1);
  EXPECT_EQ(Cell(1, 0), L"x\\ty");
  EXPECT_EQ(Cell(1, 1), L"Lyon");
  EXPECT_EQ(Cell(1, 2), L"");
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(table->nInsereLigneTexte(L"Z\tOslo", -5, 0), 0);
  EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"Z", L"A", L"x\\ty"}));
  EXPECT_EQ(table->nInsereLigneTexte(L"M", 2, 0), 2);
  EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"Z", L"A", L"M", L"x\\ty"}));
}

// A table sorted with the remember option puts an appended or inserted row at its place and keeps showing its
// sorted column; an append at the end forced by the option clears the indicator; an empty sorted table simply
// appends; a sort that is not remembered, or one forgotten, places nothing.
TEST_F(TableRowOperations, ASortedTablePlacesAppendedRowsInOrderUnlessAskedForTheEnd) {
  const int32_t column = 1, ascending = 1;
  table->Trie(&column, &ascending, 1, 0x1, -1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"1\tm", 0), 0);
  EXPECT_EQ(table->m_nColonneTri, -1) << "the first row of an empty table is appended";
  table->Trie(&column, &ascending, 1, 0x1, -1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"2\tc", 0), 0);
  EXPECT_EQ(table->nAjouteLigneTexte(L"3\tx", 0), 2);
  EXPECT_EQ(table->nAjouteLigneTexte(L"4\tf", 0), 1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"5\tm", 0), 2) << "an equal row goes before the one the search meets";
  EXPECT_EQ(table->nAjouteLigneTexte(L"6\ta", 0), 0);
  EXPECT_EQ(table->nInsereLigneTexte(L"7\tz", 0, 0), 6) << "an insertion goes to its sorted place too";
  EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"6", L"2", L"4", L"5", L"1", L"3", L"7"}));
  EXPECT_EQ(table->m_nColonneTri, 1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"8\tb", kTableRowAtEnd), 7);
  EXPECT_EQ(table->m_nColonneTri, -1);
  // Several keys, descending on the second: the row goes among its equals on the first key.
  const int32_t columns[] = {2, 1}, directions[] = {1, 0};
  table->Trie(columns, directions, 2, 0x1, -1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"9\tn", 0), 2);
  std::vector<std::wstring> towns;
  for (int64_t row = 0; row < table->nGetNbLignes(); ++row) towns.push_back(Cell(row, 1));
  EXPECT_EQ(towns, (std::vector<std::wstring>{L"z", L"x", L"n", L"m", L"m", L"f", L"c", L"b", L"a"}));
  EXPECT_EQ(table->m_nColonneTri, 2);
  // A sort that is not remembered, and a remembered one forgotten, leave the new rows at the end.
  table->Trie(&column, &ascending, 1, 0, -1);
  EXPECT_EQ(table->nAjouteLigneTexte(L"10\ta", 0), 9);
  table->Trie(&column, &ascending, 1, 0x1, -1);
  table->OublieTri(0);
  EXPECT_EQ(table->nAjouteLigneTexte(L"11\ta", 0), 10);
}

// The selected rows go in one call, whatever the order in which they were chosen; the others keep their cells.
TEST_F(TableRowOperations, DeletingTheSelectionRemovesExactlyTheSelectedRows) {
  table->m_bMultiSelection = 1;
  for (int i = 0; i < 10; ++i) table->nAjouteLigneTexte(std::to_wstring(i).c_str(), 0);
  for (int64_t row : {3, 1, 7}) table->AjouteSelection(row);
  table->SupprimeSelection();
  EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"0", L"2", L"4", L"5", L"6", L"8", L"9"}));
  EXPECT_EQ(table->m_lstSelection.nNombre(), 0);
  table->SupprimeSelection();
  EXPECT_EQ(table->nGetNbLignes(), 7);
}

// A new row's texts lose their trailing spaces, but never a picture's bytes nor an XML text: every picture format
// is recognised by its first bytes, not only two of them.
TEST_F(TableRowOperations, TrimmingANewRowsTextsLeavesPicturesAndXmlAsTheyAre) {
  using namespace std::string_view_literals;
  ox::test::Allocateur();  // the bytes are strings of the virtual machine
  const std::string_view pictures[] = {
      "\x89PNG\r\n\x1a\n  "sv,
      "\xFF\xD8\xFF\xE0\0\x10JFIF  "sv,
      "\xFF\xD8\xFF\xE1\0\x18"
      "Exif  "sv,
      "GIF89a\x01\0\x01\0  "sv,
      "GIF87a\x01\0\x01\0  "sv,
      "BM\x46\0\0\0\0\0\0\0  "sv,
      "II*\0\x08\0\0\0  "sv,
      "RIFF\x24\0\0\0WEBPVP8  "sv,
  };
  for (std::string_view bytes : pictures) {
    CChaineVMA octets;
    ASSERT_EQ(octets.nAffecte(bytes.data(), static_cast<int64_t>(bytes.size())), 0);
    CValeur values[3];
    values[0] = CValeur::CValeurCopie(octets);
    values[1].SetChaine(L"abc   ");
    values[2].SetChaine(L"<?xml version=\"1.0\"?>  ");
    table->SupprimeEspacesFinValeurs(values);
    CChaineVMA after;
    ASSERT_EQ(values[0].nLitType19(after), 0) << testing::PrintToString(std::string(bytes));
    EXPECT_EQ(std::string_view(after.pszTexte(), static_cast<size_t>(after.nLongueur())), bytes)
        << testing::PrintToString(std::string(bytes));
    CValeur porteur;
    EXPECT_STREQ(pszValeurEnChaine(values[1], porteur), L"abc");
    EXPECT_STREQ(pszValeurEnChaine(values[2], porteur), L"<?xml version=\"1.0\"?>  ");
  }
  CValeur values[3];
  values[0].SetChaine(L"  lead  ");
  table->SupprimeEspacesFinValeurs(values);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(values[0], porteur), L"  lead");
}

// Rows given to an empty table on a window that has not shown its opening yet, before the table has a window of its
// own, are a filling under way: the loading state says so (the table's start-up turns it into the ended state).
// Once the window has shown its opening, rows given to the emptied table are no loading.
TEST_F(TableRowOperations, RowsGivenToAnEmptyTableBeforeItsWindowOpensAreALoadingUnderWay) {
  auto* window = new CFenetre(true);
  table->Hierarchie().pclFenetreMere = window;
  ASSERT_EQ(table->nGetEtatChargement(), kTableLoadingNone);
  table->nAjouteLigneTexte(L"A", 0);
  EXPECT_EQ(table->nGetEtatChargement(), kTableLoadingProgressive);
  table->nAjouteLigneTexte(L"B", 0);
  EXPECT_EQ(table->nGetEtatChargement(), kTableLoadingProgressive);

  table->SetEtatChargement(kTableLoadingNone);
  table->SupprimeTout();
  window->Ouverture().bOuvertureAffichee = 1;
  table->nAjouteLigneTexte(L"C", 0);
  EXPECT_EQ(table->nGetEtatChargement(), kTableLoadingNone);
  table->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
}

// The end of a loading brings the first row shown back to the top of the rows, whether the table got rows (the
// loading window closes) or not (no window can be made here); a loading that starts leaves the offset alone, and so
// does the end of a loading while the feature is off.
TEST_F(TableRowOperations, TheEndOfALoadingClearsThePixelOffsetOfTheFirstRow) {
  table->nAjouteLigneTexte(L"A", 0);
  table->SetEtatChargement(kTableLoadingNone);
  table->m_nDecalagePixels = 7;
  table->SetEtatChargement(kTableLoadingEnded);
  EXPECT_EQ(table->m_nDecalagePixels, 7) << "the feature is off";
  table->m_nOptionChargement = 1;
  ASSERT_TRUE(table->bEtatChargementActif());
  table->SetEtatChargement(kTableLoadingRunning);
  EXPECT_EQ(table->m_nDecalagePixels, 7);
  table->SetEtatChargement(kTableLoadingEnded);
  EXPECT_EQ(table->m_nDecalagePixels, 0) << "rows arrived";
  table->SupprimeTout();
  table->m_nDecalagePixels = 5;
  table->SetEtatChargement(kTableLoadingEnded);
  EXPECT_EQ(table->m_nDecalagePixels, 0) << "the table stayed empty";
  EXPECT_EQ(table->nGetEtatChargement(), kTableLoadingEnded);
}

// A table on a window, short enough that 30 rows fill more than its height.
class TableRowOperationsOnAWindow : public TableRowOperations {
 protected:
  void SetUp() override {
    TableRowOperations::SetUp();
    OpenOnAHiddenParent(*table, parent);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 30; ++i) table->nAjouteLigneTexte((L"R" + std::to_wstring(i)).c_str(), 0);
  }
  void TearDown() override {
    CloseOnTheHiddenParent(*table, parent);
    TableRowOperations::TearDown();
  }
  HWND parent = nullptr;
};

// An insertion asked to keep the end of the list in view scrolls back to the end when the list showed it, wherever
// the row goes; without the option, or when the list did not show its end, the view stays where it was.
TEST_F(TableRowOperationsOnAWindow, AnInsertionThatKeepsTheEndInViewScrollsBackToTheEnd) {
  constexpr uint32_t kKeepEnd = 0x8000;
  struct Case {
    bool atEnd;
    uint32_t options;
    int64_t row;
    bool endShown;
  };
  const Case cases[] = {
      {true, kKeepEnd, 30, true}, {true, kKeepEnd, 3, true},   {true, kKeepEnd, -4, true},
      {true, 0, 3, false},        {false, kKeepEnd, 3, false},
  };
  for (const Case& c : cases) {
    const std::string what = testing::PrintToString(c.row) + " options " + testing::PrintToString(c.options);
    if (c.atEnd) {
      table->DefileFin(true, false);
    } else {
      table->SetPremiereLigneVisible(0, 0);
    }
    ASSERT_EQ(table->bEstEnBas(), c.atEnd) << what;
    const int64_t first = table->m_nPremiereLigneVisible;
    ASSERT_GE(table->nInsereLigneTexte(L"New", c.row, c.options), 0) << what;
    EXPECT_EQ(table->bEstEnBas(), c.endShown) << what;
    if (!c.endShown) EXPECT_EQ(table->m_nPremiereLigneVisible, first) << what;
  }
}

// Every row appended or inserted marks the rows as changed; leaving the caret row, once its exit code has run,
// clears the mark.
TEST_F(TableRowOperationsOnAWindow, AddedRowsMarkTheRowsChangedUntilTheCaretRowIsLeft) {
  ASSERT_TRUE(table->bLignesAjoutees());
  ASSERT_TRUE(table->bValideSortieLigne(-1, false));
  EXPECT_FALSE(table->bLignesAjoutees()) << "left";
  table->nInsereLigneTexte(L"In", 2, 0);
  EXPECT_TRUE(table->bLignesAjoutees()) << "inserted";
  ASSERT_TRUE(table->bValideSortieLigne(-1, false));
  table->nAjouteLigneTexte(L"Out", 0);
  EXPECT_TRUE(table->bLignesAjoutees()) << "appended";
}

}  // namespace
}  // namespace ox::test
