// Ctrl+C on a table of a window that the library opens by name, with the real keyboard, through the real DLLs: the
// selected rows, or the selected cells, reach the clipboard as tab-separated text.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

class TableCopyOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 240, 140);
    auto& part = design.Own<TablePart>();
    part.Column(L"A", Edit(L"cellA"), 80).Column(L"B", Edit(L"cellB"), 80).Column(L"C", Edit(L"cellC"), 60);
    part.MultiSelection(true);
    ASSERT_NE(OpenOrders(std::move(design), 300, 200), nullptr);
    for (const wchar_t* row : {L"A1\tB1\tC1", L"A2\tB2\tC2", L"A3\tB3\tC3"}) face->nAjouteLigneTexte(row, 0);
    // The third column is hidden: a copy leaves it out.
    Set(Column(2), Property::kVisible, 0);
  }
  // A click on a cell (0-based row, column A or B), with a modifier key held when one is given.
  void ClickCell(int row, int column, WORD modifier = 0) { ClickWith(CellOnScreen(row, column), modifier); }
  POINT CellOnScreen(int row, int column) const {
    POINT point{ox::test::Screen::Scaled(40 + 80 * column), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first table is opened and copied before the tests count handles.
class WarmUp : public TableCopyOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindowCopied) {
  OpenTable();
  face->SelectionneLigne(0);
  CopiedWithCtrlC();
}

TEST_F(TableCopyOnAWindow, CtrlCCopiesTheSelectedRowsOrTheSelectedCellsWithoutTheHiddenColumn) {
  OpenTable();
  face->SelectionneLigne(2);
  face->AjouteSelection(0);
  EXPECT_EQ(CopiedWithCtrlC(), L"A3\tB3\r\nA1\tB1");
  SetCell(0, 0, Property::kSelected, 1);
  SetCell(0, 1, Property::kSelected, 1);
  SetCell(1, 0, Property::kSelected, 1);
  EXPECT_EQ(CopiedWithCtrlC(), L"A1\tB1\r\nA2");
}

// An edit column shows its values in its edit's display form, its mask applied once with the system's separators: a
// copy takes the masked texts, and a masked cell draws the very ink of a plain cell that holds the same text.
TEST_F(TableCopyOnAWindow, AMaskedEditColumnShowsAndCopiesItsValuesInTheEditsDisplayForm) {
  Control design = Table(L"Orders").At(16, 16, 340, 140);
  auto& part = design.Own<TablePart>();
  Stripe(part);
  Control amount = Edit(L"cellAmount");
  amount.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"9 999 999,99");
  Control day = Edit(L"cellDay");
  day.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  part.Column(L"Amount", std::move(amount), 110)
      .Column(L"Day", std::move(day), 100)
      .Column(L"Plain", Edit(L"cellPlain"), 110);
  ASSERT_NE(OpenOrders(std::move(design), 400, 200), nullptr);
  face->nAjouteLigneTexte(L"1234567\t20270104\t1,234,567.00", 0);
  face->nAjouteLigneTexte(L"\t\t", 0);
  face->SelectionneLigne(0);
  EXPECT_EQ(CopiedWithCtrlC(), L"1,234,567.00\t04/01/2027\t1,234,567.00");

  face->SelectionneLigne(1);
  const ox::test::Capture shot = Repainted();
  const int masked = InkIn(shot, 0, 0, 110);
  EXPECT_GT(masked, 0);
  EXPECT_EQ(masked, InkIn(shot, 0, 210, 320)) << "the masked amount draws as the same text written plainly";
}

// A table that selects its cells one by one, with the real mouse: a click selects a cell alone, Ctrl+click adds or
// removes a cell, Shift+click and a drag select the rectangle from the anchor; Ctrl+C copies the cells by rows.
TEST_F(TableCopyOnAWindow, CtrlClickTogglesCellsAndShiftClickOrADragSelectsTheirRectangle) {
  OpenTable();
  face->SetOptionS2(2);
  SetForegroundWindow(window->Hwnd());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ClickCell(0, 0);
  ClickCell(0, 1, VK_CONTROL);
  ClickCell(1, 0, VK_CONTROL);
  EXPECT_EQ(CopiedWithCtrlC(), L"A1\tB1\r\nA2");
  ClickCell(1, 0, VK_CONTROL);
  EXPECT_EQ(CopiedWithCtrlC(), L"A1\tB1");
  // A plain click starts again from its cell alone; Shift+click takes the rectangle up to the other corner.
  ClickCell(2, 1);
  EXPECT_EQ(CopiedWithCtrlC(), L"B3");
  ClickCell(1, 0, VK_SHIFT);
  EXPECT_EQ(CopiedWithCtrlC(), L"A2\tB2\r\nA3\tB3");
  // A drag from a cell selects the rectangle that the pointer spans when the button comes up.
  mouse.MoveTo(CellOnScreen(0, 1));
  mouse.Press(CellOnScreen(0, 1));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.MoveTo(CellOnScreen(1, 1));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.MoveTo(CellOnScreen(1, 0));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.Release(CellOnScreen(1, 0));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(CopiedWithCtrlC(), L"A1\tB1\r\nA2\tB2");
}

// One selected cell moves with the keys: the arrows step to the next row or visible column, Ctrl+End goes to the
// last row and the last visible column, Home to the row's first column that takes input.
TEST_F(TableCopyOnAWindow, TheArrowsMoveTheOneSelectedCell) {
  OpenTable();
  face->SetOptionS2(2);
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(30));
  ClickCell(0, 0);
  const auto press = [&](WORD key, bool ctrl = false) {
    if (ctrl) keyboard.Down(VK_CONTROL);
    keyboard.Press(key);
    if (ctrl) keyboard.Up(VK_CONTROL);
    ox::test::PumpFor(std::chrono::milliseconds(40));
  };
  press(VK_RIGHT);
  EXPECT_EQ(CopiedWithCtrlC(), L"B1");
  press(VK_RIGHT);
  EXPECT_EQ(CopiedWithCtrlC(), L"B1") << "the hidden column is stepped over, and there is none after it";
  press(VK_DOWN);
  EXPECT_EQ(CopiedWithCtrlC(), L"B2");
  press(VK_HOME);
  EXPECT_EQ(CopiedWithCtrlC(), L"A2");
  press(VK_END, true);
  EXPECT_EQ(CopiedWithCtrlC(), L"B3");
  // Home takes the row's first column that takes input; Ctrl+Home the first row's first visible one all the same.
  Set(Column(0), Property::kState, 1);
  press(VK_HOME);
  EXPECT_EQ(CopiedWithCtrlC(), L"B3") << "column A takes no input";
  press(VK_HOME, true);
  EXPECT_EQ(CopiedWithCtrlC(), L"A1");
}

}  // namespace
}  // namespace ox::authoring
