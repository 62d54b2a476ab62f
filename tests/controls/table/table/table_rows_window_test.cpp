// A table's rows on a window that the library opens by name, through the real DLLs: rows added as texts through its
// interface object show their cells' texts in their columns, and go with their cells when the window closes (the
// fixture counts what a test leaves).
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/table.h"
#include "support/currency_field.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

class TableRowsOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // Opens a window with the table and takes the table's interface object.
  // With `bQuantity`, a third column of numbers follows the town.
  IInterfaceChampTable* OpenTable(bool bResizableRows = false, bool bQuantity = false) {
    Control design = Table(L"Orders").At(16, 16, 200, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
    part.columns.back().multiline = 1;
    if (bQuantity) {
      Control quantity = Edit(L"cellQty");
      quantity.Own<EditPart>().Kind(EditKind::kNumeric);
      part.Column(L"Qty", std::move(quantity), 40);
    }
    part.rowResizing = bResizableRows ? 1 : 0;
    Stripe(part);
    return OpenOrders(std::move(design), 260, 200);
  }
  // Opens a table of 30 rows, more than it shows, and answers the down arrow of its scroll bar on the screen.
  POINT OpenThirtyRows() {
    IInterfaceChampTable* t = OpenTable();
    if (!t) return POINT{};
    for (int i = 0; i < 30; ++i)
      t->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown " + std::to_wstring(i)).c_str(), 1);
    HWND bar = nullptr;
    if (!ox::test::PumpUntil([&] { return (bar = ox::test::LibraryScrollBar(hwnd, true)) != nullptr; })) return POINT{};
    ox::test::PumpFor(std::chrono::milliseconds(60));
    RECT r{};
    GetWindowRect(bar, &r);
    return POINT{(r.left + r.right) / 2, r.bottom - (r.right - r.left) / 2};
  }
  // A property of the cell of a 0-based row and column, read as the language reads it.
  host::ValueReport GetCell(int32_t row, int32_t column, Property property) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    if (!reference) return {};
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    if (!cell) return {};
    host::HostValue value;
    window->GetHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(property),
                                             static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    return value.Read();
  }
  // Drags the first column's border in row 3 that many pixels right with the real mouse, the pointer brought there
  // first (and `before` run then); false when the column did not widen by as much.
  bool WidenFirstColumn(int by, const std::function<void()>& before = {}) {
    const RECT code = ColumnRect(0);
    POINT border{code.right - 1, 3 * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &border);
    ox::test::Mouse mouse;
    const auto step = [] { ox::test::PumpFor(std::chrono::milliseconds(60)); };
    mouse.MoveTo(POINT{border.x - 1, border.y});
    step();
    mouse.MoveTo(border);
    step();
    if (before) before();
    mouse.Press(border);
    step();
    mouse.MoveTo(POINT{border.x + by / 2, border.y});
    step();
    mouse.MoveTo(POINT{border.x + by, border.y});
    step();
    mouse.Release(POINT{border.x + by, border.y});
    step();
    const RECT wider = ColumnRect(0);
    return wider.right - wider.left == code.right - code.left + by;
  }
};

// The system keeps the bitmaps and regions of the first native window and frames that it draws, of the first row
// that it fits and of the first scroll by a bar's arrow, for the whole process: a first table fits a multi-line row
// and is scrolled before the tests count handles.
class WarmUp : public TableRowsOnAWindow {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
TEST_F(WarmUp, AFirstTableScrolledByItsBarsArrow) {
  const POINT arrow = OpenThirtyRows();
  ASSERT_NE(arrow.x, 0);
  ox::test::Mouse().Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(120));
  ox::test::Capture::Window(hwnd);
}
// The first horizontal bar that the system shows keeps its bitmaps and regions for the process.
TEST_F(WarmUp, AFirstTableGrownWiderThanItself) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  constexpr int32_t kEdit = 2;
  ASSERT_NE(t->pclAjouteNouvelleColonne(L"Note", kEdit), nullptr);
  t->InsereNouvelleColonne(L"Mark", kEdit, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::Capture::Window(hwnd);
}
TEST_F(WarmUp, AFirstTableOnAWindowWithARowFitted) {
  IInterfaceChampTable* t = OpenTable(true);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tone\ntwo\nthree", 1);
  t->nAjouteLigneTexte(L"B2\tfour", 1);
  SetRow(0, Property::kHeight, kRowHeight96);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  POINT point{ox::test::Screen::Scaled(30), RowPitch() - 2};
  ClientToScreen(hwnd, &point);
  ox::test::InputBatch().MoveTo(point).Click().Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::Capture::Window(hwnd);
  // A press on a row's border starts its resizing: a second table has its border double-clicked as the tests below
  // do, while its drawing is watched.
  for (int above : {2, 3, -2, 8}) {
    face->nLibere();
    face = nullptr;
    window->Close();
    ox::test::PumpUntil([&] { return !window->IsOpen(); });
    t = OpenTable(true);
    ASSERT_NE(t, nullptr);
    t->nAjouteLigneTexte(L"A1\tone\ntwo\nthree", 1);
    t->nAjouteLigneTexte(L"B2\tfour", 1);
    SetRow(0, Property::kHeight, kRowHeight96);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    POINT again{ox::test::Screen::Scaled(30), RowPitch() - above};
    ClientToScreen(hwnd, &again);
    ox::test::InputBatch().MoveTo(again).Click().Click().Send();
    for (int i = 0; i < 5; ++i) {
      ox::test::PumpFor(std::chrono::milliseconds(20));
      ox::test::Capture::Window(hwnd);
    }
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ox::test::Capture::Window(hwnd);
  }
}

TEST_F(TableRowsOnAWindow, RowsAddedAsTextsShowEachValueInItsColumn) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nAjouteLigneTexte(L"A1\tParis", 1), 0);
  EXPECT_EQ(t->nAjouteLigneTexte(L"\tRome", 1), 1);
  EXPECT_EQ(t->nAjouteLigneTexte(L"C3", 1), 2);
  EXPECT_EQ(t->nGetNbLignes(), 3);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  // Row 0 has a code and a town, row 1 only a town, row 2 only a code; the fourth row is blank.
  EXPECT_GT(InkIn(capture, 0, 0, 60), 0);
  EXPECT_GT(InkIn(capture, 0, 60, 160), 0);
  EXPECT_EQ(InkIn(capture, 1, 0, 60), 0);
  EXPECT_GT(InkIn(capture, 1, 60, 160), 0);
  EXPECT_GT(InkIn(capture, 2, 0, 60), 0);
  EXPECT_EQ(InkIn(capture, 2, 60, 160), 0);
  EXPECT_EQ(InkIn(capture, 3, 0, 60), 0);
  EXPECT_EQ(InkIn(capture, 3, 60, 160), 0);
  ox::test::SaveWindowSheet(hwnd, L"table-rows-texts");
}

TEST_F(TableRowsOnAWindow, ARowDeletedByItsNumberLeavesTheOthersWithTheirCells) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"\tParis", 1);
  t->nAjouteLigneTexte(L"B2", 1);
  t->SupprimeLigne32(0);
  EXPECT_EQ(t->nGetNbLignes(), 1);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  EXPECT_GT(InkIn(capture, 0, 0, 60), 0);
  EXPECT_EQ(InkIn(capture, 1, 0, 60), 0);
}

// A row added by the program shows at once: the add lays the rows out and redraws the new one, with no repaint
// asked of the window.
TEST_F(TableRowsOnAWindow, ARowAddedAsATextShowsWithoutARepaint) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(InkIn(ox::test::Capture::Window(hwnd), 0, 0, 60), 0) << "the table starts without rows";
  EXPECT_EQ(t->nAjouteLigneTexte(L"A1\tParis", 0), 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return InkIn(ox::test::Capture::Window(hwnd), 0, 0, 60) > 0; }))
      << "the new row's code shows";
  EXPECT_GT(InkIn(ox::test::Capture::Window(hwnd), 0, 60, 160), 0);
}

// An empty cell of a number column reads as a number and shows nothing; a text cell reads its text.
TEST_F(TableRowsOnAWindow, AnEmptyNumberCellReadsANumberAndShowsNothing) {
  IInterfaceChampTable* t = OpenTable(false, true);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis\t", 1);
  t->nAjouteLigneTexte(L"B2\tRome\t12", 1);
  // A number, not a text: 0, or the null number of an edit that takes its empty value as null.
  const host::ValueReport zero = GetCell(0, 2, Property::kValue);
  EXPECT_NE(zero.code, 16);
  EXPECT_NE(zero.code, 110);
  EXPECT_TRUE(zero.null || zero.text == L"0") << zero.text;
  EXPECT_EQ(GetCell(0, 2, Property::kDisplayedValue).text, L"");
  EXPECT_EQ(GetCell(1, 2, Property::kValue).text, L"12");
  EXPECT_EQ(GetCell(0, 1, Property::kValue).text, L"Paris");
  EXPECT_EQ(GetCell(1, 1, Property::kDisplayedValue).text, L"Rome");
}

// Columns added, inserted and deleted on a filled table keep every row and the values of the other columns; the
// new column's cells are empty and show nothing.
TEST_F(TableRowsOnAWindow, ColumnsChangedOnAFilledTableKeepTheRowsAndTheirValues) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  constexpr int32_t kEdit = 2;
  ASSERT_NE(t->pclAjouteNouvelleColonne(L"Note", kEdit), nullptr);
  ASSERT_EQ(t->nGetNbColonnes(), 3);
  EXPECT_EQ(t->nGetNbLignes(), 2);
  EXPECT_EQ(GetCell(0, 0, Property::kValue).text, L"A1");
  EXPECT_EQ(GetCell(1, 1, Property::kValue).text, L"Rome");
  EXPECT_EQ(GetCell(1, 2, Property::kValue).text, L"");
  // Inserted first: the values move one column right.
  t->InsereNouvelleColonne(L"Mark", kEdit, 0);
  ASSERT_EQ(t->nGetNbColonnes(), 4);
  EXPECT_EQ(GetCell(0, 0, Property::kValue).text, L"");
  EXPECT_EQ(GetCell(0, 1, Property::kValue).text, L"A1");
  EXPECT_EQ(GetCell(1, 2, Property::kValue).text, L"Rome");
  // The code column goes: the towns move back to its place.
  EXPECT_TRUE(t->bSupprimeColonne(1));
  ASSERT_EQ(t->nGetNbColonnes(), 3);
  EXPECT_EQ(t->nGetNbLignes(), 2);
  EXPECT_EQ(GetCell(0, 1, Property::kValue).text, L"Paris");
  EXPECT_EQ(GetCell(1, 1, Property::kValue).text, L"Rome");
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  // The empty first column (100 wide) shows nothing; the towns show in the second.
  EXPECT_EQ(InkIn(capture, 0, 0, 95), 0);
  EXPECT_GT(InkIn(capture, 0, 105, 195), 0);
  EXPECT_GT(InkIn(capture, 1, 105, 195), 0);
}

// Must hold: a double click within 3 pixels of a row's bottom fits the row's height to its cells; 8 pixels above it,
// or on a table whose rows may not be resized, the row keeps its height.
struct RowBorderDoubleClick {
  const char* name;
  int fromBottom;  // pixels between the point and the row's bottom edge, above it when positive
  bool resizableRows;
  bool fits;
};
constexpr RowBorderDoubleClick kRowBorderDoubleClicks[] = {
    {"TwoAbove", 2, true, true},    {"ThreeAbove", 3, true, true},         {"TwoBelow", -2, true, true},
    {"EightAbove", 8, true, false}, {"RowsNotResizable", 2, false, false},
};

// A larger font given to the table fits its rows again: a row of three lines grows by their new height.
TEST_F(TableRowsOnAWindow, ALargerFontFitsTheRowsOfSeveralLinesAgain) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tone\ntwo\nthree", 1);
  t->nAjouteLigneTexte(L"B2\tfour", 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const auto height = [this](int32_t row) {
    CObjet* element = Common()->pclGetElementIndice(row + 1);
    const int32_t h = element ? std::stoi(Get(reinterpret_cast<CChamp*>(element), Property::kHeight).text) : -1;
    if (element) reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return h;
  };
  const int32_t three = height(0), one = height(1);
  ASSERT_GT(three, one);
  host::HostValue points(24);
  Set(reinterpret_cast<CChamp*>((*window)[L"Orders"].Object()), Property::kFontSize, points);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_GT(height(0) - three, 2 * (height(1) - one)) << "three lines grow where one line grows";
  EXPECT_GT(height(0), three);
}

class RowBorderDoubleClickTest : public TableRowsOnAWindow,
                                 public ::testing::WithParamInterface<RowBorderDoubleClick> {};

TEST_P(RowBorderDoubleClickTest, FitsTheRowsHeightToItsCellsOnlyOnAResizableBorder) {
  const RowBorderDoubleClick& c = GetParam();
  IInterfaceChampTable* t = OpenTable(c.resizableRows);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tone\ntwo\nthree", 1);
  t->nAjouteLigneTexte(L"B2\tfour", 1);
  // A row fits its multi-line cells as it is added: the first one is given the one-line height of the second, so
  // that the double click has a height to fit.
  CObjet* secondRow = Common()->pclGetElementIndice(2);
  ASSERT_NE(secondRow, nullptr);
  const int32_t oneLine = std::stoi(Get(reinterpret_cast<CChamp*>(secondRow), Property::kHeight).text);
  reinterpret_cast<IObjetRacine*>(secondRow)->nLibereReference();
  SetRow(0, Property::kHeight, oneLine);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int h = RowPitch();
  // Right of the codes' texts, in the middle of the second row, and in the middle of the first one.
  const POINT probe{ox::test::Screen::Scaled(50), h + h / 2};
  const POINT top{probe.x, h / 2};
  ASSERT_EQ(ox::test::Capture::Window(hwnd).Pixel(probe), kOddRowColour)
      << "the second row starts at the default height";
  POINT point{ox::test::Screen::Scaled(30), h - c.fromBottom};
  ClientToScreen(hwnd, &point);
  ox::test::InputBatch().MoveTo(point).Click().Click().Send();
  // The double click's first press selects the row under it; a fitted first row then grows over the second one's
  // place.
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    ox::test::Capture selected = ox::test::Capture::Window(hwnd);
    return selected.Pixel(top) != kRowColour || selected.Pixel(probe) != kOddRowColour;
  })) << "the row under the point is selected";
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::Capture capture = ox::test::Capture::Window(hwnd);
  if (!c.fits) {
    EXPECT_EQ(capture.Pixel(probe), kOddRowColour) << "the first row keeps its height";
    return;
  }
  EXPECT_EQ(capture.Pixel(probe), capture.Pixel(top)) << "the first row grew over the second one's place";
  // It holds its three lines, and no more: the second row follows within four rows.
  EXPECT_EQ(capture.Pixel(POINT{probe.x, 2 * h}), capture.Pixel(top));
  int second = 2 * h;
  while (second < 4 * h && capture.Pixel(POINT{probe.x, second}) == capture.Pixel(top)) ++second;
  EXPECT_LT(second, 4 * h) << "the second row shows below the first";
  if (c.fromBottom == 2) ox::test::SaveWindowSheet(hwnd, L"table-rows-fitted");
}

INSTANTIATE_TEST_SUITE_P(Points, RowBorderDoubleClickTest, ::testing::ValuesIn(kRowBorderDoubleClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// A row's edge dragged taller or shorter with the real mouse, or dragged and given up with Escape: between the moves
// the bar's range is already the one of the release, and its thumb as a paint of the bar draws it; at the release
// the bar of the rows shows the range, page and thumb that a layout from nothing gives, here once the table's height
// changed by a pixel and back. Shown across, the rows stand side by side: a row's right edge is dragged, and the bar
// across carries them; scrolled by pixels, its range follows every row's width.
struct RowEdgeDrag {
  const char* name;
  bool across;
  int by;
  bool escape;
};
constexpr RowEdgeDrag kRowEdgeDrags[] = {
    {"Taller", false, 40, false},     {"Shorter", false, -8, false},       {"ShorterThenEscape", false, -8, true},
    {"AcrossWider", true, 40, false}, {"AcrossNarrower", true, -8, false},
};

class RowEdgeDragTest : public TableRowsOnAWindow, public ::testing::WithParamInterface<RowEdgeDrag> {};

TEST_P(RowEdgeDragTest, LeavesTheBarAsAFreshLayoutShowsIt) {
  const RowEdgeDrag& c = GetParam();
  IInterfaceChampTable* t = nullptr;
  if (c.across) {
    ox::test::Mouse().MoveTo(POINT{0, 0});
    Control design = Table(L"Orders").At(16, 16, 220, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 30).Column(L"Town", Edit(L"cellTown"), 30);
    part.transposed = 1;
    part.rowResizing = 1;
    part.pixelScrolling = 1;
    Stripe(part);
    t = OpenOrders(std::move(design), 260, 200);
  } else {
    t = OpenTable(true);
  }
  ASSERT_NE(t, nullptr);
  for (int i = 0; i < 30; ++i) t->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown").c_str(), 1);
  HWND bar = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (bar = ox::test::LibraryScrollBar(hwnd, !c.across)) != nullptr; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const std::string before = ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar));
  // The second row's far edge: its bottom, or shown across its right, found from the rows' strips.
  POINT edge{ox::test::Screen::Scaled(30), 2 * RowPitch() - 2};
  if (c.across) {
    const int y = ox::test::Screen::Scaled(8);
    const auto rowAt = [&](int x) {
      int32_t column = -1;
      return t->nGetCelluleEnPoint(x, y, &column);
    };
    RECT client{};
    GetClientRect(hwnd, &client);
    int pitch = 1;
    while (pitch < client.right && rowAt(pitch) == 0) ++pitch;
    ASSERT_EQ(rowAt(pitch), 1);
    edge = POINT{2 * pitch - 2, y};
  }
  ClientToScreen(hwnd, &edge);
  const int by = ox::test::Screen::Scaled(c.by);
  const auto moved = [&](int d) { return c.across ? POINT{edge.x + d, edge.y} : POINT{edge.x, edge.y + d}; };
  SetFocus(hwnd);
  ox::test::Mouse mouse;
  const auto step = [] { ox::test::PumpFor(std::chrono::milliseconds(60)); };
  mouse.MoveTo(edge);
  step();
  mouse.Press(edge);
  step();
  mouse.MoveTo(moved(by / 2));
  step();
  mouse.MoveTo(moved(by));
  step();
  const std::string dragged = ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar));
  // Between the moves the bar already shows the rows' sizes: its thumb is the one a paint of the whole bar draws.
  const ox::test::Capture draggedPixels = ox::test::Capture::Window(bar);
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(ox::test::DifferenceAround(draggedPixels, ox::test::Capture::Window(bar), RECT{}), "")
      << "the thumb during the drag";
  if (c.escape) {
    ox::test::Keyboard().Press(VK_ESCAPE);
    step();
  }
  mouse.Release(moved(by));
  step();
  mouse.MoveTo(POINT{0, 0});
  step();
  const std::string shown = ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar));
  const ox::test::Capture pixels = ox::test::Capture::Window(bar);
  if (c.escape) {
    EXPECT_NE(dragged, before) << "the drag changed the row's height";
    EXPECT_EQ(shown, before) << "Escape put the height back";
  } else {
    EXPECT_NE(shown, before) << "the rows' size changed";
    EXPECT_EQ(dragged, shown) << "the range during the drag, before the release";
  }
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  const auto height = static_cast<int32_t>(outer.bottom - outer.top);
  Orders().Set(Property::kHeight, height + 1);
  step();
  Orders().Set(Property::kHeight, height);
  step();
  EXPECT_EQ(shown, ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar)));
  EXPECT_EQ(ox::test::DifferenceAround(pixels, ox::test::Capture::Window(bar), RECT{}), "") << "the thumb";
}

INSTANTIATE_TEST_SUITE_P(Drags, RowEdgeDragTest, ::testing::ValuesIn(kRowEdgeDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell merged with the next column draws its text across both as one cell, and the cell it covers shows
// nothing of its own; a cell's own background colour shows over its row's stripe, its neighbour keeping the stripe.
TEST_F(TableRowsOnAWindow, AMergedCellDrawsAsOneAndACellsOwnColourShowsOverItsRowStyle) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"WWWWWWWWWWWWWWWWWW\t", 1);
  t->nAjouteLigneTexte(L"\tZZZZ", 1);
  t->nAjouteLigneTexte(L"C3\tRome", 1);
  {
    ox::test::Capture capture = Repainted();
    EXPECT_EQ(InkIn(capture, 0, 60, 160), 0) << "the long code stops at its column's border";
    EXPECT_GT(InkIn(capture, 1, 60, 160), 0);
  }
  SetCell(0, 0, Property::kMergeWithNext, 1);
  SetCell(1, 0, Property::kMergeWithNext, 1);
  constexpr COLORREF kOwn = RGB(255, 0, 0);
  SetCell(2, 1, Property::kBackgroundColour, static_cast<int32_t>(kOwn));
  ox::test::Capture capture = Repainted();
  EXPECT_GT(InkIn(capture, 0, 60, 160), 0) << "the merged code goes on over the town's column";
  EXPECT_EQ(InkIn(capture, 1, 60, 160), 0) << "the covered town draws nothing";
  const int h = RowPitch();
  EXPECT_EQ(capture.Pixel(POINT{ox::test::Screen::Scaled(150), 2 * h + 2}), kOwn);
  EXPECT_EQ(capture.Pixel(POINT{ox::test::Screen::Scaled(50), 2 * h + 2}), kRowColour);
  ox::test::SaveWindowSheet(hwnd, L"table-merged-cells");
}

}  // namespace
}  // namespace ox::authoring

namespace ox::authoring {
namespace {

// Rows appended on a worker thread are added on the window's thread, in turn with its own, and answer the numbers
// that the window's thread would have had.
TEST_F(TableRowsOnAWindow, AWorkerThreadsAppendsAnswerTheSameRowNumbersAsTheWindowThreads) {
  IInterfaceChampTable* t = OpenTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nAjouteLigneTexte(L"A1\tParis", 1), 0);
  std::vector<int32_t> rows;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (const wchar_t* text : {L"B2\tRome", L"C3\tOslo"}) rows.push_back(t->nAjouteLigneTexte(text, 1));
    done = true;
  });
  const bool finished = ox::test::PumpUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(rows, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(t->nAjouteLigneTexte(L"D4", 1), 3);
  EXPECT_EQ(t->nGetNbLignes(), 4);
}

// Two currency columns linked to each other, the euros' and the dollars' (at the stand-in runtime's rate, 100 euros
// are 110 dollars): a row added with an amount in one of them and the other left empty gets the converted amount
// there; an amount given in both keeps both, and a row without an amount leaves the other empty (an empty amount
// reads 0).
// A currency column with a conversion that names another column, in its own currency.
Control CurrencyColumn(const wchar_t* name, uint16_t code, const wchar_t* linked) {
  return test::CurrencyField(name, L"999 999,99", test::CurrencyConversion(code, code, linked));
}

TEST_F(TableRowsOnAWindow, ARowAddedWithAnAmountFillsTheEmptyLinkedCurrencyColumn) {
  const auto currency = [](const wchar_t* name, uint16_t code, const wchar_t* linked) {
    return CurrencyColumn(name, code, linked);
  };
  Control design = Table(L"Orders").At(16, 16, 220, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"EUROS", currency(L"cellEuros", 0, L"DOLLARS"), 100)
      .Column(L"DOLLARS", currency(L"cellDollars", 1, L"EUROS"), 100);
  Stripe(part);
  IInterfaceChampTable* t = OpenOrders(std::move(design), 280, 200);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"100\t", 1);
  t->nAjouteLigneTexte(L"\t110", 1);
  t->nAjouteLigneTexte(L"100\t5", 1);
  t->nAjouteLigneTexte(L"\t", 1);
  ASSERT_EQ(t->nGetNbLignes(), 4);
  struct Row {
    const wchar_t* euros;
    const wchar_t* dollars;
  };
  const Row expected[] = {{L"100", L"110"}, {L"100", L"110"}, {L"100", L"5"}, {L"0", L"0"}};
  for (int32_t row = 0; row < 4; ++row) {
    EXPECT_EQ(GetCell(row, 0, Property::kValue).text, expected[row].euros) << row;
    EXPECT_EQ(GetCell(row, 1, Property::kValue).text, expected[row].dollars) << row;
  }
}

// Three currency columns linked in a ring, euros to dollars to pounds and back to euros (100 euros are 110 dollars
// and 85 pounds): an amount in one goes round the ring and stops before the column it started from, which keeps
// what was given.
TEST_F(TableRowsOnAWindow, AnAmountGoesOnAlongTheLinkedCurrencyColumnsAndStopsWhereItStarted) {
  Control design = Table(L"Orders").At(16, 16, 300, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"EUROS", CurrencyColumn(L"cellEuros", 0, L"DOLLARS"), 90)
      .Column(L"DOLLARS", CurrencyColumn(L"cellDollars", 1, L"POUNDS"), 90)
      .Column(L"POUNDS", CurrencyColumn(L"cellPounds", 2, L"EUROS"), 90);
  Stripe(part);
  IInterfaceChampTable* t = OpenOrders(std::move(design), 360, 200);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"100\t\t", 1);
  t->nAjouteLigneTexte(L"\t110\t", 1);
  ASSERT_EQ(t->nGetNbLignes(), 2);
  const wchar_t* const expected[2][3] = {{L"100", L"110", L"85"}, {L"100", L"110", L"85"}};
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t column = 0; column < 3; ++column)
      EXPECT_EQ(GetCell(row, column, Property::kValue).text, expected[row][column]) << row << ", " << column;
}

// A click on the down arrow of the table's own scroll bar moves its rows' pixels up one row: a mark put on the
// screen over row 3 moves with them, and around it the table shows what a fresh paint shows.
TEST_F(TableRowsOnAWindow, TheScrollBarsDownArrowMovesTheRowsPixelsWithAMarkOnThem) {
  const POINT arrow = OpenThirtyRows();
  ASSERT_NE(arrow.x, 0);
  const int side = ox::test::Screen::Scaled(4);
  const int pitch = RowPitch();
  const RECT mark{ox::test::Screen::Scaled(100), 3 * pitch + 2, ox::test::Screen::Scaled(100) + side,
                  3 * pitch + 2 + side};
  constexpr COLORREF kMark = RGB(255, 0, 255);
  ox::test::PaintMark(hwnd, mark, kMark);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(hwnd).RegionIs(mark, kMark); }));
  ox::test::Mouse().Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(120));
  RECT moved = mark;
  OffsetRect(&moved, 0, -pitch);
  const ox::test::Capture scrolled = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(scrolled.RegionIs(moved, kMark)) << "the mark moved up one row with the rows' pixels";
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture fresh = ox::test::Capture::Window(hwnd);
  EXPECT_FALSE(fresh.RegionIs(moved, kMark));
  EXPECT_EQ(ox::test::DifferenceAround(scrolled, fresh, moved), "") << "the scrolled rows against a fresh paint";
}

TEST_F(WarmUp, AFirstColumnWidenedByItsBorder) {
  ASSERT_NE(OpenThirtyRows().x, 0);
  EXPECT_TRUE(WidenFirstColumn(30));
  ox::test::Capture::Window(hwnd);
}

// A column's border dragged wider with the real mouse slides the cells right of it over by their pixels, beside the
// table's own scroll bar: a mark put on the screen over row 1 in the next column moves with them, the bar stays where
// it is, and around the mark the table shows what a fresh paint shows (asked to move pixels without a region to
// answer in, the system repaints the whole window).
TEST_F(TableRowsOnAWindow, AColumnWidenedByItsBorderSlidesTheNextColumnsPixelsWithAMarkOnThem) {
  // Away from where the bar's arrow will be, which would show its hot look.
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenThirtyRows().x, 0);
  const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(bar, nullptr);
  RECT barBefore{};
  GetWindowRect(bar, &barBefore);
  const int pitch = RowPitch();
  const int side = ox::test::Screen::Scaled(4);
  const int x = ColumnRect(0).right + ox::test::Screen::Scaled(30);
  const RECT mark{x, pitch + 2, x + side, pitch + 2 + side};
  constexpr COLORREF kMark = RGB(255, 0, 255);
  constexpr int kWider = 30;
  ASSERT_TRUE(WidenFirstColumn(kWider, [&] {
    ox::test::PaintMark(hwnd, mark, kMark);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(hwnd).RegionIs(mark, kMark); }));
  }));
  RECT moved = mark;
  OffsetRect(&moved, kWider, 0);
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(shown.RegionIs(moved, kMark)) << "the mark moved right with the cells' pixels";
  RECT barAfter{};
  GetWindowRect(bar, &barAfter);
  EXPECT_TRUE(EqualRect(&barAfter, &barBefore)) << "the bar stays beside the cells";
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture fresh = ox::test::Capture::Window(hwnd);
  EXPECT_FALSE(fresh.RegionIs(moved, kMark));
  EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, moved), "") << "the slid cells against a fresh paint";
}

}  // namespace
}  // namespace ox::authoring
