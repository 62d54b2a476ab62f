// Where a list box on a window lays its rows and how it scrolls them, through the real DLLs with real input: its
// columns, its thumb over many rows and over bound records with the range tip beside it, the automatic scrolling
// of a press dragged below it, and the horizontal bar of a row wider than the list.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <string>
#include <vector>

#include <ox220obj/list_interface.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/root_object.h>
#include <ox220obj/scroll_bar_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/list.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/list/printed_scroll_bars.h"
#include "data/data_engine.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"

namespace ox::authoring {
namespace {

constexpr int kRowHeight = 20;
// The rows' text is the window text's shade, near black, smoothed into greys.
constexpr int kDark = 200;

bool IsDark(COLORREF c) { return GetRValue(c) < kDark && GetGValue(c) < kDark && GetBValue(c) < kDark; }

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

// The visible scroll bar of the library that lies beside the list, upright or lying.
HWND Bar(HWND list, bool vertical) { return ox::test::LibraryScrollBar(list, vertical); }

// The range tip: a visible popup window of the list's thread owned by the list's window (the system makes the
// list's top-level window the owner of a popup made for a child window), other than the window's own tooltip.
struct TipSearch {
  HWND list;
  bool found = false;
};

BOOL CALLBACK FindTip(HWND top, LPARAM context) {
  auto& s = *reinterpret_cast<TipSearch*>(context);
  const HWND owner = GetWindow(top, GW_OWNER);
  wchar_t name[64] = {};
  GetClassNameW(top, name, 64);
  if ((owner == s.list || owner == GetAncestor(s.list, GA_ROOT)) && IsWindowVisible(top) &&
      std::wstring(name) != TOOLTIPS_CLASSW)
    s.found = true;
  return !s.found;
}

bool ShowsATip(HWND list) {
  TipSearch search{list};
  EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The width of the range tip that shows, 0 when none does.
struct TipWidthSearch {
  HWND list;
  int width = 0;
};

BOOL CALLBACK MeasureTip(HWND top, LPARAM context) {
  auto& search = *reinterpret_cast<TipWidthSearch*>(context);
  TipSearch one{search.list};
  FindTip(top, reinterpret_cast<LPARAM>(&one));
  RECT rect{};
  if (one.found && GetWindowRect(top, &rect)) search.width = std::max<int>(search.width, rect.right - rect.left);
  return TRUE;
}

int TipWidth(HWND list) {
  TipWidthSearch search{list};
  EnumThreadWindows(GetCurrentThreadId(), MeasureTip, reinterpret_cast<LPARAM>(&search));
  return search.width;
}

// A point on the thumb of the list's vertical bar at its top, and the bar's screen rectangle: the thumb lies just
// after the first arrow, which is as long as the bar is wide.
POINT Thumb(HWND list, RECT& bar) {
  bar = RECT{};
  if (!ox::test::PumpUntil([&] { return Bar(list, true) != nullptr; })) return POINT{};
  GetWindowRect(Bar(list, true), &bar);
  return POINT{(bar.left + bar.right) / 2, bar.top + (bar.right - bar.left) + ox::test::Screen::Scaled(3)};
}

// The first row shown: the native list mirrors the rows shown, its first item naming the first of them.
LRESULT FirstRow(HWND list) { return SendMessageW(list, LB_GETITEMDATA, 0, 0); }

std::wstring Lines(int count, const wchar_t* prefix) {
  std::wstring text;
  for (int i = 0; i < count; ++i) {
    if (i) text += L"\r\n";
    text += prefix + std::to_wstring(i);
  }
  return text;
}

class ListScrollOnAWindow : public AuthoredWindowTest {
 protected:
  HWND OpenList(std::wstring rows, int width, int height, int columns = 1) {
    Control design = ListBox(L"Rows").At(16, 16, width, height);
    design.Own<ListPart>().Rows(std::move(rows)).RowHeight(kRowHeight).Columns(columns);
    OpenWindow& window = Open(Window(L"Lists").Size(width + 80, height + 120).Add(design));
    return window[L"Rows"].Hwnd();
  }

  // A list bound to a source of the host's engine, browsed and shown by one item.
  static Control BoundList(const wchar_t* name, const wchar_t* source, const wchar_t* item, int width, int height) {
    Control design = ListBox(name).At(16, 16, width, height);
    ListPart& part = design.Own<ListPart>();
    part.RowHeight(kRowHeight).Content(ListContent::kBound);
    part.source = source;
    part.browseItem = item;
    part.displayedItem = item;
    return design;
  }

  // Gives a list 140 pixels wide (at 96 DPI) that outer height in pixels, its bottom-right corner `right` and
  // `bottom` pixels short of its parent's client corner: moved first, then sized, as the list lays its rows out
  // again when its size changes.
  static void PlaceNearCorner(ControlHandle& handle, const RECT& corner, int height, int right, int bottom) {
    const int width = ox::test::Screen::Scaled(140);
    handle.Set(Property::kHeight, height + 1);
    handle.Set(Property::kX, corner.right - right - width).Set(Property::kY, corner.bottom - bottom - height);
    handle.Set(Property::kHeight, height);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }

  // The least outer height that shows a list's four rows without its upright bar, away from the corner; the list is
  // left there.
  static int LeastHeightWithoutUpright(ControlHandle& handle, const RECT& corner) {
    using ox::test::Screen;
    const HWND list = handle.Hwnd();
    int fit = Screen::Scaled(kRowHeight) * 4;
    for (PlaceNearCorner(handle, corner, fit, 5, 5); Bar(list, true) != nullptr && fit < Screen::Scaled(200);
         PlaceNearCorner(handle, corner, ++fit, 5, 5)) {
    }
    EXPECT_EQ(Bar(list, true), nullptr) << "the rows never fit";
    return fit;
  }

  // Whether a list of four rows shows its upright bar where its window ends at its parent's client corner, or that
  // many pixels short of it across or down, once given, away from the corner, the least height that shows its rows
  // without that bar. `wideRows` adds a row wider than the list, for a bar across.
  bool UprightAt(bool wideRows, int shortRight, int shortBottom) {
    std::wstring rows = Lines(4, L"row ");
    if (wideRows) rows += L"\r\na row of text that is far wider than the list that shows it";
    Control design = ListBox(L"Rows").At(16, 16, 140, 200);
    design.Own<ListPart>().Rows(std::move(rows)).RowHeight(kRowHeight);
    OpenWindow& window = Open(Window(L"Corner").Size(220, 320).Add(design));
    ControlHandle handle = window[L"Rows"];
    const HWND list = handle.Hwnd();
    RECT corner{};
    GetClientRect(GetParent(list), &corner);
    const int fit = LeastHeightWithoutUpright(handle, corner);
    if (wideRows) EXPECT_NE(Bar(list, false), nullptr) << "the bar across shows";
    PlaceNearCorner(handle, corner, fit, shortRight, shortBottom);
    const bool upright = Bar(list, true) != nullptr;
    EXPECT_TRUE(CloseOpened());
    return upright;
  }

  // A list of four rows at its parent's client corner, then one pass of the window's anchoring after the window
  // grew by (dx, dy) pixels: whether the list then shows its upright bar. Before the pass it is `shorter` pixels
  // less than the least height that shows its rows without that bar away from the corner; the design's anchoring
  // decides how the pass moves and resizes it. `besideATabsPage` puts the list on a tab's pane, beside its page: the
  // tab grows with the window, and its page's growth is what moves and resizes the list.
  bool UprightAfterAnchoring(Control& design, int shorter, int dx, int dy, bool besideATabsPage = false) {
    design.Own<ListPart>().Rows(Lines(4, L"row ")).RowHeight(kRowHeight);
    Window shell = Window(L"Anchored corner").Size(220, 320).Resizable(true);
    if (besideATabsPage) {
      Control tab = Tab(L"Tabs").At(0, 0, 100, 60).StretchWidth().StretchHeight();
      tab.Own<TabPart>().AddPane(L"Pane", {design});
      shell.Add(tab);
    } else {
      shell.Add(design);
    }
    OpenWindow& window = Open(shell);
    ControlHandle handle = besideATabsPage
                               ? ControlHandle(window.GetHost(), window.Name(), design.Name(), design.Identifier())
                               : window[L"Rows"];
    const HWND list = handle.Hwnd();
    if (besideATabsPage) EXPECT_EQ(GetParent(list), window.Hwnd()) << "the list's window lies beside the tab";
    RECT corner{};
    GetClientRect(GetParent(list), &corner);
    PlaceNearCorner(handle, corner, LeastHeightWithoutUpright(handle, corner) - shorter, 0, 0);
    EXPECT_NE(Bar(list, true), nullptr) << "at the corner before the pass, the grip takes its room";
    RECT outer{};
    GetWindowRect(window.Hwnd(), &outer);
    SetWindowPos(window.Hwnd(), nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RECT after{};
    GetClientRect(GetParent(list), &after);
    EXPECT_EQ(after.right - corner.right, dx) << "the parent's client grew as the window did";
    EXPECT_EQ(after.bottom - corner.bottom, dy);
    const bool upright = Bar(list, true) != nullptr;
    EXPECT_TRUE(CloseOpened());
    return upright;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first native scroll bars that it draws, vertical and horizontal,
// and of their thumb moved, for the whole process.
class WarmUp : public ListScrollOnAWindow {};
TEST_F(WarmUp, AFirstListScrolledByItsThumbAndOneWiderThanItself) {
  HWND list = OpenList(Lines(50, L"row "), 140, 120);
  RECT r{};
  const POINT thumb = Thumb(list, r);
  mouse.MoveTo(thumb);
  mouse.Press(thumb);
  mouse.MoveTo(POINT{thumb.x, (r.top + r.bottom) / 2});
  mouse.Release(POINT{thumb.x, (r.top + r.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(200));
  HWND wide = OpenList(L"a row of text that is far wider than the list that shows it", 140, 120);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Bar(wide, false) != nullptr; }));
  ox::test::Capture::Window(wide);
}

// The system keeps the bitmap of a bar that it first draws at some of the heights that a list sized a pixel at a
// time takes.
TEST_F(WarmUp, AListSizedAPixelAtATime) { UprightAt(false, 0, 0); }

// The system keeps the bitmaps and regions of the first tab that it draws and sizes.
TEST_F(WarmUp, AListBesideATabsPage) {
  Control design = ListBox(L"Rows").At(16, 100, 140, 200);
  UprightAfterAnchoring(design, 0, 0, 0, true);
}

// Three columns of 20-pixel rows in a 70-pixel client area hold three rows each: rows 3 to 5 lie one column width
// across, one row height apart from the top, and the third column is empty. (Row 0, selected, is drawn light on
// the selection's colour.)
TEST_F(ListScrollOnAWindow, ThreeColumnsInSeventyPixelsPutRowsThreeToFiveOneColumnAcross) {
  HWND list = OpenList(L"A\r\nB\r\nC\r\nD\r\nE\r\nF", 150, 100, 3);
  SetClientHeight(list, ox::test::Screen::Scaled(70));
  const int row = ox::test::Screen::Scaled(kRowHeight);
  // The dark lines of each column: {first, last} runs of lines holding a dark pixel.
  const auto runs = [&](const ox::test::Capture& capture, int column) {
    const int width = capture.Width() / 3;
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < capture.Height(); ++y) {
      bool dark = false;
      for (int x = column * width + 2; x < (column + 1) * width - 2 && !dark; ++x)
        dark = IsDark(capture.Pixel(POINT{x, y}));
      if (!dark) continue;
      if (!found.empty() && found.back().second >= y - ox::test::Screen::Scaled(4))
        found.back().second = y;
      else
        found.push_back({y, y});
    }
    return found;
  };
  std::vector<std::pair<int, int>> second;
  std::vector<std::pair<int, int>> third;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture capture = ox::test::Capture::Window(list);
    second = runs(capture, 1);
    third = runs(capture, 2);
    return second.size() == 3;
  })) << second.size();
  EXPECT_TRUE(third.empty()) << third.size();
  for (int k = 0; k < 3; ++k) {
    // Each letter inside its row's band.
    EXPECT_LT(second[k].second, (k + 1) * row) << k;
    EXPECT_GE(second[k].first, k * row) << k;
  }
}

// With 100,000 rows the message's 16-bit position cannot say where the thumb is: the thumb dragged to the middle of
// the bar shows about row 50,000, the range tip showing beside it while it moves and gone when it is let go.
TEST_F(ListScrollOnAWindow, TheThumbAtMidBarOfAHundredThousandRowsShowsAboutRowFiftyThousand) {
  HWND list = OpenList(Lines(100000, L"r"), 140, 400);
  RECT r{};
  const POINT thumb = Thumb(list, r);
  mouse.MoveTo(thumb);
  mouse.Press(thumb);
  const POINT middle{thumb.x, (r.top + r.bottom) / 2 + ox::test::Screen::Scaled(3)};
  mouse.MoveTo(POINT{thumb.x, (thumb.y + middle.y) / 2});
  mouse.MoveTo(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) > 40000; })) << FirstRow(list);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShowsATip(list); }));
  mouse.Release(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !ShowsATip(list); }));
  EXPECT_GT(FirstRow(list), 45000);
  EXPECT_LT(FirstRow(list), 55000);
}

// The range tip's event may return the tip's text: the tip then shows that text, as wide as it needs, in place of
// the rows' numbers; an event that returns nothing leaves the numbers.
TEST_F(ListScrollOnAWindow, TheRangeTipShowsTheTextThatItsEventReturns) {
  Control design = ListBox(L"Rows").At(16, 16, 140, 400);
  design.Own<ListPart>().Rows(Lines(1000, L"r")).RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 520).Add(design));
  const HWND list = window[L"Rows"].Hwnd();
  std::wstring answer;
  int raised = 0;
  window[L"Rows"].On(Event::kListRangeTip, [&] {
    ++raised;
    if (!answer.empty()) host::AnswerEventText(answer);
  });
  const auto drag = [&] {
    RECT r{};
    const POINT thumb = Thumb(list, r);
    mouse.MoveTo(thumb);
    mouse.Press(thumb);
    const int before = raised;
    mouse.MoveTo(POINT{thumb.x, thumb.y + ox::test::Screen::Scaled(40)});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return raised > before && ShowsATip(list); }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    const int width = TipWidth(list);
    mouse.Release(POINT{thumb.x, thumb.y + ox::test::Screen::Scaled(40)});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !ShowsATip(list); }));
    SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
    ox::test::PumpPending();
    return width;
  };
  const int numbers = drag();
  ASSERT_GT(numbers, 0);
  answer = L"A text that the event returned, far longer than the numbers of the rows";
  const int returned = drag();
  EXPECT_GT(returned, numbers + ox::test::Screen::Scaled(100)) << "the returned text, wider than the numbers";
}

// Paged down, then to the end and home, the bar shows the thumb where the rows put it, each time as a fresh paint of
// the whole bar shows it: only the thumb's old and new places are drawn again, and the track between is left alike.
TEST_F(ListScrollOnAWindow, EachPageEndAndHomeShowsTheBarAsAFreshPaintOfItShowsIt) {
  HWND list = OpenList(Lines(1000, L"row "), 140, 200);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, true) != nullptr; }));
  const HWND bar = Bar(list, true);
  mouse.Click([&] {
    POINT p{ox::test::Screen::Scaled(30), ox::test::Screen::Scaled(kRowHeight) / 2};
    ClientToScreen(list, &p);
    return p;
  }());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture first = ox::test::Capture::Window(bar);
  // The first Page Down takes the current row to the foot of the page; the others scroll.
  keyboard.Press(VK_NEXT);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  for (const WORD key : {VK_NEXT, VK_NEXT, VK_NEXT, VK_END, VK_HOME}) {
    const LRESULT before = FirstRow(list);
    keyboard.Press(key);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) != before; })) << key;
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture shown = ox::test::Capture::Window(bar);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(ox::test::DifferenceAround(shown, ox::test::Capture::Window(bar), RECT{}), "") << key;
    if (key != VK_HOME) EXPECT_NE(ox::test::DifferenceAround(shown, first, RECT{}), "") << "the thumb moved: " << key;
  }
  EXPECT_EQ(ox::test::DifferenceAround(ox::test::Capture::Window(bar), first, RECT{}), "") << "home again";
}

// Bounds given to the list's shown bar through the bar's interface object, and nothing else repainted: the bar's
// own window shows the thumb of the new bounds with its next paint, longer or shorter, as a paint of the whole bar
// draws it.
TEST_F(ListScrollOnAWindow, ItsBarGivenNewBoundsShowsTheirThumbWithItsNextPaint) {
  Control design = ListBox(L"Rows").At(16, 16, 140, 200);
  design.Own<ListPart>().Rows(Lines(50, L"row ")).RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 320).Add(design));
  const HWND list = window[L"Rows"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, true) != nullptr; }));
  const HWND shownBar = Bar(list, true);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  auto* root = static_cast<IObjetRacine*>(window[L"Rows"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  ASSERT_NE(raw, nullptr);
  auto* face = static_cast<IInterfaceChampListe*>(static_cast<IInterfaceChampType*>(raw));
  auto* barObject = static_cast<IObjetRacine*>(face->pclGetAscenseurVertical());
  void* barRaw = barObject ? barObject->pclGetInterface() : nullptr;
  face->nLibere();
  ASSERT_NE(barRaw, nullptr);
  auto* bar = static_cast<IInterfaceChampAscenseur*>(static_cast<IInterfaceChampType*>(barRaw));
  int32_t minimum = 0, maximum = 0, page = 0;
  bar->GetBornes(&minimum, &maximum, &page);
  for (const int32_t rows : {4 * maximum, maximum / 3, maximum}) {
    SCOPED_TRACE(rows);
    const ox::test::Capture before = ox::test::Capture::Window(shownBar);
    bar->SetBornes(minimum, rows, page);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture shown = ox::test::Capture::Window(shownBar);
    RedrawWindow(shownBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ox::test::Capture fresh = ox::test::Capture::Window(shownBar);
    EXPECT_NE(ox::test::DifferenceAround(before, fresh, RECT{}), "") << "the thumb changed its length";
    EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "");
  }
  bar->nLibere();
}

// The list made taller or shorter: its shown bar, which the list moves without a repaint, shows its second arrow and
// the end of its track at its new length, as a paint of the whole bar draws them.
TEST_F(ListScrollOnAWindow, ItsBarGivenANewLengthShowsItsArrowsWhereTheyAre) {
  Control design = ListBox(L"Rows").At(16, 16, 140, 200);
  design.Own<ListPart>().Rows(Lines(50, L"row ")).RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 360).Add(design));
  const HWND list = window[L"Rows"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, true) != nullptr; }));
  const HWND shownBar = Bar(list, true);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const auto expectAFreshBar = [&] {
    ASSERT_EQ(Bar(list, true), shownBar) << "the bar stays shown";
    const ox::test::Capture shown = ox::test::Capture::Window(shownBar);
    RedrawWindow(shownBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ox::test::Capture fresh = ox::test::Capture::Window(shownBar);
    EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "");
  };
  RECT box{};
  GetWindowRect(list, &box);
  const int width = box.right - box.left;
  for (const int height : {280, 150, 200}) {
    SCOPED_TRACE(height);
    SetWindowPos(list, nullptr, 0, 0, width, ox::test::Screen::Scaled(height), SWP_NOMOVE | SWP_NOZORDER);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    expectAFreshBar();
  }
}

// A press on a row dragged 40 pixels below the list scrolls it on and on while it is held, and no more once it is
// let go.
TEST_F(ListScrollOnAWindow, APressDraggedBelowTheListScrollsItWhileHeld) {
  HWND list = OpenList(Lines(200, L"row "), 140, 120);
  RECT box{};
  GetWindowRect(list, &box);
  const POINT press{(box.left + box.right) / 2, box.top + ox::test::Screen::Scaled(kRowHeight) / 2 + 2};
  const POINT below{press.x, box.bottom + ox::test::Screen::Scaled(40)};
  mouse.MoveTo(press);
  mouse.Press(press);
  mouse.MoveTo(POINT{press.x, box.bottom - 2});
  mouse.MoveTo(below);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) >= 5; })) << FirstRow(list);
  const LRESULT held = FirstRow(list);
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_GT(FirstRow(list), held) << "still scrolling while held";
  mouse.Release(below);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const LRESULT released = FirstRow(list);
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(FirstRow(list), released);
}

// A list bound to 12,345 records of the host's engine reads its records when the thumb is let go: while it is held,
// only the thumb moves and the rows shown stay; the range tip names the page that the thumb points to, from
// " 1-25 / 12 345 " at the top to the last page at the bottom, its digits grouped by three with the regional
// thousands separator (the blank above where the regional settings group by blanks), and under it the browsed item
// of the page's first record, padded with blanks to the width of the widest first line.
TEST_F(ListScrollOnAWindow, ABoundListDraggedByItsThumbMovesOnlyTheThumbAndItsTipNamesThePage) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 3));
  OpenWindow& window = Open(Window(L"Ledger").Size(220, 560).Add(BoundList(L"Orders", L"ORDERS", L"ID", 140, 500)));
  const HWND list = window[L"Orders"].Hwnd();
  SetClientHeight(list, ox::test::Screen::Scaled(25 * kRowHeight));
  wchar_t separator[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8);
  const auto grouped = [&](std::wstring text) {
    for (size_t at = text.find(L' '); at != std::wstring::npos; at = text.find(L' ', at + 1))
      if (at > 0 && at + 1 < text.size() && iswdigit(text[at - 1]) && iswdigit(text[at + 1]))
        text.replace(at, 1, separator);
    return text;
  };
  const auto line = [](const std::wstring& tip, int which) {
    const size_t end = tip.find(L"\r\n");
    if (which == 0) return tip.substr(0, end);
    std::wstring item = end == std::wstring::npos ? L"" : tip.substr(end + 2);
    while (!item.empty() && item.back() == L' ') item.pop_back();
    return item;
  };
  std::vector<std::wstring> tips;
  window[L"Orders"].On(Event::kListRangeTip, [&] { tips.push_back(window[L"Orders"].Text(Property::kTooltip)); });
  const auto shown = [&] { return SendMessageW(list, LB_GETTEXTLEN, 0, 0) > 0 ? FirstRow(list) : -1; };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shown() == 0; })) << shown();
  // Every row shown draws its record's text, not only the first.
  const int row = ox::test::Screen::Scaled(kRowHeight);
  const auto inked = [&](int n) {
    ox::test::PumpPending();
    const ox::test::Capture capture = ox::test::Capture::Window(list);
    const RECT band{0, n * row, capture.Width() / 2, (n + 1) * row};
    return capture.Count(band, RGB(255, 255, 255), 96) < (band.right - band.left) * (band.bottom - band.top);
  };
  for (int n : {0, 5, 20}) EXPECT_TRUE(inked(n)) << "row " << n;

  RECT r{};
  const POINT thumb = Thumb(list, r);
  mouse.MoveTo(thumb);
  mouse.Press(thumb);
  const POINT little{thumb.x, thumb.y + ox::test::Screen::Scaled(3)};
  mouse.MoveTo(little);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !tips.empty(); }));
  EXPECT_EQ(line(tips.front(), 0), grouped(L" 1-25 / 12 345 "));
  EXPECT_EQ(line(tips.front(), 1), L"1");
  EXPECT_GT(tips.front().size(), line(tips.front(), 0).size() + 3) << "the item is padded";
  const POINT middle{thumb.x, (r.top + r.bottom) / 2};
  mouse.MoveTo(middle);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return tips.back().rfind(L" 1-", 0) != 0; })) << tips.back();
  EXPECT_NE(line(tips.back(), 1), L"1");
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(shown(), 0) << "the rows stay while the thumb is held";
  EXPECT_TRUE(ShowsATip(list));
  const POINT bottom{thumb.x, r.bottom + ox::test::Screen::Scaled(20)};
  mouse.MoveTo(bottom);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return line(tips.back(), 0) == grouped(L" 12 321-12 345 / 12 345 "); }))
      << tips.back();
  // A jump that far places the source by proportion, which comes near the record without walking to it.
  const int item = _wtoi(line(tips.back(), 1).c_str());
  EXPECT_GT(item, 12200) << tips.back();
  EXPECT_LE(item, 12345) << tips.back();
  EXPECT_EQ(shown(), 0);
  mouse.Release(bottom);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !ShowsATip(list); }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown() > 12000; })) << shown();
  data::ResetDatabase();
}

// A bound list whose height changes keeps no engine position of the change: back at its first height it holds
// what it held before, and once its window is closed it holds none.
TEST_F(ListScrollOnAWindow, ABoundListResizedAndClosedLeavesNoEnginePositionBehind) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  std::wstring error;
  ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
  OpenWindow& window =
      Open(Window(L"Atlas").Size(260, 400).Add(BoundList(L"Countries", L"COUNTRY", L"NAME", 200, 150)));
  const HWND list = window[L"Countries"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(list, LB_GETTEXTLEN, 0, 0) > 0; }));
  RECT client{};
  GetClientRect(list, &client);
  ox::test::PumpPending();
  const int64_t held = data::EngineCounts().livePositions;
  EXPECT_GT(held, 0);
  for (int height : {ox::test::Screen::Scaled(200), ox::test::Screen::Scaled(100), int(client.bottom)}) {
    SetClientHeight(list, height);
    ox::test::PumpPending();
  }
  EXPECT_EQ(data::EngineCounts().livePositions, held);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_EQ(data::EngineCounts().livePositions, 0);
  data::ResetDatabase();
}

// A row wider than the list gives it a horizontal bar; rows that fit give none.
TEST_F(ListScrollOnAWindow, ARowWiderThanTheListBringsTheHorizontalBar) {
  HWND narrow = OpenList(L"short\r\nrows", 140, 120);
  HWND wide = OpenList(L"short\r\na row of text that is far wider than the list that shows it", 140, 120);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Bar(wide, false) != nullptr; }));
  EXPECT_EQ(Bar(narrow, false), nullptr);
}

// Printed into a picture, a list with both bars shows them as the screen does, their corner and its rows too,
// whether the print asks for its child windows or for its background, when only its client is printed, and when the
// list is mirrored.
TEST_F(ListScrollOnAWindow, PrintedWithBothBarsItShowsTheBarsAndTheirCornerAsTheScreenDoes) {
  struct Case {
    const wchar_t* name;
    LPARAM flags;
    bool mirrored;
  };
  for (const Case& c : {Case{L"list-printed-bars", PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND, false},
                        Case{L"list-printed-bars-children", PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN, false},
                        Case{L"list-printed-client-bars", PRF_CLIENT | PRF_ERASEBKGND, false},
                        Case{L"list-printed-bars-mirrored", PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND, true},
                        Case{L"list-printed-client-bars-mirrored", PRF_CLIENT | PRF_ERASEBKGND, true}}) {
    Control design = ListBox(L"Rows").At(16, 16, 140, 120);
    design.Own<ListPart>()
        .Rows(L"a row of text that is far wider than the list that shows it\r\n" + Lines(50, L"row "))
        .RowHeight(kRowHeight);
    OpenWindow& window = Open(Window(L"Lists").Size(220, 240).Add(design));
    const HWND list = window[L"Rows"].Hwnd();
    if (c.mirrored) {
      // Mirrored, as the list makes its window when it reads right to left from the start.
      window[L"Rows"].Set(Property::kReadingOrder, 2);
      SetWindowLongW(list, GWL_EXSTYLE, GetWindowLongW(list, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
      SetWindowPos(list, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageW(list, ox::kMessageFrameChanged, 0, 0);
      RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, false) != nullptr && Bar(list, true) != nullptr; }));
    if (c.mirrored) ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::PrintedBars printed = ox::test::PrintedBarsAgainstScreen(list, c.name, c.flags);
    ASSERT_TRUE(printed.bothBars);
    EXPECT_EQ(printed.differing, 0) << c.name << ": of " << printed.compared << " pixels of the bars and their corner, "
                                    << printed.cornerDiffering << " in the corner";
    EXPECT_EQ(printed.rowsDiffering, 0) << c.name << ": of " << printed.rows << " pixels of the rows";
    EXPECT_TRUE(CloseOpened());
  }
}

// A list read right to left places its bars again at each refresh, its size unchanged: bars that stay where they
// stand are not painted again.
TEST_F(ListScrollOnAWindow, ReadRightToLeftAndRefreshedAtTheSameSizeItLeavesItsBarsValid) {
  Control design = ListBox(L"Rows").At(16, 16, 140, 120);
  design.Own<ListPart>()
      .Rows(L"a row of text that is far wider than the list that shows it\r\n" + Lines(50, L"row "))
      .RowHeight(kRowHeight);
  OpenWindow& window = Open(Window(L"Lists").Size(220, 240).Add(design));
  window[L"Rows"].Set(Property::kReadingOrder, 2);
  const HWND list = window[L"Rows"].Hwnd();
  // Mirrored, as the list makes its window when it reads right to left from the start.
  SetWindowLongW(list, GWL_EXSTYLE, GetWindowLongW(list, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  SetWindowPos(list, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The first refresh brings the bars to their mirrored places.
  SendMessageW(list, ox::kMessageFrameChanged, 0, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, true) && Bar(list, false); })) << "both bars show";
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const HWND bars[] = {Bar(list, true), Bar(list, false)};
  for (const HWND bar : bars) UpdateWindow(bar);
  for (const HWND bar : bars) ASSERT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
  SendMessageW(list, ox::kMessageFrameChanged, 0, 0);
  for (const HWND bar : bars)
    EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE)) << (bar == bars[0] ? "upright" : "across");
}

// A step of one row by the keys moves the rows' pixels, beside the list's own scroll bar: a mark put on the screen
// over row 3 moves up one row with them, and only the row that appears at the bottom is painted.
TEST_F(ListScrollOnAWindow, ADownStepPastTheLastRowShownMovesTheRowsPixelsWithAMarkOnThem) {
  HWND list = OpenList(Lines(50, L"row "), 140, 120);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Bar(list, true) != nullptr; }));
  const int row = ox::test::Screen::Scaled(kRowHeight);
  RECT client{};
  GetClientRect(list, &client);
  const int shown = client.bottom / row;
  mouse.Click([&] {
    POINT p{ox::test::Screen::Scaled(30), row / 2};
    ClientToScreen(list, &p);
    return p;
  }());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list; }));
  for (int i = 1; i < shown; ++i) keyboard.Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(FirstRow(list), 0);
  const int side = ox::test::Screen::Scaled(4);
  const RECT mark{ox::test::Screen::Scaled(90), 3 * row + 2, ox::test::Screen::Scaled(90) + side, 3 * row + 2 + side};
  constexpr COLORREF kMark = RGB(255, 0, 255);
  ox::test::PaintMark(list, mark, kMark);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(list).RegionIs(mark, kMark); }));
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FirstRow(list) == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  RECT moved = mark;
  OffsetRect(&moved, 0, -row);
  const ox::test::Capture scrolled = ox::test::Capture::Window(list);
  EXPECT_TRUE(scrolled.RegionIs(moved, kMark)) << "the mark moved up one row with the rows' pixels";
  // Around the mark the list shows what a fresh paint of it shows: the row that came in at the bottom is painted.
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture fresh = ox::test::Capture::Window(list);
  EXPECT_FALSE(fresh.RegionIs(moved, kMark));
  EXPECT_EQ(ox::test::DifferenceAround(scrolled, fresh, moved), "") << "the scrolled rows against a fresh paint";
}

// At the corner, where the window's size grip stands, the list keeps the grip's height free under its rows, unless
// a bar across takes that strip: there the rows that just fit elsewhere need the upright bar. A pixel short of the
// corner, across or down, the list loses nothing.
TEST_F(ListScrollOnAWindow, AtItsParentsClientCornerAListLeavesTheGripsHeightUnderItsRows) {
  struct Case {
    const char* name;
    bool wideRows;
    int shortRight;
    int shortBottom;
    bool upright;
  };
  const Case cases[] = {
      {"at the corner", false, 0, 0, true},
      {"short across", false, 1, 0, false},
      {"short down", false, 0, 1, false},
      {"at the corner with a bar across", true, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UprightAt(c.wideRows, c.shortRight, c.shortBottom), c.upright);
  }
}

// A list that one pass of the window's anchoring moves and resizes lays its rows out before its window moves: it
// judges the corner by the place and size that the pass gave it. Moved down and widened with the window, it stays
// in the corner and the grip keeps its room; moved down by half the growth while it takes all of it, it leaves the
// corner and its rows get the grip's room back. Beside a tab's page, where its place counts from the tab's parent
// window, it stays in the corner the same way.
TEST_F(ListScrollOnAWindow, AListThatAnchoringMovesAndResizesJudgesTheCornerByItsNewPlace) {
  const int grow = ox::test::Screen::Scaled(20);
  {
    SCOPED_TRACE("kept in the corner");
    Control design = ListBox(L"Rows").At(16, 16, 140, 200).AnchorBottom().StretchWidth();
    EXPECT_TRUE(UprightAfterAnchoring(design, 0, grow, grow));
  }
  {
    SCOPED_TRACE("out of the corner");
    Control design = ListBox(L"Rows").At(16, 16, 140, 200).AnchorBottom(kWholeRate / 2).StretchHeight();
    EXPECT_FALSE(UprightAfterAnchoring(design, grow, 0, grow));
  }
  {
    SCOPED_TRACE("beside a tab's page, kept in the corner");
    Control design = ListBox(L"Rows").At(16, 100, 140, 200).AnchorBottom().StretchWidth();
    EXPECT_TRUE(UprightAfterAnchoring(design, 0, grow, grow, true));
  }
}

}  // namespace
}  // namespace ox::authoring
