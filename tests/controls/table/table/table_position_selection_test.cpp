// The text of a table's position and selection: what the parser takes and refuses, and the text written back from
// what it took, on texts assembled by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_position_selection.h"

namespace ox::test {
namespace {

constexpr wchar_t kMarker[] = L"<POS & SEL OZ>\r\n";

struct Parsed {
  bool understood = false;
  int64_t first = -1;
  int32_t horizontal = -1;
  std::vector<int64_t> rows;
  std::vector<std::pair<int64_t, int32_t>> cells;
};

Parsed Parse(const std::wstring& text) {
  CPositionEtSelection record;
  Parsed parsed;
  parsed.understood = record.bDepuisTexte(text.c_str());
  parsed.first = record.nPremiereLigne;
  parsed.horizontal = record.nPositionHorizontale;
  for (int64_t row : record.tabLignes) parsed.rows.push_back(row);
  for (const CPositionEtSelection::Cellule& cell : record.tabCellules)
    parsed.cells.emplace_back(cell.nLigne, cell.nColonne);
  return parsed;
}

TEST(TablePositionText, TheParserReadsTheRowsAndCellsUpToTheFirstBadElement) {
  struct Case {
    std::wstring text;
    int64_t first;
    int32_t horizontal;
    std::vector<int64_t> rows;
    std::vector<std::pair<int64_t, int32_t>> cells;
  };
  const std::vector<Case> cases = {
      {std::wstring(kMarker) + L"0,0\r\n", 0, 0, {}, {}},
      {std::wstring(kMarker) + L"12,40\r\n12,15\r\n", 12, 40, {12, 15}, {}},
      {std::wstring(kMarker) + L"0,0\r\n3,x,7\r\n", 0, 0, {3}, {}},
      {std::wstring(kMarker) + L"0,0\r\n\r\n2:1,4", 0, 0, {}, {{2, 1}}},
      {std::wstring(kMarker) + L"0,0\r\n\r\n2:1,-3:0,4:4", 0, 0, {}, {{2, 1}}},
      // Rows beyond 32 bits come back whole.
      {std::wstring(kMarker) + L"5000000000,0\r\n5000000001,7\r\n5000000002:3",
       5000000000,
       0,
       {5000000001, 7},
       {{5000000002, 3}}},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.text);
    EXPECT_TRUE(parsed.understood) << testing::PrintToString(c.text);
    EXPECT_EQ(parsed.first, c.first);
    EXPECT_EQ(parsed.horizontal, c.horizontal);
    EXPECT_EQ(parsed.rows, c.rows);
    EXPECT_EQ(parsed.cells, c.cells);
  }
}

TEST(TablePositionText, ATextWithoutItsMarkerItsTwoNumbersOrItsRowsLineIsRefused) {
  for (const std::wstring& text :
       {std::wstring(L""), std::wstring(L"<POS & SEL>\r\n0,0\r\n"), std::wstring(L" <POS & SEL OZ>\r\n0,0\r\n"),
        std::wstring(kMarker), std::wstring(kMarker) + L"12\r\n\r\n", std::wstring(kMarker) + L"-1,0\r\n\r\n",
        std::wstring(kMarker) + L"1,x\r\n\r\n", std::wstring(kMarker) + L"0,0"})
    EXPECT_FALSE(Parse(text).understood) << testing::PrintToString(text);
}

TEST(TablePositionText, TheTextWrittenHasFourLinesAndNoLineEndAfterTheLast) {
  CPositionEtSelection record;
  record.nPremiereLigne = 12;
  record.nPositionHorizontale = 40;
  CChaine text;
  record.VersTexte(text);
  EXPECT_STREQ(text.pszOuVide(), L"<POS & SEL OZ>\r\n12,40\r\n\r\n");
  record.tabLignes.Ajoute(12);
  record.tabLignes.Ajoute(5000000000);
  record.tabCellules.Ajoute(CPositionEtSelection::Cellule{2, 1, 0});
  record.tabCellules.Ajoute(CPositionEtSelection::Cellule{3, 0, 0});
  record.VersTexte(text);
  EXPECT_STREQ(text.pszOuVide(), L"<POS & SEL OZ>\r\n12,40\r\n12,5000000000\r\n2:1,3:0");
  // And it reads back as it was.
  const Parsed parsed = Parse(text.pszOuVide());
  EXPECT_EQ(parsed.rows, (std::vector<int64_t>{12, 5000000000}));
  EXPECT_EQ(parsed.cells, (std::vector<std::pair<int64_t, int32_t>>{{2, 1}, {3, 0}}));
}

// A text kept from an earlier opening may name rows and cells that the table no longer has: applied, it selects only
// the rows and cells that are still there.
TEST(TablePositionApplied, RowsAndCellsThatTheTableNoLongerHasAreSkipped) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &objet), S_OK);
  CChampTable* table = objet->pclGetChamp()->pclGetChampTable();
  for (const wchar_t* name : {L"Code", L"Town"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
  for (const wchar_t* row : {L"A1\tOslo", L"B2\tRiga", L"C3\tBern"}) table->nAjouteLigneTexte(row, 0);
  table->SetModeSelection(kTableSelectionMultiple);
  table->m_tabOptionsS[1] = 1;  // the table selects cells
  EXPECT_TRUE(table->bSelectionCellules());
  EXPECT_TRUE(table->bMultiSelectionPossible());
  const std::wstring text = std::wstring(kMarker) + L"0,0\r\n1,7,2\r\n1:1,7:0,0:5,2:0";
  EXPECT_TRUE(table->bAppliquePositionEtSelection(text.c_str(), nullptr));
  std::vector<int64_t> rows;
  for (int64_t i = 0; i < table->m_lstSelection.nNombre(); ++i) rows.push_back(table->nGetLigneSelectionnee(i));
  EXPECT_EQ(rows, (std::vector<int64_t>{1, 2}));
  std::vector<std::pair<int64_t, int32_t>> cells;
  for (const CelluleSelectionnee& cell : table->m_tabCellulesSelectionnees)
    cells.emplace_back(cell.nLigne, cell.nColonne);
  EXPECT_EQ(cells, (std::vector<std::pair<int64_t, int32_t>>{{1, 1}, {2, 0}}));
  table->nLibereReference();
}

// The largest row that the text can hold, as the first row or a selected one, names no row of the table: applied, it
// changes nothing.
TEST(TablePositionApplied, TheLargestRowNumberNamesNoRow) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &objet), S_OK);
  CChampTable* table = objet->pclGetChamp()->pclGetChampTable();
  table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  for (const wchar_t* row : {L"A1", L"B2"}) table->nAjouteLigneTexte(row, 0);
  table->SetModeSelection(kTableSelectionMultiple);
  table->m_tabOptionsS[1] = 1;  // the table selects cells
  const std::wstring text =
      std::wstring(kMarker) + L"9223372036854775807,0\r\n99999999999999999999,1\r\n" + L"9223372036854775807:0,1:0";
  EXPECT_TRUE(table->bAppliquePositionEtSelection(text.c_str(), nullptr));
  EXPECT_EQ(table->m_nPremiereLigneVisible, 0);
  std::vector<int64_t> rows;
  for (int64_t i = 0; i < table->m_lstSelection.nNombre(); ++i) rows.push_back(table->nGetLigneSelectionnee(i));
  EXPECT_EQ(rows, std::vector<int64_t>{1});
  ASSERT_EQ(table->m_tabCellulesSelectionnees.nNombre(), 1);
  EXPECT_EQ(table->m_tabCellulesSelectionnees[0].nLigne, 1);
  table->nLibereReference();
}

}  // namespace
}  // namespace ox::test
