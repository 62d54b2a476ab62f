// The language functions of the tree view and of the hierarchical table, called through the function table on the
// controls of a window that the library opened by name: a tree view's items added, inserted, changed, moved, copied,
// deleted, counted, walked through, searched, expanded and selected by path; a hierarchical table's nodes added and
// inserted under rows and paths, their kinds, states, parents and children in turn, descendants deleted, nodes
// collapsed and expanded by path, the nodes below a node visited by a procedure; and the refusals of other controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/file_designation.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/tree_table_interface.h>
#include <ox220obj/tree_view_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/tree_table.h"
#include "controls/tree_view.h"
#include "data/data_engine.h"
#include "designated_pictures.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kAdd = 43, kMove = 44, kDelete = 45, kDeleteAll = 46, kExpand = 47, kCollapse = 48, kState = 49,
                  kInsert = 50, kModify = 51, kCount = 52, kCurrent = 53, kNextChild = 54, kSelection = 55,
                  kSelect = 56, kKind = 57, kDeselect = 233, kIdentifier = 87, kSort = 88, kCollapseAll = 244,
                  kExpandAll = 245, kDeleteChildren = 246, kCopy = 247, kPointInfo = 252, kFormatIdentifier = 259,
                  kFind = 304;
constexpr uint32_t kInvalidValue = 10042, kStartNotFound = 10077, kBadImage = 10111, kBadChange = 10124,
                   kIntoItself = 10130, kNotATree = 10132;
constexpr int32_t kWithChildren = 13, kLeaf = 14, kExpanded = 1, kCollapsed = 2, kFirst = 0x1000;

class TreeViewFunctions : public RunningCodeTest {
 protected:
  // A window with the tree view "Files" and a button.
  void OpenFiles() {
    OpenWindow& window = Open(Window(L"Trees")
                                  .Size(360, 260)
                                  .Add(TreeView(L"Files").At(16, 16, 240, 220))
                                  .Add(Button(L"Go").Caption(L"Go").At(270, 16, 60, 28)));
    RunIn(window.Hwnd());
    hwnd = window[L"Files"].Hwnd();
    face = static_cast<IInterfaceChampArbre*>(static_cast<IInterfaceChampType*>(Face(hwnd)));
    ASSERT_NE(face, nullptr);
    tree = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    button = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments) { return functions->Call(number, arguments); }
  static Argument Path(const std::wstring& text) { return Argument::Text(text, arg::kTextValue); }
  static Argument Word(const std::wstring& text) { return Argument::Text(text, arg::kText); }
  static Argument OptionalWord(const std::wstring& text) { return Argument::Text(text, 0x807A); }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  void Add(const std::wstring& path) { ASSERT_EQ(Call(kAdd, {tree, Path(path)}).integer, 1) << path; }
  // The tree as its paths in row order.
  std::vector<std::wstring> Paths() {
    std::vector<std::wstring> paths;
    std::wstring first = Call(kNextChild, {tree, Int(0), Int(kFirst)}).text;
    Walk(L"", first, paths);
    return paths;
  }
  void Walk(const std::wstring& parent, std::wstring child, std::vector<std::wstring>& paths) {
    while (!child.empty()) {
      const std::wstring path = parent.empty() ? child : parent + L"\t" + child;
      paths.push_back(path);
      Walk(path, Call(kNextChild, {tree, Path(path), Int(kFirst)}).text, paths);
      child = parent.empty() ? Call(kNextChild, {tree, Int(0), Int(4)}).text
                             : Call(kNextChild, {tree, Path(parent), Int(4)}).text;
    }
  }

  HWND hwnd = nullptr;
  IInterfaceChampArbre* face = nullptr;
  Argument tree, button;
};

// The first window of the program makes the caches that the later ones share.
class WarmUp : public TreeViewFunctions {};
TEST_F(WarmUp, AFirstTreeView) {
  OpenFiles();
  Add(L"A\tB");
  ASSERT_EQ(Call(kExpand, {tree, Path(L"A")}).integer, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

// The same for the hierarchical tables of the program's other tests (tree_table_functions_test.cpp).
TEST_F(WarmUp, AFirstTreeTable) {
  Control plan = TreeTable(L"Plan").At(16, 16, 300, 200);
  plan.Own<TreeTablePart>().Column(L"Task", Edit(L"cellTask"), 180).Column(L"Owner", Edit(L"cellOwner"), 100);
  OpenWindow& window = Open(Window(L"Plans").Size(420, 260).Add(plan));
  const HWND hwndPlan = window[L"Plan"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwndPlan) != FALSE; }));
  // Enough rows for its scroll bar, whose first drawing the system keeps for the process.
  auto* planFace = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(Face(hwndPlan)));
  ASSERT_NE(planFace, nullptr);
  for (int i = 0; i < 30; ++i) planFace->nAjouteFilsTexte(-1, L"Row\tOwner");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  planFace->SupprimeTout();
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

TEST_F(TreeViewFunctions, AddsByPathMakingTheMissingLevelsAndReusingTheOthers) {
  OpenFiles();
  Add(L"A\tB\tC");
  Add(L"A\tB\tD");
  Add(L"E");
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"A\tB", L"A\tB\tC", L"A\tB\tD", L"E"}));
  EXPECT_EQ(Call(kCount, {tree}).integer, 5);
  EXPECT_EQ(Call(kCount, {tree, Int(0), Int(1)}).integer, 2);
  EXPECT_EQ(Call(kCount, {tree, Path(L"A\tB"), Int(1)}).integer, 2);
  EXPECT_EQ(Call(kCount, {tree, Path(L"A")}).integer, 3);
  EXPECT_EQ(Call(kCount, {tree, Path(L"Z")}).integer, -1);
  EXPECT_EQ(Call(kKind, {tree, Path(L"A")}).integer, kWithChildren);
  EXPECT_EQ(Call(kKind, {tree, Path(L"E")}).integer, kLeaf);
  EXPECT_EQ(Call(kKind, {tree, Path(L"Z")}).integer, -1);
}

// A path into an empty tree makes its missing levels once and puts the last caption as the last child; a second
// path reuses them; a homonym added beside an item is reached by its identifier's marker, and the rows seen on the
// screen, read back under the pointer with their identifiers, follow every step.
TEST_F(TreeViewFunctions, APathMakesItsLevelsOnceAndAMarkerPicksAHomonymOnScreen) {
  OpenFiles();
  // The paths, with their identifiers, of the rows shown from the top, each read under a point of its text.
  const auto Shown = [&] {
    std::vector<std::wstring> shown;
    RECT client{};
    GetClientRect(hwnd, &client);
    const int x = MulDiv(120, ox::test::Screen::Dpi(), 96);
    int previous = -1;
    for (int y = 0; y < client.bottom; ++y) {
      int32_t column = -1;
      const int row = face->nGetCelluleEnPoint(x, y, &column);
      if (row < 0 || row == previous) continue;
      previous = row;
      const int y96 = MulDiv(y + 2, 96, ox::test::Screen::Dpi());
      shown.push_back(Call(kPointInfo, {tree, Int(0x20000), Int(120), Int(y96)}).value.text);
    }
    return shown;
  };
  const auto Settle = [] { ox::test::PumpFor(std::chrono::milliseconds(50)); };
  const std::wstring none = L"\x1BI\x1BI";
  Add(L"A\tB\tC");
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"A\tB", L"A\tB\tC"}));
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"A\tB"), Int(kFirst)}).text, L"C");
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"A\tB"), Int(4)}).text, L"") << "C is B's last child";
  ASSERT_EQ(Call(kExpand, {tree, Path(L"A")}).integer, 1);
  ASSERT_EQ(Call(kExpand, {tree, Path(L"A\tB")}).integer, 1);
  Settle();
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"A" + none, L"A" + none + L"\tB" + none,
                                                L"A" + none + L"\tB" + none + L"\tC" + none}));
  Add(L"A\tB\tD");
  EXPECT_EQ(Call(kCount, {tree}).integer, 4) << "A and B are reused";
  // A homonym of C, with its identifier, beside it.
  ASSERT_EQ(Call(kAdd, {tree, Path(L"A\tB\tC"), Int(7), Int(7), OptionalWord(L"two"), Int(0x4000)}).integer, 1);
  EXPECT_EQ(Call(kCount, {tree, Path(L"A\tB"), Int(1)}).integer, 3);
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"A\tB\tC")}).text, L"") << "the plain caption is the first C";
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"A\tB\tC\x1BItwo\x1BI")}).text, L"two");
  EXPECT_EQ(Call(kModify, {tree, Path(L"A\tB\tC\x1BInone\x1BI"), Path(L"X")}).integer, 0)
      << "a marker that no homonym carries names nothing";
  ASSERT_EQ(Call(kModify, {tree, Path(L"A\tB\tC\x1BItwo\x1BI"), Path(L"C2")}).integer, 1);
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"A\tB\tC2")}).text, L"two") << "the marker picked the homonym";
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"A\tB\tC")}).text, L"");
  Settle();
  const std::wstring b = L"A" + none + L"\tB" + none + L"\t";
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"A" + none, L"A" + none + L"\tB" + none, b + L"C" + none,
                                                b + L"C2\x1BItwo\x1BI", b + L"D" + none}));
}

TEST_F(TreeViewFunctions, AnImageNumberOtherThanZeroOrSevenChangesNothing) {
  OpenFiles();
  EXPECT_EQ(Call(kAdd, {tree, Path(L"A"), Int(0), Int(7)}).integer, 1);
  const CallResult refused = Call(kAdd, {tree, Path(L"B"), Int(3)});
  EXPECT_EQ(refused.integer, 0);
  EXPECT_EQ(refused.error.number, kBadImage);
  EXPECT_EQ(face->nGetNbLignes(), 1);
  const CallResult badText = Call(kModify, {tree, Path(L"A"), Int(2)});
  EXPECT_EQ(badText.error.number, kBadChange);
  EXPECT_EQ(Call(kModify, {tree, Path(L"A"), Path(L"A2")}).integer, 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A2"}));
}

// Images given by the VM's designations of files: the add, the insert and the change read the file's path.
TEST_F(TreeViewFunctions, ImagesComeFromDesignatedFiles) {
  const ox::test::DesignatedPictures pictures(L"tree");
  ASSERT_TRUE(pictures.Written());
  const auto File = &ox::test::DesignatedPictures::File;
  const auto Pixels = [&](COLORREF colour) {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, colour, 40);
  };
  OpenFiles();

  // A file and a number, then a number and a file: the file's picture is shown.
  EXPECT_EQ(Call(kAdd, {tree, Path(L"A"), File(pictures.red), Int(0)}).integer, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Pixels(RGB(255, 0, 0)) >= 100; }));
  EXPECT_EQ(Call(kAdd, {tree, Path(L"B"), Int(0), File(pictures.red), OptionalWord(L"b")}).integer, 1);
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"B")}).text, L"b");
  // A change to another file keeps the caption and the identifier when they are not given.
  EXPECT_EQ(Call(kModify, {tree, Path(L"A"), Int(0), File(pictures.blue), File(pictures.blue)}).integer, 1);
  EXPECT_EQ(Call(kModify, {tree, Path(L"A"), Path(L"A2"), File(pictures.blue)}).integer, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Pixels(RGB(0, 0, 255)) >= 100; }));
  // An insert with two files, after its reference.
  EXPECT_EQ(Call(kInsert, {tree, Path(L"A2"), Path(L"C"), File(pictures.blue), File(pictures.red)}).integer, 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A2", L"C", L"B"}));
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"B")}).text, L"b");

  // A number other than 0 and 7 beside a file is refused before anything; a block in memory is not read.
  EXPECT_EQ(Call(kAdd, {tree, Path(L"D"), File(pictures.red), Int(3)}).error.number, kBadImage);
  EXPECT_EQ(Call(kModify, {tree, Path(L"B"), Int(0), File(pictures.red), Int(3)}).error.number, kBadChange);
  const CallResult memory = Call(kAdd, {tree, Path(L"D"), File(pictures.inMemory), Int(0)});
  EXPECT_EQ(memory.integer, 0);
  EXPECT_TRUE(memory.Failed());
  EXPECT_EQ(Call(kAdd, {button, Path(L"D"), File(pictures.red), Int(0)}).error.number, kNotATree);
  EXPECT_EQ(Call(kCount, {tree}).integer, 3);
}

TEST_F(TreeViewFunctions, InsertsBesideItsReferenceAndExpandsTheWayThere) {
  OpenFiles();
  Add(L"P\tA");
  Add(L"P\tC");
  ASSERT_EQ(Call(kCollapse, {tree, Path(L"P")}).integer, 1);
  EXPECT_EQ(Call(kInsert, {tree, Path(L"P\tA"), Path(L"B")}).integer, 1);
  EXPECT_EQ(Call(kInsert, {tree, Path(L"P\tA"), Path(L"Z"), Int(0), Int(0), OptionalWord(L""), Int(5)}).integer, 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"P", L"P\tZ", L"P\tA", L"P\tB", L"P\tC"}));
  EXPECT_EQ(Call(kState, {tree, Path(L"P")}).integer, kExpanded);
}

TEST_F(TreeViewFunctions, StatesFollowTheAncestors) {
  OpenFiles();
  Add(L"A\tB\tC");
  ASSERT_EQ(Call(kExpand, {tree, Path(L"A\tB")}).integer, 1);
  EXPECT_EQ(Call(kState, {tree, Path(L"A\tB")}).integer, kExpanded);
  ASSERT_EQ(Call(kCollapse, {tree, Path(L"A")}).integer, 1);
  // Expanded itself, but its parent is collapsed.
  EXPECT_EQ(Call(kState, {tree, Path(L"A\tB")}).integer, kCollapsed);
  EXPECT_EQ(Call(kState, {tree, Path(L"Z")}).integer, -1);
  EXPECT_EQ(Call(kExpand, {tree, Path(L"A\tB")}).integer, 1);
  EXPECT_EQ(Call(kState, {tree, Path(L"A\tB")}).integer, kExpanded);
  EXPECT_EQ(Call(kExpand, {tree, Path(L"Z")}).integer, 0);
  EXPECT_EQ(Call(kCollapseAll, {tree}).integer, 1);
  EXPECT_EQ(Call(kState, {tree, Path(L"A")}).integer, kCollapsed);
  EXPECT_EQ(Call(kExpandAll, {tree, Path(L"A")}).integer, 1);
  EXPECT_EQ(Call(kState, {tree, Path(L"A\tB")}).integer, kExpanded);
}

TEST_F(TreeViewFunctions, SelectsAndAnswersTheCurrentAndSelectedPaths) {
  OpenFiles();
  Add(L"A\tB");
  Add(L"C");
  ASSERT_EQ(Call(kCollapse, {tree, Path(L"A")}).integer, 1);
  EXPECT_EQ(Call(kSelect, {tree, Path(L"A\tB")}).integer, 1);
  EXPECT_EQ(Call(kState, {tree, Path(L"A")}).integer, kExpanded);
  EXPECT_EQ(Call(kCurrent, {tree}).text, L"A\tB");
  EXPECT_EQ(Call(kSelection, {tree}).text, L"A\tB");
  EXPECT_EQ(Call(kSelection, {tree, Argument::Boolean(false), Int(0)}).text, L"A\tB");
  EXPECT_EQ(Call(kSelect, {tree, Path(L"Z")}).integer, 0);
}

// One item or every item taken out of the selection; another control refuses.
TEST_F(TreeViewFunctions, DeselectsAnItemOrEverything) {
  OpenFiles();
  Add(L"A\tB");
  Add(L"C");
  for (const bool oneItem : {true, false}) {
    ASSERT_EQ(Call(kSelect, {tree, Path(L"A\tB")}).integer, 1);
    ASSERT_EQ(Call(kSelection, {tree}).text, L"A\tB");
    const CallResult done = oneItem ? Call(kDeselect, {tree, Path(L"A\tB")}) : Call(kDeselect, {tree});
    EXPECT_EQ(done.integer, 1) << oneItem;
    EXPECT_EQ(Call(kSelection, {tree}).text, L"") << oneItem;
  }
  const CallResult refused = Call(kDeselect, {button});
  EXPECT_EQ(refused.error.number, kNotATree);
  EXPECT_EQ(refused.integer, 0);
}

TEST_F(TreeViewFunctions, CopiesAndMovesBranches) {
  OpenFiles();
  Add(L"A\tA1");
  Add(L"AB");
  EXPECT_EQ(Call(kCopy, {tree, Path(L"A"), Path(L"AB")}).integer, 1);
  const CallResult inside = Call(kCopy, {tree, Path(L"A"), Path(L"A\tA1")});
  EXPECT_EQ(inside.integer, 0);
  EXPECT_EQ(inside.error.number, kIntoItself);
  EXPECT_EQ(Call(kMove, {tree, Path(L"AB\tA"), Int(0)}).integer, 0);  // a top-level A is there already
  EXPECT_EQ(Call(kMove, {tree, Path(L"AB\tA\tA1"), Int(0)}).integer, 1);
  EXPECT_EQ(Call(kKind, {tree, Path(L"A1")}).integer, kLeaf);
  EXPECT_EQ(Call(kKind, {tree, Path(L"AB\tA")}).integer, kLeaf);
  EXPECT_EQ(Call(kKind, {tree, Path(L"AB\tA\tA1")}).integer, -1);
  EXPECT_EQ(Call(kCount, {tree}).integer, 5);
}

TEST_F(TreeViewFunctions, DeletesItemsTheirChildrenAndEverything) {
  OpenFiles();
  Add(L"A\tA1");
  Add(L"A\tA2");
  Add(L"B");
  EXPECT_EQ(Call(kDeleteChildren, {tree, Path(L"A")}).integer, 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"B"}));
  EXPECT_EQ(Call(kDelete, {tree, Path(L"A")}).integer, 1);
  EXPECT_EQ(Call(kDelete, {tree, Path(L"A")}).integer, 0);
  EXPECT_EQ(Call(kDeleteAll, {tree}).integer, 1);
  EXPECT_EQ(face->nGetNbLignes(), 0);
  EXPECT_EQ(Call(kDeleteAll, {tree}).integer, 1);
  EXPECT_EQ(Call(kCollapseAll, {tree}).integer, 1);
}

TEST_F(TreeViewFunctions, IdentifiersAreStoredFormattedAndSearched) {
  OpenFiles();
  EXPECT_EQ(Call(kAdd, {tree, Path(L"A\tB"), Int(7), Int(7), OptionalWord(L"id-b")}).integer, 1);
  EXPECT_EQ(Call(kAdd, {tree, Path(L"A\tB\tC"), Int(7), Int(7), OptionalWord(L"id-c")}).integer, 1);
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"A\tB")}).text, L"id-b");
  EXPECT_EQ(Call(kIdentifier, {tree, Path(L"Z")}).text, L"");
  EXPECT_EQ(Call(kFormatIdentifier, {Word(L"abc")}).text, L"\x1BIabc\x1BI");
  EXPECT_EQ(Call(kFormatIdentifier, {Word(L"")}).text, L"\x1BI\x1BI");
  // The whole branch by default; 11 is taken as the direct children's kind.
  EXPECT_EQ(Call(kFind, {tree, OptionalWord(L"id-c")}).text, L"A\x1BI\x1BI\tB\x1BIid-b\x1BI\tC\x1BIid-c\x1BI");
  EXPECT_EQ(Call(kFind, {tree, OptionalWord(L"id-c"), Path(L"A"), Int(11)}).text, L"");
  EXPECT_EQ(Call(kFind, {tree, OptionalWord(L"id-b"), Path(L"A"), Int(11)}).text, L"A\x1BI\x1BI\tB\x1BIid-b\x1BI");
  EXPECT_EQ(Call(kFind, {tree, OptionalWord(L"id-b"), Path(L"A"), Int(12)}).text, L"");
  const CallResult lost = Call(kFind, {tree, OptionalWord(L"id-b"), Path(L"Z")});
  EXPECT_EQ(lost.text, L"");
  EXPECT_EQ(lost.error.number, kStartNotFound);
}

TEST_F(TreeViewFunctions, NextChildWalksTheChildrenInOrder) {
  OpenFiles();
  for (const wchar_t* path : {L"P\tX", L"P\tY", L"P\tZ"}) Add(path);
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"P"), Int(kFirst)}).text, L"X");
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"P"), Int(4)}).text, L"Y");
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"P"), Int(4)}).text, L"Z");
  EXPECT_EQ(Call(kNextChild, {tree, Path(L"P"), Int(4)}).text, L"");
  EXPECT_EQ(Call(kNextChild, {tree, Int(3), Int(kFirst)}).error.number, kStartNotFound);
}

TEST_F(TreeViewFunctions, PointInfoAnswersTheRowItsPathAndItsZone) {
  OpenFiles();
  Add(L"A\tB");
  ASSERT_EQ(Call(kExpand, {tree, Path(L"A")}).integer, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  int32_t column = -1;
  // A point of the second row at 96 dpi: some way into the text, half a row down.
  int y = -1;
  for (int py = 0; py < 100 && y < 0; ++py)
    if (face->nGetCelluleEnPoint(MulDiv(120, ox::test::Screen::Dpi(), 96), py, &column) == 1) y = py;
  ASSERT_GE(y, 0);
  const int y96 = MulDiv(y + 2, 96, ox::test::Screen::Dpi());
  EXPECT_EQ(Call(kPointInfo, {tree, Int(1), Int(120), Int(y96)}).value.text, L"2");
  EXPECT_EQ(Call(kPointInfo, {tree, Int(2), Int(120), Int(y96)}).value.text, L"A\tB");
  EXPECT_EQ(Call(kPointInfo, {tree, Int(0x20000), Int(120), Int(y96)}).value.text, L"A\x1BI\x1BI\tB\x1BI\x1BI");
  EXPECT_EQ(Call(kPointInfo, {tree, Int(4), Int(120), Int(y96)}).error.number, kInvalidValue);
  EXPECT_EQ(Call(kPointInfo, {tree, Int(1), Int(120), Int(200)}).value.text, L"-1");
}

// The current path asked with an item's path brings that item into view first: its collapsed parent opens and its
// row becomes the first one shown. The answer is still the current item's path; a path that is not there changes
// nothing.
TEST_F(TreeViewFunctions, TheCurrentPathAskedWithAnItemShowsThatItemFirst) {
  OpenFiles();
  for (int i = 10; i < 40; ++i) Add(i == 25 ? L"Item 25\tChild" : L"Item " + std::to_wstring(i));
  ASSERT_EQ(Call(kCollapse, {tree, Path(L"Item 25")}).integer, 1);
  ASSERT_EQ(Call(kSelect, {tree, Path(L"Item 11")}).integer, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  // The row at the top of the tree, and its path.
  const auto firstShown = [&] {
    int32_t column = -1;
    return face->nGetCelluleEnPoint(MulDiv(60, ox::test::Screen::Dpi(), 96), 2, &column);
  };
  const auto firstPath = [&] { return Call(kPointInfo, {tree, Int(2), Int(60), Int(2)}).value.text; };
  ASSERT_EQ(firstShown(), 0);
  EXPECT_EQ(Call(kCurrent, {tree, Path(L"Item 25\tChild")}).text, L"Item 11");
  EXPECT_EQ(Call(kState, {tree, Path(L"Item 25")}).integer, kExpanded);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(firstShown(), 16) << "the child's row, under its parent's";
  EXPECT_EQ(firstPath(), L"Item 25\tChild");
  EXPECT_EQ(Call(kCurrent, {tree, Path(L"Z")}).text, L"Item 11");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(firstPath(), L"Item 25\tChild");
}

TEST_F(TreeViewFunctions, EveryFunctionRefusesAControlThatIsNoTreeView) {
  OpenFiles();
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
  };
  const std::vector<Case> cases = {
      {kAdd, {button, Path(L"A")}},
      {kMove, {button, Path(L"A"), Path(L"B")}},
      {kDelete, {button, Path(L"A")}},
      {kDeleteAll, {button}},
      {kExpand, {button, Path(L"A")}},
      {kCollapse, {button, Path(L"A")}},
      {kState, {button, Path(L"A")}},
      {kInsert, {button, Path(L"A"), Path(L"B")}},
      {kModify, {button, Path(L"A"), Path(L"B")}},
      {kCount, {button}},
      {kCurrent, {button}},
      {kNextChild, {button, Path(L"A"), Int(kFirst)}},
      {kSelection, {button}},
      {kKind, {button, Path(L"A")}},
      {kIdentifier, {button, Path(L"A")}},
      {kSort, {button}},
      {kCollapseAll, {button}},
      {kExpandAll, {button}},
      {kDeleteChildren, {button, Path(L"A")}},
      {kCopy, {button, Path(L"A"), Path(L"B")}},
      {kPointInfo, {button, Int(1), Int(0), Int(0)}},
      {kFind, {button, OptionalWord(L"x")}},
  };
  for (const Case& c : cases) {
    const CallResult result = Call(c.number, c.arguments);
    EXPECT_EQ(result.error.number, kNotATree) << c.number;
    EXPECT_EQ(result.integer, 0) << c.number;
  }
  // Selecting answers false without an error.
  const CallResult select = Call(kSelect, {button, Path(L"A")});
  EXPECT_FALSE(select.Failed());
  EXPECT_EQ(select.integer, 0);
}

// Items added, renamed, selected and deleted through the functions end as the same items added, renamed, selected
// and deleted through the tree view's own operations.
TEST_F(TreeViewFunctions, ItemsByFunctionAreTheItemsMadeThroughTheTreeViewItself) {
  OpenFiles();
  const auto state = [&] { return std::make_pair(Paths(), Call(kSelection, {tree}).text); };
  for (const wchar_t* path : {L"A\tA1", L"A\tA2", L"B"}) {
    int32_t row = 0;
    EXPECT_TRUE(face->bAjouteElement(path, nullptr, TRUE, nullptr, TRUE, nullptr, 0, &row));
  }
  EXPECT_TRUE(face->bModifieElement(L"A\tA2", L"A3", nullptr, TRUE, nullptr, TRUE, nullptr));
  EXPECT_TRUE(face->bSelectionne(L"A\tA3"));
  EXPECT_TRUE(face->bSupprimeElement(L"A\tA1"));
  ox::test::PumpPending();
  const auto byHand = state();
  ASSERT_EQ(Call(kDeleteAll, {tree}).integer, 1);
  Add(L"A\tA1");
  Add(L"A\tA2");
  Add(L"B");
  EXPECT_EQ(Call(kModify, {tree, Path(L"A\tA2"), Path(L"A3")}).integer, 1);
  EXPECT_EQ(Call(kSelect, {tree, Path(L"A\tA3")}).integer, 1);
  EXPECT_EQ(Call(kDelete, {tree, Path(L"A\tA1")}).integer, 1);
  ox::test::PumpPending();
  const auto byFunction = state();
  EXPECT_EQ(byFunction, byHand);
  EXPECT_EQ(byFunction.first, (std::vector<std::wstring>{L"A", L"A\tA3", L"B"}));
  EXPECT_EQ(byFunction.second, L"A\tA3");
  // An item that is not there changes nothing.
  EXPECT_EQ(Call(kDelete, {tree, Path(L"A\tA1")}).integer, 0);
  EXPECT_EQ(state(), byFunction);
}

// ---- The hierarchical table

constexpr int32_t kNodeAdd = 307, kNodeInsert = 308, kNodeDeleteChildren = 315, kNodeCollapse = 319, kNodeExpand = 320,
                  kNodeKind = 321, kNodeChild = 322, kNodeParent = 323, kNodeState = 325;
constexpr int32_t kNodeSort = 326, kNodeSearch = 334, kNodeSwap = 547, kNodeMove = 548, kSwapRows = 552,
                  kNodeSearchColumns = 582;
constexpr uint32_t kNodeInvalidValue = 10042, kNotATreeTable = 10300, kNoNode = 10301, kRowWithoutNode = 10647,
                   kNoSuchColumn = 10028, kNotAColumn = 10035, kNoPair = 10051;
constexpr int32_t kNodeWithChildren = 13, kNodeLeaf = 14, kNodeExpanded = 1, kNodeCollapsed = 2, kNodeFirst = 0x1000,
                  kNodeNext = 4;

class TreeTableFunctions : public RunningCodeTest {
 protected:
  void OpenPlan() {
    Control plan = TreeTable(L"Plan").At(16, 16, 300, 200);
    plan.Own<TreeTablePart>().Column(L"Task", Edit(L"cellTask"), 180).Column(L"Owner", Edit(L"cellOwner"), 100);
    OpenWindow& window =
        Open(Window(L"Plans").Size(420, 260).Add(plan).Add(Button(L"Go").Caption(L"Go").At(330, 16, 60, 28)));
    RunIn(window.Hwnd());
    hwnd = window[L"Plan"].Hwnd();
    face = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(Face(hwnd)));
    ASSERT_NE(face, nullptr);
    table = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    goReference = ReferenceOf(Face(window[L"Go"].Hwnd()));
    button = Argument::Object(goReference->pclGetElement(), arg::kControlDesignation);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments, std::vector<Argument> further = {}) {
    return functions->Call(number, arguments, further);
  }
  static Argument Word(const std::wstring& text) { return Argument::Text(text, arg::kText); }
  static Argument Value(const std::wstring& text) { return Argument::Text(text, arg::kTextValue); }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  int64_t AddUnder(int32_t parent, const std::wstring& task, const std::wstring& owner) {
    return Call(kNodeAdd, {table, Int(parent)}, {Value(task), Value(owner)}).integer;
  }
  // Design (1) with Sketches (2) and Review (3), Launch (4).
  void Fill() {
    ASSERT_EQ(AddUnder(0, L"Design", L"Anna"), 1);
    ASSERT_EQ(AddUnder(1, L"Sketches", L"Anna"), 2);
    ASSERT_EQ(AddUnder(1, L"Review", L"Ben"), 3);
    ASSERT_EQ(AddUnder(0, L"Launch", L"Frank"), 4);
  }

  HWND hwnd = nullptr;
  IInterfaceChampTableHierarchique* face = nullptr;
  IReferenceChamp* goReference = nullptr;
  Argument table, button;
};

TEST_F(TreeTableFunctions, NodesGoUnderRowsAndPaths) {
  OpenPlan();
  Fill();
  EXPECT_EQ(Call(kNodeAdd, {table, Word(L"Design\tReview")}, {Value(L"Notes"), Value(L"Ben")}).integer, 4);
  EXPECT_EQ(Call(kNodeAdd, {table, Word(L"")}, {Value(L"After")}).integer, 6);
  const CallResult lost = Call(kNodeAdd, {table, Word(L"Nowhere")}, {Value(L"X")});
  EXPECT_EQ(lost.integer, -1);
  EXPECT_EQ(lost.error.number, kNoNode);
  const CallResult beyond = Call(kNodeAdd, {table, Int(40)}, {Value(L"X")});
  EXPECT_EQ(beyond.integer, -1);
  EXPECT_EQ(beyond.error.number, kNoNode);
  // Inserted as the first child of Design, and by path as the second.
  EXPECT_EQ(Call(kNodeInsert, {table, Int(1), Int(1)}, {Value(L"Brief")}).integer, 2);
  EXPECT_EQ(Call(kNodeInsert, {table, Value(L"Design"), Int(2)}, {Value(L"Draft")}).integer, 3);
  EXPECT_EQ(face->nGetNbLignes(), 8);
  EXPECT_EQ(Call(kNodeParent, {table, Int(3)}).integer, 1);
  EXPECT_EQ(Call(kNodeParent, {table, Int(1)}).integer, 0);
  EXPECT_EQ(Call(kNodeParent, {table, Int(40)}).integer, -1);
}

TEST_F(TreeTableFunctions, KindsStatesAndChildrenInTurn) {
  OpenPlan();
  Fill();
  EXPECT_EQ(Call(kNodeKind, {table, Int(1)}).integer, kNodeWithChildren);
  EXPECT_EQ(Call(kNodeKind, {table, Int(2)}).integer, kNodeLeaf);
  EXPECT_EQ(Call(kNodeKind, {table, Value(L"Design\tReview")}).integer, kNodeLeaf);
  EXPECT_EQ(Call(kNodeKind, {table, Value(L"Nowhere")}).integer, -1);
  EXPECT_EQ(Call(kNodeKind, {table, Int(40)}).integer, -1);
  EXPECT_EQ(Call(kNodeState, {table, Int(1)}).integer, kNodeExpanded);
  Call(kNodeCollapse, {table, Word(L"Design")});
  EXPECT_EQ(Call(kNodeState, {table, Word(L"Design")}).integer, kNodeCollapsed);
  Call(kNodeExpand, {table, Int(1)});
  EXPECT_EQ(Call(kNodeState, {table, Int(1)}).integer, kNodeExpanded);
  EXPECT_EQ(Call(kNodeCollapse, {table, Word(L"Nowhere")}).error.number, kNoNode);
  // The table's toggle by row takes the row's node, back and forth.
  constexpr int32_t kToggleRow = 477;
  EXPECT_FALSE(Call(kToggleRow, {table, Int(1)}).Failed());
  EXPECT_EQ(Call(kNodeState, {table, Int(1)}).integer, kNodeCollapsed);
  EXPECT_FALSE(Call(kToggleRow, {table, Int(1)}).Failed());
  EXPECT_EQ(Call(kNodeState, {table, Int(1)}).integer, kNodeExpanded);
  // The children of Design, then the top level, in turn.
  EXPECT_EQ(Call(kNodeChild, {table, Int(1), Int(kNodeFirst)}).integer, 2);
  EXPECT_EQ(Call(kNodeChild, {table, Int(1), Int(kNodeNext)}).integer, 3);
  EXPECT_EQ(Call(kNodeChild, {table, Int(1), Int(kNodeNext)}).integer, -1);
  EXPECT_EQ(Call(kNodeChild, {table, Int(0), Value(L"PREMIER")}).integer, 1);
  EXPECT_EQ(Call(kNodeChild, {table, Int(0), Value(L"+")}).integer, 4);
  EXPECT_EQ(Call(kNodeChild, {table, Value(L"Design"), Int(kNodeFirst)}).integer, 2);
  EXPECT_EQ(Call(kNodeChild, {table, Int(1), Value(L"next")}).error.number, kNodeInvalidValue);
  EXPECT_EQ(Call(kNodeChild, {table, Value(L"Nowhere"), Int(kNodeFirst)}).error.number, kNoNode);
}

TEST_F(TreeTableFunctions, TheChildrenOfANodeAreCountedByRowAndPath) {
  constexpr int32_t kChildCount = 543;
  OpenPlan();
  Fill();
  EXPECT_EQ(Call(kChildCount, {table, Int(1)}).integer, 2);
  EXPECT_EQ(Call(kChildCount, {table, Int(4)}).integer, 0);
  EXPECT_EQ(Call(kChildCount, {table, Value(L"Design")}).integer, 2);
  EXPECT_EQ(Call(kChildCount, {table, Value(L"Design\tReview")}).integer, 0);
  // A row or a path without a node answers -1; another control is refused.
  EXPECT_EQ(Call(kChildCount, {table, Int(9)}).integer, -1);
  EXPECT_EQ(Call(kChildCount, {table, Value(L"Nowhere")}).integer, -1);
  const CallResult refused = Call(kChildCount, {button, Int(1)});
  EXPECT_EQ(refused.error.number, kNotATreeTable);
  EXPECT_EQ(refused.integer, -1);
}

TEST_F(TreeTableFunctions, DescendantsGoAndTheNodeStays) {
  OpenPlan();
  Fill();
  Call(kNodeDeleteChildren, {table, Int(1)});
  EXPECT_EQ(face->nGetNbLignes(), 2);
  EXPECT_EQ(Call(kNodeKind, {table, Int(1)}).integer, kNodeLeaf);
  ASSERT_EQ(AddUnder(2, L"Rehearsal", L"Gus"), 3);
  Call(kNodeDeleteChildren, {table, Value(L"Launch")});
  EXPECT_EQ(face->nGetNbLignes(), 2);
}

TEST_F(TreeTableFunctions, BranchesSwapAndMoveByRowAndPath) {
  OpenPlan();
  Fill();  // Design (Sketches, Review), Launch
  const auto Tasks = [&] {
    std::vector<std::wstring> tasks;
    for (int32_t r = 1; r <= face->nGetNbLignes(); ++r)
      tasks.push_back(Call(kNodeKind, {table, Int(r)}).integer == kNodeLeaf ? L"leaf" : L"node");
    return tasks;
  };
  Call(kNodeSwap, {table, Int(1), Int(4)});
  EXPECT_EQ(Call(kNodeKind, {table, Value(L"Launch")}).integer, kNodeLeaf);
  EXPECT_EQ(Call(kNodeChild, {table, Int(0), Int(kNodeFirst)}).integer, 1) << "Launch first";
  EXPECT_EQ(Call(kNodeParent, {table, Int(3)}).integer, 2) << "Sketches under Design, now row 2";
  Call(kSwapRows, {table, Int(1), Int(2)});
  EXPECT_EQ(Call(kNodeParent, {table, Int(2)}).integer, 1) << "back in the first order";
  const CallResult inside = Call(kNodeSwap, {table, Word(L"Design"), Word(L"Design\tReview")});
  EXPECT_EQ(inside.error.number, kIntoItself);
  EXPECT_EQ(Call(kNodeSwap, {table, Int(-3), Int(1)}).error.number, kRowWithoutNode);
  // Review under Launch, then Sketches as Launch's first child, then Launch to the end of the top level.
  EXPECT_EQ(Call(kNodeMove, {table, Word(L"Design\tReview"), Word(L"Launch"), Argument::Boolean(false)}).integer, 4);
  EXPECT_EQ(Call(kNodeMove, {table, Int(2), Int(3), Argument::Boolean(true)}).integer, 3);
  EXPECT_EQ(Call(kNodeKind, {table, Value(L"Launch\tSketches")}).integer, kNodeLeaf);
  EXPECT_EQ(Call(kNodeMove, {table, Word(L"Nowhere"), Int(0), Argument::Boolean(false)}).integer, -1);
  EXPECT_EQ(Call(kNodeMove, {table, Int(2), Int(3), Argument::Boolean(false)}).error.number, kIntoItself);
  EXPECT_EQ(Tasks(), (std::vector<std::wstring>{L"leaf", L"node", L"leaf", L"leaf"}));
}

TEST_F(TreeTableFunctions, AValueIsSearchedAmongTheChildrenOfANode) {
  OpenPlan();
  Fill();  // Design (Sketches, Review), Launch
  auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
  ASSERT_NE(reference, nullptr);
  held.push_back(reference);
  const Argument task = Argument::Object(reference, arg::kControlReference);
  const auto Value = [](const wchar_t* text) { return Argument::Text(text, arg::kTypedValue); };
  const Argument exact = Argument::Boolean(true), prefix = Argument::Boolean(false);
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Launch")}).integer, 4);
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Review")}).integer, -1) << "the top level only";
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Review"), exact, Int(1)}).integer, 3);
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Rev"), prefix, Int(1)}).integer, 3);
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Sketches"), exact, Int(1), Int(2)}).integer, -1) << "from the second";
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Review"), exact, Word(L"Design")}).integer, 3);
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Review"), exact, Int(2)}).integer, -1) << "a leaf has no children";
  EXPECT_EQ(Call(kNodeSearch, {task, Value(L"Review"), exact, Word(L"Nowhere")}).error.number, kNoNode);
}

TEST_F(TreeTableFunctions, RowsAreSearchedBySeveralColumnsAmongTheDescendantsOfANode) {
  OpenPlan();
  const auto Search = [&](int32_t start, int32_t mode, const std::wstring& pairs) {
    return Call(kNodeSearchColumns, {table, Int(start), Int(mode), Word(pairs), Argument::Text(L"-", arg::kString82)});
  };
  EXPECT_EQ(Search(0, 2, L"Task\tX").integer, 1) << "an empty table places anything first";
  EXPECT_EQ(Search(0, 3, L"Task\tX").integer, -1);
  Fill();
  ASSERT_EQ(AddUnder(3, L"Notes", L"Ben"), 4);  // Design (Sketches, Review (Notes)), Launch
  struct Case {
    int32_t start, mode;
    const wchar_t* pairs;
    int32_t row;
  };
  const Case cases[] = {
      // Mode 0: the cells start with the values, case ignored, at any depth below the node.
      {0, 0, L"Task\tre\tOwner\tB", 3},
      {0, 0, L"Owner\tBen", 3},
      {3, 0, L"Owner\tBen", 4},
      {1, 0, L"Task\tNo", 4},
      {2, 0, L"Owner\tBen", -1},
      {5, 0, L"Task\tLaunch", -1},
      {40, 0, L"Task\tLaunch", -1},
      // Mode 1: the whole cells.
      {0, 1, L"Task\tRe\tOwner\tBen", -1},
      {0, 1, L"Task\treview\tOwner\tben", 3},
      {0, 1, L"Task\tReview\tOwner\tAnna", -1},
      {1, 1, L"Owner\tAnna", 2},
      // Mode 2: the sorted place among the node's children, from 1, the columns in turn as the keys.
      {0, 2, L"Task\tA", 1},
      {0, 2, L"Task\tE", 2},
      {0, 2, L"Task\tLaunch\tOwner\tA", 2},
      {0, 2, L"Task\tLaunch\tOwner\tZ", 3},
      {1, 2, L"Task\tA", 1},
      {2, 2, L"Task\tZ", 1},
      {2, 3, L"Task\tZ", -1},
      // Mode 3: the child that equals the values in the sorted order, or -1.
      {0, 3, L"Task\tLaunch\tOwner\tFrank", 5},
      {0, 3, L"Task\tLaunch\tOwner\tAnna", -1},
      {0, 3, L"Task\tReview", -1},
      {1, 3, L"Task\tSketches\tOwner\tAnna", 2},
  };
  for (const Case& c : cases) {
    const CallResult result = Search(c.start, c.mode, c.pairs);
    EXPECT_EQ(result.integer, c.row) << c.start << " " << c.mode << " " << std::wstring(c.pairs).c_str();
    EXPECT_FALSE(result.Failed()) << c.start << " " << c.mode;
  }
  // Sixteen pairs at most: a seventeenth is never read.
  std::wstring many;
  for (int i = 0; i < 16; ++i) many += L"Task\tReview\t";
  EXPECT_EQ(Search(0, 1, many + L"Colour\tX").integer, 3);

  // Refusals: another control, another mode, a column without a value or no pair, a column that names none (no
  // message).
  const CallResult other =
      Call(kNodeSearchColumns, {button, Int(0), Int(0), Word(L"Task\tX"), Argument::Text(L"", arg::kString82)});
  EXPECT_EQ(other.error.number, kNotATreeTable);
  EXPECT_EQ(other.integer, -1);
  for (const int32_t mode : {-1, 4}) {
    const CallResult refused = Search(0, mode, L"Task\tReview");
    EXPECT_EQ(refused.error.number, kNodeInvalidValue) << mode;
    EXPECT_EQ(refused.integer, -1) << mode;
  }
  for (const wchar_t* pairs : {L"Task", L"", L"Task\tReview\tOwner"}) {
    const CallResult refused = Search(0, 1, pairs);
    EXPECT_EQ(refused.error.number, kNoPair) << std::wstring(pairs).c_str();
    EXPECT_EQ(refused.integer, -1);
  }
  const CallResult quiet = Search(0, 1, L"Colour\tReview");
  EXPECT_EQ(quiet.integer, -1);
  EXPECT_FALSE(quiet.Failed());
}

TEST_F(TreeTableFunctions, SortsKeepEachNodeWithItsBranch) {
  OpenPlan();
  Fill();  // Design (Sketches, Review), Launch
  auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
  ASSERT_NE(reference, nullptr);
  held.push_back(reference);
  const Argument task = Argument::Object(reference, arg::kControlReference);
  const auto RowOf = [&](const wchar_t* text, int32_t parent) {
    return Call(kNodeSearch, {task, Argument::Text(text, arg::kTypedValue), Argument::Boolean(true), Int(parent)})
        .integer;
  };
  // The whole table: its top-level nodes, each with its branch as it was.
  EXPECT_FALSE(Call(kNodeSort, {table, Int(0), Word(L"Task")}).Failed());
  EXPECT_EQ(RowOf(L"Review", 1), 3);
  EXPECT_EQ(RowOf(L"Launch", 0), 4);
  EXPECT_FALSE(Call(kNodeSort, {table, Int(0), Word(L"-Task")}).Failed());
  EXPECT_EQ(RowOf(L"Launch", 0), 1);
  EXPECT_EQ(RowOf(L"Sketches", 2), 3);
  EXPECT_EQ(RowOf(L"Review", 2), 4);
  // Under one node only; then on two keys, the owner first.
  EXPECT_EQ(Call(kNodeSort, {table, Value(L"Design"), Word(L"Task")}).integer, 1);
  EXPECT_EQ(RowOf(L"Review", 2), 3);
  EXPECT_EQ(RowOf(L"Launch", 0), 1);
  EXPECT_EQ(Call(kNodeSort, {table, Int(0), Word(L"Owner")}, {Value(L"-Task")}).integer, 1);
  EXPECT_EQ(RowOf(L"Design", 0), 1);
  EXPECT_EQ(RowOf(L"Sketches", 1), 3);
  EXPECT_EQ(RowOf(L"Launch", 0), 4);
  EXPECT_EQ(Call(kNodeSort, {table, Int(0), Word(L"Colour")}).error.number, kNoSuchColumn);
  EXPECT_EQ(Call(kNodeSort, {table, Value(L"Nowhere"), Word(L"Task")}).error.number, kNoNode);
}

// A hierarchical table bound to a data file sorts through its source, on one key item: a column argument and a list
// of columns named in full read the records again; two column arguments are refused.
TEST_F(TreeTableFunctions, ABoundTableSortsItsRecordsInTheOrderOfOneColumn) {
  host::data::ResetDatabase();
  struct Reset {
    ~Reset() { host::data::ResetDatabase(); }
  } reset;
  ASSERT_TRUE(host::data::CreateDataFile(
      L"COUNTRY", {{.name = L"CODE", .key = QfKey::kUnique}, {.name = L"NAME", .key = QfKey::kUnique}}));
  for (const auto& [code, name] : {std::pair{L"IT", L"Italy"}, {L"FR", L"Spain"}, {L"NO", L"Norway"}})
    ASSERT_TRUE(host::data::AddRecord(L"COUNTRY", {code, name}));
  Control plan = TreeTable(L"Plan").At(16, 16, 300, 200);
  auto& part = plan.Own<TreeTablePart>();
  part.Content(ListContent::kBound);
  part.source = L"COUNTRY";
  part.browseItem = L"CODE";
  part.Column(L"Name", Edit(L"cellName"), 180).Column(L"Code", Edit(L"cellCode"), 60);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"CODE";
  OpenWindow& window = Open(Window(L"Plans").Size(420, 260).Add(plan));
  RunIn(window.Hwnd());
  face =
      static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(Face(window[L"Plan"].Hwnd())));
  ASSERT_NE(face, nullptr);
  table = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
  // The records read again, counted by the engine (a bound tree table's cells are not read by element).
  const auto reread = [&](const CallResult& sort) {
    EXPECT_FALSE(sort.Failed()) << sort.error.number;
    EXPECT_EQ(sort.integer, 1);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return host::data::EngineCounts().reads > 0; }));
    EXPECT_EQ(face->nGetNbLignes(), 3);
  };

  // Its sorted place is the source's to give: the search by several columns answers the first, unlike the others.
  const auto SearchColumns = [&](int32_t mode) {
    return Call(kNodeSearchColumns, {table, Int(0), Int(mode), Word(L"Code\tZZ"), Argument::Text(L"", arg::kString82)})
        .integer;
  };
  EXPECT_EQ(SearchColumns(2), 1);
  EXPECT_EQ(SearchColumns(1), -1);

  host::data::ResetCounts();
  reread(Call(kNodeSort, {table, Int(0), Word(L"-Code")}));
  EXPECT_EQ(Call(kNodeSort, {table, Int(0), Word(L"Code")}, {Value(L"Name")}).error.number, 10029u);

  // Named in full: on the first column only.
  auto* name = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
  auto* code = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(code, nullptr);
  held.push_back(name);
  held.push_back(code);
  host::SetNamedReference(L"Plans.Plan.Name", name);
  host::SetNamedReference(L"Plans.Plan.Code", code);
  struct Forget {
    ~Forget() {
      for (const wchar_t* n : {L"Plans.Plan.Name", L"Plans.Plan.Code"}) host::SetNamedReference(n, nullptr);
    }
  } forget;
  host::data::ResetCounts();
  reread(Call(kNodeSort, {Word(L"Plans.Plan.Name\t-Plans.Plan.Code"), Word(L"")}));
}

// The sorts whose columns are named in full, looked up by the VM.
TEST_F(TreeTableFunctions, SortsOnColumnsNamedInFull) {
  OpenPlan();
  Fill();  // Design (Sketches Anna, Review Ben), Launch
  const std::vector<std::pair<std::wstring, IReferenceChamp*>> names = {
      {L"Plans.Plan.Task", static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0))},
      {L"Plans.Plan.Owner", static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1))},
      {L"Plans.Go", goReference}};
  for (const auto& [name, reference] : names) {
    ASSERT_NE(reference, nullptr) << name;
    if (name != L"Plans.Go") held.push_back(reference);
    host::SetNamedReference(name, reference);
  }
  struct Forget {
    ~Forget() {
      for (const wchar_t* name : {L"Plans.Plan.Task", L"Plans.Plan.Owner", L"Plans.Go"})
        host::SetNamedReference(name, nullptr);
    }
  } forget;
  auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
  held.push_back(reference);
  const Argument task = Argument::Object(reference, arg::kControlReference);
  const auto RowOf = [&](const wchar_t* text, int32_t parent) {
    return Call(kNodeSearch, {task, Argument::Text(text, arg::kTypedValue), Argument::Boolean(true), Int(parent)})
        .integer;
  };
  const Argument on = Argument::Boolean(true), off = Argument::Boolean(false);

  // A list of columns sorts the children of a node, by path or by row.
  EXPECT_EQ(Call(kNodeSort, {Word(L"-Plans.Plan.Owner\tPlans.Plan.Task"), Word(L"Design")}).integer, 1);
  EXPECT_EQ(RowOf(L"Review", 1), 2);
  EXPECT_EQ(RowOf(L"Launch", 0), 4);
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Owner\tPlans.Plan.Task"), Int(1)}).integer, 1);
  EXPECT_EQ(RowOf(L"Sketches", 1), 2);
  // The sort forgotten, then switched on again descending from the column's sign, by row and by path.
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Task"), Int(0), off}).integer, 1);
  EXPECT_EQ(Call(kNodeSort, {Word(L"-Plans.Plan.Task"), Value(L""), on}).integer, 1);
  EXPECT_EQ(RowOf(L"Launch", 0), 1);
  EXPECT_EQ(RowOf(L"Sketches", 2), 3);
  // One column alone sorts its whole table again, as the table's sort does.
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Task"), Int(0), off}).integer, 1);
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Task"), Int(3)}).integer, 1);
  EXPECT_EQ(RowOf(L"Design", 0), 1);
  EXPECT_EQ(RowOf(L"Review", 1), 2);

  // Refusals: a first piece that is no column, a later one that names none (no message), a path without a node, a
  // designation of another control or of nothing.
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Colour\tPlans.Plan.Task"), Int(0)}).error.number, kNotAColumn);
  const CallResult quiet = Call(kNodeSort, {Word(L"Plans.Plan.Task\tColour"), Int(0)});
  EXPECT_EQ(quiet.integer, 0);
  EXPECT_FALSE(quiet.Failed());
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Task\tPlans.Plan.Owner"), Word(L"Nowhere")}).error.number, kNoNode);
  EXPECT_EQ(Call(kNodeSort, {Word(L"Plans.Plan.Task"), Value(L"Nowhere"), on}).error.number, kNoNode);
  for (const wchar_t* name : {L"Plans.Go", L"-Nowhere"}) {
    const CallResult refused = Call(kNodeSort, {Word(name), Int(0), on});
    EXPECT_EQ(refused.error.number, kNotATreeTable) << name;
    EXPECT_EQ(refused.integer, 0) << name;
  }
  EXPECT_EQ(RowOf(L"Design", 0), 1);
}

TEST_F(TreeTableFunctions, AControlThatIsNoHierarchicalTableIsRefused) {
  OpenPlan();
  for (const int32_t number : {kNodeKind, kNodeParent, kNodeState}) {
    const CallResult result = Call(number, {button, Int(1)});
    EXPECT_EQ(result.error.number, kNotATreeTable) << number;
    EXPECT_EQ(result.integer, -1) << number;
  }
  EXPECT_EQ(Call(kNodeAdd, {button, Int(0)}, {Value(L"X")}).error.number, kNotATreeTable);
  EXPECT_EQ(Call(kNodeChild, {button, Int(0), Int(kNodeFirst)}).error.number, kNotATreeTable);
  EXPECT_EQ(Call(kNodeExpand, {button, Word(L"X")}).error.number, kNotATreeTable);
}

// ---- Visiting the nodes below a node

// Design (1) with Sketches (2) holding Draft (3), and Review (4); Launch (5). The procedure handed by value records
// its arguments (control, path, text, depth, value) and answers false at the call `stopAt`.
class TreeTableVisit : public TreeTableFunctions {
 protected:
  static constexpr int32_t kVisit = 646;
  static constexpr int32_t kVisitor = 0x4646;
  void SetUp() override {
    TreeTableFunctions::SetUp();
    host::SetDesignatedProcedure(static_cast<OXMOT>(kVisitor), [this](const std::vector<std::wstring>& arguments) {
      calls.push_back(arguments);
      return static_cast<int32_t>(calls.size()) == stopAt ? 0 : 1;
    });
    OpenPlan();
    ASSERT_EQ(AddUnder(0, L"Design", L"Anna"), 1);
    ASSERT_EQ(AddUnder(1, L"Sketches", L"Anna"), 2);
    ASSERT_EQ(AddUnder(2, L"Draft", L"Ben"), 3);
    ASSERT_EQ(AddUnder(1, L"Review", L"Ben"), 4);
    ASSERT_EQ(AddUnder(0, L"Launch", L"Frank"), 5);
  }
  void TearDown() override {
    host::SetDesignatedProcedure(static_cast<OXMOT>(kVisitor), {});
    TreeTableFunctions::TearDown();
  }
  CallResult Visit(Argument start, std::vector<Argument> value = {}) {
    calls.clear();
    std::vector<Argument> arguments{table, std::move(start), Argument::Integer(kVisitor, 0x8D)};
    for (Argument& a : value) arguments.push_back(std::move(a));
    return Call(kVisit, std::move(arguments));
  }
  std::vector<std::wstring> Paths() const {
    std::vector<std::wstring> paths;
    for (const auto& c : calls) paths.push_back(c.size() > 1 ? c[1] : L"?");
    return paths;
  }

  std::vector<std::vector<std::wstring>> calls;
  int32_t stopAt = 0;
};

TEST_F(TreeTableVisit, EveryNodeComesBeforeItsChildrenWithItsPath) {
  const std::vector<std::wstring> all{L"Design", L"Design\tSketches", L"Design\tSketches\tDraft", L"Design\tReview",
                                      L"Launch"};
  // Row 0 and the empty path are the whole table; the value is 0 unless given.
  CallResult visited = Visit(Int(0));
  EXPECT_EQ(visited.error.number, 0u) << visited.error.message;
  EXPECT_EQ(visited.integer, 5);
  EXPECT_EQ(Paths(), all);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(_wcsicmp(calls[0][0].c_str(), L"Plan"), 0) << calls[0][0];
  EXPECT_EQ(calls[2][2], L"Draft");
  EXPECT_EQ(calls[2][3], L"3") << "the depth below the start";
  EXPECT_EQ(calls[0][4], L"0");
  visited = Visit(Value(L""), {Int(9)});
  EXPECT_EQ(visited.integer, 5);
  EXPECT_EQ(Paths(), all);
  EXPECT_EQ(calls.back()[4], L"9");
  // From a node, by path and by row: its descendants only, the node itself left out.
  struct Case {
    Argument start;
    std::vector<std::wstring> paths;
  };
  for (const Case& c : {Case{Value(L"Design"), {all[1], all[2], all[3]}}, Case{Int(1), {all[1], all[2], all[3]}},
                        Case{Value(L"Design\tSketches"), {all[2]}}, Case{Int(2), {all[2]}}, Case{Int(3), {}},
                        Case{Value(L"Launch"), {}}}) {
    visited = Visit(c.start, {Int(4)});
    EXPECT_EQ(visited.error.number, 0u) << visited.error.message;
    EXPECT_EQ(visited.integer, static_cast<int64_t>(c.paths.size()));
    EXPECT_EQ(Paths(), c.paths);
  }
  EXPECT_EQ(calls.size(), 0u);
  visited = Visit(Int(1));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0][3], L"1");
  EXPECT_EQ(calls[1][3], L"2");
}

TEST_F(TreeTableVisit, AFalseAnswerStopsAndBadStartsVisitNothing) {
  stopAt = 3;
  CallResult visited = Visit(Int(0));
  EXPECT_EQ(visited.integer, 3);
  EXPECT_EQ(calls.size(), 3u);
  stopAt = 0;
  // A path that names no node is refused; a row without a node visits nothing.
  visited = Visit(Value(L"Nowhere"));
  EXPECT_EQ(visited.integer, -1);
  EXPECT_EQ(visited.error.number, kNoNode);
  visited = Visit(Int(40), {Int(1)});
  EXPECT_EQ(visited.error.number, 0u);
  EXPECT_EQ(visited.integer, 0);
  EXPECT_TRUE(calls.empty());
  const CallResult refused = Call(kVisit, {button, Int(0), Argument::Integer(kVisitor, 0x8D)});
  EXPECT_EQ(refused.error.number, kNotATreeTable);
  EXPECT_EQ(refused.integer, -1);
  EXPECT_TRUE(calls.empty());
}

// Nodes added, selected and deleted through the functions, rows counted from 1, end as the same nodes added,
// selected and deleted through the tree table's own operations, rows counted from 0.
TEST_F(TreeTableFunctions, NodesByFunctionAreTheNodesMadeThroughTheTreeTableItself) {
  constexpr int32_t kListSelect = 17, kListSelection = 10, kDeleteRow = 8, kListDeleteAll = 16;
  OpenPlan();
  const Argument reference = Argument::Object(ReferenceOf(face), arg::kControlReference);
  // Each row as its depth and its two cells.
  const auto rows = [&] {
    std::vector<std::wstring> all;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) {
      std::wstring row = std::to_wstring(face->nGetNiveauLigne(r));
      for (int32_t c = 0; c < 2; ++c) {
        auto* column = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(c));
        CObjet* cell = column ? column->pclGetElementIndice(r + 1) : nullptr;
        if (column) column->nLibere();
        host::HostValue value;
        if (cell) {
          TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                           static_cast<CValeur*>(value.Raw()));
          reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
        }
        row += L"|" + value.Read().text;
      }
      all.push_back(row);
    }
    return all;
  };
  const auto state = [&] { return std::make_pair(rows(), Call(kListSelection, {reference}).integer); };
  // Design with Sketches and Review, then Launch; Sketches selected, then Review deleted.
  EXPECT_EQ(face->nAjouteFilsTexte(-1, L"Design\tAnna"), 0);
  EXPECT_EQ(face->nAjouteFilsTexte(0, L"Sketches\tAnna"), 1);
  EXPECT_EQ(face->nAjouteFilsTexte(0, L"Review\tBen"), 2);
  EXPECT_EQ(face->nAjouteFilsTexte(-1, L"Launch\tFrank"), 3);
  face->SelectionneLigne(1);
  face->SupprimeLigne32(2);
  ox::test::PumpPending();
  const auto byHand = state();
  // Deleting every row by function empties the tree table, and new nodes go in from a clean start.
  EXPECT_FALSE(Call(kListDeleteAll, {reference}).Failed());
  ASSERT_EQ(face->nGetNbLignes(), 0);
  Fill();
  EXPECT_FALSE(Call(kListSelect, {reference, Int(2)}).Failed());
  EXPECT_FALSE(Call(kDeleteRow, {table, Int(3)}).Failed());
  ox::test::PumpPending();
  const auto byFunction = state();
  EXPECT_EQ(byFunction, byHand);
  EXPECT_EQ(byFunction.first, (std::vector<std::wstring>{L"0|Design|Anna", L"1|Sketches|Anna", L"0|Launch|Frank"}));
  EXPECT_EQ(byFunction.second, 2);
  // A row out of range changes nothing.
  EXPECT_TRUE(Call(kDeleteRow, {table, Int(9)}).Failed());
  EXPECT_EQ(state(), byFunction);
}

}  // namespace
}  // namespace ox::authoring
