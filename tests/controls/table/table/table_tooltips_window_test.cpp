// The table's tooltip over its cells, followed with the real mouse on a window that the library opens by name,
// through the real DLLs: a cell whose text is cut off shows a tip, a cell that fits shows none, a password column
// never shows its text, a text written later is measured again, a held button hides the tip, and a title cut off in
// its header shows whole.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <string>
#include <utility>

#include <ox220obj/control_reference.h>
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

// The search of `ToolText`: the control's window and the text of its tool in a tooltip of the thread.
struct ToolSearch {
  HWND control;
  bool found = false;
  std::wstring text;
};

BOOL CALLBACK FindTool(HWND window, LPARAM parameter) {
  auto& s = *reinterpret_cast<ToolSearch*>(parameter);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (_wcsicmp(name, L"tooltips_class32") != 0) return TRUE;
  const LRESULT count = SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    if (!SendMessageW(window, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool)) ||
        tool.uId != reinterpret_cast<UINT_PTR>(s.control))
      continue;
    wchar_t text[512] = {};
    tool.lpszText = text;
    SendMessageW(window, TTM_GETTEXTW, WPARAM(512), reinterpret_cast<LPARAM>(&tool));
    s.found = true;
    s.text = text;
  }
  return TRUE;
}

class TableTooltipsOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 300, 140);
    auto& part = design.Own<TablePart>();
    Control secret = Edit(L"cellSecret");
    secret.Own<EditPart>().Password();
    part.Column(L"Name", Edit(L"cellName"), 70)
        .Column(L"Note", Edit(L"cellNote"), 70)
        .Column(L"Secret", std::move(secret), 60);
    ASSERT_NE(OpenOrders(std::move(design), 360, 200), nullptr);
    face->nAjouteLigneTexte(L"Parsley, sage, rosemary and thyme\tshort\tthe hidden words that are long", 0);
    face->nAjouteLigneTexte(L"ab\tcd\tef", 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
    Repainted();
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
  // The middle of a cell on the screen.
  POINT CellPoint(int32_t column, int32_t row) {
    const RECT cell = ColumnRect(column);
    POINT point{(cell.left + cell.right) / 2, RowMiddle(row)};
    ClientToScreen(hwnd, &point);
    return point;
  }
  // The pointer moved onto a cell, a pixel at a time for the last two moves, as a user's hand does.
  void HoverOver(POINT point) {
    mouse.MoveTo(POINT{point.x - 2, point.y});
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.MoveTo(POINT{point.x - 1, point.y});
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.MoveTo(point);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // Whether the table is a tool of its window's tooltip: it is one while it has a tip to show. The tooltip paints
  // its texts itself and keeps a placeholder as the tool's text.
  bool HasTip() {
    ToolSearch search{hwnd, false, {}};
    EnumThreadWindows(GetCurrentThreadId(), FindTool, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  ox::test::Mouse mouse;
};

// The visible tooltip window of this thread, or null.
struct VisibleSearch {
  HWND found = nullptr;
};

BOOL CALLBACK FindVisibleTip(HWND window, LPARAM parameter) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (_wcsicmp(name, L"tooltips_class32") != 0 || !IsWindowVisible(window)) return TRUE;
  reinterpret_cast<VisibleSearch*>(parameter)->found = window;
  return FALSE;
}

// The tip that shows is the one the table chose for the pointer's place, whatever its length or its lines: a
// column's tooltip of two lines, the whole first line of a cut cell longer than a tool's own text can hold, and
// elsewhere the table's own short text.
class TableShownTips : public TableTooltipsOnAWindow {
 protected:
  static constexpr const wchar_t* kLong =
      L"A first line longer than any tooltip tool keeps as its own text, so the tip asks for it\r\n"
      L"and a second line";
  void OpenWithTips() {
    Control design = Table(L"Orders").At(16, 16, 300, 140);
    design.Tooltip(L"T");
    auto& part = design.Own<TablePart>();
    Control note = Edit(L"cellNote");
    note.Tooltip(L"The note of the row\r\nwritten on two lines");
    part.Column(L"Name", Edit(L"cellName"), 70).Column(L"Note", std::move(note), 70);
    ASSERT_NE(OpenOrders(std::move(design), 360, 200), nullptr);
    face->nAjouteLigneTexte((std::wstring(kLong) + L"\tshort").c_str(), 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
    Repainted();
  }
  // The pointer leaves the table, then rests on the point until the tip shows: its size on the screen.
  SIZE TipAt(POINT point) {
    mouse.MoveTo(POINT{point.x, point.y + ox::test::Screen::Scaled(200)});
    ox::test::PumpUntil([] {
      VisibleSearch search;
      EnumThreadWindows(GetCurrentThreadId(), FindVisibleTip, reinterpret_cast<LPARAM>(&search));
      return search.found == nullptr;
    });
    HoverOver(point);
    VisibleSearch search;
    ox::test::PumpUntil(
        [&] {
          EnumThreadWindows(GetCurrentThreadId(), FindVisibleTip, reinterpret_cast<LPARAM>(&search));
          return search.found != nullptr;
        },
        std::chrono::milliseconds(3000));
    RECT rect{};
    if (search.found) GetWindowRect(search.found, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
  }
};

class WarmUp : public TableShownTips {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
// The system keeps the resources of the first table and tooltip that it draws for the whole process: a first table
// is opened and hovered before the tests count handles.
TEST_F(WarmUp, AFirstTableHovered) {
  OpenTable();
  HoverOver(CellPoint(0, 0));
}
// And the regions of the first tip that it shows.
TEST_F(WarmUp, AFirstTipShown) {
  OpenWithTips();
  TipAt(CellPoint(1, 0));
  TipAt(CellPoint(0, 0));
}
// And the bitmaps and regions of the first horizontal scroll bar that it shows and takes away: a column is widened
// past the table's width, then narrowed.
TEST_F(WarmUp, AFirstTableGrownWiderThanItself) {
  OpenTable();
  for (const int32_t width : {280, 70}) {
    Set(Column(1), Property::kWidth, width);
    Repainted();
  }
}

TEST_F(TableTooltipsOnAWindow, ACutCellShowsItsWholeTextAndACellThatFitsShowsNone) {
  OpenTable();
  HoverOver(CellPoint(0, 0));
  EXPECT_TRUE(HasTip());
  // Moving within the cell keeps the tip.
  HoverOver(POINT{CellPoint(0, 0).x + 3, CellPoint(0, 0).y});
  EXPECT_TRUE(HasTip());
  HoverOver(CellPoint(0, 1));
  EXPECT_FALSE(HasTip());
  HoverOver(CellPoint(1, 0));
  EXPECT_FALSE(HasTip());
  // A password column never shows its text.
  HoverOver(CellPoint(2, 0));
  EXPECT_FALSE(HasTip());
  // A text written later is measured again: the short cell now cut off shows its first line whole.
  host::HostValue longer(L"a note much too long to be seen whole\r\nand a second line");
  Set(Column(1, 2), Property::kValue, longer);
  Repainted();
  HoverOver(CellPoint(1, 1));
  EXPECT_TRUE(HasTip());
}

TEST_F(TableTooltipsOnAWindow, AHeldButtonHidesTheTip) {
  OpenTable();
  HoverOver(CellPoint(0, 1));
  EXPECT_FALSE(HasTip());
  HoverOver(CellPoint(0, 0));
  EXPECT_TRUE(HasTip());
  // With the button held, the tip goes and does not come back on that row while the pointer stays on it.
  const POINT cell = CellPoint(0, 0);
  mouse.Press(cell);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(POINT{cell.x + 2, cell.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(HasTip());
  mouse.Release(POINT{cell.x + 2, cell.y});
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  HoverOver(POINT{cell.x + 4, cell.y});
  EXPECT_FALSE(HasTip());
}

// A title whose column has a tooltip text shows it; a title without one, and a cell that fits, show none.
TEST_F(TableTooltipsOnAWindow, ATitleShowsItsColumnsTooltipText) {
  OpenTable();
  host::HostValue text(L"What the customer wrote");
  Set(Column(1), Property::kTooltipText, text);
  HoverOver(Title(1));
  EXPECT_TRUE(HasTip());
  HoverOver(Title(0));
  EXPECT_FALSE(HasTip());
  HoverOver(Title(1));
  EXPECT_TRUE(HasTip());
  // Down in a cell that fits, the title's text is gone.
  HoverOver(CellPoint(1, 1));
  EXPECT_FALSE(HasTip());
}

// A title cut off in its header shows whole as its tip, while the table shows what it cuts off; its own tooltip
// text comes first, and a title that fits shows none.
TEST_F(TableTooltipsOnAWindow, ACutTitleShowsWholeAsItsTip) {
  OpenTable();
  host::HostValue title(L"The note that the customer left on the order");
  Set(Column(1), Property::kCaption, title);
  Repainted();
  HoverOver(Title(1));
  EXPECT_TRUE(HasTip());
  HoverOver(Title(0));
  EXPECT_FALSE(HasTip());
  // Widened until the title fits, it shows none.
  Set(Column(1), Property::kWidth, 280);
  Repainted();
  HoverOver(Title(1));
  EXPECT_FALSE(HasTip());
  Set(Column(1), Property::kWidth, 70);
  Repainted();
  HoverOver(Title(0));
  HoverOver(Title(1));
  EXPECT_TRUE(HasTip());
  // A table that shows nothing of what it cuts off keeps the title's tip off too.
  Orders().Set(Property::kRowTooltips, 0);
  HoverOver(Title(0));
  HoverOver(Title(1));
  EXPECT_FALSE(HasTip());
}

TEST_F(TableShownTips, TheTipShowsTheTextChosenForThePointersPlace) {
  OpenWithTips();
  // The cut cell of a table with a text of its own shows that text: one short line.
  const SIZE own = TipAt(CellPoint(0, 0));
  ASSERT_GT(own.cy, 0) << "the table's own tip shows";
  // The column's tip of two lines is twice as high at least.
  const SIZE note = TipAt(CellPoint(1, 0));
  EXPECT_GT(note.cy, own.cy + ox::test::Screen::Scaled(8)) << own.cy << " " << note.cy;
  EXPECT_GT(note.cx, own.cx * 3) << own.cx << " " << note.cx;
  // Without a text of its own, the cut cell shows its whole first line: one line, far wider than the note's.
  Orders().Set(Property::kTooltip, std::wstring());
  const SIZE cut = TipAt(CellPoint(0, 0));
  EXPECT_GT(cut.cx, note.cx * 2) << note.cx << " " << cut.cx;
  EXPECT_LT(cut.cy, note.cy) << "the first line only";
}

}  // namespace
}  // namespace ox::authoring
