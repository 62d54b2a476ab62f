// A table's columns on a window that the library opens by name, driven through the real DLLs by their properties:
// a width moves the border of the next column, a hidden column's cells are not drawn, and a cell written through
// its element reads back in its column's type.
#include <gtest/gtest.h>

#include <windows.h>

#include <wchar.h>

#include <chrono>
#include <utility>
#include <vector>

#include "controls/edit.h"
#include "controls/options.h"
#include "controls/progress.h"
#include "controls/rating.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

constexpr int kCodeWidth96 = 60;

class ColumnsOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // A table of a code, a town and a quantity column, with striped rows.
  IInterfaceChampTable* OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 260, 120);
    auto& part = design.Own<TablePart>();
    Control quantity = Edit(L"cellQty");
    quantity.Own<EditPart>().Kind(EditKind::kNumeric);
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Town", Edit(L"cellTown"), 100);
    part.Column(L"Qty", std::move(quantity), 60);
    Stripe(part);
    return OpenOrders(std::move(design), 320, 200);
  }
};

class WarmUp : public ColumnsOnAWindow {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
TEST_F(WarmUp, AFirstColumnWidenedPastTheTableAndNarrowedByItsProperty) {
  ASSERT_NE(OpenTable(), nullptr);
  CChamp* code = Column(0);
  ASSERT_NE(code, nullptr);
  for (int width : {90, 70000, 3}) {
    Set(code, Property::kWidth, width);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  Repainted();
}
TEST_F(WarmUp, AFirstTableOnAWindow) {
  ASSERT_NE(OpenTable(), nullptr);
  ox::test::Capture::Window(hwnd);
}
// The system keeps the bitmaps and regions of the first horizontal scroll bar that it shows and takes away for the
// whole process: a first column is widened past the table's width, then narrowed.
TEST_F(WarmUp, AFirstTableGrownWiderThanItself) {
  ASSERT_NE(OpenTable(), nullptr);
  for (const int32_t width : {70000, 3}) {
    Set(Column(0), Property::kWidth, width);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    ox::test::Capture::Window(hwnd);
  }
}
// The system keeps what it makes for the first gauge and rating cells that a table repaints at once after their values
// were written, for the whole process.
TEST_F(WarmUp, AFirstTableWithAGaugeAndARatingCellWritten) {
  Control design = Table(L"Orders").At(8, 8, 600, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Done", CheckBox(L"cellDone"), 40);
  part.Column(L"Level", ProgressBar(L"cellLevel"), 80).Column(L"Stars", Rating(L"cellStars"), 80);
  ASSERT_NE(OpenOrders(std::move(design), 620, 160), nullptr);
  face->nAjouteLigneTexte(L"A1\t0\t0\t0", 1);
  (*window)[L"Orders"].Set(Property::kValue, 1);
  for (int32_t column : {1, 2, 3}) {
    host::HostValue value(std::wstring(L"1"));
    Set(Column(column, 1), Property::kValue, value);
  }
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

// The child windows of a window, with their rectangles in its client area.
std::vector<RECT> ChildRects(HWND parent) {
  std::vector<RECT> rects;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    rects.push_back(rect);
  }
  return rects;
}

TEST_F(ColumnsOnAWindow, EveryColumnsCellControlWaitsOffTheCellsOnceTheTableIsOpen) {
  ASSERT_NE(OpenTable(), nullptr);
  EXPECT_EQ(face->nGetNbColonnes(), 3) << "no hidden column is added for the cell controls";
  const std::vector<RECT> children = ChildRects(hwnd);
  int parked = 0;
  for (const RECT& rect : children)
    if (rect.left == -2000 && rect.top == -2000) ++parked;
  EXPECT_EQ(parked, 3) << "one parked cell control for each column, before any cell is edited";
}

TEST_F(ColumnsOnAWindow, AWidthSetThroughTheColumnsPropertyMovesTheNextBorder) {
  ASSERT_NE(OpenTable(), nullptr);
  CChamp* code = Column(0);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(ColumnRect(1).left - ColumnRect(0).left, ox::test::Screen::Scaled(kCodeWidth96));
  const int wide = ox::test::Screen::Scaled(90);
  Set(code, Property::kWidth, wide);
  EXPECT_EQ(std::stoi(Get(code, Property::kWidth).text), wide);
  EXPECT_EQ(ColumnRect(1).left - ColumnRect(0).left, wide);
  // The widest and the narrowest widths a column takes: 65535, and its minimum of 14 at 96 dpi.
  Set(code, Property::kWidth, 70000);
  EXPECT_EQ(std::stoi(Get(code, Property::kWidth).text), 65535);
  Set(code, Property::kWidth, 3);
  EXPECT_EQ(std::stoi(Get(code, Property::kWidth).text), ox::test::Screen::Scaled(14));
  // A minimum raised above the width widens the column at once; lowered again, it narrows nothing.
  Set(code, Property::kMinimumWidth, ox::test::Screen::Scaled(40));
  EXPECT_EQ(ColumnRect(1).left - ColumnRect(0).left, ox::test::Screen::Scaled(40));
  Set(code, Property::kMinimumWidth, ox::test::Screen::Scaled(20));
  EXPECT_EQ(ColumnRect(1).left - ColumnRect(0).left, ox::test::Screen::Scaled(40));
}

TEST_F(ColumnsOnAWindow, AMinimumWidthReadsBackAsItWasSetAndStopsTheWidthThere) {
  ASSERT_NE(OpenTable(), nullptr);
  CChamp* code = Column(0);
  ASSERT_NE(code, nullptr);
  // Odd and even pixels alike: at 144 dpi every other one has no exact 96-dpi value of its own.
  for (int32_t minimum : {15, 16, 17, 40, 61, ox::test::Screen::Scaled(25)}) {
    SCOPED_TRACE(minimum);
    Set(code, Property::kMinimumWidth, minimum);
    EXPECT_EQ(std::stoi(Get(code, Property::kMinimumWidth).text), minimum);
    Set(code, Property::kWidth, 3);
    EXPECT_EQ(std::stoi(Get(code, Property::kWidth).text), minimum);
    EXPECT_EQ(ColumnRect(1).left - ColumnRect(0).left, minimum);
  }
}

TEST_F(ColumnsOnAWindow, AHiddenColumnsCellsAreNotDrawnAndTheColumnsAfterItMoveLeft) {
  ASSERT_NE(OpenTable(), nullptr);
  face->nAjouteLigneTexte(L"A1\tParis\t7", 1);
  CChamp* code = Column(0);
  ASSERT_NE(code, nullptr);
  const LONG left = ColumnRect(0).left;
  ox::test::Capture before = Repainted();
  const int codeInk = InkIn(before, 0, 0, kCodeWidth96);
  EXPECT_GT(codeInk, 0);
  Set(code, Property::kVisible, 0);
  EXPECT_EQ(Get(code, Property::kVisible).text, L"0");
  ox::test::Capture after = Repainted();
  // The town now starts at the left edge and its cell looks as it did, with no trace of the code over it.
  EXPECT_EQ(ColumnRect(1).left, left);
  const int townInk = InkIn(before, 0, kCodeWidth96, kCodeWidth96 + 100);
  EXPECT_GT(townInk, 0);
  EXPECT_EQ(InkIn(after, 0, 0, 100), townInk);
  // State 0x4000 shows it again before it is stored; state 2 hides it.
  Set(code, Property::kState, 0x4000);
  EXPECT_EQ(Get(code, Property::kVisible).text, L"1");
  Set(code, Property::kState, 2);
  EXPECT_EQ(Get(code, Property::kVisible).text, L"0");
}

// An edit under the table that follows the Town column by the name its description carries: a wider Code column moves
// it as far as Town's title moves, its width staying; hidden, Town hides it, and shown again, shows it.
TEST_F(ColumnsOnAWindow, AnEditThatFollowsAColumnByItsNameMovesAndHidesWithIt) {
  Control design = Table(L"Orders").At(16, 16, 280, 120);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Town", Edit(L"cellTown"), 100);
  Control total = Edit(L"Total").At(16 + kCodeWidth96 + 10, 150, 80, 24);
  total.Common().attachedText = L"Town";
  ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(320, 200).Add(std::move(design)).Add(std::move(total)))), nullptr);
  ControlHandle follower = (*window)[L"Total"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return follower.Hwnd() && IsWindowVisible(follower.Hwnd()); }));
  RECT title{};
  face->GetRectangleTitreColonne(1, &title);
  const RECT before = follower.ScreenRect();

  Set(Column(0), Property::kWidth, kCodeWidth96 + 40);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT moved{};
  face->GetRectangleTitreColonne(1, &moved);
  ASSERT_GT(moved.left, title.left);
  const RECT after = follower.ScreenRect();
  EXPECT_EQ(after.left - before.left, moved.left - title.left) << "the edit keeps its place beside Town's title";
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "not anchored in width: its width stays";

  Set(Column(1), Property::kVisible, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(IsWindowVisible(follower.Hwnd()));
  Set(Column(1), Property::kVisible, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(IsWindowVisible(follower.Hwnd()));
}

TEST_F(ColumnsOnAWindow, AValueWrittenToACellReadsBackInItsColumnsType) {
  ASSERT_NE(OpenTable(), nullptr);
  face->nAjouteLigneTexte(L"A1\tParis\t", 1);
  CChamp* quantity = Column(2, 1);
  CChamp* town = Column(1, 1);
  ASSERT_NE(quantity, nullptr);
  ASSERT_NE(town, nullptr);
  host::HostValue twelve(std::wstring(L"12"));
  Set(quantity, Property::kValue, twelve);
  const host::ValueReport number = Get(quantity, Property::kValue);
  EXPECT_NE(number.code, 16) << "a numeric column keeps a number, not the text it was given";
  EXPECT_EQ(number.text, L"12");
  host::HostValue word(std::wstring(L"Rome"));
  Set(town, Property::kValue, word);
  EXPECT_EQ(Get(town, Property::kValue).text, L"Rome");
  const uint8_t code = Get(town, Property::kValue).code;
  EXPECT_TRUE(code == 16 || code == 110) << "a text column keeps a text";
  // Without a current row the column itself reads the empty text in its own type.
  const host::ValueReport none = Get(Column(2), Property::kValue);
  EXPECT_NE(none.code, 16);
  EXPECT_NE(none.code, 110);
}

// Adds a child window of the system's edit class to the list of windows that `found` points to.
BOOL CALLBACK CollectEdit(HWND child, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (_wcsicmp(name, L"EDIT") == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

// A table laid out from right to left shows a cell's text from the cell's right end while its cells' edits are laid
// out as it is, and from the left end, as the edits themselves would show it, while they are laid out the other way.
TEST_F(ColumnsOnAWindow, AnEditCellLaidOutTheOtherWayThanItsTableShowsItsTextAsTheEditWould) {
  ASSERT_NE(OpenTable(), nullptr);
  face->nAjouteLigneTexte(L"A1\tParis\t7", 1);
  const auto layOut = [](HWND window, bool rightToLeft) {
    const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
    SetWindowLongW(window, GWL_EXSTYLE, rightToLeft ? style | WS_EX_LAYOUTRTL : style & ~WS_EX_LAYOUTRTL);
  };
  const auto layOutEdits = [&](bool rightToLeft) {
    std::vector<HWND> edits;
    EnumChildWindows(hwnd, &CollectEdit, reinterpret_cast<LPARAM>(&edits));
    for (HWND edit : edits) layOut(edit, rightToLeft);
    return edits.size();
  };
  // The ink of row 0 in the left and the right half of the town's cell, on the screen.
  const auto halves = [&] {
    const ox::test::Capture shown = Repainted();
    const RECT town = ColumnRect(1);
    const LONG middle = (town.left + town.right) / 2;
    const int h = RowPitch();
    std::pair<int, int> ink{0, 0};
    for (int y = 2; y < h - 2; ++y)
      for (LONG x = town.left + 2; x < town.right - 2; ++x)
        if (shown.Pixel(POINT{x, y}) != kRowColour) ++(x < middle ? ink.first : ink.second);
    return ink;
  };
  layOut(hwnd, true);
  ASSERT_GT(layOutEdits(true), 0u) << "the cells' edits have windows of their own";
  const auto same = halves();
  EXPECT_EQ(same.first, 0);
  EXPECT_GT(same.second, 0) << "from the right, as the table reads";
  layOutEdits(false);
  const auto other = halves();
  EXPECT_GT(other.first, 0) << "from the left, as the edit reads";
  EXPECT_EQ(other.second, 0);
}

}  // namespace
}  // namespace ox::authoring
