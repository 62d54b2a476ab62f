// A table whose columns are wider than itself shows a horizontal scroll bar that reaches its last column, through
// the real DLLs and the real mouse; the bar follows every change of the columns' total width or of the table's.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/list/printed_scroll_bars.h"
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
  // The table's window read right to left from now on, then sized again, so that it places its bars on the mirrored
  // side as it would have from its creation.
  void Mirror() {
    SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd, ox::kMessageFrameChanged, 0, 0);
    RECT box{};
    GetWindowRect(hwnd, &box);
    for (const int grow : {1, 0})
      SetWindowPos(hwnd, nullptr, 0, 0, box.right - box.left + grow, box.bottom - box.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
  // Drags the bar's thumb from its start to past the bar's end with the real mouse: rightwards along a bar across,
  // downwards along an upright one.
  void DragThumbToTheEnd(HWND bar) {
    RECT r{};
    GetWindowRect(bar, &r);
    const bool upright = r.bottom - r.top > r.right - r.left;
    // Positions along the bar and across it, turned into a point.
    const auto at = [&](int along) {
      return upright ? POINT{(r.left + r.right) / 2, along} : POINT{along, (r.top + r.bottom) / 2};
    };
    const int arrow = upright ? r.right - r.left : r.bottom - r.top;
    const int start = upright ? r.top : r.left;
    const int end = upright ? r.bottom : r.right;
    const int from = start + arrow + ox::test::Screen::Scaled(6);
    ox::test::Mouse mouse;
    const auto step = [] { ox::test::PumpFor(std::chrono::milliseconds(60)); };
    mouse.MoveTo(at(from));
    step();
    mouse.Press(at(from));
    step();
    mouse.MoveTo(at((from + end) / 2));
    step();
    mouse.MoveTo(at(end + arrow));
    step();
    mouse.Release(at(end + arrow));
    step();
    mouse.MoveTo(POINT{0, 0});
    step();
  }
  // The range, page and position that the table gives its window's bar (`SB_HORZ` or `SB_VERT`), as its own
  // library bar shows them.
  SCROLLINFO Range(int bar) const {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, bar, &info);
    return info;
  }
  static constexpr int kAcrossRows = 80;
  // A table designed to show its rows across, both bars shown as needed, with 80 rows side by side and two columns
  // 30 pixels high stacked in its height; `pixels` scrolls it by pixels.
  bool OpenAcross(bool pixels, int32_t width = 420) {
    ox::test::Mouse().MoveTo(POINT{0, 0});
    Control design = Table(L"Orders").At(16, 16, width, 150);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 30).Column(L"Town", Edit(L"cellTown"), 30);
    part.transposed = 1;
    part.vertical = ListBars::kAsNeeded;
    part.horizontal = ListBars::kAsNeeded;
    part.pixelScrolling = pixels ? 1 : 0;
    Stripe(part);
    if (!OpenOrders(std::move(design), 480, 240)) return false;
    for (int i = 0; i < kAcrossRows; ++i) face->nAjouteLigneTexte((L"C" + std::to_wstring(i) + L"\ttown").c_str(), 1);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return true;
  }
  // The row whose strip lies at that x of the client area, across the first column's cells.
  int RowAcrossAt(int x) {
    int32_t column = -1;
    return face->nGetCelluleEnPoint(x, ox::test::Screen::Scaled(8), &column);
  }
  // The width of a row's strip, from the first row's.
  int AcrossPitch() {
    int pitch = 1;
    while (pitch < ClientWidth() && RowAcrossAt(pitch) == 0) ++pitch;
    return pitch;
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

// Shown across, the bar across stops at the upright bar: a first bar of that length is drawn here.
TEST_F(WarmUp, AFirstTableShownAcrossScrolledByPixels) {
  ASSERT_TRUE(OpenAcross(true));
  const HWND across = Bar(true);
  ASSERT_NE(across, nullptr);
  DragThumbToTheEnd(across);
  for (int i = 5; i < kAcrossRows; ++i) face->SupprimeLigne32(0);
  Orders().Set(Property::kWidth, 100);
  Bar(true);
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

// With both bars shown, the bar across ends where the upright bar begins: its right arrow is in view, under the
// pointer, and a click on it scrolls the columns.
TEST_F(TableHorizontalScroll, WithBothBarsTheBarAcrossEndsAtTheUprightBarAndItsRightArrowScrolls) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenTallAndWide(), nullptr);
  const HWND across = Bar(true);
  const HWND upright = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(across, nullptr);
  ASSERT_NE(upright, nullptr);
  RECT a{};
  RECT u{};
  GetWindowRect(across, &a);
  GetWindowRect(upright, &u);
  EXPECT_EQ(a.right, u.left) << "the bar across stops at the upright bar";
  EXPECT_LT(a.top, u.bottom) << "the upright bar still runs down beside it";
  const int arrow = a.bottom - a.top;
  const RECT rightArrow{a.right - arrow, a.top, a.right, a.bottom};
  const POINT middle{(rightArrow.left + rightArrow.right) / 2, (rightArrow.top + rightArrow.bottom) / 2};
  EXPECT_EQ(WindowFromPoint(middle), across) << "the right arrow is not covered";
  const ox::test::Capture shown = ox::test::Capture::Screen(rightArrow);
  const COLORREF face = shown.Pixel(POINT{1, 1});
  EXPECT_LT(shown.Count(RECT{0, 0, shown.Width(), shown.Height()}, face), shown.Width() * shown.Height())
      << "the arrow's glyph shows";
  const int before = ox::test::LibraryScrollBarFigures(across).nPos;
  ox::test::Mouse mouse;
  mouse.Click(middle);
  ox::test::PumpFor(std::chrono::milliseconds(120));
  mouse.MoveTo(POINT{0, 0});
  EXPECT_GT(ox::test::LibraryScrollBarFigures(across).nPos, before) << "the click on the right arrow scrolled";
}

// Printed into a picture, a table with both bars shows them as the screen does, their corner too, and no rows under
// them.
TEST_F(TableHorizontalScroll, PrintedWithBothBarsItShowsTheBarsAndTheirCornerAsTheScreenDoes) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenTallAndWide(), nullptr);
  ASSERT_NE(Bar(true), nullptr);
  const ox::test::PrintedBars printed = ox::test::PrintedBarsAgainstScreen(hwnd, L"table-printed-bars");
  ASSERT_TRUE(printed.bothBars);
  EXPECT_EQ(printed.differing, 0) << "of " << printed.compared << " pixels of the bars and their corner, "
                                  << printed.cornerDiffering << " in the corner";
}

// Mirrored, the printed table shows its bars, their corner and its rows where the screen shows them, with its frame
// and with its client alone.
TEST_F(TableHorizontalScroll, MirroredAndPrintedItShowsTheBarsCornerAndRowsAsTheScreenDoes) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  ASSERT_NE(OpenTallAndWide(), nullptr);
  Mirror();
  ox::test::PumpFor(std::chrono::milliseconds(60));
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ASSERT_NE(Bar(true), nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  for (const LPARAM flags :
       {LPARAM(PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND), LPARAM(PRF_CLIENT | PRF_ERASEBKGND)}) {
    const wchar_t* name = (flags & PRF_NONCLIENT) ? L"table-printed-bars-mirrored" : L"table-printed-client-mirrored";
    const ox::test::PrintedBars printed = ox::test::PrintedBarsAgainstScreen(hwnd, name, flags);
    ASSERT_TRUE(printed.bothBars);
    EXPECT_EQ(printed.differing, 0) << name << ": of " << printed.compared << " pixels of the bars and their corner, "
                                    << printed.cornerDiffering << " in the corner";
    EXPECT_EQ(printed.rowsDiffering, 0) << name << ": of " << printed.rows << " pixels of the rows";
  }
}

bool IsDark(const ox::test::Capture& capture, int x, int y) {
  const COLORREF c = capture.Pixel(POINT{x, y});
  return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
}
// The dark pixels of a band of a capture between two heights, in groups across (parted by 3 columns without ink,
// and wider than `narrowest` pixels, so that lines between titles don't count), each cut to its box: the titles'
// letters as they show, from left to right.
struct Ink {
  int width = 0;
  int height = 0;
  std::vector<bool> dark;
  bool At(int x, int y) const { return dark[size_t(y) * size_t(width) + size_t(x)]; }
};
std::vector<Ink> InksOf(const ox::test::Capture& capture, int top, int bottom, int narrowest = 4) {
  std::vector<std::pair<int, int>> groups;
  int start = -1, blank = 0;
  for (int x = 0; x <= capture.Width(); ++x) {
    bool ink = false;
    for (int y = top; x < capture.Width() && y < bottom && !ink; ++y) ink = IsDark(capture, x, y);
    if (ink) {
      if (start < 0) start = x;
      blank = 0;
    } else if (start >= 0 && (++blank >= 3 || x == capture.Width())) {
      if (x - blank + 1 - start > narrowest) groups.emplace_back(start, x - blank + 1);
      start = -1;
    }
  }
  std::vector<Ink> inks;
  for (const auto& [left, right] : groups) {
    int y0 = bottom, y1 = top;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (IsDark(capture, x, y)) y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    Ink& ink = inks.emplace_back();
    ink.width = right - left;
    ink.height = y1 - y0;
    for (int y = y0; y < y1; ++y)
      for (int x = left; x < right; ++x) ink.dark.push_back(IsDark(capture, x, y));
  }
  return inks;
}
// The first or the last group of `InksOf`.
Ink InkOf(const ox::test::Capture& capture, int top, int bottom, bool last) {
  std::vector<Ink> inks = InksOf(capture, top, bottom);
  if (inks.empty()) return Ink{};
  return last ? inks.back() : inks.front();
}
// How many pixels of two inks of one size differ, the second read from its right edge when `reversed`.
int InkDifference(const Ink& a, const Ink& b, bool reversed) {
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) differing += a.At(x, y) != b.At(reversed ? b.width - 1 - x : x, y);
  return differing;
}

// Mirrored, the table shows its first title at its right edge with its letters upright, as the same title shows on a
// table laid out from left to right: the titles are not copied back into the mirrored context turned over.
TEST_F(TableHorizontalScroll, MirroredItsTitlesLettersStayUpright) {
  ox::test::Mouse().MoveTo(POINT{0, 0});
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 120);
  CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  titles.frame.background = 0xF2000000;
  titles.captionMode = 3;  // inside the frame
  titles.caption.vertical = Align::kCentre;
  Stripe(part);
  IInterfaceChampTable* t = OpenOrders(std::move(design), 260, 200);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"C0\ttown", 1);
  Orders().Set(Property::kHeaderHeight, 20);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int header = std::stoi(Orders().Get(Property::kHeaderHeight).text);
  ASSERT_GT(header, 8);
  Repainted();
  const Ink upright = InkOf(ox::test::Capture::Window(hwnd, false), 2, header - 1, false);
  ASSERT_GT(upright.width, 8) << "the first title shows letters";
  const std::vector<Ink> uprightWords =
      InksOf(ox::test::Capture::Window(hwnd, false), 2, header - 1, ox::test::Screen::Scaled(12));
  Mirror();
  Repainted();
  ox::test::SaveWindowSheet(hwnd, L"table-titles-mirrored", false);
  const Ink shown = InkOf(ox::test::Capture::Window(hwnd, false), 2, header - 1, true);
  ASSERT_EQ(shown.width, upright.width) << "the first title's letters, at the mirrored table's right edge";
  ASSERT_EQ(shown.height, upright.height);
  const int straight = InkDifference(upright, shown, false);
  const int turned = InkDifference(upright, shown, true);
  EXPECT_LT(straight * 4, turned) << "of " << upright.width * upright.height << " pixels, " << straight
                                  << " differ as they stand and " << turned << " read backwards";
  // Both titles' words keep every letter whole, as upright ("Code" then "Town" upright, the other way mirrored);
  // a search mark is narrower than a word.
  const int word = ox::test::Screen::Scaled(12);
  std::vector<Ink> words = InksOf(ox::test::Capture::Window(hwnd, false), 2, header - 1, word);
  ASSERT_EQ(words.size(), 2u);
  std::swap(words[0], words[1]);
  ASSERT_EQ(uprightWords.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(words[i].width, uprightWords[i].width) << "title " << i;
    ASSERT_EQ(words[i].height, uprightWords[i].height) << "title " << i;
    EXPECT_EQ(InkDifference(uprightWords[i], words[i], false), 0) << "title " << i;
  }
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

// Rows added just before the table is turned ask for the upright bar's range to be set once the work is done; by then
// that bar carries the columns, and it keeps their extent.
TEST_F(TableHorizontalScroll, TurnedRightAfterRowsWereAddedItsUprightBarKeepsTheColumnsRange) {
  constexpr int kColumns = 10;
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  auto& part = design.Own<TablePart>();
  for (int c = 0; c < kColumns; ++c) part.Column(L"C" + std::to_wstring(c), Edit(L"cell" + std::to_wstring(c)), 60);
  part.vertical = ListBars::kAsNeeded;
  part.horizontal = ListBars::kAsNeeded;
  Stripe(part);
  ASSERT_NE(OpenOrders(std::move(design), 260, 200), nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  constexpr int kRows = 50;
  for (int i = 0; i < kRows; ++i) face->nAjouteLigneTexte((L"R" + std::to_wstring(i)).c_str(), 1);
  // Turned before the queue runs.
  Orders().Set(Property::kVertical, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_GT(kColumns * ox::test::Screen::Scaled(kRowHeight96), ClientHeight()) << "the columns pass the height";
  const SCROLLINFO columns = Range(SB_VERT);
  EXPECT_EQ(static_cast<int>(columns.nPage), ClientHeight());
  EXPECT_EQ(columns.nMax + 1, kColumns * ox::test::Screen::Scaled(kRowHeight96)) << "not the rows' range";
  EXPECT_NE(Bar(true), nullptr) << "the rows take the bar across";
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
    // Scrolled by pixels, the bar across stands at the first row's left edge.
    EXPECT_EQ(Range(SB_HORZ).nPos, step.first * pitch) << step.key;
  }
}

// A table designed to show its rows across, with both bars shown as needed: its rows take the bar across, whose range
// counts them and whose page is the rows wholly shown; the table keeps its upright bar, greyed while its columns fit
// its height. A click in the bar's track and a drag of its thumb move the rows. Columns added past the height bring
// the upright bar to life, its range the columns' extent and its thumb scrolling them.
TEST_F(TableHorizontalScroll, ShownAcrossItsRowsTakeTheBarAcrossAndItsColumnsTheUprightOne) {
  ASSERT_TRUE(OpenAcross(false));
  const HWND across = Bar(true);
  ASSERT_NE(across, nullptr) << kAcrossRows << " rows across";
  const HWND kept = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(kept, nullptr) << "the upright bar stays with two columns stacked in the height";
  {
    // Greyed: a click on its lower arrow scrolls nothing.
    RECT k{};
    GetWindowRect(kept, &k);
    ox::test::Mouse().Click(POINT{(k.left + k.right) / 2, k.bottom - (k.right - k.left) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(60));
    ox::test::Mouse().MoveTo(POINT{0, 0});
    EXPECT_EQ(Range(SB_VERT).nPos, 0);
    int32_t column = -1;
    face->nGetCelluleEnPoint(ox::test::Screen::Scaled(2), ox::test::Screen::Scaled(2), &column);
    EXPECT_EQ(column, 0) << "the first column stays at the top";
  }
  ox::test::SaveWindowSheet(hwnd, L"table-shown-across-bars", false);
  const int pitch = AcrossPitch();
  ASSERT_GT(pitch, 1);
  const int whole = ClientWidth() / pitch;
  const bool cut = ClientWidth() % pitch != 0;
  const SCROLLINFO range = Range(SB_HORZ);
  EXPECT_EQ(range.nMin, 0);
  // A row cut at the right edge is left out of the count, so that the range never ends on it.
  EXPECT_EQ(range.nMax, kAcrossRows - 1 - (cut ? 1 : 0));
  EXPECT_EQ(static_cast<int>(range.nPage), whole) << "the rows wholly shown";
  EXPECT_EQ(range.nPos, 0);

  // A click in the track right of the thumb pages the rows: the first row not wholly shown comes to the left edge;
  // one left of it, near the bar's start, pages back to the first row.
  RECT r{};
  GetWindowRect(across, &r);
  const int arrow = r.bottom - r.top;
  const auto click = [&](int x) {
    ox::test::Mouse().Click(POINT{x, (r.top + r.bottom) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(60));
    ox::test::Mouse().MoveTo(POINT{0, 0});
  };
  click(r.right - 2 * arrow);
  EXPECT_EQ(RowAcrossAt(ox::test::Screen::Scaled(2)), whole) << "a page across";
  EXPECT_EQ(SendMessageW(across, SBM_GETPOS, 0, 0), whole) << "the thumb follows";
  click(r.left + arrow + 2);
  EXPECT_EQ(RowAcrossAt(ox::test::Screen::Scaled(2)), 0) << "a page back";
  EXPECT_EQ(SendMessageW(across, SBM_GETPOS, 0, 0), 0);
  DragThumbToTheEnd(across);
  EXPECT_EQ(RowAcrossAt(ClientWidth() - 2), kAcrossRows - 1) << "the thumb at the end shows the last row";
  EXPECT_EQ(Range(SB_HORZ).nPos, RowAcrossAt(ox::test::Screen::Scaled(2))) << "the thumb at the first row shown";

  // A column that takes the strips past the height: the upright bar comes, over the columns' extent.
  face->pclAjouteNouvelleColonne(L"Extra", kEditColumn);
  face->SetLargeurColonne(2, ox::test::Screen::Scaled(160));
  ox::test::PumpUntil([&] { return static_cast<int>(Range(SB_VERT).nPage) == ClientHeight(); },
                      std::chrono::milliseconds(500));
  const HWND upright = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(upright, nullptr) << "the columns no longer fit the height";
  EXPECT_NE(Bar(true), nullptr) << "the rows keep the bar across";
  const SCROLLINFO columns = Range(SB_VERT);
  EXPECT_EQ(static_cast<int>(columns.nPage), ClientHeight());
  EXPECT_GT(columns.nMax + 1, ClientHeight()) << "the columns' extent";
  EXPECT_EQ(columns.nPos, 0);
  ox::test::SaveWindowSheet(hwnd, L"table-shown-across-both-bars", false);
  const auto columnAt = [&](int y) {
    int32_t column = -1;
    face->nGetCelluleEnPoint(ox::test::Screen::Scaled(2), y, &column);
    return column;
  };
  ASSERT_EQ(columnAt(ox::test::Screen::Scaled(2)), 0);
  DragThumbToTheEnd(upright);
  const SCROLLINFO scrolled = Range(SB_VERT);
  EXPECT_EQ(scrolled.nPos, scrolled.nMax - static_cast<int>(scrolled.nPage) + 1) << "the thumb at the end";
  EXPECT_EQ(SendMessageW(upright, SBM_GETPOS, 0, 0), scrolled.nPos) << "the library's thumb too";
  EXPECT_NE(columnAt(ox::test::Screen::Scaled(2)), 0) << "the first column scrolled up out of view";
  EXPECT_EQ(columnAt(ClientHeight() - 2), 2) << "the last column's end shows";

  // The columns made to fit the height again are shown from their start, under the greyed bar.
  face->SetLargeurColonne(2, ox::test::Screen::Scaled(10));
  ox::test::PumpUntil([&] { return columnAt(ox::test::Screen::Scaled(2)) == 0; }, std::chrono::milliseconds(500));
  EXPECT_EQ(columnAt(ox::test::Screen::Scaled(2)), 0) << "the first column back at the top";
}

// Shown across and scrolled along its rows, a table made wide enough for them all shows them from the first: the bar
// across goes and the frame closes over its place, while the upright bar stays greyed.
TEST_F(TableHorizontalScroll, ShownAcrossAndWidenedUntilItsRowsFitItShowsThemFromTheFirst) {
  ASSERT_TRUE(OpenAcross(false, 200));
  const int pitch = AcrossPitch();
  ASSERT_GT(pitch, 1);
  // Two rows more than the width holds, which the widened table holds with room to spare.
  const int rows = ClientWidth() / pitch + 2;
  for (int i = rows; i < kAcrossRows; ++i) face->SupprimeLigne32(0);
  ASSERT_NE(Bar(true), nullptr) << rows << " rows in " << ClientWidth() << " pixels";
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_GT(RowAcrossAt(ox::test::Screen::Scaled(2)), 0) << "scrolled along the rows";

  Orders().Set(Property::kWidth, 420);
  EXPECT_EQ(Bar(false), nullptr) << "the rows fit: no bar across";
  ASSERT_GE(ClientWidth(), rows * pitch);
  EXPECT_EQ(RowAcrossAt(ox::test::Screen::Scaled(2)), 0) << "the first row at the left edge";
  EXPECT_EQ(Range(SB_HORZ).nPos, 0);
  const HWND upright = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(upright, nullptr) << "the upright bar is kept";
  // What shows, frame included, is what a fresh paint of the whole window draws.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd, false);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture fresh = ox::test::Capture::Window(hwnd, false);
  EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "");
}

// Shown across and scrolled along its rows, a table whose rows are removed until the rest fit its width shows them
// from the first, and the bar across goes.
TEST_F(TableHorizontalScroll, ShownAcrossAndScrolledAlongItsRowsRemovedUntilTheRestFitShowFromTheFirst) {
  ASSERT_TRUE(OpenAcross(false));
  const int pitch = AcrossPitch();
  ASSERT_GT(pitch, 1);
  ASSERT_NE(Bar(true), nullptr);
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_GT(RowAcrossAt(ox::test::Screen::Scaled(2)), 0) << "scrolled along the rows";

  // The last rows removed, one by one, until those left fit the width with a row's room to spare.
  const int left = ClientWidth() / pitch - 1;
  ASSERT_GT(left, 0);
  for (int n = kAcrossRows; n > left; --n) face->SupprimeLigne32(n - 1);
  EXPECT_EQ(Bar(false), nullptr) << left << " rows in " << ClientWidth() << " pixels: no bar across";
  EXPECT_EQ(RowAcrossAt(ox::test::Screen::Scaled(2)), 0) << "the first row at the left edge";
  EXPECT_EQ(RowAcrossAt((left - 1) * pitch + pitch / 2), left - 1) << "the last row shows";
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the upright bar is kept";
}

// Scrolled by pixels, the bar across runs over the rows' extent with the width as its page, and its end shows the
// last row; it follows the rows removed and the table's width, while the upright bar stays.
TEST_F(TableHorizontalScroll, ShownAcrossAndScrolledByPixelsTheBarAcrossCountsTheRowsPixels) {
  ASSERT_TRUE(OpenAcross(true));
  const HWND across = Bar(true);
  ASSERT_NE(across, nullptr);
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the upright bar is kept";
  const SCROLLINFO range = Range(SB_HORZ);
  EXPECT_EQ(range.nMax, kAcrossRows * AcrossPitch());
  EXPECT_EQ(static_cast<int>(range.nPage), ClientWidth());
  DragThumbToTheEnd(across);
  EXPECT_EQ(RowAcrossAt(ClientWidth() - 2), kAcrossRows - 1);

  // Rows removed until they fit take the bar away; the table made narrower than they are brings it back, over the
  // rows that are left.
  constexpr int kLeft = 5;
  for (int i = kLeft; i < kAcrossRows; ++i) face->SupprimeLigne32(0);
  EXPECT_EQ(Bar(false), nullptr) << kLeft << " rows in the width";
  Orders().Set(Property::kWidth, 100);
  ASSERT_NE(Bar(true), nullptr) << kLeft << " rows in 100 pixels";
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the upright bar is kept";
  EXPECT_EQ(Range(SB_HORZ).nMax, kLeft * AcrossPitch());
  EXPECT_EQ(static_cast<int>(Range(SB_HORZ).nPage), ClientWidth());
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
