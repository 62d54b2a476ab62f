// A table whose rows may be resized, with the real mouse: the pointer on a row's lower border takes the row's
// resizing, a drag sizes the row and never below 3 pixels, and Escape during the drag gives the row back the height
// it had at the press.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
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

class RowBorderDrag : public ColumnsOnAWindowBase {
 protected:
  IInterfaceChampTable* OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 220, 200);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"), 100);
    Stripe(part);
    part.rowResizing = 1;
    OpenOrders(std::move(design), 280, 260);
    if (face)
      for (const wchar_t* row : {L"A1\tParis", L"A2\tLyon", L"A3\tNice"}) EXPECT_GE(face->nAjouteLigneTexte(row, 0), 0);
    return face;
  }
  // The height of a row (0-based) as its cell element reads it: the row's own and the pixel of the grid line below.
  int Height(int row) { return std::stoi(Get(Column(0, row + 1), Property::kHeight).text); }
  // A point of the table's client area on the screen.
  POINT OnScreen(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(hwnd, &point);
    return point;
  }
  void Step() { ox::test::PumpFor(std::chrono::milliseconds(60)); }
  // Ctrl held, a press at `from` dragged up by that many rows, held still, then released.
  void CtrlDragUp(POINT from, int rows) {
    mouse.MoveTo(from);
    Step();
    ox::test::InputBatch().KeyDown(VK_CONTROL).Press().Send();
    Step();
    for (int dy = 1; dy <= rows; ++dy) {
      mouse.MoveTo(POINT{from.x, from.y - dy * RowPitch()});
      Step();
    }
    // Held still before the release: the rows do not run on.
    ox::test::PumpFor(std::chrono::milliseconds(300));
    ox::test::InputBatch().Release().KeyUp(VK_CONTROL).Send();
    ox::test::PumpFor(std::chrono::milliseconds(500));
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system keeps what it makes for the first frames, scroll bars and cursors that it draws for the whole process:
// a first table is opened and a row's border dragged before the tests count handles.
class WarmUp : public RowBorderDrag {};
TEST_F(WarmUp, AFirstRowBorderDragged) {
  ASSERT_NE(OpenTable(), nullptr);
  SetForegroundWindow(window->Hwnd());
  mouse.Click(OnScreen(ox::test::Screen::Scaled(40), 2 * RowPitch() + RowPitch() / 2));
  Step();
  const POINT border = OnScreen(ox::test::Screen::Scaled(40), RowPitch() - 1);
  mouse.MoveTo(border);
  Step();
  mouse.Press(border);
  Step();
  mouse.MoveTo(POINT{border.x, border.y + 10});
  Step();
  keyboard.Press(VK_ESCAPE);
  Step();
  mouse.Release(POINT{border.x, border.y + 10});
  Step();
  mouse.MoveTo(POINT{border.x, border.y - 30});
  Step();
  // And the cursor of a column's border, over the rows.
  mouse.MoveTo(OnScreen(ColumnRect(0).right - 1, 2 * RowPitch() + RowPitch() / 2));
  Step();
  ox::test::Capture::Window(hwnd);
  // And the first vertical scroll bar, panned with Ctrl.
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"B\tLille", 0);
  Step();
  CtrlDragUp(OnScreen(ox::test::Screen::Scaled(40), 6 * RowPitch() + RowPitch() / 2), 4);
  CtrlDragUp(OnScreen(ox::test::Screen::Scaled(40), 6 * RowPitch() + RowPitch() / 2), 4);
  ox::test::Capture::Window(hwnd);
}

TEST_F(RowBorderDrag, ADraggedRowBorderStopsAtThreePixelsAndEscapeGivesTheHeightBack) {
  ASSERT_NE(OpenTable(), nullptr);
  SetForegroundWindow(window->Hwnd());
  const int x = ox::test::Screen::Scaled(40);
  // A click in row 2 gives the table the keyboard.
  mouse.Click(OnScreen(x, 2 * RowPitch() + RowPitch() / 2));
  Step();
  const int before = Height(0);
  ASSERT_GT(before, 3);
  // Row 0's lower border, dragged far above the row's top: the row keeps 3 pixels.
  const POINT border = OnScreen(x, RowPitch() - 1);
  mouse.MoveTo(border);
  Step();
  mouse.Press(border);
  Step();
  mouse.MoveTo(POINT{border.x, border.y - 6});
  Step();
  mouse.MoveTo(POINT{border.x, border.y - 60});
  Step();
  mouse.Release(POINT{border.x, border.y - 60});
  Step();
  EXPECT_EQ(Height(0), 3 + 1);
  // A drag downwards grows the row; Escape before the release puts back the height of the press.
  const POINT shrunk = OnScreen(x, 3);
  mouse.MoveTo(shrunk);
  Step();
  mouse.Press(shrunk);
  Step();
  mouse.MoveTo(POINT{shrunk.x, shrunk.y + 30});
  Step();
  EXPECT_EQ(Height(0), 33 + 1);
  keyboard.Press(VK_ESCAPE);
  Step();
  mouse.Release(POINT{shrunk.x, shrunk.y + 30});
  Step();
  EXPECT_EQ(Height(0), 3 + 1);
}

// A column's border in the rows sizes the column as its title's border does.
TEST_F(RowBorderDrag, AColumnsBorderDraggedInTheRowsSizesTheColumn) {
  ASSERT_NE(OpenTable(), nullptr);
  SetForegroundWindow(window->Hwnd());
  const RECT code = ColumnRect(0);
  const int before = code.right - code.left;
  const POINT border = OnScreen(code.right - 1, RowPitch() + RowPitch() / 2);
  mouse.MoveTo(POINT{border.x - 1, border.y});
  Step();
  mouse.MoveTo(border);
  Step();
  mouse.Press(border);
  Step();
  mouse.MoveTo(POINT{border.x + 10, border.y});
  Step();
  mouse.MoveTo(POINT{border.x + 30, border.y});
  Step();
  mouse.Release(POINT{border.x + 30, border.y});
  Step();
  const RECT after = ColumnRect(0);
  EXPECT_EQ(after.right - after.left, before + 30);
  EXPECT_EQ(Height(0), Height(1)) << "no row was resized";
}

// Ctrl and a press pan a table that scrolls and selects one row at a time: the rows follow the pointer and the press
// selects nothing; the release ends the panning, and a plain click selects again.
TEST_F(RowBorderDrag, CtrlAndAPressPanTheRowsWithoutSelectingAny) {
  ASSERT_NE(OpenTable(), nullptr);
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"B\tLille", 0);
  SetForegroundWindow(window->Hwnd());
  const int x = ox::test::Screen::Scaled(40);
  mouse.Click(OnScreen(x, RowPitch() / 2));
  Step();
  ASSERT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), 0);
  const auto top = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(hwnd, SB_VERT, &info);
    return info.nPos;
  };
  ASSERT_EQ(top(), 0);
  const POINT from = OnScreen(x, 6 * RowPitch() + RowPitch() / 2);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  CtrlDragUp(from, 4);
  EXPECT_GT(top(), 0) << "the rows moved up with the pointer";
  EXPECT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), 0) << "the press selected no row";
  // The panning ended with the release: a plain click selects the row under it again.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(OnScreen(x, 2 * RowPitch() + RowPitch() / 2));
  Step();
  EXPECT_GT(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), 0);
}

}  // namespace
}  // namespace ox::authoring
