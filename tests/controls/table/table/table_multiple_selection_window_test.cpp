// A table whose design asks for several selected rows, on a window that the library opens by name, through the real
// DLLs: adding a row to the selection keeps the rows already selected, in the current coding of the mode and in the
// old one, and a Ctrl+click does the same; a single mode, and a table designed with the defaults, still replace the
// selection; in edit mode the keys move one selected row.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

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

class TableDesignedMultiple : public ColumnsOnAWindowBase {
 protected:
  // The table "Orders" with the selection mode of its design only (the list's own flag left off; kDefault keeps the
  // design's default mode), in the record version given, and three rows.
  static constexpr int32_t kDefault = -1;
  void OpenTable(int32_t mode, uint32_t version = TablePart::kTableVersion) {
    Control design = Table(L"Orders").At(16, 16, 240, 140);
    auto& part = design.Own<TablePart>();
    part.Column(L"A", Edit(L"cellA"), 80).Column(L"B", Edit(L"cellB"), 80);
    if (mode != kDefault) part.Selection(mode);
    part.tableVersion = version;
    ASSERT_NE(OpenOrders(std::move(design), 300, 200), nullptr);
    for (const wchar_t* row : {L"A1\tB1", L"A2\tB2", L"A3\tB3"}) face->nAjouteLigneTexte(row, 0);
  }
  void ClickRow(int row, WORD modifier = 0) {
    POINT point{ox::test::Screen::Scaled(40), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    ClickWith(point, modifier);
  }
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first table is opened and copied before the tests count handles.
class WarmUp : public TableDesignedMultiple {};
TEST_F(WarmUp, AFirstTableOnAWindowCopied) {
  OpenTable(4);
  face->SelectionneLigne(0);
  CopiedWithCtrlC();
}

TEST_F(TableDesignedMultiple, AddingToTheSelectionKeepsTheSelectedRowsInEitherCodingOfTheMode) {
  struct Case {
    const char* name;
    int32_t mode;
    uint32_t version;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{"multiple", 4, TablePart::kTableVersion, L"A3\tB3\r\nA1\tB1"},
                        Case{"multiple, old coding", 2, 610, L"A3\tB3\r\nA1\tB1"},
                        Case{"single", 3, TablePart::kTableVersion, L"A3\tB3"},
                        Case{"the design's default", kDefault, TablePart::kTableVersion, L"A3\tB3"}}) {
    SCOPED_TRACE(c.name);
    OpenTable(c.mode, c.version);
    face->SelectionneLigne(2);
    face->AjouteSelection(0);
    EXPECT_EQ(CopiedWithCtrlC(), c.expected);
    CloseOrders();
  }
}

TEST_F(TableDesignedMultiple, ACtrlClickAddsARowAndEditModeKeepsOne) {
  OpenTable(4);
  ClickRow(0);
  ClickRow(2, VK_CONTROL);
  EXPECT_EQ(CopiedWithCtrlC(), L"A1\tB1\r\nA3\tB3");
  // In edit mode one row is selected whatever the mode.
  face->SetModeEdition(1);
  face->SelectionneLigne(1);
  face->AjouteSelection(0);
  EXPECT_EQ(CopiedWithCtrlC(), L"A2\tB2");
}

// In edit mode a multiple mode selects one row: the arrow keys, with no editor open, move that row.
TEST_F(TableDesignedMultiple, InEditModeTheArrowKeysMoveTheOneSelectedRow) {
  OpenTable(4);
  face->SetModeEdition(1);
  SetForegroundWindow(window->Hwnd());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  // The first Down reaches the first row, the second the next one.
  for (const wchar_t* expected : {L"A1\tB1", L"A2\tB2"}) {
    SetFocus(hwnd);
    keyboard.Press(VK_DOWN);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    ASSERT_EQ(GetFocus(), hwnd) << "no editor is open";
    EXPECT_EQ(CopiedWithCtrlC(), expected);
  }
}

}  // namespace
}  // namespace ox::authoring
