// The check boxes of an edit-mode table's cells clicked with the real mouse, on a window that the library opens by
// name, through the real DLLs: a click on a box toggles its cell without editing it, a three-state box cycles, and a
// click beside the box leaves the value.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/options.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

class TableCheckBoxesOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void OpenTable(std::initializer_list<const wchar_t*> rows = {L"a\t0\t0", L"b\t1\t0"}, bool multiple = false) {
    Control design = Table(L"Orders").At(16, 16, 260, 140);
    auto& part = design.Own<TablePart>();
    Control tri = CheckBox(L"cellTri");
    tri.Own<OptionsPart>().ThreeState();
    part.Column(L"Name", Edit(L"cellName"), 80)
        .Column(L"Done", CheckBox(L"cellDone"), 60)
        .Column(L"Tri", std::move(tri), 60);
    // A table that selects several rows is put in edit mode once its rows are selected: edit mode selects one.
    part.editMode = multiple ? 0 : 1;
    part.MultiSelection(multiple);
    ASSERT_NE(OpenOrders(std::move(design), 320, 200), nullptr);
    for (const wchar_t* row : rows) face->nAjouteLigneTexte(row, 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // The middle of a row's height in the client area, found through the table's own point test.
  int32_t RowMiddle(int32_t row) {
    int32_t first = -1, last = -1, column = -1;
    for (int32_t y = 0; y < Screen::Scaled(140); ++y)
      if (face->nGetCelluleEnPoint(Screen::Scaled(10), y, &column) == row) {
        if (first < 0) first = y;
        last = y;
      }
    return (first + last) / 2;
  }
  // A cell's box on the screen: a few pixels inside the box's left edge, the first pixel of the cell's middle line
  // that differs from the row's background. The background is read beside the box, near the cell's right edge: an
  // unchecked box is drawn light, and an edit-mode table draws its selected row as any other.
  POINT Box(int32_t column, int32_t row) {
    const int32_t y = RowMiddle(row);
    const RECT cell = ColumnRect(column);
    const ox::test::Capture capture = Repainted();
    const COLORREF background = capture.Pixel(POINT{cell.right - Screen::Scaled(4), y});
    const auto distance = [](int a, int b) { return a > b ? a - b : b - a; };
    for (int32_t x = cell.left; x < cell.right - Screen::Scaled(4); ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (distance(GetRValue(c), GetRValue(background)) + distance(GetGValue(c), GetGValue(background)) +
              distance(GetBValue(c), GetBValue(background)) >
          3 * 24) {
        POINT point{x + Screen::Scaled(5), y};
        ClientToScreen(hwnd, &point);
        return point;
      }
    }
    return POINT{-1, -1};
  }
  void Click(POINT point) {
    mouse.Click(point);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  ox::test::Mouse mouse;
};

class WarmUp : public TableCheckBoxesOnAWindow {};
// The system keeps the bitmaps and regions of the first native scroll bars and themed boxes that it draws for the
// whole process: a first table is opened and a first box clicked before the tests count handles.
TEST_F(WarmUp, AFirstBoxClicked) {
  OpenTable();
  face->SelectionneLigne(0);
  Click(Box(1, 0));
}

TEST_F(TableCheckBoxesOnAWindow, AClickOnABoxTogglesItsCellAndAThreeStateBoxCycles) {
  OpenTable();
  face->SelectionneLigne(0);
  const POINT done = Box(1, 0);
  ASSERT_GE(done.x, 0);
  EXPECT_EQ(CellText(0, 1), L"0");
  Click(done);
  EXPECT_EQ(CellText(0, 1), L"1");
  Click(done);
  EXPECT_EQ(CellText(0, 1), L"0");
  // The other row keeps its value, and the table edits nothing.
  EXPECT_EQ(CellText(1, 1), L"1");
  EXPECT_EQ(face->nGetNbLignes(), 2);
  face->SelectionneLigne(0);
  const POINT tri = Box(2, 0);
  ASSERT_GE(tri.x, 0);
  for (const wchar_t* next : {L"1", L"-1", L"0", L"1"}) {
    Click(tri);
    EXPECT_EQ(CellText(0, 2), next);
  }
  // Beside the box, the value stays.
  RECT cell = ColumnRect(1);
  POINT beside{cell.right - Screen::Scaled(4), RowMiddle(0)};
  ClientToScreen(hwnd, &beside);
  Click(beside);
  EXPECT_EQ(CellText(0, 1), L"0");
}

// A three-state box whose cell holds the text "-1" is in its third state: clicks take it round the cycle from there.
TEST_F(TableCheckBoxesOnAWindow, AThreeStateBoxHoldingTheTextMinusOneCyclesFromTheThirdState) {
  OpenTable({L"a\t0\t-1", L"b\t0\t0"});
  face->SelectionneLigne(0);
  const POINT tri = Box(2, 0);
  ASSERT_GE(tri.x, 0);
  for (const wchar_t* next : {L"0", L"1", L"-1", L"0"}) {
    Click(tri);
    EXPECT_EQ(CellText(0, 2), next);
  }
  EXPECT_EQ(CellText(1, 2), L"0");
}

// A box holding "n" is checked by a click (the language reads a check-box cell as its state; that "O" is the form
// written is pinned in the process), and the rows around it keep theirs.
TEST_F(TableCheckBoxesOnAWindow, ABoxHoldingNIsCheckedByAClick) {
  OpenTable({L"a\tN\t0", L"b\tn\t0", L"c\tn\t0"});
  face->SelectionneLigne(1);
  const POINT done = Box(1, 1);
  ASSERT_GE(done.x, 0);
  Click(done);
  EXPECT_EQ(CellText(0, 1), L"0");
  EXPECT_EQ(CellText(1, 1), L"1");
  EXPECT_EQ(CellText(2, 1), L"0");
}

// In a memory table, a click on the box of one of the selected rows gives every selected row the same value; a row
// outside the selection keeps its own. The rows are selected before the table takes input, which selects one row.
TEST_F(TableCheckBoxesOnAWindow, EverySelectedRowOfAMemoryTableFollowsTheClickedBox) {
  OpenTable({L"a\tn\t0", L"b\tn\t0", L"c\tn\t0"}, true);
  face->SelectionneLigne(0);
  face->AjouteSelection(2);
  face->SetModeEdition(TRUE);
  const POINT done = Box(1, 0);
  ASSERT_GE(done.x, 0);
  Click(done);
  EXPECT_EQ(CellText(0, 1), L"1");
  EXPECT_EQ(CellText(1, 1), L"0") << "not selected";
  EXPECT_EQ(CellText(2, 1), L"1");
  Click(done);
  EXPECT_EQ(CellText(0, 1), L"0");
  EXPECT_EQ(CellText(2, 1), L"0");
}

// Space on an edit-mode table that edits no cell toggles the first editable check box of the first selected row, and
// no other cell; while a cell is edited, the space is the editor's.
TEST_F(TableCheckBoxesOnAWindow, SpaceTogglesTheFirstCheckBoxOfTheSelectedRowUnlessACellIsEdited) {
  OpenTable({L"a\t0\t0", L"b\t1\t0", L"c\t0\t0"});
  face->SelectionneLigne(1);
  SetFocus(hwnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  ox::test::Keyboard keyboard;
  for (const wchar_t* next : {L"0", L"1"}) {
    keyboard.Press(VK_SPACE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CellText(1, 1), next);
  }
  EXPECT_EQ(CellText(1, 2), L"0");
  EXPECT_EQ(CellText(0, 1), L"0");
  EXPECT_EQ(CellText(2, 1), L"0");
  // A click on the name edits it: the space goes into its text.
  const RECT name = ColumnRect(0);
  POINT point{name.left + Screen::Scaled(20), RowMiddle(1)};
  ClientToScreen(hwnd, &point);
  Click(point);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != hwnd && GetParent(GetFocus()) == hwnd; }));
  keyboard.Press(VK_END);
  keyboard.Press(VK_SPACE);
  keyboard.Press(VK_RETURN);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(CellText(1, 0), L"b ");
  EXPECT_EQ(CellText(1, 1), L"1");
}

}  // namespace
}  // namespace ox::authoring
