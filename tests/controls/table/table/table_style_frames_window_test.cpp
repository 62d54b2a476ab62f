// The pictures of a table style's row frames, on a window that the library opens by name, through the real DLLs:
// the row's own picture behind every row, the selection's picture over the selected row and the hover's over the
// pointer's row.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr COLORREF kRowPicture = RGB(230, 120, 40);
constexpr COLORREF kSelectionPicture = RGB(40, 120, 230);
constexpr COLORREF kHoverPicture = RGB(60, 170, 90);
constexpr int kCodeWidth96 = 90;

FrameRecord PictureFrame(const std::wstring& path) {
  FrameRecord frame;
  frame.kind = static_cast<int32_t>(FrameKind::kImage);
  frame.image = path;
  frame.imageCells = 1;
  return frame;
}

class TableStyleFramesOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    rowPicture_ = ox::test::WriteTemporaryFile(L"ox_table_row_picture.bmp", ox::test::BmpFile(24, 12, kRowPicture));
    selectionPicture_ =
        ox::test::WriteTemporaryFile(L"ox_table_selection_picture.bmp", ox::test::BmpFile(24, 12, kSelectionPicture));
    hoverPicture_ =
        ox::test::WriteTemporaryFile(L"ox_table_hover_picture.bmp", ox::test::BmpFile(24, 12, kHoverPicture));
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    for (const std::wstring* path : {&rowPicture_, &selectionPicture_, &hoverPicture_}) DeleteFileW(path->c_str());
  }
  // A table of one column whose style frames its rows with a picture and its selected row with another.
  void OpenTable() {
    ASSERT_FALSE(rowPicture_.empty());
    ASSERT_FALSE(selectionPicture_.empty());
    Control design = Table(L"Orders").At(16, 16, 200, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96);
    part.tableStyle.version = TableElementRecord::kVersion;
    part.tableStyle.frame4Image = rowPicture_;
    part.tableStyle.frame4 = PictureFrame(rowPicture_);
    part.tableStyle.frame2 = PictureFrame(selectionPicture_);
    part.tableStyle.frame3 = PictureFrame(hoverPicture_);
    ASSERT_NE(OpenOrders(std::move(design), 260, 180), nullptr);
    for (const wchar_t* row : {L"a", L"b", L"c"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
    ox::test::PumpPending();
  }
  // The pixels of a row's right part, past its text and short of its edges, that are of a colour.
  int PixelsOf(const ox::test::Capture& capture, int row, COLORREF colour) const {
    int found = 0;
    const int top = row * RowPitch() + 2;
    for (int y = top; y < top + RowPitch() - 5; ++y)
      for (int x = Screen::Scaled(40); x < Screen::Scaled(kCodeWidth96) - 3; ++x)
        if (capture.Pixel(POINT{x, y}) == colour) ++found;
    return found;
  }
  int RowArea() const { return (RowPitch() - 5) * (Screen::Scaled(kCodeWidth96) - 3 - Screen::Scaled(40)); }

  std::wstring rowPicture_;
  std::wstring selectionPicture_;
  std::wstring hoverPicture_;
};

class WarmUp : public TableStyleFramesOnAWindow {};
// The system keeps the bitmaps and regions of the first pictures stretched over rows and of the first row clicked
// for the whole process: a first table is opened and clicked before the tests count handles.
TEST_F(WarmUp, AFirstTableWithPictureFramesClicked) {
  OpenTable();
  ox::test::Mouse mouse;
  POINT first{Screen::Scaled(60), RowPitch() / 2};
  ClientToScreen(hwnd, &first);
  mouse.Click(first);
  ox::test::PumpPending();
  Repainted();
}

TEST_F(TableStyleFramesOnAWindow, TheRowPictureIsDrawnBehindEveryRowAndTheSelectionPictureOverTheSelectedOne) {
  OpenTable();
  ox::test::Mouse mouse;
  POINT second{Screen::Scaled(60), RowPitch() + RowPitch() / 2};
  ClientToScreen(hwnd, &second);
  mouse.Click(second);
  ox::test::PumpPending();
  const ox::test::Capture shown = Repainted();
  // Most of each row's free part is its picture: the selected row's is the selection's.
  for (int row : {0, 2}) {
    EXPECT_GT(PixelsOf(shown, row, kRowPicture), RowArea() * 3 / 4) << row;
    EXPECT_EQ(PixelsOf(shown, row, kSelectionPicture), 0) << row;
  }
  EXPECT_GT(PixelsOf(shown, 1, kSelectionPicture), RowArea() * 3 / 4);
}

TEST_F(TableStyleFramesOnAWindow, TheHoverPictureFollowsThePointerOverTheRows) {
  OpenTable();
  ox::test::Mouse mouse;
  for (int row : {2, 0}) {
    POINT over{Screen::Scaled(60), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &over);
    mouse.MoveTo(over);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    for (int other : {0, 1, 2}) {
      if (other == row)
        EXPECT_GT(PixelsOf(shown, other, kHoverPicture), RowArea() * 3 / 4) << row;
      else
        EXPECT_EQ(PixelsOf(shown, other, kHoverPicture), 0) << row << " " << other;
    }
  }
}

// Cells selected one by one lie outside the selection picture: they show the selected style's colour, and the rest
// of their rows the row picture.
TEST_F(TableStyleFramesOnAWindow, CellsSelectedOneByOneShowTheSelectedColourOutsideTheSelectionPicture) {
  constexpr COLORREF kSelectedColour = RGB(250, 220, 60);
  constexpr int kNameWidth96 = 90;
  Control design = Table(L"Orders").At(16, 16, 220, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Name", Edit(L"cellName"), kNameWidth96);
  part.style.selected.background = kSelectedColour;
  part.tableStyle.version = TableElementRecord::kVersion;
  part.tableStyle.frame4Image = rowPicture_;
  part.tableStyle.frame4 = PictureFrame(rowPicture_);
  part.tableStyle.frame2 = PictureFrame(selectionPicture_);
  ASSERT_NE(OpenOrders(std::move(design), 280, 180), nullptr);
  for (const wchar_t* row : {L"a\tx", L"b\ty", L"c\tz"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  face->SetOptionS2(2);
  ox::test::PumpPending();
  const auto at = [&](int row, int column) {
    POINT point{Screen::Scaled(column == 0 ? 60 : kCodeWidth96 + 60), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  };
  ox::test::Mouse mouse;
  mouse.Click(at(1, 0));
  ox::test::InputBatch().KeyDown(VK_CONTROL).MoveTo(at(2, 1)).Click().KeyUp(VK_CONTROL).Send();
  ox::test::PumpPending();
  // The pointer rests below the rows, away from the cells looked at.
  mouse.MoveTo(at(4, 1));
  const ox::test::Capture shown = Repainted();
  // The free part of a cell: past the text, short of the edges.
  const auto pixelsOf = [&](int row, int column, COLORREF colour) {
    int found = 0;
    const int left = column == 0 ? 0 : Screen::Scaled(kCodeWidth96);
    for (int y = row * RowPitch() + 2; y < (row + 1) * RowPitch() - 3; ++y)
      for (int x = left + Screen::Scaled(40); x < left + Screen::Scaled(kCodeWidth96) - 3; ++x)
        if (shown.Pixel(POINT{x, y}) == colour) ++found;
    return found;
  };
  ox::test::SaveWindowSheet(hwnd, L"table-cells-selected-under-a-selection-picture");
  struct Case {
    int row;
    int column;
    bool selected;
  };
  for (const Case& cell : {Case{1, 0, true}, Case{2, 1, true}, Case{1, 1, false}, Case{2, 0, false}, Case{0, 0, false},
                           Case{0, 1, false}}) {
    const COLORREF expected = cell.selected ? kSelectedColour : kRowPicture;
    EXPECT_GT(pixelsOf(cell.row, cell.column, expected), RowArea() * 3 / 4) << cell.row << " " << cell.column;
    EXPECT_EQ(pixelsOf(cell.row, cell.column, kSelectionPicture), 0) << cell.row << " " << cell.column;
  }
}

}  // namespace
}  // namespace ox::authoring
