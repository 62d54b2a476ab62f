// A hierarchical table on a window that the library opens by name, through the real DLLs: rows added as children
// through its interface object, its branches opened, closed and climbed with the real keys, its expand marks pressed
// with the real mouse, and the marks it draws.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/tree_table_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/tree_table.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

class TreeTableOnAWindow : public AuthoredWindowTest {
 protected:
  static constexpr int kRowHeight96 = 18;
  static constexpr int kColumnWidth96 = 220;

  void TearDown() override {
    if (face) face->nLibere();
    face = nullptr;
    AuthoredWindowTest::TearDown();
  }
  // Opens a window with the tree table "Plan" whose one column's cell is the control given (a container shows its
  // value in the child named), its style's first default node image given, and its table style's tree images
  // named, and finds its interface.
  void OpenTree(Control cell, const std::wstring& valueChild, const std::wstring& firstImage = L"",
                const std::wstring& treeImage = L"") {
    Control design = TreeTable(L"Plan").At(16, 16, 260, 200);
    auto& part = design.Own<TreeTablePart>();
    part.firstImage = firstImage;
    part.markImage = markImage;
    if (!treeImage.empty()) part.tableStyle.TreeImages(treeImage, treeImage);
    part.Column(L"Task", std::move(cell), kColumnWidth96);
    if (!valueChild.empty()) part.columns.back().valueChild = valueChild;
    if (rowEvents) part.editMode = 1;
    part.tableStyle.header.background = RGB(255, 255, 255);
    part.tableStyle.header2.background = RGB(255, 255, 255);
    window = &Open(Window(L"Trees").Size(300, 240).Add(std::move(design)));
    ControlHandle plan = (*window)[L"Plan"];
    ASSERT_TRUE(plan.Exists());
    hwnd = plan.Hwnd();
    auto* root = static_cast<IObjetRacine*>(plan.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(raw));
  }
  // Opens "Plan" whose column holds a container of the label "lblTask" (its value, `labelWidth` wide at 96 dpi) and
  // the button given, over the rows A, A1 and A11, each a level below the one before.
  void OpenLevels(Control button, int labelWidth) {
    Control box = Container(L"cellBox");
    box.Own<ContainerPart>().Add(Label(L"lblTask").At(4, 2, labelWidth, 14)).Add(std::move(button));
    OpenTree(std::move(box), L"lblTask");
    ASSERT_NE(face, nullptr);
    const int a = face->nAjouteFilsTexte(-1, L"A");
    const int a1 = face->nAjouteFilsTexte(a, L"A1");
    face->nAjouteFilsTexte(a1, L"A11");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
  }
  // Opens a window with the tree table "Plan" of one column and fills it: A (A1 (A11), A2), B (B1), C; its style's
  // first default node image given, and its table style's tree images named.
  void OpenPlan(const std::wstring& firstImage = L"", const std::wstring& treeImage = L"") {
    OpenTree(Edit(L"cellTask"), L"", firstImage, treeImage);
    ASSERT_NE(face, nullptr);
    const int a = face->nAjouteFilsTexte(-1, L"A");
    const int a1 = face->nAjouteFilsTexte(a, L"A1");
    face->nAjouteFilsTexte(a1, L"A11");
    face->nAjouteFilsTexte(a, L"A2");
    const int b = face->nAjouteFilsTexte(-1, L"B");
    face->nAjouteFilsTexte(b, L"B1");
    face->nAjouteFilsTexte(-1, L"C");
    ASSERT_EQ(face->nGetNbLignes(), 7);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // The client point of a row's text (right of its tree part), and of a row's expand mark, at the screen's dpi.
  int RowY(int shown) const { return shown * (Screen::Scaled(kRowHeight96) + 1) + Screen::Scaled(kRowHeight96) / 2; }
  POINT TextOf(int shown) const { return ToScreen(POINT{Screen::Scaled(150), RowY(shown)}); }
  // The mark box of a row of that level: the offset of its ancestors' levels and then a box of 16.
  POINT MarkOf(int shown, int level) const { return ToScreen(POINT{Screen::Scaled(16 * level + 8), RowY(shown)}); }
  POINT ToScreen(POINT p) const {
    ClientToScreen(hwnd, &p);
    return p;
  }
  // The row shown at a position from the top, as the table finds it under a point; -1 below the rows.
  int RowShownAt(int shown) {
    int32_t column = -1;
    return face->nGetCelluleEnPoint(Screen::Scaled(150), RowY(shown), &column);
  }
  int Current() { return _wtoi((*window)[L"Plan"].Text(Property::kValue).c_str()) - 1; }
  // A press on the button of a shown row of `OpenLevels` at x 130, which lies on a button at 60, 100 wide, at every
  // level: the row becomes current, the container stands over it, and the button's window gives its screen place.
  void PressRowsButton(int shown, RECT& place) {
    const POINT press = ToScreen(POINT{Screen::Scaled(130), RowY(shown)});
    mouse.Click(press);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    ASSERT_EQ(Current(), shown);
    const HWND button = WindowFromPoint(press);
    ASSERT_NE(button, hwnd) << "the button's window stands over the row";
    GetWindowRect(button, &place);
  }
  void Key(WORD key) {
    keyboard.Press(key);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }

  bool rowEvents = false;  // an edit-mode table, whose rows raise their events
  std::wstring markImage;  // the picture its style names for the expand marks
  OpenWindow* window = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampTableHierarchique* face = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

class WarmUp : public TreeTableOnAWindow {};
TEST_F(WarmUp, AFirstTreeTableOnAWindow) { OpenPlan(); }
// A header entry sorts its column first under the wait cursor, whose first showing in the process leaves the
// system's copy of it; the later entries leave nothing.
TEST_F(WarmUp, AFirstHeaderEntry) {
  OpenPlan();
  mouse.Click(TextOf(0));
  keyboard.Type(L"b");
  Key(VK_ESCAPE);
}

TEST_F(TreeTableOnAWindow, RowsAreShownInTreeOrderWithTheirLevels) {
  OpenPlan();
  for (int r = 0; r < 7; ++r) EXPECT_EQ(RowShownAt(r), r);
  EXPECT_EQ(face->nGetNiveauLigne(0), 0);
  EXPECT_EQ(face->nGetNiveauLigne(2), 2);
  EXPECT_EQ(face->nGetNiveauLigne(6), 0);
  EXPECT_EQ(face->nGetNiveauLigne(7), -1);
  ox::test::SaveWindowSheet(hwnd, L"tree-table-rows");
}

TEST_F(TreeTableOnAWindow, LeftCollapsesAnOpenChildThenClimbsToItsParent) {
  OpenPlan();
  mouse.Click(TextOf(1));  // A1
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  Key(VK_LEFT);
  EXPECT_EQ(RowShownAt(2), 3) << "A11 is hidden: A2 follows A1";
  EXPECT_EQ(Current(), 1);
  Key(VK_LEFT);
  EXPECT_EQ(Current(), 0) << "the second Left goes to the parent";
  Key(VK_RIGHT);
  EXPECT_EQ(RowShownAt(2), 3) << "Right opens A again, A1 stays closed";
  Key(VK_SUBTRACT);
  EXPECT_EQ(RowShownAt(1), 4) << "keypad minus closes A";
  Key(VK_ADD);
  EXPECT_EQ(RowShownAt(1), 1) << "keypad plus opens it";
  Key(VK_SUBTRACT);
  keyboard.Down(VK_CONTROL);
  Key(VK_ADD);
  keyboard.Up(VK_CONTROL);
  EXPECT_EQ(RowShownAt(1), 4) << "Ctrl with the keypad's plus is the table's, not the tree's";
  Key(VK_MULTIPLY);
  EXPECT_EQ(RowShownAt(1), 1) << "keypad star opens";
}

// In an edit-mode tree table, the climb to the parent leaves the child's row through its exit first, as any key
// that changes the row does; closing a branch keeps the row and raises nothing.
TEST_F(TreeTableOnAWindow, LeftClimbingToTheParentLeavesTheRowThroughItsExit) {
  rowEvents = true;
  OpenPlan();
  // The keys alone reach A1: a click would open its cell's editor.
  SetFocus(hwnd);
  for (int i = 0; i < 3 && Current() != 1; ++i) Key(VK_DOWN);
  ASSERT_EQ(Current(), 1);
  ASSERT_EQ(GetFocus(), hwnd) << "no editor is open";
  const uint64_t plan = (*window)[L"Plan"].Identifier();
  int exits = 0;
  int currentAtExit = -1;
  host::SetEventCode(plan, static_cast<int32_t>(Event::kRowExit), [&] {
    ++exits;
    currentAtExit = Current();
  });
  Key(VK_LEFT);
  EXPECT_EQ(RowShownAt(2), 3) << "A11 is hidden";
  EXPECT_EQ(exits, 0) << "closing the branch keeps the row";
  Key(VK_LEFT);
  EXPECT_EQ(Current(), 0) << "the second Left goes to the parent";
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(currentAtExit, 1) << "the child is left before the parent is current";
  host::ClearEventCode(plan);
}

// A tree table whose column takes no typed entries (a container's) finds a typed text in its tree column. In edit
// mode, with no editor open, the row that the text finds is reached through the current row's exit: once, with the
// row still current; an exit that takes the table's window away keeps the row where it was.
TEST_F(TreeTableOnAWindow, ATypedTextLeavesTheRowThroughItsExitBeforeTheRowItFindsIsCurrent) {
  rowEvents = true;
  ASSERT_NO_FATAL_FAILURE(OpenLevels(Button(L"btnGo").Caption(L"Go").At(100, 1, 60, 16), 50));
  SetFocus(hwnd);
  Key(VK_HOME);
  ASSERT_EQ(Current(), 0);
  ASSERT_EQ(GetFocus(), hwnd) << "no editor is open";
  const uint64_t plan = (*window)[L"Plan"].Identifier();
  int exits = 0;
  int currentAtExit = -1;
  bool refuse = false;
  host::SetEventCode(plan, static_cast<int32_t>(Event::kRowExit), [&] {
    ++exits;
    currentAtExit = Current();
    if (refuse) DestroyWindow(hwnd);
  });
  keyboard.Type(L"a1");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Current(), 1) << "A1 found";
  EXPECT_EQ(exits, 1) << "A is left once, the first letter staying on it";
  EXPECT_EQ(currentAtExit, 0) << "A is left before A1 is current";
  // A pause starts a new search.
  ox::test::PumpFor(std::chrono::milliseconds(1100));
  exits = 0;
  refuse = true;
  keyboard.Type(L"a11");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(currentAtExit, 1);
  EXPECT_EQ(Current(), 1) << "the row whose exit refused stays current";
  host::ClearEventCode(plan);
}

// In a table laid out from right to left, Right is the key that closes and climbs and Left the one that opens.
TEST_F(TreeTableOnAWindow, RightToLeftSwapsTheKeysThatCloseAndOpen) {
  OpenPlan();
  mouse.Click(TextOf(0));  // A, open
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Key(VK_RIGHT);
  EXPECT_EQ(RowShownAt(1), 4) << "Right closes A: B follows it";
  Key(VK_LEFT);
  EXPECT_EQ(RowShownAt(1), 1) << "Left opens A again";
  Key(VK_DOWN);
  ASSERT_EQ(Current(), 1);
  Key(VK_RIGHT);
  EXPECT_EQ(RowShownAt(2), 3) << "Right closes the open A1";
  EXPECT_EQ(Current(), 1);
  Key(VK_RIGHT);
  EXPECT_EQ(Current(), 0) << "the second Right climbs to A";
  Key(VK_LEFT);
  EXPECT_EQ(RowShownAt(1), 1) << "Left on the open A keeps it open";
  EXPECT_EQ(Current(), 0);
}

TEST_F(TreeTableOnAWindow, TypingFindsARowShownInTheTreeColumn) {
  OpenPlan();
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  // A typed letter opens the header's entry over the column's title and searches the column with it; Escape
  // closes the entry and gives the keys back to the table.
  keyboard.Type(L"b");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  Key(VK_ESCAPE);
  ASSERT_EQ(GetFocus(), hwnd);
  Key(VK_HOME);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  Key(VK_SUBTRACT);
  ASSERT_EQ(RowShownAt(1), 4);
  // A text that only a row of the collapsed branch starts with: the column's search looks among the top-level
  // rows.
  keyboard.Type(L"a1");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Current(), 0) << "A1 lies in a collapsed branch";
  EXPECT_EQ(RowShownAt(1), 4) << "its branch stays closed";
}

// A tree column of containers takes no typed entry: a typed letter searches the rows' shown text in the tree
// column, the same letter again the next row that begins with it, and past the last such row the first again.
TEST_F(TreeTableOnAWindow, WithoutATypedColumnTheSameLetterMovesToTheNextRowBeginningWithIt) {
  Control box = Container(L"cellBox");
  box.Own<ContainerPart>().Add(Label(L"lblTask").At(4, 2, 200, 14));
  OpenTree(std::move(box), L"lblTask");
  ASSERT_NE(face, nullptr);
  face->nAjouteFilsTexte(-1, L"Alpha");
  const int bob = face->nAjouteFilsTexte(-1, L"Bob");
  face->nAjouteFilsTexte(bob, L"Abe");
  face->nAjouteFilsTexte(-1, L"Anna");
  ASSERT_EQ(face->nGetNbLignes(), 4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  mouse.Click(TextOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  keyboard.Type(L"a");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "a finds Alpha from the top: " << Current();
  EXPECT_EQ(GetFocus(), hwnd) << "no header entry opens";
  keyboard.Type(L"a");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << "the second a finds Abe: " << Current();
  keyboard.Type(L"a");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << "the third a finds Anna: " << Current();
  keyboard.Type(L"a");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "the fourth a goes back to Alpha: " << Current();
  // Typed at once, the letters are one text: "ab" is Abe's beginning.
  keyboard.Type(L"b");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << "ab finds Abe: " << Current();
  // The branch under Bob closed, the same letter passes over Abe.
  Key(VK_UP);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << Current();
  Key(VK_SUBTRACT);
  ASSERT_EQ(RowShownAt(2), 3) << "Anna follows Bob";
  ox::test::PumpFor(std::chrono::milliseconds(1100));
  keyboard.Type(L"aa");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << "Alpha, then Anna: " << Current();
}

TEST_F(TreeTableOnAWindow, AClickOnAMarkTogglesItsBranchAndALeafsPlaceSelectsTheRow) {
  OpenPlan();
  const uint64_t plan = (*window)[L"Plan"].Identifier();
  mouse.Click(MarkOf(0, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(1) == 4; }))
      << "A closed: B follows " << RowShownAt(0) << RowShownAt(1) << RowShownAt(2) << RowShownAt(3);
  EXPECT_EQ(Current(), 0) << "the row became the current one first";
  EXPECT_GE(Count(plan, Event::kBranchChanging), 1u);
  mouse.Click(MarkOf(0, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(1) == 1; })) << "A open again";
  // A leaf has no mark: a press there is the row's press.
  mouse.Click(MarkOf(3, 1));  // A2
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  EXPECT_EQ(RowShownAt(4), 4);
}

TEST_F(TreeTableOnAWindow, ADoubleClickTogglesANode) {
  OpenPlan();
  mouse.Click(TextOf(4));
  mouse.Click(TextOf(4));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(5) == 6; })) << "B closed: C follows";
}

// Twenty branches of three children each, all collapsed with the keys: the list scrolls over the rows shown only.
TEST_F(TreeTableOnAWindow, TheKeysStepAndScrollOverTheRowsShown) {
  OpenPlan();
  for (int n = 0; n < 20; ++n) {
    const int branch = face->nAjouteFilsTexte(-1, (L"Branch " + std::to_wstring(n)).c_str());
    for (int k = 0; k < 3; ++k) face->nAjouteFilsTexte(branch, L"Leaf");
  }
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  for (int n = 0; n < 23; ++n) {
    Key(VK_SUBTRACT);
    Key(VK_DOWN);
  }
  // A, B, C, then the twenty branches: 23 rows shown, the last one current and in view.
  const int last = face->nGetNbLignes() - 4;
  EXPECT_EQ(Current(), last);
  Key(VK_HOME);
  EXPECT_EQ(Current(), 0);
  Key(VK_END);
  EXPECT_EQ(Current(), last) << "the last row shown, not a hidden leaf";
  RECT client{};
  GetClientRect(hwnd, &client);
  int32_t column = -1;
  const int bottom =
      face->nGetCelluleEnPoint(Screen::Scaled(150), client.bottom - Screen::Scaled(kRowHeight96) / 2, &column);
  EXPECT_EQ(bottom, last) << "the last row shown sits at the bottom";
}

// Branches of thirty leaves each, all collapsed with the keys: too many rows for pixel scrolling, so the bar scrolls
// by rows, and it counts the rows shown only; a page up goes back by a page of shown rows.
TEST_F(TreeTableOnAWindow, TheBarCountsTheRowsShownAndAPageUpGoesBackAPageOfThem) {
  OpenPlan();
  constexpr int kBranches = 24, kLeaves = 30, kShown = 3 + kBranches;
  for (int n = 0; n < kBranches; ++n) {
    const int branch = face->nAjouteFilsTexte(-1, (L"Branch " + std::to_wstring(n)).c_str());
    for (int k = 0; k < kLeaves; ++k) face->nAjouteFilsTexte(branch, L"Leaf");
  }
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  for (int n = 0; n < kShown; ++n) {
    Key(VK_SUBTRACT);
    Key(VK_DOWN);
  }
  Key(VK_HOME);
  // A, B and C are rows 0, 4 and 6, then each branch takes its row and its leaves'.
  const auto ShownIndex = [](int row) { return row < 7 ? (row == 0 ? 0 : row == 4 ? 1 : 2) : 3 + (row - 7) / 31; };
  const auto Bar = [&] {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, SB_VERT, &info);
    return info;
  };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar().nMax == kShown - 1; })) << "range " << Bar().nMax;
  EXPECT_EQ(Bar().nPos, 0);
  // The rows of a page: those whose middle lies in view.
  int page = 0;
  while (RowShownAt(page) != -1 && page < kShown) ++page;
  ASSERT_GT(page, 2);
  ASSERT_LT(page, kShown);
  Key(VK_END);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar().nPos > 0; }));
  EXPECT_EQ(Bar().nPos, ShownIndex(RowShownAt(0))) << "the position is the count of the shown rows above, not a row";
  EXPECT_EQ(Bar().nMax, kShown - 1);
  // The first Page Up takes the caret to the top of the view, the second scrolls.
  Key(VK_PRIOR);
  const int first = RowShownAt(0);
  ASSERT_EQ(Current(), first);
  Key(VK_PRIOR);
  const int back = RowShownAt(0);
  ASSERT_TRUE(back == 0 || back == 4 || back == 6 || (back >= 7 && (back - 7) % (kLeaves + 1) == 0)) << back;
  const int moved = ShownIndex(first) - ShownIndex(back);
  EXPECT_GE(moved, page - 2) << "from " << first << " to " << back;
  EXPECT_LE(moved, page);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Bar().nPos == ShownIndex(back); })) << Bar().nPos;
}

// A tree taller than its view, at its top: the first Page Down takes the caret to the bottom of the view, the next
// pages the view down to the shown row after it, and the caret goes on to the new view's bottom row.
TEST_F(TreeTableOnAWindow, APageDownFromTheTopPagesTheViewOverTheRowsShown) {
  OpenPlan();
  constexpr int kBranches = 24, kLeaves = 3;
  for (int n = 0; n < kBranches; ++n) {
    const int branch = face->nAjouteFilsTexte(-1, (L"Branch " + std::to_wstring(n)).c_str());
    for (int k = 0; k < kLeaves; ++k) face->nAjouteFilsTexte(branch, L"Leaf");
  }
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  for (int n = 0; n < 3 + kBranches; ++n) {
    Key(VK_SUBTRACT);
    Key(VK_DOWN);
  }
  Key(VK_HOME);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(0) == 0; }));
  ASSERT_EQ(Current(), 0);
  // A, B and C are rows 0, 4 and 6, then each folded branch takes its row and its hidden leaves'.
  const auto ShownIndex = [](int row) { return row < 7 ? (row == 0 ? 0 : row == 4 ? 1 : 2) : 3 + (row - 7) / 4; };
  const auto RowOf = [](int shown) { return shown < 3 ? (shown == 0 ? 0 : shown == 1 ? 4 : 6) : 7 + 4 * (shown - 3); };
  Key(VK_NEXT);
  const int bottom = Current();
  ASSERT_GT(bottom, 0) << "the first Page Down: the view's bottom row";
  ASSERT_EQ(RowShownAt(0), 0);
  const int perView = ShownIndex(bottom) + 1;
  ASSERT_LE(2 * perView, 3 + kBranches) << "the tree is taller than two views";
  EXPECT_EQ(RowShownAt(perView - 1), bottom);
  Key(VK_NEXT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(0) != 0; })) << "the view pages down from the top";
  EXPECT_EQ(RowShownAt(0), RowOf(perView)) << "the view starts on the shown row after " << bottom;
  EXPECT_EQ(Current(), RowOf(2 * perView - 1)) << "the caret on the new view's bottom row";
  EXPECT_EQ(RowShownAt(perView - 1), Current());
}

// The style's default node image is loaded with the description and shown by every node of a level below the top:
// the top-level nodes keep their own width empty.
TEST_F(TreeTableOnAWindow, NodesShowTheStylesDefaultImage) {
  const std::wstring path = ox::test::WriteTemporaryFile(L"plan_node.bmp", ox::test::BmpFile(16, 16, RGB(0, 0, 255)));
  ASSERT_FALSE(path.empty());
  OpenPlan(path);
  DeleteFileW(path.c_str());
  const auto Blue = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, RGB(0, 0, 255), 40);
  };
  // Its first image: A11, A2 and B1 show it whole; A1, which shows its children, its second one.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() >= 3 * 240; })) << Blue();
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  const int height = Screen::Scaled(kRowHeight96);
  for (const int shown : {0, 4, 6}) {
    const int y0 = shown * (height + 1);
    EXPECT_EQ(capture.Count({Screen::Scaled(16), y0, Screen::Scaled(32), y0 + height}, RGB(0, 0, 255), 40), 0)
        << "the top-level row " << shown << " shows no picture";
  }
}

// The node images' mode places a default picture smaller than its box: homothetic at first, as large as the box
// allows; at its own size; stretched over the whole box. Each change is drawn at once.
TEST_F(TreeTableOnAWindow, TheNodeImageModePlacesThePictureInItsBox) {
  const std::wstring path = ox::test::WriteTemporaryFile(L"plan_small.bmp", ox::test::BmpFile(8, 8, RGB(0, 0, 255)));
  ASSERT_FALSE(path.empty());
  OpenPlan(path);
  DeleteFileW(path.c_str());
  ControlHandle plan = (*window)[L"Plan"];
  const auto Blue = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, RGB(0, 0, 255), 40);
  };
  EXPECT_EQ(plan.Text(Property::kNodeImageMode), std::to_wstring('H'));
  // A11, A2 and B1 show the first image, each filling its box's width.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Blue() >= 3 * 200; })) << Blue();
  const int fitted = Blue();
  plan.Set(Property::kNodeImageMode, int32_t('N'));
  EXPECT_EQ(plan.Text(Property::kNodeImageMode), std::to_wstring('N'));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() > 0 && Blue() <= fitted / 3; })) << Blue() << " of " << fitted;
  ox::test::SaveWindowSheet(hwnd, L"tree-table-node-images-natural");
  plan.Set(Property::kNodeImageMode, int32_t('E'));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() >= fitted; })) << Blue() << " of " << fitted;
}

// Without pictures of their own or a default one, the nodes below the top level show the table's tree image: a
// closed node for a leaf or a collapsed branch, an open one for a branch that shows its children; the marks are the
// same image's plus and minus. The top-level nodes show no picture.
TEST_F(TreeTableOnAWindow, NodesWithoutPicturesShowTheTreeImagesClosedAndOpenNodes) {
  OpenPlan();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  // The picture's box of a row: after the marks of its level and its own.
  auto Count = [&](int shown, int level, COLORREF colour) {
    const int x0 = Screen::Scaled(16 * (level + 1)), y0 = shown * (Screen::Scaled(kRowHeight96) + 1);
    return capture.Count({x0, y0, x0 + Screen::Scaled(16), y0 + Screen::Scaled(kRowHeight96)}, colour, 12);
  };
  constexpr COLORREF kClosed = RGB(244, 204, 84), kOpenFlap = RGB(252, 228, 140);
  EXPECT_GT(Count(1, 1, kOpenFlap), 10) << "A1 shows its children: an open node";
  EXPECT_GT(Count(3, 1, kClosed), 40) << "A2, a leaf: a closed node";
  EXPECT_EQ(Count(3, 1, kOpenFlap), 0);
  EXPECT_GT(Count(2, 2, kClosed), 40) << "A11";
  for (const int shown : {0, 6}) {
    EXPECT_EQ(Count(shown, 0, kOpenFlap), 0) << "the top-level row " << shown << " shows no picture";
    EXPECT_EQ(Count(shown, 0, kClosed), 0) << shown;
  }
  // A's minus: the box's grey, and dark pixels on a row or two only (a bar across, none down). Scaled to 144 dpi
  // the picture's edges blend into the row.
  const int side = Screen::Scaled(16), height = Screen::Scaled(kRowHeight96);
  int grey = 0, dark = 0, top = height, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < side; ++x) {
      const COLORREF pixel = capture.Pixel(POINT{x, y});
      const int r = GetRValue(pixel);
      if (!ox::test::Near(pixel, RGB(r, r, r), 4)) continue;
      if (r >= 100 && r <= 190) ++grey;
      if (r < 110) ++dark, top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_GT(grey, 12) << "the box";
  EXPECT_GE(dark, 4) << "the minus";
  EXPECT_LE(bottom - top, Screen::Scaled(1)) << "no bar down an expanded node's mark";
  ox::test::SaveWindowSheet(hwnd, L"tree-table-tree-images");
}

// A selected row's expand mark keeps its box white inside, as on any other row: the selection's colour shows round
// the box, not through it.
TEST_F(TreeTableOnAWindow, ASelectedRowsMarkKeepsItsBoxWhiteInside) {
  OpenPlan();
  mouse.Click(TextOf(4));  // B, which shows its child
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  const int side = Screen::Scaled(16), height = Screen::Scaled(kRowHeight96);
  const auto white = [&](int shown) {
    const int y0 = shown * (height + 1);
    return capture.Count({0, y0, side, y0 + height}, RGB(255, 255, 255), 8);
  };
  // The box's inside is 7 pixels square at 96 dpi, less its minus of 5.
  const int inside = Screen::Scaled(7) * Screen::Scaled(7) - Screen::Scaled(5);
  EXPECT_GE(white(4), inside / 2) << "B's mark, on the selected row";
  const COLORREF beside = capture.Pixel(POINT{1, 4 * (height + 1) + height / 2});
  EXPECT_FALSE(ox::test::Near(beside, RGB(255, 255, 255), 8)) << "the selection round the box: " << std::hex << beside;
}

// The table's style names its tree images: the marks and the nodes without pictures draw from the first, a picture
// of two states side by side (here the collapsed state red, the expanded one green), in place of the library's own.
TEST_F(TreeTableOnAWindow, TheTablesStyleNamesItsTreeImages) {
  const std::wstring path = ox::test::WriteTemporaryFile(L"plan_marks.bmp", ox::test::BmpFile(32, 16, [](int x, int) {
                                                           return x < 16 ? RGB(230, 0, 0) : RGB(0, 200, 0);
                                                         }));
  ASSERT_FALSE(path.empty());
  OpenPlan(L"", path);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  DeleteFileW(path.c_str());
  const int side = Screen::Scaled(16), height = Screen::Scaled(kRowHeight96);
  // The box of 16 at a place from the left of a row: the marks of its level, then the node's picture.
  const auto Count = [&](int shown, int box, COLORREF colour) {
    const int x0 = side * box, y0 = shown * (height + 1);
    return capture.Count({x0, y0, x0 + side, y0 + height}, colour, 40);
  };
  ox::test::SaveWindowSheet(hwnd, L"tree-table-named-tree-images");
  // A shows its children: its mark is the expanded state; A1's node, without a picture of its own, the first.
  EXPECT_GT(Count(0, 0, RGB(0, 200, 0)), side * side / 2) << "A's mark";
  EXPECT_EQ(Count(0, 0, RGB(230, 0, 0)), 0);
  EXPECT_GT(Count(1, 2, RGB(230, 0, 0)), side * side / 2) << "A1's node";
}

// The style's mark image, its collapsed state blue and its expanded one magenta, draws the marks; the nodes without
// pictures keep the table's tree image.
TEST_F(TreeTableOnAWindow, TheStylesMarkImageDrawsTheMarks) {
  const std::wstring tree = ox::test::WriteTemporaryFile(
      L"plan_tree.bmp", ox::test::BmpFile(32, 16, [](int x, int) { return x < 16 ? RGB(230, 0, 0) : RGB(0, 200, 0); }));
  const std::wstring marks = ox::test::WriteTemporaryFile(
      L"plan_own_marks.bmp",
      ox::test::BmpFile(32, 16, [](int x, int) { return x < 16 ? RGB(0, 0, 230) : RGB(230, 0, 230); }));
  ASSERT_FALSE(tree.empty());
  ASSERT_FALSE(marks.empty());
  markImage = marks;
  OpenPlan(L"", tree);
  mouse.Click(MarkOf(4, 0));  // B collapses
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(5) == 6; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  DeleteFileW(tree.c_str());
  DeleteFileW(marks.c_str());
  const int side = Screen::Scaled(16), height = Screen::Scaled(kRowHeight96);
  const auto Count = [&](int shown, int box, COLORREF colour) {
    const int x0 = side * box, y0 = shown * (height + 1);
    return capture.Count({x0, y0, x0 + side, y0 + height}, colour, 40);
  };
  ox::test::SaveWindowSheet(hwnd, L"tree-table-mark-image");
  EXPECT_GT(Count(0, 0, RGB(230, 0, 230)), side * side / 2) << "A's mark, expanded";
  EXPECT_EQ(Count(0, 0, RGB(0, 200, 0)), 0) << "not the table's";
  EXPECT_GT(Count(1, 1, RGB(230, 0, 230)), side * side / 2) << "A1's mark, expanded";
  EXPECT_GT(Count(4, 0, RGB(0, 0, 230)), side * side / 2) << "B's mark, collapsed";
  EXPECT_EQ(Count(4, 0, RGB(230, 0, 0)), 0) << "not the table's";
  EXPECT_GT(Count(1, 2, RGB(230, 0, 0)), side * side / 2) << "A1's node: the table's tree image";
}

TEST_F(TreeTableOnAWindow, ACollapsedNodeKeepsItsMark) {
  OpenPlan();
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  mouse.Click(MarkOf(4, 0));  // B
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(5) == 6; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture after = ox::test::Capture::Window(hwnd);
  // Dark pixels of the mark's box on B's row, before and after, and none in a leaf's box (C).
  auto Ink = [&](const ox::test::Capture& capture, int shown, int level) {
    int ink = 0;
    const int x0 = Screen::Scaled(16 * level), y0 = shown * (Screen::Scaled(kRowHeight96) + 1);
    for (int y = y0 + 2; y < y0 + Screen::Scaled(kRowHeight96) - 2; ++y)
      for (int x = x0 + 2; x < x0 + Screen::Scaled(16) - 2; ++x)
        if (GetRValue(capture.Pixel(POINT{x, y})) < 160) ++ink;
    return ink;
  };
  EXPECT_GT(Ink(before, 4, 0), 0);
  EXPECT_GT(Ink(after, 4, 0), 0) << "the collapsed node keeps its mark";
  EXPECT_NE(Ink(before, 4, 0), Ink(after, 4, 0)) << "a minus became a plus";
  EXPECT_EQ(Ink(after, 5, 0), 0) << "C, a leaf, has no mark";
  ox::test::SaveWindowSheet(hwnd, L"tree-table-collapsed");
}

// A program reaches a cell as TREE[row][column]: the tree's cell also stands for its row's node, its caption, its
// images and whether it is collapsed.
TEST_F(TreeTableOnAWindow, ACellStandsForItsRowsNode) {
  OpenPlan();
  auto Cell = [&](int row) -> CChamp* {
    auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
    CObjet* element = common->pclGetElementIndice(row + 1);
    if (!element) return nullptr;
    auto* line = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
    CObjet* cell = line ? line->pclGetElementIndice(1) : nullptr;
    if (line) line->nLibere();
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return reinterpret_cast<CChamp*>(cell);
  };
  auto Release = [](CChamp* cell) { reinterpret_cast<IObjetRacine*>(cell)->nLibereReference(); };
  IModuleOX* module = window->GetHost().Module();
  auto Get = [&](CChamp* cell, Property property) {
    host::HostValue value;
    module->GetPropriete(cell, static_cast<int32_t>(property), static_cast<CValeur*>(value.Raw()));
    return value.Read();
  };
  auto Write = [&](CChamp* cell, Property property, host::HostValue& value) {
    module->SetPropriete(cell, static_cast<int32_t>(property), static_cast<CValeur*>(value.Raw()));
  };
  auto Set = [&](CChamp* cell, Property property, int32_t number) {
    host::HostValue value(number);
    Write(cell, property, value);
  };
  auto SetText = [&](CChamp* cell, Property property, const std::wstring& text) {
    host::HostValue value(text);
    Write(cell, property, value);
  };

  CChamp* a = Cell(0);
  ASSERT_NE(a, nullptr);
  SetText(a, Property::kCaption, L"Alpha");
  EXPECT_EQ(Get(a, Property::kCaption).text, L"Alpha");
  EXPECT_EQ(Get(a, Property::kCaptions).text, L"Alpha") << "both caption numbers are the node's";
  EXPECT_NE(Get(a, Property::kTitle).text, L"Alpha") << "the title stays the table cell's";
  CChamp* b = Cell(4);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Get(b, Property::kCaption).text, L"") << "another row's node keeps its own caption";

  Set(a, Property::kBreakState, 1);
  EXPECT_EQ(RowShownAt(1), 4) << "A is collapsed: B follows it";
  EXPECT_EQ(Get(a, Property::kBreakState).text, L"1");
  CChamp* a11 = Cell(2);
  ASSERT_NE(a11, nullptr);
  Set(a11, Property::kBreakState, 1);
  Set(a11, Property::kBreakState, 0);
  EXPECT_EQ(RowShownAt(1), 1) << "opening A11 opens A above it";
  EXPECT_EQ(RowShownAt(2), 2);
  EXPECT_EQ(Get(a, Property::kBreakState).text, L"0");

  // A first image given to the leaf A2's node through its cell is drawn in A2's row.
  const std::wstring path = ox::test::WriteTemporaryFile(L"plan_cell.bmp", ox::test::BmpFile(16, 16, RGB(0, 0, 255)));
  ASSERT_FALSE(path.empty());
  CChamp* a2 = Cell(3);
  ASSERT_NE(a2, nullptr);
  SetText(a2, Property::kTreeProperty145, path);
  DeleteFileW(path.c_str());
  EXPECT_EQ(Get(a2, Property::kTreeProperty145).text, path);
  const auto Blue = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, RGB(0, 0, 255), 40);
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() >= 150; })) << Blue();
  for (CChamp* cell : {a, b, a11, a2}) Release(cell);
}

// A node's image may be a picture in memory: a program hands the bytes of a picture file to a cell's image, the row
// draws it, and the image reads back as the empty text, having no name. A null value then takes every image away.
TEST_F(TreeTableOnAWindow, ANodesImageMayBeAPictureInMemoryOrNone) {
  OpenPlan();
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* element = common->pclGetElementIndice(4);  // A2, a leaf
  ASSERT_NE(element, nullptr);
  auto* line = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
  auto* cell = reinterpret_cast<CChamp*>(line->pclGetElementIndice(1));
  line->nLibere();
  ASSERT_NE(cell, nullptr);
  IModuleOX* module = window->GetHost().Module();
  auto Write = [&](CObjet* target, host::HostValue& value) {
    module->SetPropriete(reinterpret_cast<CChamp*>(target), static_cast<int32_t>(Property::kTreeProperty145),
                         static_cast<CValeur*>(value.Raw()));
  };
  auto Read = [&](CObjet* target) {
    host::HostValue value;
    module->GetPropriete(reinterpret_cast<CChamp*>(target), static_cast<int32_t>(Property::kTreeProperty145),
                         static_cast<CValeur*>(value.Raw()));
    return value.Read();
  };
  // Every byte of this picture is below 0x80, so that the text it is made from converts to the same bytes.
  const std::vector<uint8_t> bmp = ox::test::BmpFile(16, 16, RGB(0, 0, 0x7F));
  ASSERT_TRUE(std::all_of(bmp.begin(), bmp.end(), [](uint8_t b) { return b < 0x80; }));
  host::HostValue bytes(uint16_t(ox::TypeCode::kVmBytes), std::wstring(bmp.begin(), bmp.end()));
  Write(reinterpret_cast<CObjet*>(cell), bytes);
  const auto Blue = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, RGB(0, 0, 0x7F), 16);
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() >= 150; })) << Blue();
  const host::ValueReport read = Read(reinterpret_cast<CObjet*>(cell));
  EXPECT_EQ(read.code, uint8_t(ox::TypeCode::kVmString));
  EXPECT_EQ(read.text, L"") << "a picture in memory has no name";

  // Through the row element too, as TREE[row] sees its node.
  host::HostValue null(uint16_t(VAL_NULL | uint16_t(ox::TypeCode::kVmString)), L"");
  Write(element, null);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Blue() == 0; })) << Blue();
  EXPECT_EQ(Read(element).text, L"");
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
}

// A node image name holding style codes is a styled text: drawn in the picture's place, and one wider than the
// indentation widens it, up to the row's height.
TEST_F(TreeTableOnAWindow, ANodesImageGivenAsAStyledTextIsDrawnInThePicturesPlace) {
  OpenPlan();
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* element = common->pclGetElementIndice(4);  // A2, a leaf
  ASSERT_NE(element, nullptr);
  IModuleOX* module = window->GetHost().Module();
  auto Write = [&](const std::wstring& text) {
    host::HostValue value(uint16_t(ox::TypeCode::kVmString), text);
    module->SetPropriete(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(Property::kTreeProperty145),
                         static_cast<CValeur*>(value.Raw()));
  };
  constexpr COLORREF kRed = RGB(255, 0, 0);
  const int height = Screen::Scaled(kRowHeight96);
  auto Red = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    const int y0 = 3 * (height + 1);
    return capture.Count({0, y0, Screen::Scaled(200), y0 + height}, kRed, 16);
  };
  EXPECT_EQ(Red(), 0);
  // A small square: whole, in the row's picture box.
  Write(L"\x1BR(0,0,6,6,R,R)");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Red() >= 40; })) << Red();
  const int square = Red();
  // A band wider than the default width: the indentation grows, so more of it shows than the default box holds.
  Write(L"\x1BR(0,0,60,2,R,R)");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Red() > 3 * (Screen::Scaled(16) + 1); })) << Red() << " " << square;
  reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
}

// A styled text named as the style's default image is what the new nodes show, and one wider than the default width
// widens the indentation as a node's own does: the band shows wider than the default box.
TEST_F(TreeTableOnAWindow, AStyledTextDefaultImageWidensTheIndentation) {
  OpenPlan(L"\x1BR(0,0,60,2,R,R)");
  const int height = Screen::Scaled(kRowHeight96);
  // The width over which A2's row, a leaf, shows the band.
  auto Band = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    const int y0 = 3 * (height + 1);
    int left = capture.Width(), right = -1;
    for (int y = y0; y < y0 + height; ++y)
      for (int x = 0; x < Screen::Scaled(200); ++x)
        if (ox::test::Near(capture.Pixel(POINT{x, y}), RGB(255, 0, 0), 16)) left = std::min(left, x), right = x;
    return right - left + 1;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Band() > Screen::Scaled(16) + 1; })) << Band();
}

// A program reaches a row as TREE[row]: the tree's row element tells its node's children (counted), folds and opens
// the node, gives its level a width of its own, which the rows below it are drawn with, and indexes tree cells.
TEST_F(TreeTableOnAWindow, ARowStandsForItsNodeItsChildrenAndItsLevelsWidth) {
  OpenPlan();
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  IModuleOX* module = window->GetHost().Module();
  auto Get = [&](CObjet* row, Property property) {
    host::HostValue value;
    module->GetPropriete(reinterpret_cast<CChamp*>(row), static_cast<int32_t>(property),
                         static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  };
  auto Set = [&](CObjet* row, Property property, int32_t number) {
    host::HostValue value(number);
    module->SetPropriete(reinterpret_cast<CChamp*>(row), static_cast<int32_t>(property),
                         static_cast<CValeur*>(value.Raw()));
  };
  CObjet* a = common->pclGetElementIndice(1);
  CObjet* b = common->pclGetElementIndice(5);
  CObjet* c = common->pclGetElementIndice(7);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(c, nullptr);
  auto* aFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(a)->pclGetInterface());
  EXPECT_EQ(aFace->nGetTypeChamp(), 66);
  CObjet* cell = aFace->pclGetElementIndice(1);
  ASSERT_NE(cell, nullptr);
  auto* cellFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(cell)->pclGetInterface());
  EXPECT_EQ(cellFace->nGetTypeChamp(), 67) << "a tree cell";
  cellFace->nLibere();
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  aFace->nLibere();

  EXPECT_EQ(Get(a, Property::kUnknown260), L"2");
  EXPECT_EQ(Get(b, Property::kUnknown260), L"1");
  EXPECT_EQ(Get(c, Property::kUnknown260), L"0");
  EXPECT_EQ(Get(a, Property::kBreakState), L"0");
  Set(a, Property::kBreakState, 1);
  EXPECT_EQ(RowShownAt(1), 4) << "A is folded: B follows it";
  EXPECT_EQ(Get(a, Property::kBreakState), L"1");
  Set(a, Property::kBreakState, 0);
  EXPECT_EQ(RowShownAt(1), 1);

  // A's level 48 wide: its children's rows are drawn further right; -1 gives the default back.
  EXPECT_EQ(Get(a, Property::kInteger327), L"-1");
  const RECT childRow{0, RowY(1) - Screen::Scaled(6), Screen::Scaled(120), RowY(1) + Screen::Scaled(6)};
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  Set(a, Property::kInteger327, 48);
  EXPECT_EQ(Get(a, Property::kInteger327), L"48");
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const ox::test::Capture wider = ox::test::Capture::Window(hwnd);
  EXPECT_FALSE(wider.SameAs(childRow, before, POINT{childRow.left, childRow.top}));
  Set(a, Property::kInteger327, -1);
  EXPECT_EQ(Get(a, Property::kInteger327), L"-1");
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).SameAs(childRow, before, POINT{childRow.left, childRow.top}));
  for (CObjet* row : {a, b, c}) reinterpret_cast<IObjetRacine*>(row)->nLibereReference();
}

// A row's own indentation: -1 until the row has attributes of its own, the length given read back in the window's
// units at any dpi (below 0 is 0), and the table's view told of the change (the table is repainted) but nothing else
// moved.
TEST_F(TreeTableOnAWindow, ARowKeepsItsIndentationAndTheTableIsRepaintedForIt) {
  OpenPlan();
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  IModuleOX* module = window->GetHost().Module();
  auto Get = [&](CObjet* row, Property property = Property::kSourceWidth) {
    host::HostValue value;
    module->GetPropriete(reinterpret_cast<CChamp*>(row), static_cast<int32_t>(property),
                         static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  };
  auto Set = [&](CObjet* row, int32_t number) {
    host::HostValue value(number);
    module->SetPropriete(reinterpret_cast<CChamp*>(row), static_cast<int32_t>(Property::kSourceWidth),
                         static_cast<CValeur*>(value.Raw()));
  };
  CObjet* a = common->pclGetElementIndice(1);
  CObjet* c = common->pclGetElementIndice(7);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(c, nullptr);
  const bool bAttributs = Get(c) != L"-1";
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  RECT pending{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE)) << "nothing waits to be painted";

  for (const auto& [length, read] : {std::pair{20, L"20"}, {0, L"0"}, {35, L"35"}, {-5, L"0"}}) {
    Set(a, length);
    EXPECT_EQ(Get(a), read) << length;
  }
  EXPECT_TRUE(GetUpdateRect(hwnd, &pending, FALSE)) << "the view was told";
  EXPECT_EQ(Get(c), bAttributs ? L"0" : L"-1") << "another row keeps its own";
  EXPECT_EQ(Get(a, Property::kInteger327), L"-1") << "the node's level width is a length of its own";
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).SameAs(RECT{0, 0, Screen::Scaled(240), RowY(6)}, before, POINT{0, 0}))
      << "the rows are drawn as before";
  for (CObjet* row : {a, c}) reinterpret_cast<IObjetRacine*>(row)->nLibereReference();
}

// A container column as the tree column: its button anchored to the right keeps to the cell at every level, one
// place for all the levels, where the tree's indentation would push a button placed at its design x past the
// cell's edge.
TEST_F(TreeTableOnAWindow, AContainerTreeColumnsRightAnchoredButtonKeepsItsPlaceAtEveryLevel) {
  constexpr int kButtonX = 130, kButtonWidth = 50;
  Control button = Button(L"btnGo").Caption(L"Go").At(kButtonX, 1, kButtonWidth, 16);
  button.AnchorRight();
  const uint64_t buttonId = button.Identifier();
  ASSERT_NO_FATAL_FAILURE(OpenLevels(std::move(button), 100));
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"tree-table-container-column");
  // The middle of a row's button caption: the mean x of the dark pixels in the right half of the row's cell.
  const int cellRight = Screen::Scaled(kColumnWidth96);
  const auto caption = [&](int shown) {
    long sum = 0, n = 0;
    for (int y = RowY(shown) - Screen::Scaled(5); y <= RowY(shown) + Screen::Scaled(5); ++y)
      for (int x = cellRight / 2; x < cellRight; ++x) {
        const COLORREF c = capture.Pixel(POINT{x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) {
          sum += x;
          ++n;
        }
      }
    return n > 0 ? int(sum / n) : -1;
  };
  const int first = caption(0);
  ASSERT_GT(first, 0) << "the first level's caption";
  for (int shown : {1, 2}) {
    SCOPED_TRACE(shown);
    EXPECT_NEAR(caption(shown), first, 1) << "the caption at the first level's place";
  }
  // A click on the third level's button, where it is drawn, runs its code with that row current.
  std::vector<int> clicked;
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kClick), [&] { clicked.push_back(Current()); });
  mouse.Click(ToScreen(POINT{first, RowY(2)}));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  host::ClearEventCode(buttonId);
  EXPECT_EQ(clicked, std::vector<int>{2});
}

// A container column as the tree column, its button at a design x: a program reads the button's place in the window
// after the tree part of the row over which the container stands, the current row, at whatever level that row is.
TEST_F(TreeTableOnAWindow, AContainerTreeColumnsButtonAnswersItsPlaceAfterTheCurrentRowsTreePart) {
  constexpr int kButtonX = 60, kButtonWidth = 100;
  ASSERT_NO_FATAL_FAILURE(OpenLevels(Button(L"btnGo").Caption(L"Go").At(kButtonX, 1, kButtonWidth, 16), 50));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  IModuleOX* module = window->GetHost().Module();
  // The button's x in the window, as a program reads "Plan[row].btnGo..X".
  const auto ButtonX = [&](int row) {
    CObjet* element = common->pclGetElementIndice(row);
    if (!element) return -1;
    int x = -1;
    auto* reference = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
    if (auto* button = reference ? reinterpret_cast<CChamp*>(reference->pclChercheMembre(L"btnGo", 1)) : nullptr) {
      host::HostValue value;
      module->GetPropriete(button, static_cast<int32_t>(Property::kX), static_cast<CValeur*>(value.Raw()));
      x = std::stoi(value.Read().text);
    }
    if (reference) reference->nLibere();
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return x;
  };
  // The deepest row first: a press on its button (the point lies on the button at every level) makes the row current
  // and stands the container over it.
  for (int shown : {2, 1, 0}) {
    SCOPED_TRACE(shown);
    RECT rect{};
    ASSERT_NO_FATAL_FAILURE(PressRowsButton(shown, rect));
    POINT left{rect.left, rect.top};
    ScreenToClient(window->Hwnd(), &left);
    EXPECT_NEAR(ButtonX(shown + 1), left.x, 1) << "the button's place, read through its row";
  }
}

// A container column as the tree column: the pointer over a row enters the row's button where the row draws it, after
// its tree part, and not the design place counted from the cell's left edge.
TEST_F(TreeTableOnAWindow, ThePointerEntersAContainerTreeColumnsButtonWhereItsRowDrawsIt) {
  Control button = Button(L"btnGo").Caption(L"Go").At(60, 1, 100, 16);
  const uint64_t buttonId = button.Identifier();
  ASSERT_NO_FATAL_FAILURE(OpenLevels(std::move(button), 50));
  // Where each row draws its button: a press on it (the point lies on the button at every level) stands the
  // container over that row, and the button's window shows the place. Row 0 stays current, its container over it.
  std::vector<RECT> places(3);
  for (int shown : {2, 1, 0}) ASSERT_NO_FATAL_FAILURE(PressRowsButton(shown, places[shown]));
  ASSERT_GT(places[2].left, places[1].left) << "a deeper row's button stands further right";
  const auto moveTo = [&](POINT screen) {
    mouse.MoveTo(screen);
    ox::test::PumpFor(std::chrono::milliseconds(80));
  };
  // Beside the column first, then rows 2 and 1, drawn by the table.
  moveTo(ToScreen(POINT{Screen::Scaled(240), RowY(2)}));
  std::vector<std::wstring> hovers;
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kHoverEnter), [&] { hovers.push_back(L"in"); });
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kHoverLeave), [&] { hovers.push_back(L"out"); });
  const int y2 = ToScreen(POINT{0, RowY(2)}).y, y1 = ToScreen(POINT{0, RowY(1)}).y;
  const std::vector<std::pair<POINT, std::vector<std::wstring>>> steps = {
      {POINT{places[2].left - Screen::Scaled(5), y2}, {}},
      {POINT{places[2].left + Screen::Scaled(20), y2}, {L"in"}},
      {POINT{places[1].left + Screen::Scaled(20), y1}, {L"in", L"out", L"in"}},
      {POINT{places[1].left - Screen::Scaled(5), y1}, {L"in", L"out", L"in", L"out"}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    moveTo(steps[i].first);
    EXPECT_EQ(hovers, steps[i].second) << "step " << i;
  }
  host::ClearEventCode(buttonId);
}

}  // namespace
}  // namespace ox::authoring
