// How a list box paints its rows on a window that the library opens by name, through the real DLLs: where each
// row lies, its colours, the space below the rows and the focus on the caret row.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The rows' background, a colour that nothing else on the window has.
constexpr COLORREF kRowBackground = RGB(255, 240, 160);
// The rows' text is near black, smoothed into greys.
constexpr int kDark = 160;

bool IsDark(COLORREF c) { return GetRValue(c) < kDark && GetGValue(c) < kDark && GetBValue(c) < kDark; }

class ListPainting : public AuthoredWindowTest {
 protected:
  // A list of the rows at 20 pixels a row, their normal style filled with the row colour, beside an edit that
  // holds the focus so that no focus rectangle crosses the rows.
  ControlHandle OpenList(const std::wstring& rows, int height) {
    Control design = ListBox(L"Letters").At(16, 56, 120, height);
    design.Own<ListPart>().Rows(rows).RowHeight(20);
    design.Own<ListPart>().style.normal.background = kRowBackground;
    OpenWindow& window =
        Open(Window(L"Lists").Size(200, 80 + height).Add(Edit(L"First").At(16, 16, 120, 24)).Add(design));
    ControlHandle list = window[L"Letters"];
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
    // A list opens on its first row; these rows are drawn with none selected.
    list.Set(Property::kValue, 0);
    return list;
  }

  // The first and last lines of the client capture in the row colour, looked for down the given column.
  static std::pair<int, int> RowBand(const ox::test::Capture& capture, int x) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < capture.Height(); ++y) {
      if (capture.Pixel(POINT{x, y}) != kRowBackground) continue;
      if (first < 0) first = y;
      last = y;
    }
    return {first, last};
  }

  static bool DarkIn(const ox::test::Capture& capture, int top, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, capture.Height()); ++y)
      for (int x = 0; x < capture.Width(); ++x)
        if (IsDark(capture.Pixel(POINT{x, y}))) return true;
    return false;
  }
};

// The system keeps the bitmaps and regions of the first native scroll bars that it draws, enabled and disabled, for
// the whole process: a list that needs its bar and one that does not are drawn first.
class WarmUp : public ListPainting {};
TEST_F(WarmUp, AListWithItsScrollBarAndOneWithout) {
  for (const auto& [rows, height] : {std::pair{L"A\r\nB\r\nC\r\nD\r\nE\r\nF", 60}, std::pair{L"A", 100}}) {
    ControlHandle list = OpenList(rows, height);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ox::test::Capture::Window(list.Hwnd());
  }
}

TEST_F(ListPainting, RowsOfTwentyPixelsLieEdgeToEdgeFromTheTopEachWithItsTextInside) {
  ControlHandle list = OpenList(L"A\r\nB\r\nC\r\n", 120);
  const int row = ox::test::Screen::Scaled(20);
  const int x = ox::test::Screen::Scaled(100);  // right of the letters
  ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    capture = ox::test::Capture::Window(list.Hwnd());
    return RowBand(capture, x).first == 0;
  }));

  // Four rows, the last one empty, fill 0 to 80 in the row colour; below them the list's own background.
  const auto [first, last] = RowBand(capture, x);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 4 * row - 1);
  // The letters A, B and C lie inside the rows at 0, 20 and 40: each row holds ink and no ink crosses the edge
  // between two rows; the fourth row is empty.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(DarkIn(capture, k * row + 1, (k + 1) * row - 1)) << "row " << k;
    EXPECT_FALSE(DarkIn(capture, (k + 1) * row - 1, (k + 1) * row + 1)) << "edge below row " << k;
  }
  EXPECT_FALSE(DarkIn(capture, 3 * row, capture.Height()));
}

TEST_F(ListPainting, AListWithoutRowsShowsNoRow) {
  ControlHandle list = OpenList(L"", 100);
  const int x = ox::test::Screen::Scaled(60);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list.Hwnd()) != 0; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  const ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
  EXPECT_EQ(RowBand(capture, x).first, -1);
  EXPECT_FALSE(DarkIn(capture, 0, capture.Height()));
}

TEST_F(ListPainting, TheFocusedListWithoutCaretRowFramesItsFirstRow) {
  Control design = ListBox(L"Letters").At(16, 16, 120, 100);
  design.Own<ListPart>().Rows(L"A\r\nB\r\nC").RowHeight(20);
  design.Own<ListPart>().style.normal.background = kRowBackground;
  OpenWindow& window = Open(Window(L"Lists").Size(200, 160).Add(design));
  ControlHandle list = window[L"Letters"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list.Hwnd(); }));
  const int row = ox::test::Screen::Scaled(20);
  const int x = ox::test::Screen::Scaled(100);
  // The dotted focus rectangle of row 0 changes pixels of its bottom line, and none of the row below.
  ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    capture = ox::test::Capture::Window(list.Hwnd());
    int marked = 0;
    for (int dx = 0; dx < 8; ++dx) marked += capture.Pixel(POINT{x + dx, row - 1}) != kRowBackground;
    return marked >= 2;
  }));
  for (int dx = 0; dx < 8; ++dx) EXPECT_EQ(capture.Pixel(POINT{x + dx, row + row / 2}), kRowBackground) << dx;
}

// A text colour written at run time is the one the rows' text is drawn in, and the one read back.
TEST_F(ListPainting, ATextColourSetAtRunTimeColoursTheRows) {
  constexpr COLORREF kBlue = RGB(0, 0, 200);
  ControlHandle list = OpenList(L"WWWW\r\nMMMM", 60);
  const auto blue = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(list.Hwnd());
    return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, kBlue, 40);
  };
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(blue(), 0);
  list.Set(Property::kTextColour, int32_t(kBlue));
  EXPECT_EQ(list.Text(Property::kTextColour), std::to_wstring(kBlue));
  int drawn = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (drawn = blue()) > 10; })) << drawn << " blue pixels";
}

// The sunken frame closes below the rows in its own colours, whether the rows overrun the list, end on a cut row or
// leave room below them: the frame's line colour on the inner line, a lighter shade of it on the outer one, never a
// row's colour; and so on the right of a list without a bar.
TEST_F(ListPainting, TheFrameClosesBelowTheRows) {
  constexpr COLORREF kLine = RGB(200, 0, 0);
  constexpr COLORREF kLighter = RGB(255, 64, 64);
  struct Case {
    const wchar_t* rows;
    int height;
    bool bar;
  };
  for (const Case& c : {Case{L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG", 100, true}, Case{L"A\r\nB\r\nC\r\nD", 90, false},
                        Case{L"A", 100, false}}) {
    SCOPED_TRACE(c.height);
    Control design = ListBox(L"Letters").At(16, 16, 120, c.height);
    design.Own<ListPart>().Rows(c.rows).RowHeight(20);
    design.Own<ListPart>().style.normal.background = kRowBackground;
    design.Own<ListPart>().style.element.frame.frame.line = kLine;
    OpenWindow& window = Open(Window(L"Lists").Size(200, 40 + c.height).Add(design));
    const HWND list = window[L"Letters"].Hwnd();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list) != 0; }));
    ox::test::Capture capture = ox::test::Capture::Window(list, false);
    const int w = capture.Width();
    const int h = capture.Height();
    ASSERT_EQ(h, ox::test::Screen::Scaled(c.height));
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      capture = ox::test::Capture::Window(list, false);
      return capture.Pixel(POINT{w / 4, h - 2}) == kLine;
    }));
    for (int x = 2; x < w - 2; x += 3) {
      EXPECT_EQ(capture.Pixel(POINT{x, h - 1}), kLighter) << "bottom, x " << x;
      EXPECT_EQ(capture.Pixel(POINT{x, h - 2}), kLine) << "bottom inside, x " << x;
    }
    EXPECT_NE(capture.Pixel(POINT{w / 4, h - 3}), kLine);

    for (int y = 2; y < h - 2; y += 3) {
      EXPECT_EQ(capture.Pixel(POINT{w - 1, y}), kLighter) << "right, y " << y;
      EXPECT_EQ(capture.Pixel(POINT{w - 2, y}), kLine) << "right inside, y " << y;
    }
  }
}

}  // namespace
}  // namespace ox::authoring
