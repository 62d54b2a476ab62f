// A table's painting on a window that the library opens by name, through the real DLLs and the real mouse: a
// selected row's cells show the selected-row style over their column's own style, a cell merged down over the next
// row is drawn as one cell, the focus rectangle goes round the row the mouse made current, and a column dragged by
// its title closes up in the rows as in the titles.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cwchar>
#include <functional>
#include <thread>
#include <utility>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr COLORREF kSelectedColour = RGB(40, 80, 200);
constexpr COLORREF kColumnColour = RGB(240, 200, 120);
constexpr COLORREF kGridColour = RGB(200, 0, 0);
constexpr int kCodeWidth96 = 60;
constexpr int kTownWidth96 = 100;
// A cell's merge property: with the next column (1) or with the row below (4).
constexpr int32_t kMergeDown = 4;

class TablePaintingOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // A table of a code and a town column (and a note column of that width when asked) with striped rows and the
  // grid's lines below the rows, at 16, 16.
  IInterfaceChampTable* OpenTable(uint32_t windowBackground = kDefaultColour, int noteWidth96 = 0) {
    Control design = Table(L"Orders").At(16, 16, 200, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Town", Edit(L"cellTown"), kTownWidth96);
    if (noteWidth96 > 0) part.Column(L"Note", Edit(L"cellNote"), noteWidth96);
    Stripe(part);
    part.style.selected.background = kSelectedColour;
    part.tableStyle.layout[0] = 1;  // the rows' separators
    part.tableStyle.layout[2] = 0;  // none between the cells
    part.tableStyle.colour1 = kGridColour;
    Window tables = Window(L"Tables").Size(260, 200);
    if (windowBackground != kDefaultColour) tables.Background(windowBackground);
    FindOrders(Open(tables.Add(std::move(design))));
    if (face)
      for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo", L"D4\tBern"})
        EXPECT_GE(face->nAjouteLigneTexte(row, 0), 0);
    return face;
  }
  // A table of three rows turned at run time to show them across (the strips side by side, the titles' band at
  // their left), wide enough for all its strips, and in the foreground.
  IInterfaceChampTable* OpenTurnedAcross() {
    Control design = Table(L"Orders").At(16, 16, 440, 120);
    design.Own<TablePart>()
        .Column(L"Code", Edit(L"cellCode"), kCodeWidth96)
        .Column(L"Town", Edit(L"cellTown"), kTownWidth96);
    if (!OpenOrders(std::move(design), 480, 180)) return nullptr;
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) EXPECT_GE(face->nAjouteLigneTexte(row, 0), 0);
    Orders().Set(Property::kVertical, 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return face;
  }
  ox::test::Capture Redrawn() {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return ox::test::Capture::Window(hwnd);
  }
  // In a row's cell of a column, right of its text and above the separator.
  static POINT InCell(int row, int column, int dy = 0) {
    const int h = RowPitch();
    const int right = column == 0 ? kCodeWidth96 : kCodeWidth96 + kTownWidth96;
    return POINT{Screen::Scaled(right - 8), row * h + h / 2 + dy};
  }

  // Drags the Code title over the Town title with the real mouse, looks while the pointer is there, then cancels
  // with Escape. The press runs the drag in the table's own loop on this thread: the rest of the gesture goes from
  // another thread.
  void DragCodeOverTown(const std::function<void()>& look, bool overTown = true) {
    SetForegroundWindow(window->Hwnd());
    RECT code{};
    RECT town{};
    face->GetRectangleTitreColonne(0, &code);
    face->GetRectangleTitreColonne(1, &town);
    POINT press{(code.left + code.right) / 2, (code.top + code.bottom) / 2};
    POINT over{overTown ? (town.left + town.right) / 2 + Screen::Scaled(20) : press.x + Screen::Scaled(16), press.y};
    ClientToScreen(hwnd, &press);
    ClientToScreen(hwnd, &over);
    std::thread later([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      ox::test::Mouse other;
      ox::test::Keyboard keys;
      other.MoveTo(POINT{press.x + Screen::Scaled(20), press.y});
      other.MoveTo(over);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      look();
      keys.Press(VK_ESCAPE);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      other.Release(over);
    });
    ox::test::Mouse mouse;
    mouse.Press(press);
    later.join();
    // The moving title's picture window goes once the drag has let the mouse go; a loaded machine may take a while.
    ox::test::PumpUntil([] { return GetCapture() == nullptr; });
    ox::test::PumpFor(std::chrono::milliseconds(250));
  }
};

// The system keeps the bitmaps and regions of the first native scroll bars, frames and layered windows that it
// draws for the whole process, as it keeps each cursor's picture once shown (the test main shows the standard
// ones): a first table is opened, and its Code title dragged while another thread looks, as the counted test does,
// before the tests count handles. The warm-up proves itself: it drags until a drag leaves the GDI handles level.
class WarmUp : public TablePaintingOnAWindow {
 protected:
  static long GdiHandles() { return ox::test::ReadLeakCounters().front().value; }
};
TEST_F(WarmUp, AFirstTableOnAWindowAndAFirstTitleDragged) {
  ASSERT_NE(OpenTable(), nullptr);
  Set(Column(1), Property::kBackgroundColour, static_cast<int32_t>(kColumnColour));
  constexpr int kMostDrags = 3;
  long before = 0;
  long after = 0;
  int drags = 0;
  do {
    ox::test::Capture::Window(hwnd);
    Redrawn();
    before = GdiHandles();
    DragCodeOverTown([&] { ox::test::Capture::Window(hwnd); });
    Redrawn();
    ox::test::PumpUntil([&] { return (after = GdiHandles()) <= before; }, std::chrono::milliseconds(2000));
  } while (after != before && ++drags < kMostDrags);
  EXPECT_EQ(after, before) << "no drag of " << kMostDrags << " left the GDI handles level";
}

// And the scroll bars of a first table turned at run time to show its rows across.
TEST_F(WarmUp, AFirstTableTurnedToShowItsRowsAcross) {
  ASSERT_NE(OpenTurnedAcross(), nullptr);
  ox::test::Capture::Window(hwnd);
}

TEST_F(TablePaintingOnAWindow, ASelectedRowsCellsIgnoreTheirColumnsStyle) {
  ASSERT_NE(OpenTable(), nullptr);
  Set(Column(1), Property::kBackgroundColour, static_cast<int32_t>(kColumnColour));
  face->SelectionneLigne(1);
  ox::test::Capture capture = Redrawn();
  EXPECT_EQ(capture.Pixel(InCell(0, 1)), kColumnColour) << "the column's style replaces the row's";
  EXPECT_EQ(capture.Pixel(InCell(0, 0)), kRowColour) << "the other column keeps the stripes";
  EXPECT_EQ(capture.Pixel(InCell(1, 1)), kSelectedColour) << "the selected cell ignores its column's style";
  EXPECT_EQ(capture.Pixel(InCell(1, 0)), kSelectedColour);
  EXPECT_EQ(capture.Pixel(InCell(2, 1)), kColumnColour);
  EXPECT_EQ(capture.Pixel(InCell(3, 0)), kOddRowColour);
  ox::test::SaveWindowSheet(hwnd, L"table-selected-over-column-style");
}

// The stripes count the rows drawn: with row 0 hidden through its row element, the odd-row offset becomes 1 and
// swaps the styles of the rows after it, row 1 at the top taking the row style; the blank rows below go on with the
// stripes, and shown again, row 0 puts them back.
TEST_F(TablePaintingOnAWindow, AHiddenRowSwapsTheStripesOfTheRowsAfterIt) {
  ASSERT_NE(OpenTable(), nullptr);
  SetRow(0, Property::kVisible, 0);
  ox::test::Capture hidden = Redrawn();
  const COLORREF swapped[] = {kRowColour, kOddRowColour, kRowColour, kOddRowColour, kRowColour};
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(hidden.Pixel(InCell(slot, 1)), swapped[slot]) << "slot " << slot;
  const RECT code{0, 1, Screen::Scaled(kCodeWidth96 - 2), Screen::Scaled(kRowHeight96) - 2};
  EXPECT_LT(hidden.Count(code, kRowColour), (code.right - code.left) * (code.bottom - code.top))
      << "row 1's code is drawn at the top";
  ox::test::SaveWindowSheet(hwnd, L"table-hidden-row-stripes");
  SetRow(0, Property::kVisible, 1);
  ox::test::Capture shown = Redrawn();
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(shown.Pixel(InCell(row, 1)), row % 2 == 0 ? kRowColour : kOddRowColour) << "row " << row;
}

// A cell merged with the row below is one cell over both rows: its background runs across the separator between
// them, its own separator is at the bottom of the second row, and the other column keeps both rows.
TEST_F(TablePaintingOnAWindow, ACellMergedDownIsDrawnAsOneCellOverBothRows) {
  ASSERT_NE(OpenTable(), nullptr);
  SetCell(1, 0, Property::kBackgroundColour, static_cast<int32_t>(kColumnColour));
  SetCell(1, 0, Property::kMergeWithNext, kMergeDown);
  ox::test::Capture capture = Redrawn();
  const int h = RowPitch();
  const int x = InCell(1, 0).x;
  for (int y = h; y < 3 * h - 1; ++y) EXPECT_EQ(capture.Pixel(POINT{x, y}), kColumnColour) << "y " << y;
  EXPECT_EQ(capture.Pixel(POINT{x, 3 * h - 1}), kGridColour) << "the merged cell's separator below its second row";
  EXPECT_EQ(capture.Pixel(POINT{InCell(1, 1).x, 2 * h - 1}), kGridColour) << "the town's rows stay apart";
  EXPECT_EQ(capture.Pixel(InCell(2, 1)), kRowColour);
  ox::test::SaveWindowSheet(hwnd, L"table-merged-down");
}

// A fill named by its description (the escape character, "A(", the description, ")", as the gradient function
// writes it) fills every cell of a row written through the row, and one cell written through the cell; the
// background reads back as kind 3. Without the escape character the text is a kind, and the row stays striped.
TEST_F(TablePaintingOnAWindow, ARowOrACellGivenAFillByItsDescriptionIsFilledWithIt) {
  ASSERT_NE(OpenTable(), nullptr);
  constexpr COLORREF kRowFill = RGB(10, 200, 30);
  constexpr COLORREF kCellFill = RGB(150, 20, 160);
  const auto fill = [](COLORREF colour, wchar_t escape) {
    const std::wstring c = std::to_wstring(static_cast<int32_t>(colour));
    return std::wstring(1, escape) + L"A(" + c + L"," + c + L",0,2)";
  };
  host::HostValue rowFill(fill(kRowFill, 0x1B));
  SetRow(1, Property::kTextMargin, rowFill);
  host::HostValue cellFill(fill(kCellFill, 0x1B));
  SetCell(3, 0, Property::kTextMargin, cellFill);
  host::HostValue plain(fill(kCellFill, L'x'));
  SetRow(2, Property::kTextMargin, plain);
  ox::test::Capture capture = Redrawn();
  EXPECT_EQ(capture.Pixel(InCell(1, 0)), kRowFill);
  EXPECT_EQ(capture.Pixel(InCell(1, 1)), kRowFill);
  EXPECT_EQ(capture.Pixel(InCell(3, 0)), kCellFill);
  EXPECT_EQ(capture.Pixel(InCell(3, 1)), kOddRowColour) << "the cell's fill stays in its cell";
  EXPECT_EQ(capture.Pixel(InCell(2, 1)), kRowColour) << "a text without the escape character names no fill";
  CObjet* element = Common()->pclGetElementIndice(2);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(element), Property::kTextMargin).text, L"3");
  reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  ox::test::SaveWindowSheet(hwnd, L"table-fills-by-description");
}

// A column given a fill by its description is filled with it under all its rows, and the background reads back as
// the column-wide kind, while the other column keeps its stripes. A number is a kind: a hatch kind gives the column
// the button text colour while it has none of its own.
TEST_F(TablePaintingOnAWindow, AColumnGivenAFillByItsDescriptionIsFilledWithItUnderItsRows) {
  ASSERT_NE(OpenTable(), nullptr);
  constexpr COLORREF kFill = RGB(10, 200, 30);
  constexpr int32_t kWholeColumn = 301;
  constexpr int32_t kFirstHatch = 101;
  constexpr uint32_t kButtonTextColour = 0xF4000000;
  const std::wstring c = std::to_wstring(static_cast<int32_t>(kFill));
  EXPECT_EQ(Get(Column(1), Property::kTextMargin).text, L"0");
  host::HostValue fill(std::wstring(1, 0x1B) + L"A(" + c + L"," + c + L",0,2)");
  Set(Column(1), Property::kTextMargin, fill);
  EXPECT_EQ(Get(Column(1), Property::kTextMargin).text, std::to_wstring(kWholeColumn));
  ox::test::Capture capture = Redrawn();
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(capture.Pixel(InCell(row, 1)), kFill) << "row " << row;
    EXPECT_EQ(capture.Pixel(InCell(row, 0)), row % 2 == 0 ? kRowColour : kOddRowColour) << "row " << row;
  }
  ox::test::SaveWindowSheet(hwnd, L"table-column-fill");

  Set(Column(0), Property::kTextMargin, kFirstHatch);
  EXPECT_EQ(Get(Column(0), Property::kTextMargin).text, std::to_wstring(kFirstHatch));
  EXPECT_EQ(Get(Column(0), Property::kTextColour).text, std::to_wstring(static_cast<int32_t>(kButtonTextColour)));
  // A colour reset drops the column's own style, and its background with it.
  Set(Column(0), Property::kTextColour, static_cast<int32_t>(kDefaultColour));
  EXPECT_EQ(Get(Column(0), Property::kTextMargin).text, L"0");
}

// A click makes a row current: the focus rectangle goes round it, one pixel above its separator, and no other row
// shows one.
TEST_F(TablePaintingOnAWindow, TheFocusRectangleGoesRoundTheRowTheMouseMadeCurrent) {
  ASSERT_NE(OpenTable(), nullptr);
  SetForegroundWindow(window->Hwnd());
  ox::test::Mouse mouse;
  POINT point = InCell(2, 1);
  ClientToScreen(hwnd, &point);
  mouse.Click(point);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  ox::test::Capture capture = Redrawn();
  const int h = RowPitch();
  const int x = Screen::Scaled(kCodeWidth96 + 20);
  const auto dotted = [&](int y) {
    int changed = 0;
    for (int px = x; px < x + 20; ++px) changed += capture.Pixel(POINT{px, y}) != kSelectedColour;
    return changed;
  };
  EXPECT_EQ(capture.Pixel(InCell(2, 1)), kSelectedColour) << "the clicked row is selected";
  EXPECT_GE(dotted(2 * h), 8) << "the focus rectangle's top edge";
  EXPECT_GE(dotted(3 * h - 2), 8) << "its bottom edge, above the separator";
  EXPECT_EQ(capture.Pixel(POINT{x, 3 * h - 1}), kGridColour) << "the separator stays whole";
  for (int row : {0, 1, 3}) {
    const COLORREF stripe = row % 2 == 0 ? kRowColour : kOddRowColour;
    for (int px = x; px < x + 20; ++px)
      EXPECT_EQ(capture.Pixel(POINT{px, row * h}), stripe) << "row " << row << " x " << px;
  }
  ox::test::SaveWindowSheet(hwnd, L"table-focus-row");
}

// While the Code title is dragged over the Town title, the Code column's cells close up under the titles as the
// title does: the Town column's cells are drawn where the Code cells were, and the order comes back after Escape.
TEST_F(TablePaintingOnAWindow, TheRowsOfAColumnDraggedByItsTitleCloseUpUnderTheTitles) {
  ASSERT_NE(OpenTable(), nullptr);
  Set(Column(1), Property::kBackgroundColour, static_cast<int32_t>(kColumnColour));
  const COLORREF before = ox::test::Capture::Window(hwnd).Pixel(InCell(3, 0));
  COLORREF during = 0;
  DragCodeOverTown([&] {
    // The cells close up with an animation that the table's timer steps: on a loaded machine its frames come late,
    // and a look taken mid-way sees the gap's colour. The look waits for the Town cells, two seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
      during = ox::test::Capture::Window(hwnd).Pixel(InCell(3, 0));
      if (during == kColumnColour) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    } while (std::chrono::steady_clock::now() < deadline);
  });
  EXPECT_EQ(before, kOddRowColour);
  EXPECT_EQ(during, kColumnColour) << "the Town cells take the place of the Code cells";
  EXPECT_EQ(face->nGetColonneAffichee(0), 0) << "Escape cancels the move";
  EXPECT_EQ(Redrawn().Pixel(InCell(3, 0)), kOddRowColour);
}

// A column dragged by its title, before it moves, shows the mark colour in its cells: the background colour that its
// window's style gives.
TEST_F(TablePaintingOnAWindow, TheCellsOfAColumnDraggedOverItselfTakeTheWindowsBackgroundColour) {
  constexpr COLORREF kWindowColour = RGB(30, 160, 60);
  ASSERT_NE(OpenTable(kWindowColour), nullptr);
  COLORREF during = 0;
  DragCodeOverTown([&] { during = ox::test::Capture::Window(hwnd).Pixel(InCell(3, 0)); }, false);
  EXPECT_EQ(during, kWindowColour);
  EXPECT_EQ(Redrawn().Pixel(InCell(3, 0)), kOddRowColour) << "the cells come back after Escape";
}

// The Code title dragged over the right half of the Town title would land before the Note column: the rows open a
// gap as wide as the insertion mark there and show the mark in it, in the window's background colour.
TEST_F(TablePaintingOnAWindow, TheRowsShowTheInsertionMarkInAGapWhereTheDraggedColumnWouldLand) {
  constexpr COLORREF kWindowColour = RGB(30, 160, 60);
  ASSERT_NE(OpenTable(kWindowColour, 30), nullptr);
  int marked = -1;
  int firstMarked = -1;
  DragCodeOverTown([&] {
    // The dragged column's cells close up, and the mark slides to where the column would land, with animations
    // that the table's timer steps. On a loaded machine their frames come late: a look taken mid-way sees the last
    // pixels of the closing gap at the left, or the mark on its way, and a look taken before the drag has begun sees
    // no mark. The mark is read once the closing gap has gone and the row has looked the same for a while (two
    // seconds at most); the last look is what the test judges.
    constexpr int kSteadyLooks = 5;
    const int y = 3 * RowPitch() + RowPitch() / 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int previousMarked = -1;
    int previousFirst = -1;
    int steady = 0;
    do {
      const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
      marked = 0;
      firstMarked = -1;
      for (int x = 0; x < Screen::Scaled(200); ++x)
        if (capture.Pixel(POINT{x, y}) == kWindowColour && marked++ == 0) firstMarked = x;
      const bool closedUp = capture.Pixel(POINT{0, y}) != kWindowColour && capture.Pixel(POINT{1, y}) != kWindowColour;
      const bool same = marked == previousMarked && firstMarked == previousFirst;
      steady = closedUp && marked > 0 && same ? steady + 1 : 0;
      if (steady == kSteadyLooks) {
        ox::test::SaveWindowSheet(hwnd, L"table-insertion-mark-gap", false);
        break;
      }
      previousMarked = marked;
      previousFirst = firstMarked;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    } while (std::chrono::steady_clock::now() < deadline);
  });
  EXPECT_EQ(marked, Screen::Scaled(2)) << "the mark's width, once";
  EXPECT_GE(firstMarked, Screen::Scaled(kTownWidth96) - 1) << "after the Town cells";
  EXPECT_EQ(face->nGetColonneAffichee(0), 0) << "Escape cancels the move";
  const ox::test::Capture after = Redrawn();
  int left = 0;
  for (int x = 0; x < Screen::Scaled(200); ++x)
    left += after.Pixel(POINT{x, 3 * RowPitch() + RowPitch() / 2}) == kWindowColour;
  EXPECT_EQ(left, 0) << "no mark after Escape";
}

// A table turned at run time to show its rows across takes a real click on a strip, now 100 pixels wide, for that
// strip's row, the first one included.
TEST_F(TablePaintingOnAWindow, AClickOnAStripOfATableTurnedToShowItsRowsAcrossMakesItsRowCurrent) {
  ASSERT_NE(OpenTurnedAcross(), nullptr);
  RECT town{};
  face->GetRectangleTitreColonne(1, &town);
  const int strip = Screen::Scaled(100);
  ox::test::Mouse mouse;
  for (const int row : {0, 2, 0, 1}) {
    POINT point{row * strip + strip / 2, (town.top + town.bottom) / 2};
    ClientToScreen(hwnd, &point);
    mouse.Click(point);
    const std::wstring current = std::to_wstring(row + 1);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == current; })) << "row " << row;
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
}

// The ink of a cell's text in a capture: the columns and rows of its pixels that are not the row's stripe.
struct Ink {
  int left = INT_MAX;
  int right = -1;
  int top = INT_MAX;
  int bottom = -1;
};
Ink InkOf(const ox::test::Capture& capture, RECT cell, COLORREF stripe) {
  Ink ink;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x)
      if (capture.Pixel(POINT{x, y}) != stripe) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
  return ink;
}

// A column's alignments place its cells' texts: a numeric amount drawn at the left, in the middle or at the right
// of its cell as the interface's column alignment or the column's property 40 asks, and at the top or the bottom
// of a row as its property 41 asks. The row's other column keeps its texts at the left.
TEST_F(TablePaintingOnAWindow, ACellsTextTakesItsColumnsAlignments) {
  constexpr int kAmountWidth96 = 120;
  Control amount = Edit(L"cellAmount");
  amount.Own<EditPart>().Kind(EditKind::kNumeric);
  Control design = Table(L"Orders").At(16, 16, 240, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Amount", std::move(amount), kAmountWidth96).Column(L"Town", Edit(L"cellTown"), kTownWidth96);
  Stripe(part);
  part.tableStyle.layout[0] = 0;
  part.tableStyle.layout[2] = 0;
  ASSERT_NE(OpenOrders(std::move(design), 300, 200), nullptr);
  ASSERT_GE(face->nAjouteLigneTexte(L"1234\tParis", 0), 0);
  const int h = RowPitch();
  const RECT amountCell{0, 0, Screen::Scaled(kAmountWidth96), h - 1};
  const RECT townCell{amountCell.right, 0, amountCell.right + Screen::Scaled(kTownWidth96), h - 1};
  const int cellWidth = amountCell.right;
  // The cell keeps one pixel at its left and three at its right for its text.
  const int inner = cellWidth - 4;

  const Ink left = InkOf(Redrawn(), amountCell, kRowColour);
  ASSERT_GE(left.right, 0) << "the amount is drawn";
  const int textWidth = left.right - left.left;
  EXPECT_LE(left.left, Screen::Scaled(4)) << "a new column draws at the left";
  const Ink town = InkOf(Redrawn(), townCell, kRowColour);

  struct Case {
    const wchar_t* route;
    int32_t alignment;
    int expectedLeft;
  };
  const Case cases[] = {
      {L"the interface's column alignment", 2, 1 + inner - textWidth},
      {L"property 40", 1, 1 + (inner - textWidth) / 2},
      {L"property 40", 2, 1 + inner - textWidth},
      {L"the interface's column alignment", 0, 1},
  };
  for (const Case& c : cases) {
    if (wcscmp(c.route, L"property 40") == 0)
      Set(Column(0), Property::kHorizontalAlignment, c.alignment);
    else
      face->SetAlignementColonne(0, c.alignment);
    const ox::test::Capture capture = Redrawn();
    const Ink ink = InkOf(capture, amountCell, kRowColour);
    EXPECT_EQ(ink.right - ink.left, textWidth) << c.route << " " << c.alignment << ": the same text";
    // The glyphs' own bearings add a pixel or two.
    EXPECT_NEAR(ink.left, c.expectedLeft, Screen::Scaled(4)) << c.route << " " << c.alignment;
    if (c.alignment == 2) {
      EXPECT_GE(ink.right, cellWidth - Screen::Scaled(8)) << "the right edge near the cell's right";
      EXPECT_LE(ink.right, cellWidth - 3) << "inside the cell's margin";
    }
    const Ink other = InkOf(capture, townCell, kRowColour);
    EXPECT_EQ(other.left, town.left) << "the other column keeps its texts at the left";
  }

  // Vertically: a row taller than its text puts the text at its top, in its middle or at its bottom.
  SetRow(0, Property::kHeight, 3 * kRowHeight96);
  const int tall = Screen::Scaled(3 * kRowHeight96);
  const RECT tallCell{0, 0, cellWidth, tall};
  int tops[3] = {};
  for (int32_t vertical : {0, 1, 2}) {
    Set(Column(0), Property::kVerticalAlignment, vertical);
    const Ink ink = InkOf(Redrawn(), tallCell, kRowColour);
    ASSERT_GE(ink.bottom, 0) << vertical;
    tops[vertical] = ink.top;
    if (vertical == 0) EXPECT_LE(ink.top, Screen::Scaled(6)) << "at the top";
    if (vertical == 2) EXPECT_GE(ink.bottom, tall - Screen::Scaled(6)) << "at the bottom";
  }
  EXPECT_LT(tops[0], tops[1]);
  EXPECT_LT(tops[1], tops[2]);
}

}  // namespace
}  // namespace ox::authoring
