// List boxes on a window that the library opens by name from authored description bytes, through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/list/library_scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The rows' text is the window text's shade, near black, smoothed into greys; the background the window's, white.
constexpr int kDark = 200;

bool IsDark(COLORREF c) { return GetRValue(c) < kDark && GetGValue(c) < kDark && GetBValue(c) < kDark; }

// The runs of lines of the capture that hold dark pixels, inside the margins (above and below, then on the sides):
// {first, last} of each. A letter's lighter smoothed curves may leave a few lines between its dark strokes: runs closer
// than the gap are one.
std::vector<std::pair<int, int>> DarkRuns(const ox::test::Capture& capture, int margin, int side, int gap) {
  std::vector<std::pair<int, int>> runs;
  for (int y = margin; y < capture.Height() - margin; ++y) {
    bool dark = false;
    for (int x = side; x < capture.Width() - side && !dark; ++x) dark = IsDark(capture.Pixel(POINT{x, y}));
    if (!dark) continue;
    if (!runs.empty() && runs.back().second >= y - gap)
      runs.back().second = y;
    else
      runs.push_back({y, y});
  }
  return runs;
}

class ListOnAWindow : public AuthoredWindowTest {
 protected:
  // The window "Lists" with the list "Letters" of the rows A, B and C, 20 high, under the edit "First", which takes
  // the focus, so that no focus rectangle crosses the rows; the list is on its first row, drawn with none selected.
  OpenWindow& OpenLetters(int listHeight, int windowHeight) {
    Control design = ListBox(L"Letters").At(16, 56, 120, listHeight);
    design.Own<ListPart>().Rows(L"A\r\nB\r\nC\r\n").RowHeight(20);
    OpenWindow& window =
        Open(Window(L"Lists").Size(200, windowHeight).Add(Edit(L"First").At(16, 16, 120, 24)).Add(design));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
    window[L"Letters"].Set(Property::kValue, 0);
    return window;
  }
};

// Whether a visible scroll bar of the library lies beside the list: the list places its own bar sub-control.
bool ShowsABar(HWND list) { return ox::test::LibraryScrollBar(list, true, true) != nullptr; }

// Gives the list's native window a client area of the given height, its width unchanged.
void SetClientHeight(HWND list, int height) {
  RECT outer{};
  RECT client{};
  GetWindowRect(list, &outer);
  GetClientRect(list, &client);
  const int frame = (outer.bottom - outer.top) - (client.bottom - client.top);
  SetWindowPos(list, nullptr, 0, 0, outer.right - outer.left, height + frame,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system keeps the bitmaps and regions of the first native scroll bars that it draws, enabled and disabled, for
// the whole process.
class WarmUp : public ListOnAWindow {};
TEST_F(WarmUp, AFirstListWithItsScrollBarShownAndTakenAway) {
  Control design = ListBox(L"Warm").At(16, 16, 120, 140);
  design.Own<ListPart>().Rows(L"A\r\nB\r\nC\r\nD\r\nE").RowHeight(20);
  OpenWindow& window = Open(Window(L"Lists").Size(200, 200).Add(design));
  HWND list = window[L"Warm"].Hwnd();
  for (int height : {100, 95, 100, 95}) {
    SetClientHeight(list, ox::test::Screen::Scaled(height));
    ox::test::PumpUntil([&] { return ShowsABar(list) == (height == 95); });
    ox::test::Capture::Window(list);
  }
  // And the window's first zoom, with the fonts and the scroll bar's pictures that its sizes take.
  window.Self().Set(Property::kZoom, 200);
  ox::test::PumpPending();
  ox::test::Capture::Window(list);
  window.Self().Set(Property::kZoom, 100);
  ox::test::PumpPending();
}

TEST_F(ListOnAWindow, TheInitialContentShowsOneRowPerLineEachAtItsRowHeight) {
  ControlHandle list = OpenLetters(100, 200)[L"Letters"];
  const int row = ox::test::Screen::Scaled(20);
  const int margin = ox::test::Screen::Scaled(4);
  // The capture is the client area, inside the frame.
  const int frame = 0;

  // Each of the three letters lies inside its own band of one row height, the first band at the top of the rows
  // inside the frame; the fourth row is empty, and nothing is drawn below it.
  std::vector<std::pair<int, int>> runs;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    runs = DarkRuns(ox::test::Capture::Window(list.Hwnd()), margin, frame, ox::test::Screen::Scaled(4));
    return runs.size() == 3;
  })) <<
      [&] {
        std::string s;
        for (auto [a, b] : runs) s += std::to_string(a) + "-" + std::to_string(b) + " ";
        return s;
      }();
  const int top = runs[0].first - (row - (runs[0].second - runs[0].first + 1)) / 2;
  EXPECT_LT(top, margin + ox::test::Screen::Scaled(2));
  for (int k = 0; k < 3; ++k) {
    // The letters' tops differ by a pixel or so of their own shapes.
    EXPECT_NEAR(runs[k].first - runs[0].first, k * row, 1) << k;
    EXPECT_LT(runs[k].second, top + (k + 1) * row) << k;
  }
}

// Across the list below its rows: the frame's lines on each side, then the list's own background all the way to
// its client area. At 144 DPI the sunken frame keeps three pixels and draws two lines: the third takes the list's
// background too, never the window's (pink here).
TEST_F(ListOnAWindow, TheBackgroundReachesTheFramesLines) {
  Control design = ListBox(L"Framed").At(16, 16, 120, 100);
  design.Own<ListPart>().Rows(L"A").RowHeight(20);
  OpenWindow& window = Open(Window(L"Lists").Size(200, 160).Background(Rgb(255, 200, 200)).Add(design));
  const HWND list = window[L"Framed"].Hwnd();
  RECT fenetre{}, client{};
  GetWindowRect(list, &fenetre);
  GetClientRect(list, &client);
  POINT coin{};
  ClientToScreen(list, &coin);
  const int gauche = coin.x - fenetre.left, droite = fenetre.right - (coin.x + client.right);
  // The border, reserved at the screen's DPI.
  EXPECT_GE(gauche, ox::test::Screen::Scaled(2));
  EXPECT_GE(droite, ox::test::Screen::Scaled(2));
  std::string rangee;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(list, false);
    const int y = capture.Height() - ox::test::Screen::Scaled(10), w = capture.Width();
    const COLORREF fond = capture.Pixel(POINT{w / 2, y});
    rangee.clear();
    for (int x = 0; x < w; ++x)
      if (x < gauche + 2 || x >= w - droite - 2) rangee += " " + std::to_string(GetGValue(capture.Pixel(POINT{x, y})));
    // The dark lines of the sunken border on the left; those on the right are the light shades of the face.
    if (ox::test::Near(fond, RGB(255, 200, 200), 12) || ox::test::Near(capture.Pixel(POINT{0, y}), fond, 12) ||
        ox::test::Near(capture.Pixel(POINT{1, y}), fond, 12))
      return false;
    // Past the two lines of the border, the list's background up to the client area and into it.
    for (int x = 2; x < gauche + 2; ++x)
      if (!ox::test::Near(capture.Pixel(POINT{x, y}), fond, 2)) return false;
    for (int x = w - droite - 2; x < w - 2; ++x)
      if (!ox::test::Near(capture.Pixel(POINT{x, y}), fond, 2)) return false;
    return true;
  })) << "green of the pixels at the sides:"
      << rangee;
}

TEST_F(ListOnAWindow, FiveRowsInAPageOfFiveWithAPartialLastRowNeedTheVerticalBar) {
  Control design = ListBox(L"Five").At(16, 16, 120, 140);
  design.Own<ListPart>().Rows(L"A\r\nB\r\nC\r\nD\r\nE").RowHeight(20);
  OpenWindow& window = Open(Window(L"Lists").Size(200, 200).Add(design));
  HWND list = window[L"Five"].Hwnd();
  // Five whole rows fit exactly: nothing to scroll.
  SetClientHeight(list, ox::test::Screen::Scaled(100));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !ShowsABar(list); }));
  // Five pixels short, the fifth row is cut: the page is still 5 rows, and the last one is only partly seen.
  SetClientHeight(list, ox::test::Screen::Scaled(95));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShowsABar(list); }));
}

// On a window zoomed to 200 % the rows are twice as tall, as their zoomed text is: each letter lies in its own band of
// twice the row height, and a click at the second band's middle selects the second row.
TEST_F(ListOnAWindow, OnAZoomedWindowTheRowsAreAsTallAsTheirZoomedText) {
  OpenWindow& window = OpenLetters(140, 240);
  ControlHandle list = window[L"Letters"];
  window.Self().Set(Property::kZoom, 200);
  ox::test::PumpPending();
  const int row = 2 * ox::test::Screen::Scaled(20);
  const int margin = ox::test::Screen::Scaled(4);
  std::vector<std::pair<int, int>> runs;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    runs = DarkRuns(ox::test::Capture::Window(list.Hwnd()), margin, 0, ox::test::Screen::Scaled(8));
    return runs.size() == 3;
  })) << runs.size();
  const int top = runs[0].first - (row - (runs[0].second - runs[0].first + 1)) / 2;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(runs[k].first - runs[0].first, k * row, 2) << k;
    EXPECT_LT(runs[k].second, top + (k + 1) * row) << k;
  }
  POINT second{ox::test::Screen::Scaled(40), row + row / 2};
  ClientToScreen(list.Hwnd(), &second);
  ox::test::Mouse().Click(second);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return list.Text(Property::kValue) == L"2"; })) << list.Text(Property::kValue);
}

}  // namespace
}  // namespace ox::authoring
