// Rows of tables on a window in the process, dragged with the real mouse through the system's drag loop from one
// table to another of the same columns, and within one table: the rows arrive with their cells, and the moved rows
// leave the source as its selection's deletion takes them, so that its break groups stay whole and no other row
// goes.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/drag_fixture.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/drag_drop/drag_control.h"
#include "ox220obj/table_interface.h"

namespace ox::test {
namespace {

class TableDrag : public DragTest {
 protected:
  // A table of two columns with the rows ("group\tnumber"), taking and giving rows by drag and drop.
  CChampTable* Table(int x, std::initializer_list<const wchar_t*> rows) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    auto* table = pclObjet->pclGetChamp()->pclGetChampTable();
    made.push_back(table);
    CChaine reason;
    EXPECT_TRUE(PlaceOnWindow(*table, *window, RECT{x, 10, x + 170, 250}, reason)) << reason.pszOuVide();
    for (const wchar_t* name : {L"GROUP", L"NUMBER"})
      EXPECT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
    table->m_bMultiSelection = 1;
    table->SetModeSource(kDragDropAutomatic);
    table->SetModeCible(kDragDropAutomatic);
    table->Rafraichit();
    return table;
  }
  // A point of a row on the screen, near its bottom: below the header zone that a row starting a group shows. The
  // tables reach past the window's edges, and a drag let go outside the window's client area never ends: a row
  // whose point is not in it fails the test and gives none.
  std::optional<POINT> Row(CChampTable* table, int64_t row) {
    RECT rect{};
    table->RectangleLigne(row, rect);
    POINT point{(rect.left + rect.right) / 2, rect.bottom - 4};
    ClientToScreen(table->hGetHwnd(), &point);
    RECT client{};
    GetClientRect(window->hGetHwnd(), &client);
    MapWindowPoints(window->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (!PtInRect(&client, point)) {
      ADD_FAILURE() << "row " << row << " is off the window";
      return std::nullopt;
    }
    return point;
  }
  // A drag from a row of a table onto a row of another (or the same); false, and nothing dragged, when either row
  // is off the window.
  bool Drag(CChampTable* from, int64_t fromRow, CChampTable* to, int64_t toRow) {
    const std::optional<POINT> start = Row(from, fromRow);
    const std::optional<POINT> end = Row(to, toRow);
    if (!start || !end) return false;
    DragThroughDragLoop(*start, *end);
    return true;
  }
  // The numbers of the rows, in order.
  static std::vector<std::wstring> Numbers(CChampTable* table) {
    std::vector<std::wstring> numbers;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) {
      const CCelluleTable* cells = table->pclGetCellulesMemoire(r);
      CValeur carrier;
      const wchar_t* text = cells ? pszValeurTexte(cells[1].valeur, carrier, nullptr) : nullptr;
      numbers.emplace_back(text ? text : L"?");
    }
    return numbers;
  }
  // The selected rows, in order.
  static std::vector<int64_t> Selected(CChampTable* table) {
    std::vector<int64_t> rows;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r)
      if (table->bEstLigneSelectionnee(r)) rows.push_back(r);
    return rows;
  }
  static std::vector<int64_t> Bounds(CChampTable* table, bool start) {
    std::vector<int64_t> rows;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r)
      if (table->bBorneRupture(r, 0, start)) rows.push_back(r);
    return rows;
  }

  // A2 and B3, the end of a group and the start of the next, dragged from a table with a break on its first column
  // onto the first row of another; the two tables, source first.
  std::pair<CChampTable*, CChampTable*> MoveTwoRowsOutOfABreak() {
    CChampTable* left = Table(10, {L"A\t1", L"A\t2", L"B\t3", L"B\t4", L"C\t5"});
    left->SetColonneRupture(left->nAjouteRupture(), 0);
    left->Rafraichit();
    CChampTable* right = Table(200, {L"X\t9"});
    EXPECT_EQ(Bounds(left, true), (std::vector<int64_t>{0, 2, 4}));
    left->SelectionneLigne(1);
    left->AjouteSelection(2);
    EXPECT_TRUE(Drag(left, 2, right, 0));
    return {left, right};
  }
};

// The system keeps the bitmaps of the first drag loop's cursors, and a table those of its first drag of several rows
// and of its first break zones, for the whole process: the drag of the test runs once before the tests.
class WarmUp : public TableDrag {};
TEST_F(WarmUp, ATableDragRuns) { MoveTwoRowsOutOfABreak(); }
TEST_F(WarmUp, ARefusedTableDragRuns) {
  CChampTable* left = Table(10, {L"A\t1"});
  CChampTable* right = Table(200, {L"X\t9"});
  right->pclGetColonne(1)->SetVisibilite(false);
  left->SelectionneLigne(0);
  ASSERT_TRUE(Drag(left, 0, right, 0));
}

TEST_F(TableDrag, RowsMovedOutOfATableWithABreakLeaveItsGroupsWhole) {
  const auto [left, right] = MoveTwoRowsOutOfABreak();
  EXPECT_EQ(Numbers(right), (std::vector<std::wstring>{L"2", L"3", L"9"})) << "the two rows arrived";
  EXPECT_EQ(Selected(right), (std::vector<int64_t>{0, 1})) << "an unsorted table selects the run where they went";
  EXPECT_EQ(Numbers(left), (std::vector<std::wstring>{L"1", L"4", L"5"}));
  EXPECT_EQ(Bounds(left, true), (std::vector<int64_t>{0, 1, 2}));
  EXPECT_EQ(Bounds(left, false), (std::vector<int64_t>{0, 1, 2}));
}

// Within one table the rows that a drag moves keep their cells and land where they were dropped.
TEST_F(TableDrag, ARowMovedWithinATableKeepsItsCells) {
  CChampTable* table = Table(10, {L"A\t1", L"B\t2", L"C\t3"});
  table->SelectionneLigne(0);
  ASSERT_TRUE(Drag(table, 0, table, 2));
  EXPECT_EQ(Numbers(table), (std::vector<std::wstring>{L"2", L"1", L"3"}));
  EXPECT_TRUE(table->bEstLigneSelectionnee(1));
}

// Rows go between tables of the same columns only: once a column of the target is hidden, the drop is refused and
// both tables keep their rows; shown again, the same drag moves the row.
TEST_F(TableDrag, ATableWhoseColumnWasHiddenRefusesTheRowsOfAnotherTable) {
  CChampTable* left = Table(10, {L"A\t1", L"B\t2"});
  CChampTable* right = Table(200, {L"X\t9"});
  right->pclGetColonne(1)->SetVisibilite(false);
  right->Rafraichit();
  left->SelectionneLigne(0);
  ASSERT_TRUE(Drag(left, 0, right, 0));
  EXPECT_EQ(Numbers(left), (std::vector<std::wstring>{L"1", L"2"}));
  EXPECT_EQ(Numbers(right), (std::vector<std::wstring>{L"9"}));
  right->pclGetColonne(1)->SetVisibilite(true);
  right->Rafraichit();
  // The next press on the same row comes after the double-click time, so that it starts a drag again.
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  left->SelectionneLigne(0);
  ASSERT_TRUE(Drag(left, 0, right, 0));
  EXPECT_EQ(Numbers(left), (std::vector<std::wstring>{L"2"}));
  EXPECT_EQ(Numbers(right), (std::vector<std::wstring>{L"1", L"9"}));
}

// A table kept sorted puts a row at its sorted place, whatever row it is asked to go to: the insertion answers that
// place, and a row dropped on it is selected where it went.
TEST_F(TableDrag, ATableKeptSortedAnswersAndSelectsTheRowsSortedPlace) {
  CChampTable* table = Table(10, {L"Ann\t1", L"Bob\t2", L"Cy\t3"});
  // The rows are in order already: the sort on the first column is only remembered.
  ox::CTriTable sort;
  sort.pclTable = table;
  sort.tabCles.Ajoute(ox::CleTriTable{0, 1});
  table->MemoriseTri(sort);
  auto* face = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(table->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nInsereLigneTexte(0, L"Bea\t4"), 1);
  EXPECT_EQ(Numbers(table), (std::vector<std::wstring>{L"1", L"4", L"2", L"3"}));
  // Two lines: the answer is where the first one stands once the second went in before it.
  EXPECT_EQ(face->nInsereLigneTexte(3, L"Dee\t5\r\nAl\t6"), 5);
  EXPECT_EQ(Numbers(table), (std::vector<std::wstring>{L"6", L"1", L"4", L"2", L"3", L"5"}));
  EXPECT_EQ(face->nAjouteLigneTexte(L"Abe\t7", 0), 0);
  EXPECT_EQ(face->nInsereLigneTexte(-1, L"Bo\t8"), 4);
  face->nLibere();

  CChampTable* source = Table(200, {L"Ava\t9"});
  source->SelectionneLigne(0);
  ASSERT_TRUE(Drag(source, 0, table, 6));
  ASSERT_EQ(Numbers(table), (std::vector<std::wstring>{L"7", L"6", L"1", L"9", L"4", L"8", L"2", L"3", L"5"}));
  EXPECT_EQ(Selected(table), (std::vector<int64_t>{3})) << "the dropped row, at its sorted place";

  // Two rows dropped land apart: exactly those two are selected, not the run from the first one's place. The first
  // one (Cz) goes in at 8 and moves down to 9 when the second (Aa) goes in at 0.
  const int64_t first = source->nGetNbLignes();
  source->nAjouteLigneTexte(L"Cz\t11", 0);
  source->nAjouteLigneTexte(L"Aa\t10", 0);
  source->Rafraichit();
  // The next press on the source's first row comes after the double-click time, so that it starts a drag again.
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  source->SelectionneLigne(first);
  source->AjouteSelection(first + 1);
  ASSERT_TRUE(Drag(source, first, table, 2));
  ASSERT_EQ(Numbers(table),
            (std::vector<std::wstring>{L"10", L"7", L"6", L"1", L"9", L"4", L"8", L"2", L"3", L"11", L"5"}));
  EXPECT_EQ(Selected(table), (std::vector<int64_t>{0, 9}));

  // A row moved within the table goes back to its sorted place, and is selected there, not at the drop point.
  table->SelectionneLigne(4);  // "Ava", 9
  ASSERT_TRUE(Drag(table, 4, table, 1));
  ASSERT_EQ(Numbers(table),
            (std::vector<std::wstring>{L"10", L"7", L"6", L"1", L"9", L"4", L"8", L"2", L"3", L"11", L"5"}));
  EXPECT_EQ(Selected(table), (std::vector<int64_t>{4}));

  // Aa (0) and Cz (9) moved together onto row 1: the new ones go in before the old ones, at 0 and 10, and Cz's
  // place moves up by the old Aa that leaves above it.
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  table->SelectionneLigne(0);
  table->AjouteSelection(9);
  ASSERT_TRUE(Drag(table, 0, table, 1));
  ASSERT_EQ(Numbers(table),
            (std::vector<std::wstring>{L"10", L"7", L"6", L"1", L"9", L"4", L"8", L"2", L"3", L"11", L"5"}));
  EXPECT_EQ(Selected(table), (std::vector<int64_t>{0, 9}));
}

}  // namespace
}  // namespace ox::test
