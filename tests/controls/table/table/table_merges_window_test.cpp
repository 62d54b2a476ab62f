// Presses of the real mouse on a table's rows, on a window that the library opens by name, through the real DLLs: a
// press anywhere on a cell merged downwards chooses the merge's first row, and a hidden row takes no room.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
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

using ox::test::Screen;

// The cell element's merge property: 4 merges the cell with the one below.
constexpr int32_t kMergeDown = 4;

class TableMergesOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // A table of two edit columns, 60 and 100 pixels wide at 96 dpi, with three rows.
  void OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 200, 120);
    design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
    ASSERT_NE(OpenOrders(std::move(design), 260, 200), nullptr);
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) face->nAjouteLigneTexte(row, 1);
  }
  // A press and release of the real mouse at a point of the table's client area (96-dpi units), then the row that
  // the table holds as its value (1-based).
  std::wstring ClickAt(int x96, int y) {
    POINT point{Screen::Scaled(x96), y};
    ClientToScreen(hwnd, &point);
    ox::test::InputBatch().MoveTo(point).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    return Orders().Text(Property::kValue);
  }
};

class WarmUp : public TableMergesOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindow) { OpenTable(); }

TEST_F(TableMergesOnAWindow, APressOnACellMergedDownwardsChoosesItsFirstRow) {
  OpenTable();
  SetCell(0, 0, Property::kMergeWithNext, kMergeDown);
  const int h = RowPitch();
  EXPECT_EQ(ClickAt(30, 2 * h + h / 2), L"3");
  EXPECT_EQ(ClickAt(30, h + h / 2), L"1") << "the lower half of the merged code is the first row's";
  EXPECT_EQ(ClickAt(110, h + h / 2), L"2") << "beside the merge, the row under the pointer";
  EXPECT_EQ(ClickAt(30, h / 2 + 1), L"1");
}

TEST_F(TableMergesOnAWindow, APressBelowAHiddenRowChoosesTheRowDrawnThere) {
  OpenTable();
  face->nAjouteLigneTexte(L"D4\tBern", 1);
  SetRow(1, Property::kVisible, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const int h = RowPitch();
  EXPECT_EQ(ClickAt(30, h / 2), L"1");
  EXPECT_EQ(ClickAt(110, h + h / 2), L"3") << "the second row drawn is the third";
  EXPECT_EQ(ClickAt(30, 2 * h + h - 2), L"4") << "near the bottom of the third row drawn";
  EXPECT_EQ(ClickAt(30, h + 1), L"3");
  // Shown again, the row takes its room back.
  SetRow(1, Property::kVisible, 1);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(ClickAt(110, h + h / 2), L"2");
  EXPECT_EQ(ClickAt(30, 3 * h + h / 2), L"4");
}

}  // namespace
}  // namespace ox::authoring
