// A table whose columns are wider than itself shows a horizontal scroll bar that reaches its last column, through
// the real DLLs and the real mouse; the bar follows every change of the columns' total width or of the table's.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

constexpr int32_t kEditColumn = 2;

class TableHorizontalScroll : public ColumnsOnAWindowBase {
 protected:
  // A table 200 pixels wide whose columns of 60, 120 and 120 pixels take 300; `bThird` false leaves the third out,
  // so that the columns fit.
  IInterfaceChampTable* OpenWide(bool bThird = true, int32_t height = 120) {
    Control design = Table(L"Orders").At(16, 16, 200, height);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 120);
    if (bThird) part.Column(L"Country", Edit(L"cellCountry"), 120);
    Stripe(part);
    IInterfaceChampTable* t = OpenOrders(std::move(design), 260, height + 80);
    if (t)
      for (int i = 0; i < 3; ++i)
        t->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown\tland " + std::to_wstring(i)).c_str(), 1);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return t;
  }
  // A tall wide table of 40 rows, so that both bars show.
  IInterfaceChampTable* OpenTallAndWide() {
    IInterfaceChampTable* t = OpenWide(true, 240);
    if (t)
      for (int i = 3; i < 40; ++i)
        t->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown\tland " + std::to_wstring(i)).c_str(), 1);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return t;
  }
  // The vertical bar's line-down command, as its lower arrow sends it to the table.
  void ScrollOneRowDown() {
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // The table's horizontal bar on the screen, null when none shows; waits a little for a change to reach it.
  HWND Bar(bool expected) {
    HWND bar = nullptr;
    ox::test::PumpUntil([&] { return ((bar = ox::test::LibraryScrollBar(hwnd, false)) != nullptr) == expected; },
                        std::chrono::milliseconds(500));
    return bar;
  }
  // Drags the bar's thumb from its left end to past the bar's right end with the real mouse.
  void DragThumbToTheEnd(HWND bar) {
    RECT r{};
    GetWindowRect(bar, &r);
    const int arrow = r.bottom - r.top;
    const int y = (r.top + r.bottom) / 2;
    const POINT from{r.left + arrow + ox::test::Screen::Scaled(6), y};
    ox::test::Mouse mouse;
    const auto step = [] { ox::test::PumpFor(std::chrono::milliseconds(60)); };
    mouse.MoveTo(from);
    step();
    mouse.Press(from);
    step();
    mouse.MoveTo(POINT{(from.x + r.right) / 2, y});
    step();
    mouse.MoveTo(POINT{r.right + arrow, y});
    step();
    mouse.Release(POINT{r.right + arrow, y});
    step();
    mouse.MoveTo(POINT{0, 0});
    step();
  }
  // The column whose cells lie at that x of the client area, in the first row.
  int ColumnAt(int x) {
    int32_t column = -1;
    face->nGetCelluleEnPoint(x, RowPitch() / 2, &column);
    return column;
  }
  // Whether the whole last column shows at the right end of the rows: its left edge is in view, the second
  // column's cells just left of it.
  bool LastColumnShowsWhole() {
    const int left = ClientWidth() - ox::test::Screen::Scaled(120);
    return ColumnAt(left + 2) == 2 && ColumnAt(left - 3) == 1 && ColumnAt(ClientWidth() - 2) == 2;
  }
  int ClientWidth() const {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return rc.right - rc.left;
  }
  int ClientHeight() const {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
};

// The system keeps the bitmaps and regions of the first bar that it draws and of the first pixels scrolled across
// for the whole process: a first table is scrolled by its bar before the tests count handles.
class WarmUp : public TableHorizontalScroll {};
TEST_F(WarmUp, AFirstTableScrolledAcrossByItsBar) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenWide(), nullptr);
  const HWND bar = Bar(true);
  ASSERT_NE(bar, nullptr);
  DragThumbToTheEnd(bar);
  Repainted();
}
TEST_F(WarmUp, AFirstBarThatComesWithAnAddedColumn) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  IInterfaceChampTable* t = OpenWide(false);
  ASSERT_NE(t, nullptr);
  t->pclAjouteNouvelleColonne(L"Country", kEditColumn);
  t->SetLargeurColonne(2, ox::test::Screen::Scaled(120));
  const HWND bar = Bar(true);
  ASSERT_NE(bar, nullptr);
  DragThumbToTheEnd(bar);
  Repainted();
}

TEST_F(WarmUp, AFirstTableScrolledDownByARow) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenTallAndWide(), nullptr);
  ASSERT_NE(Bar(true), nullptr);
  ScrollOneRowDown();
  Repainted();
}

TEST_F(TableHorizontalScroll, ColumnsWiderThanTheTableShowABarThatBringsTheLastColumnIntoView) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenWide(), nullptr);
  const HWND bar = Bar(true);
  ASSERT_NE(bar, nullptr) << "300 pixels of columns in a 200-pixel table";
  EXPECT_FALSE(LastColumnShowsWhole()) << "the third column is cut before the bar moves";
  DragThumbToTheEnd(bar);
  EXPECT_TRUE(LastColumnShowsWhole()) << "the bar's end shows the whole last column, and no further";
  // The cells drawn where the columns now lie: the last column's texts show, the first column's are out of view.
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  const ox::test::Capture fresh = Repainted();
  EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "") << "the scrolled cells against a fresh paint";
}

TEST_F(TableHorizontalScroll, TheBarFollowsEveryChangeOfTheColumnsOrOfTheTablesWidth) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  IInterfaceChampTable* t = OpenWide();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(Bar(true), nullptr);
  CChamp* country = Column(2);
  ASSERT_NE(country, nullptr);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool bar;
  };
  const std::vector<Step> steps{
      {"the third column narrowed by code", [&] { Set(country, Property::kWidth, 15); }, false},
      {"widened again", [&] { Set(country, Property::kWidth, 120); }, true},
      {"hidden", [&] { Set(country, Property::kVisible, 0); }, false},
      {"shown", [&] { Set(country, Property::kVisible, 1); }, true},
      {"narrowed through the interface", [&] { t->SetLargeurColonne(1, 20); }, false},
      {"a column added", [&] { t->pclAjouteNouvelleColonne(L"Extra", kEditColumn); }, true},
      {"the added column removed", [&] { t->bSupprimeColonne(3); }, false},
      {"the second column widened again", [&] { t->SetLargeurColonne(1, 120); }, true},
      {"the table made wider", [&] { Orders().Set(Property::kWidth, 340); }, false},
      {"the table made narrower", [&] { Orders().Set(Property::kWidth, 200); }, true},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(Bar(s.bar) != nullptr, s.bar) << s.what;
  }
}

TEST_F(TableHorizontalScroll, ColumnsThatFitShowNoBarUntilOneIsAddedAndTheNewColumnCanBeReached) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  IInterfaceChampTable* t = OpenWide(false);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Bar(false), nullptr) << "180 pixels of columns in a 200-pixel table";
  t->pclAjouteNouvelleColonne(L"Country", kEditColumn);
  t->SetLargeurColonne(2, ox::test::Screen::Scaled(120));
  const HWND bar = Bar(true);
  ASSERT_NE(bar, nullptr);
  DragThumbToTheEnd(bar);
  EXPECT_TRUE(LastColumnShowsWhole());
}

// A row's scroll moves the rows' pixels while the horizontal bar shows below them, and the bars stay where they
// are: a mark put on the screen over a row moves up with it.
TEST_F(TableHorizontalScroll, ARowsScrollMovesTheRowsPixelsAboveTheHorizontalBar) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  IInterfaceChampTable* t = OpenTallAndWide();
  ASSERT_NE(t, nullptr);
  const HWND across = Bar(true);
  const HWND upright = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(across, nullptr);
  ASSERT_NE(upright, nullptr) << "40 rows in a 240-pixel table";
  RECT acrossBefore{};
  RECT uprightBefore{};
  GetWindowRect(across, &acrossBefore);
  GetWindowRect(upright, &uprightBefore);
  const int side = ox::test::Screen::Scaled(4);
  const int markRow = 3;
  const RECT mark{ox::test::Screen::Scaled(20), markRow * RowPitch() + 3, ox::test::Screen::Scaled(20) + side,
                  markRow * RowPitch() + 3 + side};
  constexpr COLORREF kMark = RGB(255, 0, 255);
  ox::test::PaintMark(hwnd, mark, kMark);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(hwnd).RegionIs(mark, kMark); }));
  ScrollOneRowDown();
  int32_t column = -1;
  ASSERT_EQ(t->nGetCelluleEnPoint(2, RowPitch() / 2, &column), 1) << "the rows moved up one row";
  RECT moved = mark;
  OffsetRect(&moved, 0, -RowPitch());
  const ox::test::Capture scrolled = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(scrolled.RegionIs(moved, kMark)) << "the mark moved up with the rows' pixels";
  RECT acrossAfter{};
  RECT uprightAfter{};
  GetWindowRect(across, &acrossAfter);
  GetWindowRect(upright, &uprightAfter);
  EXPECT_TRUE(EqualRect(&acrossBefore, &acrossAfter) != FALSE) << "the horizontal bar stays in place";
  EXPECT_TRUE(EqualRect(&uprightBefore, &uprightAfter) != FALSE) << "the vertical bar stays in place";
  const ox::test::Capture fresh = Repainted();
  EXPECT_EQ(ox::test::DifferenceAround(scrolled, fresh, moved), "") << "around the mark, the rows of a fresh paint";
}

// A turn of the wheel scrolls several rows in one go with the table's drawing held: every row that comes in at the
// bottom is painted, not only the last.
TEST_F(TableHorizontalScroll, AWheelTurnPaintsEveryRowItBringsIn) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  IInterfaceChampTable* t = OpenTallAndWide();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(Bar(true), nullptr);
  RECT box{};
  GetWindowRect(hwnd, &box);
  ox::test::Mouse mouse;
  mouse.MoveTo(POINT{box.left + ox::test::Screen::Scaled(30), box.top + ox::test::Screen::Scaled(30)});
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(120));
  mouse.MoveTo(POINT{0, 0});
  ox::test::PumpFor(std::chrono::milliseconds(60));
  int32_t column = -1;
  ASSERT_GT(t->nGetCelluleEnPoint(2, RowPitch() / 2, &column), 1) << "one turn scrolls more than one row";
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  const ox::test::Capture fresh = Repainted();
  EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "") << "the scrolled rows against a fresh paint";
}

// Turned to show its rows across, the table gives each bar's mode to the other axis: a vertical bar always shown and
// a horizontal bar never shown become a horizontal bar always shown and no vertical bar, and back again.
TEST_F(TableHorizontalScroll, TurnedToShowItsRowsAcrossTheBarsTakeEachOthersModes) {
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 120);
  part.vertical = ListBars::kAlways;
  part.horizontal = ListBars::kNever;
  Stripe(part);
  ASSERT_NE(OpenOrders(std::move(design), 260, 200), nullptr);
  for (int i = 0; i < 3; ++i) face->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown").c_str(), 1);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(face->nGetModeAscenseur(TRUE), static_cast<int32_t>(ListBars::kAlways));
  EXPECT_EQ(face->nGetModeAscenseur(FALSE), static_cast<int32_t>(ListBars::kNever));
  EXPECT_EQ(Bar(false), nullptr);
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the vertical bar shows always";

  const int rowHeight = std::stoi(Orders().Get(Property::kRowHeight).text);
  Orders().Set(Property::kVertical, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  // Each column becomes as wide as a row was high, and the rows and the titles' band 100 pixels at 96 dpi, scaled
  // once to the screen's.
  for (int32_t c = 0; c < 2; ++c)
    EXPECT_EQ(std::stoi(Get(Column(c), Property::kWidth).text), ox::test::Screen::Scaled(kRowHeight96)) << c;
  EXPECT_EQ(std::stoi(Orders().Get(Property::kRowHeight).text), ox::test::Screen::Scaled(100)) << "was " << rowHeight;
  EXPECT_EQ(std::stoi(Orders().Get(Property::kHeaderHeight).text), ox::test::Screen::Scaled(100));
  EXPECT_EQ(face->nGetModeAscenseur(TRUE), static_cast<int32_t>(ListBars::kNever));
  EXPECT_EQ(face->nGetModeAscenseur(FALSE), static_cast<int32_t>(ListBars::kAlways));
  EXPECT_NE(Bar(true), nullptr) << "the rows go across: the bar across shows always";
  EXPECT_EQ(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "and the bar along the columns never";
  ox::test::SaveWindowSheet(hwnd, L"table-transposed-bars");

  // Upright again, the modes come back (the header keeps the height that the turn gave it).
  Orders().Set(Property::kVertical, 1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetModeAscenseur(TRUE), static_cast<int32_t>(ListBars::kAlways));
  EXPECT_EQ(face->nGetModeAscenseur(FALSE), static_cast<int32_t>(ListBars::kNever));
}

// A table designed to show its rows across pages by the rows that fit its width: the bar's page right, and Page
// Down, bring the first row not wholly shown to the left edge; the page left, and Page Up, come back to the first
// row. Its client area is far wider than it is high, so a page counted by its height would stop many rows short.
TEST_F(TableHorizontalScroll, ShowingItsRowsAcrossItPagesByTheRowsThatFitItsWidth) {
  Control design = Table(L"Orders").At(16, 16, 420, 110);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 30).Column(L"Town", Edit(L"cellTown"), 30);
  part.transposed = 1;
  Stripe(part);
  ASSERT_NE(OpenOrders(std::move(design), 480, 200), nullptr);
  for (int i = 0; i < 80; ++i) face->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown").c_str(), 1);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  // The rows' strips across the first column's cells: the row under each x of the client area.
  const int y = ox::test::Screen::Scaled(8);
  const auto rowAt = [&](int x) {
    int32_t column = -1;
    return face->nGetCelluleEnPoint(x, y, &column);
  };
  ASSERT_EQ(rowAt(0), 0);
  int pitch = 1;
  while (pitch < ClientWidth() && rowAt(pitch) == 0) ++pitch;
  ASSERT_EQ(rowAt(pitch), 1);
  // The first row that does not end within the width.
  const int firstCut = ClientWidth() / pitch;
  ASSERT_GT(firstCut, 2 * ClientHeight() / pitch) << "many more rows fit the width than the height";

  SendMessageW(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(rowAt(ox::test::Screen::Scaled(2)), firstCut) << "the bar's page right";
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGELEFT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(rowAt(ox::test::Screen::Scaled(2)), 0) << "the bar's page left";

  // Page Down takes the caret to the last row wholly shown, then a page on, which comes in as the last one shown;
  // Page Up takes it back to the first row shown; Right and Left step to the next row and back.
  POINT row0{pitch / 2, y};
  ClientToScreen(hwnd, &row0);
  ox::test::Mouse().Click(row0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const auto current = [&] { return std::stoi(Orders().Text(Property::kValue)) - 1; };
  ASSERT_EQ(current(), 0);
  ox::test::Keyboard keyboard;
  struct Step {
    WORD key;
    int current, first;
  };
  for (const Step step :
       {Step{VK_NEXT, firstCut - 1, 0}, Step{VK_NEXT, 2 * firstCut - 1, firstCut}, Step{VK_PRIOR, firstCut, firstCut},
        Step{VK_RIGHT, firstCut + 1, firstCut}, Step{VK_LEFT, firstCut, firstCut}}) {
    keyboard.Press(step.key);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(current(), step.current) << step.key;
    EXPECT_EQ(rowAt(ox::test::Screen::Scaled(2)), step.first) << step.key;
  }
}

// A table that takes input again shows its blank input row and counts it among its rows: rows that just fit the view
// then need the vertical bar, which goes again while the table takes no input.
TEST_F(TableHorizontalScroll, TheInputRowThatTheStateBringsBackCountsAmongTheRows) {
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
  part.editMode = 1;
  part.inputRow = 1;
  part.Selection(3);
  Stripe(part);
  ASSERT_NE(OpenOrders(std::move(design), 260, 200), nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  const int fit = (client.bottom - client.top) / RowPitch();
  for (int i = 0; i < fit; ++i) face->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown").c_str(), 1);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const auto upright = [&](bool expected) {
    HWND bar = nullptr;
    ox::test::PumpUntil([&] { return ((bar = ox::test::LibraryScrollBar(hwnd, true)) != nullptr) == expected; },
                        std::chrono::milliseconds(500));
    return bar != nullptr;
  };
  EXPECT_TRUE(upright(true)) << fit << " rows and the input row";
  Orders().Set(Property::kState, 1);
  EXPECT_FALSE(upright(false)) << "the input row goes with the input";
  Orders().Set(Property::kState, 0);
  EXPECT_TRUE(upright(true)) << "and comes back with it";
}

}  // namespace
}  // namespace ox::authoring
