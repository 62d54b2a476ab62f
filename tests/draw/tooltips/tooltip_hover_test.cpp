// Tooltips through the real DLLs and the real mouse: resting on a control shows its marked-up tooltip, painted by
// the library at the size it measured and kept on the screen; leaving the control hides it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include <ox220obj/private_messages.h>

#include "authoring.h"
#include "controls/list.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The visible tooltip window of this thread, or null.
HWND VisibleTooltip() {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM parameter) WINAPI -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (_wcsicmp(name, L"tooltips_class32") == 0 && IsWindowVisible(window)) {
          reinterpret_cast<Search*>(parameter)->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT WorkArea(HWND window) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

// A marked-up text on two lines: "Total" in bold, the second line in red.
const std::wstring kMarkedUp = std::wstring(L"Order ") +
                               L"\x1B"
                               L"PG+"
                               L"total"
                               L"\x1B"
                               L"PG-"
                               L"\r\n"
                               L"\x1B"
                               L"TR" +
                               L"Twelve items waiting";

constexpr int kListRowHeight = 20;

class TooltipHover : public AuthoredWindowTest {
 protected:
  // A window with the list "Places", whose third row is cut by the list's width, and the button "Away".
  OpenWindow& OpenRowTips() {
    Control design = ListBox(L"Places").At(20, 20, 90, 100);
    design.Own<ListPart>()
        .Rows(L"Bali\r\nBerne\r\nSaint-Pierre-et-Miquelon of the North Atlantic\r\nCork")
        .RowHeight(kListRowHeight);
    // Without a horizontal bar the long row is cut.
    design.Own<ListPart>().horizontal = ListBars::kNever;
    OpenWindow& window =
        Open(Window(L"RowTips").Size(300, 160).Add(design).Add(Button(L"Away").Caption(L"Away").At(160, 100, 100, 30)));
    mouse.Click(window[L"Away"].Centre());
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetActiveWindow() == window.Hwnd(); }));
    return window;
  }
  // Rests the mouse on the list's third row: the first move gives the list its tip, the next ones reach the tooltip.
  void RestOnThirdRow(const RECT& list) {
    const int rowTop = list.top + 2 * ox::test::Screen::Scaled(kListRowHeight);
    const POINT over{(list.left + list.right) / 2, rowTop + ox::test::Screen::Scaled(kListRowHeight) / 2};
    for (int step = 0; step < 3; ++step) {
      mouse.MoveTo(POINT{over.x + step * 2, over.y});
      ox::test::PumpFor(std::chrono::milliseconds(50));
    }
  }
  // A window with the list "Places" read right to left, two columns of five cut rows each, and the button "Away".
  OpenWindow& OpenRightToLeftColumns() {
    std::wstring rows;
    for (int row = 0; row < 2 * kRowsPerColumn; ++row)
      rows += (row ? L"\r\nSaint-Pierre-et-Miquelon " : L"Saint-Pierre-et-Miquelon ") + std::to_wstring(row);
    // Five rows to a column, whatever the frame takes of the height, and both columns in view.
    Control design = ListBox(L"Places").At(20, 20, 200, kRowsPerColumn * kListRowHeight + 8);
    design.Own<ListPart>().Rows(std::move(rows)).RowHeight(kListRowHeight).Columns(2);
    design.Own<ListPart>().horizontal = ListBars::kNever;
    OpenWindow& window =
        Open(Window(L"RowTips").Size(300, 200).Add(design).Add(Button(L"Away").Caption(L"Away").At(20, 150, 100, 30)));
    const HWND list = window[L"Places"].Hwnd();
    // Mirrored, as the list makes its window when it reads right to left from the start.
    window[L"Places"].Set(Property::kReadingOrder, 2);
    SetWindowLongW(list, GWL_EXSTYLE, GetWindowLongW(list, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    SetWindowPos(list, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(list, ox::kMessageFrameChanged, 0, 0);
    mouse.Click(window[L"Away"].Centre());
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetActiveWindow() == window.Hwnd(); }));
    return window;
  }
  // The second column's first row: in the list's own coordinates, from its right edge, then where the system puts it
  // on the screen.
  static RECT SecondColumnsFirstRow(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    const int column = client.right / 2;
    RECT row{column, 0, 2 * column, ox::test::Screen::Scaled(kListRowHeight)};
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&row), 2);
    if (row.left > row.right) std::swap(row.left, row.right);
    return row;
  }
  // Rests the mouse on a row: the first move gives the list its tip, the next ones reach the tooltip.
  void RestOn(const RECT& row) {
    for (int step = 0; step < 3; ++step) {
      mouse.MoveTo(POINT{(row.left + row.right) / 2 + step * 2, (row.top + row.bottom) / 2});
      ox::test::PumpFor(std::chrono::milliseconds(50));
    }
  }
  static constexpr int kRowsPerColumn = 5;
  ox::test::Mouse mouse;
};

// The first tooltip shown fills the system's caches of tooltip fonts, themes and the marked-up text's fonts.
class WarmUp : public TooltipHover {};
TEST_F(WarmUp, AFirstTooltipShown) {
  OpenWindow& window = Open(Window(L"WarmTips")
                                .Size(200, 110)
                                .Add(Button(L"Warm").Caption(L"Warm").At(20, 20, 100, 30).Tooltip(kMarkedUp))
                                .Add(Button(L"Away").Caption(L"Away").At(20, 60, 100, 30)));
  mouse.Click(window[L"Away"].Centre());
  mouse.MoveTo(window[L"Warm"].Centre());
  ox::test::PumpUntil([&] { return VisibleTooltip() != nullptr; });
  mouse.MoveTo(window[L"Away"].Centre());
  ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; });
}
// The first list and its first row tip fill the caches of its bar's pictures and of the tip's frame.
TEST_F(WarmUp, AFirstRowTipShown) {
  OpenWindow& window = OpenRowTips();
  RestOnThirdRow(window[L"Places"].ScreenRect());
  ox::test::PumpUntil([&] { return VisibleTooltip() != nullptr; });
  mouse.MoveTo(window[L"Away"].Centre());
  ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; });
}

// A first list read right to left, in columns, fills the caches of its mirrored pictures.
TEST_F(WarmUp, AFirstRightToLeftRowTipShown) {
  OpenWindow& window = OpenRightToLeftColumns();
  RestOn(SecondColumnsFirstRow(window[L"Places"].Hwnd()));
  ox::test::PumpUntil([&] { return VisibleTooltip() != nullptr; });
  mouse.MoveTo(window[L"Away"].Centre());
  ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; });
}

TEST_F(TooltipHover, ShowsTheMarkedUpTipAtItsMeasuredSizeAndHidesItOnLeaving) {
  OpenWindow& window = Open(Window(L"Tips")
                                .Size(360, 160)
                                .Background(Rgb(255, 255, 255))
                                .Add(Button(L"Order").Caption(L"Order 1042").At(20, 20, 160, 30).Tooltip(kMarkedUp))
                                .Add(Button(L"Plain").Caption(L"No tip here").At(20, 100, 160, 30)));
  // Tooltips show for the active window: the user works in it.
  mouse.Click(window[L"Plain"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetActiveWindow() == window.Hwnd(); }));
  mouse.MoveTo(window[L"Order"].Centre());
  HWND tip = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (tip = VisibleTooltip()) != nullptr; })) << "the tip shows";
  // Give the system its last size change: the library forces the size it measured.
  ox::test::PumpUntil([&] { return false; }, std::chrono::milliseconds(200));
  RECT rect = {};
  GetWindowRect(tip, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  EXPECT_GT(width, 60);
  EXPECT_GT(height, 30) << "two lines and the frame";
  EXPECT_LT(width, 400) << "a short text keeps the tip narrow";
  const RECT work = WorkArea(tip);
  EXPECT_GE(rect.left, work.left);
  EXPECT_LE(rect.right, work.right);
  EXPECT_LE(rect.bottom, work.bottom);
  // The second line is painted by the library, in the colour of its tag.
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  EXPECT_GT(capture.Count(RECT{0, 0, width, height}, RGB(255, 0, 0), 40), 10) << "red text of the second line";

  mouse.MoveTo(window[L"Plain"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; })) << "leaving hides the tip";
}

// The box of the text's ink in the tip that shows, inside the frame's line along its edges.
RECT TipInk(HWND tip) {
  const ox::test::Capture client = ox::test::Capture::Window(tip);
  const COLORREF background = client.Pixel(POINT{2, client.Height() / 2});
  const int edge = ox::test::Screen::Scaled(2);
  RECT ink{INT_MAX, INT_MAX, -1, -1};
  for (int x = edge; x < client.Width() - edge; ++x)
    for (int y = edge; y < client.Height() - edge; ++y)
      if (client.Count(RECT{x, y, x + 1, y + 1}, background, 40) == 0) {
        ink.left = std::min<LONG>(ink.left, x);
        ink.top = std::min<LONG>(ink.top, y);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
      }
  return ink.right < 0 ? RECT{} : ink;
}

// A one-line tip that the library paints itself holds its whole text on its line: the window's own border comes
// on top of the size measured for the text, which would otherwise wrap the last word out of sight (a single word,
// which cannot wrap, shows whole either way).
TEST_F(TooltipHover, AOneLineTipShowsItsWholeText) {
  OpenWindow& window = Open(Window(L"OneLine")
                                .Size(360, 200)
                                .Add(Button(L"Long").Caption(L"Long").At(20, 20, 160, 30).Tooltip(L"Orders now"))
                                .Add(Button(L"Short").Caption(L"Short").At(20, 80, 160, 30).Tooltip(L"Orders"))
                                .Add(Button(L"Away").Caption(L"Away").At(20, 140, 160, 30)));
  mouse.Click(window[L"Away"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetActiveWindow() == window.Hwnd(); }));
  RECT ink[2] = {};
  int n = 0;
  for (const wchar_t* button : {L"Long", L"Short"}) {
    SCOPED_TRACE(button);
    mouse.MoveTo(window[L"Away"].Centre());
    ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; });
    mouse.MoveTo(window[button].Centre());
    HWND tip = nullptr;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return (tip = VisibleTooltip()) != nullptr; }));
    ox::test::PumpUntil([&] { return false; }, std::chrono::milliseconds(300));
    ink[n++] = TipInk(tip);
    ASSERT_FALSE(IsRectEmpty(&ink[n - 1])) << "the tip shows its text";
  }
  EXPECT_GT(ink[0].right - ink[0].left, ink[1].right - ink[1].left + ox::test::Screen::Scaled(15)) << "\" now\" shows";
  EXPECT_LE(ink[0].bottom - ink[0].top, ink[1].bottom - ink[1].top + 1) << "on one line";
}

TEST_F(TooltipHover, ATipNearTheScreensRightEdgeStaysOnTheScreen) {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const std::wstring longTip = L"A tooltip of some length\nwhose lines reach well past the right edge of the screen";
  OpenWindow& window = Open(Window(L"Edge")
                                .Size(200, 110)
                                .At(work.right - 230, 200)
                                .Add(Button(L"Rim").Caption(L"Rim").At(110, 20, 80, 30).Tooltip(longTip))
                                .Add(Button(L"Away").Caption(L"Away").At(110, 60, 80, 30)));
  mouse.Click(window[L"Away"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetActiveWindow() == window.Hwnd(); }));
  const RECT button = window[L"Rim"].ScreenRect();
  mouse.MoveTo(POINT{button.right - 6, (button.top + button.bottom) / 2});
  HWND tip = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (tip = VisibleTooltip()) != nullptr; }));
  ox::test::PumpUntil([&] { return false; }, std::chrono::milliseconds(200));
  RECT rect = {};
  GetWindowRect(tip, &rect);
  EXPECT_LE(rect.right, work.right);
  EXPECT_GE(rect.left, work.left);
  EXPECT_GT(rect.right - rect.left, 200) << "the long line is measured whole";
  mouse.MoveTo(window[L"Away"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; }));
}

// A list row cut by the list's width shows its whole text in a tip laid over the row itself, not by the mouse nor over
// the whole list.
TEST_F(TooltipHover, ACutRowsTipStandsOverTheRow) {
  OpenWindow& window = OpenRowTips();
  const RECT list = window[L"Places"].ScreenRect();
  RestOnThirdRow(list);
  HWND tip = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (tip = VisibleTooltip()) != nullptr; })) << "the tip shows";
  ox::test::PumpUntil([&] { return false; }, std::chrono::milliseconds(200));
  const int rowTop = list.top + 2 * ox::test::Screen::Scaled(kListRowHeight);
  RECT row{list.left, rowTop, list.right, rowTop + ox::test::Screen::Scaled(kListRowHeight)};
  SendMessageW(tip, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&row));
  RECT rect = {};
  GetWindowRect(tip, &rect);
  EXPECT_NEAR(rect.top, row.top, 2) << "over the third row";
  EXPECT_NEAR(rect.left, row.left, 2);
  EXPECT_GT(rect.right - rect.left, list.right - list.left) << "the whole text";
  mouse.MoveTo(window[L"Away"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; }));
}

// In a list read right to left, the rows' x runs from the list's right edge: the tip of a cut row in the second
// column stands over that row, on the list's left half, not over the first column where the same x falls from the
// left.
TEST_F(TooltipHover, ACutRowsTipInAListReadRightToLeftStandsOverTheRow) {
  OpenWindow& window = OpenRightToLeftColumns();
  RECT row = SecondColumnsFirstRow(window[L"Places"].Hwnd());
  const RECT list = window[L"Places"].ScreenRect();
  ASSERT_LT(row.left - list.left, list.right - row.right) << "the second column stands on the list's left half";
  RestOn(row);
  HWND tip = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (tip = VisibleTooltip()) != nullptr; })) << "the tip shows";
  ox::test::PumpUntil([&] { return false; }, std::chrono::milliseconds(200));
  SendMessageW(tip, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&row));
  RECT rect = {};
  GetWindowRect(tip, &rect);
  EXPECT_NEAR(rect.top, row.top, 2) << "on the first row";
  EXPECT_NEAR(rect.left, row.left, 2) << "over the second column";
  mouse.MoveTo(window[L"Away"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleTooltip() == nullptr; }));
}

}  // namespace
}  // namespace ox::authoring
