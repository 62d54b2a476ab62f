// Tree views on a window in the process, dragged with the real mouse through the system's drag loop: a branch moved
// onto an item of another tree or of its own, the rows of a table of two columns refused, and a branch dropped at
// its own end left where it is.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include <string>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/drag_data.h"
#include "controls/base/drag_fixture.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_view/tree_view.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "support/screen.h"

namespace ox::test {
namespace {

class TreeViewMouse : public DragTest {
 protected:
  template <typename Control>
  Control* Place(int32_t type, int x) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(type, &pclObjet), S_OK);
    auto* control = dynamic_cast<Control*>(pclObjet->pclGetChamp());
    EXPECT_NE(control, nullptr);
    CChaine reason;
    EXPECT_TRUE(PlaceOnWindow(*control, *window, RECT{x, 10, x + 150, 210}, reason)) << reason.pszOuVide();
    control->SetModeSource(kDragDropAutomatic);
    control->SetModeCible(kDragDropAutomatic);
    made.push_back(control);
    return control;
  }
  CChampArbre* Tree(int x, std::initializer_list<const wchar_t*> paths) {
    CChampArbre* tree = Place<CChampArbre>(kTreeViewType, x);
    for (const wchar_t* path : paths) {
      int64_t row = -1;
      EXPECT_TRUE(tree->bAjouteElement(path, nullptr, nullptr, nullptr, 0, nullptr, &row));
    }
    tree->bDerouleTout(nullptr);
    tree->Rafraichit();
    return tree;
  }
  // A tree of three items, its first one selected and taken as the data dragged over it.
  ComPtr<CSourceDonnees> DraggedOverTree(CChampArbre*& tree) {
    tree = Tree(10, {L"A", L"B", L"C"});
    tree->SelectionneLigne(0);
    PumpPending();
    return SelectionDragData(tree);
  }
  static std::vector<std::wstring> Paths(CChampArbre* tree) {
    std::vector<std::wstring> paths;
    for (int64_t r = 0; r < tree->nGetNbLignes(); ++r) paths.push_back(tree->sGetCheminLigne(r, false));
    return paths;
  }
  // A table of two columns and one row, its row selected.
  CChampTable* Table(int x) {
    auto* table = Place<CChampTable>(kTableType, x);
    EXPECT_NE(table->AjouteNouvelleColonne(L"COL1", kColumnKindEdit), nullptr);
    EXPECT_NE(table->AjouteNouvelleColonne(L"COL2", kColumnKindEdit), nullptr);
    table->nAjouteLigneTexte(L"one\ttwo", 0);
    table->Rafraichit();
    table->SelectionneLigne(0);
    return table;
  }
  static POINT FirstRow(CChampTable* table) {
    RECT rect{};
    table->RectangleLigne(0, rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(table->hGetHwnd(), &point);
    return point;
  }
  // Selects the item that a drag then takes.
  static POINT Selected(CChampArbre* tree, const wchar_t* path) {
    tree->SelectionneLigne(tree->nGetLigneChemin(-1, path));
    return OnCaption(tree, path);
  }
  // A point of a row on the screen: the first one across that the tree takes as its caption, or at the far right
  // of the row, where no caption is.
  static POINT OnCaption(CChampArbre* tree, const wchar_t* path) {
    const int64_t row = tree->nGetLigneChemin(-1, path);
    EXPECT_GE(row, 0) << path;
    RECT rect{};
    tree->RectangleLigne(row, rect);
    POINT point{rect.left, (rect.top + rect.bottom) / 2};
    while (point.x < rect.right && tree->nTestePoint(point.x, point.y) != kTreeZoneText) ++point.x;
    EXPECT_LT(point.x, rect.right) << path << " shows no caption";
    point.x += 1;
    ClientToScreen(tree->hGetHwnd(), &point);
    return point;
  }
  static POINT RightOf(CChampArbre* tree, const wchar_t* path) {
    RECT rect{};
    tree->RectangleLigne(tree->nGetLigneChemin(-1, path), rect);
    POINT point{rect.right - 24, (rect.top + rect.bottom) / 2};  // clear of the band that scrolls
    ClientToScreen(tree->hGetHwnd(), &point);
    return point;
  }
  void Drag(POINT from, POINT to, bool copy = false) { DragThroughDragLoop(from, to, copy); }
};

// The system keeps the bitmaps of the first drag loop's cursors (moving, copying, copying within one window), and a
// table those of its first drag, for the whole process: each kind of drag runs once before the tests.
class WarmUp : public TreeViewMouse {};
TEST_F(WarmUp, ADragRuns) {
  CChampArbre* left = Tree(10, {L"W"});
  CChampArbre* right = Tree(180, {L"X"});
  Drag(Selected(left, L"W"), OnCaption(right, L"X"));
  Drag(Selected(right, L"X"), RightOf(left, L"W"), true);
}
TEST_F(WarmUp, ACopyWithinATreeRuns) {
  CChampArbre* tree = Tree(10, {L"P\tA\tB", L"R", L"S"});
  Drag(Selected(tree, L"P\tA"), RightOf(tree, L"S"), true);
}
TEST_F(WarmUp, ATableDragRuns) {
  auto* table = Table(10);
  CChampArbre* tree = Tree(180, {L"X"});
  Drag(FirstRow(table), OnCaption(tree, L"X"));
}

TEST_F(TreeViewMouse, ABranchDraggedOntoAnItemOfAnotherTreeMovesUnderIt) {
  CChampArbre* left = Tree(10, {L"P\tA\tB", L"P\tC"});
  CChampArbre* right = Tree(180, {L"Q\tT", L"R"});
  Drag(Selected(left, L"P\tA"), OnCaption(right, L"Q\tT"));
  EXPECT_EQ(Paths(right), (std::vector<std::wstring>{L"Q", L"Q\tT", L"Q\tT\tA", L"Q\tT\tA\tB", L"R"}))
      << "A and A, TAB, B land under T";
  EXPECT_EQ(Paths(left), (std::vector<std::wstring>{L"P", L"P\tC"})) << "the move takes the branch away";
}

TEST_F(TreeViewMouse, ABranchMovedOntoAnItemAboveItLeavesNothingBehind) {
  CChampArbre* tree = Tree(10, {L"Q\tT", L"P\tA\tB", L"P\tC"});
  Drag(Selected(tree, L"P\tA"), OnCaption(tree, L"Q\tT"));
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"Q", L"Q\tT", L"Q\tT\tA", L"Q\tT\tA\tB", L"P", L"P\tC"}));
}

TEST_F(TreeViewMouse, ABranchCopiedBeforeATopLevelItemGoesBeforeItAndStaysWhereItWas) {
  CChampArbre* tree = Tree(10, {L"P\tA\tB", L"R", L"S"});
  // Right of S's caption, below R: before S.
  Drag(Selected(tree, L"P\tA"), RightOf(tree, L"S"), true);
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"P", L"P\tA", L"P\tA\tB", L"R", L"A", L"A\tB", L"S"}));
}

// Onto its own parent the item's records name items that are there already: nothing is made, so nothing moves.
TEST_F(TreeViewMouse, ABranchMovedOntoItsParentMakesNothingAndLosesNothing) {
  CChampArbre* tree = Tree(10, {L"P\tA\tB", L"P\tC"});
  const CNoeudTableHierarchique* a = tree->pclGetNoeudLigne(1);
  Drag(Selected(tree, L"P\tA"), OnCaption(tree, L"P"));
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"P", L"P\tA", L"P\tA\tB", L"P\tC"}));
  EXPECT_EQ(tree->pclGetNoeudLigne(1), a);
}

TEST_F(TreeViewMouse, TheRowsOfATableOfTwoColumnsAreRefused) {
  auto* table = Table(10);
  CChampArbre* tree = Tree(180, {L"Q\tT"});
  PumpPending();
  Drag(FirstRow(table), OnCaption(tree, L"Q\tT"));
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"Q", L"Q\tT"}));
  EXPECT_EQ(table->nGetNbLignes(), 1) << "a refused drop moves nothing";
}

TEST_F(TreeViewMouse, ABranchDroppedAtItsOwnEndStaysWhereItIs) {
  CChampArbre* tree = Tree(10, {L"A\tB", L"C"});
  // Below B, the last row of A's branch, and before the top-level C: the drop would go at the end of A's branch.
  Drag(Selected(tree, L"A"), RightOf(tree, L"C"));
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"A", L"A\tB", L"C"}));
  // The same place takes another branch to the end of A's.
  CChampArbre* other = Tree(180, {L"D"});
  Drag(Selected(other, L"D"), RightOf(tree, L"C"));
  EXPECT_EQ(Paths(tree), (std::vector<std::wstring>{L"A", L"A\tB", L"A\tD", L"C"}));
}

// Items dragged over a tree before an item, or below the last one: the insertion line shows at the row's top, a
// repaint while the drag goes on keeps it, and leaving leaves the rows as they were, with no line behind.
TEST_F(TreeViewMouse, ADragBeforeAnItemKeepsItsLineThroughARepaintAndLeavesNoneBehind) {
  CChampArbre* tree = nullptr;
  ComPtr<CSourceDonnees> data = DraggedOverTree(tree);
  const HWND h = tree->hGetHwnd();
  RECT client{};
  GetClientRect(h, &client);
  for (const int64_t target : {int64_t{1}, int64_t{3}}) {
    SCOPED_TRACE(target);
    const Capture plain = Capture::Window(h);
    RECT row{};
    tree->RectangleLigne(target < 3 ? target : 2, row);
    if (target == 3) OffsetRect(&row, 0, row.bottom - row.top);
    const RECT line{row.left, row.top, row.right, row.top + 1};
    // Right of the caption: a drop before the item, not onto it.
    const POINT over{row.right - 24, (row.top + row.bottom) / 2};
    ASSERT_NE(tree->nSurvolDepotAuto(data.get(), 0, over), DWORD(DROPEFFECT_NONE));
    PumpPending();
    const Capture marked = Capture::Window(h);
    EXPECT_FALSE(marked.SameAs(line, plain, POINT{line.left, line.top})) << "the line shows";
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_TRUE(Capture::Window(h).SameAs(line, marked, POINT{line.left, line.top})) << "a repaint keeps the line";
    tree->QuitteDepot();
    PumpPending();
    EXPECT_TRUE(Capture::Window(h).SameAs(client, plain, POINT{0, 0})) << "nothing is left behind";
  }
}

// Items dragged onto an item: its row shows inverted, a repaint while the drag goes on keeps it so, and moving to
// another row or leaving leaves no inverted row behind.
TEST_F(TreeViewMouse, ADragOntoAnItemKeepsItsRowInvertedThroughARepaintAndLeavesNoneBehind) {
  CChampArbre* tree = nullptr;
  ComPtr<CSourceDonnees> data = DraggedOverTree(tree);
  const HWND h = tree->hGetHwnd();
  RECT client{};
  GetClientRect(h, &client);
  const Capture plain = Capture::Window(h);
  auto onto = [&](int64_t n) {
    int32_t left = 0, right = 0;
    EXPECT_TRUE(tree->bRectangleTexte(n, left, right));
    RECT row{};
    tree->RectangleLigne(n, row);
    return POINT{(left + right) / 2, (row.top + row.bottom) / 2};
  };
  RECT row1{};
  tree->RectangleLigne(1, row1);
  ASSERT_NE(tree->nSurvolDepotAuto(data.get(), 0, onto(1)), DWORD(DROPEFFECT_NONE));
  PumpPending();
  const Capture marked = Capture::Window(h);
  EXPECT_FALSE(marked.SameAs(row1, plain, POINT{row1.left, row1.top})) << "the row shows inverted";
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  EXPECT_TRUE(Capture::Window(h).SameAs(row1, marked, POINT{row1.left, row1.top})) << "a repaint keeps it inverted";
  ASSERT_NE(tree->nSurvolDepotAuto(data.get(), 0, onto(2)), DWORD(DROPEFFECT_NONE));
  PumpPending();
  EXPECT_TRUE(Capture::Window(h).SameAs(row1, plain, POINT{row1.left, row1.top})) << "the row left is plain again";
  tree->QuitteDepot();
  PumpPending();
  EXPECT_TRUE(Capture::Window(h).SameAs(client, plain, POINT{0, 0})) << "nothing is left behind";
}

}  // namespace
}  // namespace ox::test
