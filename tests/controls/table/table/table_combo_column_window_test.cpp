// A table with a combo-box column on a window that the library opens by name, through the real DLLs and keys: the
// window opens without a box, the combo cells show their texts, and a choice made in a combo cell is the cell's.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "controls/combo.h"
#include "controls/edit.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

constexpr int kCodeWidth96 = 60;
constexpr int kTownWidth96 = 120;

class ComboColumn : public ColumnsOnAWindowBase {
 protected:
  // An edit-mode table of a code column and a town column whose cells are combo boxes offering three towns, with
  // two rows, and a button below it.
  IInterfaceChampTable* OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 260, 120);
    auto& part = design.Own<TablePart>();
    Control town = ComboBox(L"cellTown");
    townId = town.Identifier();
    town.Own<ComboPart>().List().Rows(L"Oslo\r\nParis\r\nRome");
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Town", std::move(town), kTownWidth96);
    part.editMode = 1;
    part.Selection(3);
    Stripe(part);
    IInterfaceChampTable* opened = FindOrders(
        Open(Window(L"Tables").Size(320, 200).Add(std::move(design)).Add(Button(L"Note").At(16, 150, 120, 22))));
    if (!opened) return nullptr;
    opened->nAjouteLigneTexte(L"A1\tParis", 1);
    opened->nAjouteLigneTexte(L"B2\tRome", 1);
    return opened;
  }
  // Clicks the town cell of a 0-based row; true when its combo's edit part has the focus.
  bool EditTown(int row) {
    ox::test::InputBatch().MoveTo(CellPoint(row, kCodeWidth96 + 20)).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    const HWND focus = GetFocus();
    return focus && focus != hwnd && IsChild(hwnd, focus);
  }
  // Opens the table, clicks row 1's town and types "Oslo" over it: the combo box, or null.
  HWND OsloTypedIntoTheSecondTown() {
    if (!OpenTable() || !EditTown(1)) return nullptr;
    const HWND combo = GetParent(GetFocus());
    ox::test::Keyboard keyboard;
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Type(L"Oslo");
    return combo;
  }
  // Whether the town column's entry (exit) event was raised since the events were last cleared.
  bool TownEntered() const {
    for (const host::RaisedEvent& e : host::RaisedEvents())
      if (e.identifier == townId && e.event == static_cast<int32_t>(Event::kEntry)) return true;
    return false;
  }
  bool TownLeft() const {
    for (const host::RaisedEvent& e : host::RaisedEvents())
      if (e.identifier == townId && e.event == static_cast<int32_t>(Event::kExit)) return true;
    return false;
  }
  // Whether the combo stands, shown, over row 1's town cell.
  bool ComboOverTown(HWND combo) const {
    RECT rect{};
    GetWindowRect(combo, &rect);
    return IsWindowVisible(combo) && PtInRect(&rect, CellPoint(1, kCodeWidth96 + 20));
  }
  uint64_t townId = 0;
};

class WarmUp : public ComboColumn {};
TEST_F(WarmUp, AFirstTableWithAComboColumn) { ASSERT_NE(OpenTable(), nullptr); }
TEST_F(WarmUp, AFirstComboCellEdited) {
  ASSERT_NE(OpenTable(), nullptr);
  EditTown(1);
}
// The first list opened makes the drawing objects that every list keeps afterwards.
TEST_F(WarmUp, AFirstComboCellListOpened) {
  ASSERT_NE(OpenTable(), nullptr);
  EditTown(1);
  ox::test::Keyboard().Press(VK_F4);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::Keyboard().Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(ComboColumn, TheWindowOpensWithoutABoxAndTheComboCellsShowTheirTexts) {
  ox::test::MessageBoxes boxes;
  ASSERT_NE(OpenTable(), nullptr);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(face->nGetNbColonnes(), 2);
  EXPECT_EQ(CellText(0, 1), L"Paris");
  EXPECT_EQ(CellText(1, 1), L"Rome");
  const ox::test::Capture capture = Repainted();
  for (int row : {0, 1}) EXPECT_GT(InkIn(capture, row, kCodeWidth96, kCodeWidth96 + kTownWidth96), 0) << row;
  EXPECT_EQ(InkIn(capture, 2, kCodeWidth96, kCodeWidth96 + kTownWidth96), 0) << "no third row";
}

TEST_F(ComboColumn, AClickEditsAComboCellInItsEditPartAndATownTypedThereIsTheCells) {
  ASSERT_NE(OpenTable(), nullptr);
  ASSERT_TRUE(EditTown(1));
  ox::test::Keyboard keyboard;
  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Oslo");
  keyboard.Press(VK_TAB);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(CellText(1, 1), L"Oslo");
  EXPECT_EQ(CellText(0, 1), L"Paris");
}

// A press on the arrow at the right of a combo cell edits the cell with its list open, whether it starts the editing
// or moves the editor there from another row; a press on the cell's text leaves the list shut.
TEST_F(ComboColumn, APressOnAComboCellsArrowOpensItsList) {
  ASSERT_NE(OpenTable(), nullptr);
  const auto pressArrowOf = [this](int row) {
    ox::test::InputBatch().MoveTo(CellPoint(row, kCodeWidth96 + kTownWidth96 - 6)).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    const HWND focus = GetFocus();
    return focus && IsChild(hwnd, focus) ? GetParent(focus) : nullptr;
  };
  const auto closeList = [] {
    ox::test::Keyboard().Press(VK_ESCAPE);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  };
  HWND combo = pressArrowOf(1);
  ASSERT_NE(combo, nullptr) << "the cell is edited";
  EXPECT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0) << "the press starts the editing";
  closeList();
  combo = pressArrowOf(0);
  ASSERT_NE(combo, nullptr);
  EXPECT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0) << "the press moves the editor to another row";
  closeList();
  ASSERT_TRUE(EditTown(1));
  EXPECT_EQ(SendMessageW(GetParent(GetFocus()), CB_GETDROPPEDSTATE, 0, 0), 0) << "a press on the text";
}

// Tab from a code cell moves the edited column to the combo's, with its entry event: what is typed there is the
// town's, and the next Tab stores it.
TEST_F(ComboColumn, TabFromTheCodeEditsTheComboCellOfTheSameRow) {
  ASSERT_NE(OpenTable(), nullptr);
  ox::test::InputBatch().MoveTo(CellPoint(1, 20)).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  ox::test::Keyboard keyboard;
  host::ClearRaisedEvents();
  keyboard.Press(VK_TAB);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(TownEntered()) << "the table edits the town column";
  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Oslo");
  keyboard.Press(VK_TAB);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(CellText(1, 1), L"Oslo");
  EXPECT_EQ(CellText(1, 0), L"B2") << "the code keeps its text";
}

// The combo edited in a cell covers the cell, its edit part included, whatever the combo's own field height.
TEST_F(ComboColumn, TheEditedComboAndItsEditPartCoverTheCell) {
  ASSERT_NE(OpenTable(), nullptr);
  ASSERT_TRUE(EditTown(1));
  const HWND edit = GetFocus();
  const HWND combo = GetParent(edit);
  ASSERT_NE(combo, hwnd);
  RECT comboRect{};
  RECT editRect{};
  GetWindowRect(combo, &comboRect);
  GetWindowRect(edit, &editRect);
  const POINT cell = CellPoint(1, kCodeWidth96 + 20);
  EXPECT_GE(comboRect.bottom - comboRect.top, RowPitch() - 2);
  EXPECT_LE(comboRect.top, cell.y - RowPitch() / 2 + 1);
  EXPECT_GE(comboRect.bottom, cell.y + RowPitch() / 2 - 1);
  EXPECT_GE(editRect.bottom - editRect.top, ox::test::Screen::Scaled(kRowHeight96) / 2) << "the text shows";
  EXPECT_NEAR(comboRect.right - comboRect.left, ox::test::Screen::Scaled(kTownWidth96), 1) << "the column's width";
  ox::test::SaveWindowSheet(GetParent(hwnd), L"table_combo_cell_edited");
}

// Up and Down in an edited combo cell move from the cell's own town in the combo's list.
TEST_F(ComboColumn, UpAndDownInAComboCellMoveFromTheCellsOwnTown) {
  struct Case {
    int row;
    UINT key;
    const wchar_t* chosen;
  };
  ASSERT_NE(OpenTable(), nullptr);
  for (const Case& c : {Case{1, VK_UP, L"Paris"}, Case{0, VK_DOWN, L"Rome"}, Case{0, VK_UP, L"Paris"}}) {
    ASSERT_TRUE(EditTown(c.row));
    ox::test::Keyboard keyboard;
    keyboard.Press(c.key);
    keyboard.Press(VK_TAB);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(CellText(c.row, 1), c.chosen) << "row " << c.row << " key " << c.key;
  }
}

// A press outside the table on the window itself, where no control takes the focus, ends the edit of a combo cell,
// whose keyboard is in the combo's edit part, through the cell's exit: what was typed is the cell's, the combo leaves
// the cell and the table keeps the keyboard.
TEST_F(ComboColumn, APressOnTheWindowOutsideTheTableEndsTheComboCellsEdit) {
  const HWND combo = OsloTypedIntoTheSecondTown();
  ASSERT_NE(combo, nullptr);
  const HWND top = GetAncestor(hwnd, GA_ROOT);
  POINT outside{ox::test::Screen::Scaled(250), ox::test::Screen::Scaled(160)};
  ClientToScreen(top, &outside);
  ASSERT_EQ(WindowFromPoint(outside), top) << "the press lands on the window itself";
  host::ClearRaisedEvents();
  ox::test::InputBatch().MoveTo(outside).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(CellText(1, 1), L"Oslo");
  EXPECT_TRUE(TownLeft()) << "the town's exit ran";
  EXPECT_FALSE(ComboOverTown(combo)) << "the combo has left the cell";
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard";
}

// A press on a button outside an edit-mode table moves the keyboard to the button: the combo cell is left through its
// exit, keeping what was typed, and the table goes on editing its current row, its combo over the cell as any column's
// control (a table left while it edits keeps its editors over the row).
TEST_F(ComboColumn, APressOnAButtonOutsideTheTableLeavesTheComboCellThroughItsExit) {
  const HWND combo = OsloTypedIntoTheSecondTown();
  ASSERT_NE(combo, nullptr);
  const HWND note = (*window)[L"Note"].Hwnd();
  RECT rect{};
  GetWindowRect(note, &rect);
  host::ClearRaisedEvents();
  ox::test::InputBatch().MoveTo(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(GetFocus(), note);
  EXPECT_EQ(CellText(1, 1), L"Oslo");
  EXPECT_TRUE(TownLeft()) << "the town's exit ran";
  EXPECT_TRUE(ComboOverTown(combo)) << "the table still edits its row";
  wchar_t text[32] = {};
  GetWindowTextW(combo, text, 32);
  EXPECT_STREQ(text, L"Oslo");
}

// The combo of a cell sees its edit part lose the keyboard as its own: moved away while its list is open, the list
// closes and what was typed stays the cell's.
TEST_F(ComboColumn, TheKeyboardLeavingAComboCellsEditPartClosesItsOpenList) {
  const HWND combo = OsloTypedIntoTheSecondTown();
  ASSERT_NE(combo, nullptr);
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_F4);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0) << "F4 opens the list";
  const HWND note = (*window)[L"Note"].Hwnd();
  SetFocus(note);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0) << "the list closed with the focus loss";
  EXPECT_EQ(GetFocus(), note);
  EXPECT_EQ(CellText(1, 1), L"Oslo");
}

}  // namespace
}  // namespace ox::authoring
