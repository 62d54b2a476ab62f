// The wheel turned over a window, through the real DLL: the control under the mouse takes the turn, and outside every
// control the scroll bar that lies best for the point does.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "authoring.h"
#include "controls/list.h"
#include "controls/scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class WheelOverAWindow : public AuthoredWindowTest {
 protected:
  static Control Bar(const wchar_t* name, int32_t x, int32_t y, int32_t width, int32_t height, bool horizontal) {
    Control bar = ScrollBar(name).At(x, y, width, height);
    ScrollBarPart& part = bar.Own<ScrollBarPart>().Bounds(0, 100, 10);
    if (horizontal) part.Horizontal();
    return bar;
  }
  // Two vertical bars and a horizontal one, each at 50.
  OpenWindow& OpenBars() {
    OpenWindow& window = Open(Window(L"Wheel")
                                  .Size(420, 300)
                                  .Add(Bar(L"V1", 300, 20, 17, 100, false))
                                  .Add(Bar(L"H1", 20, 200, 200, 17, true))
                                  .Add(Bar(L"V2", 360, 150, 17, 100, false)));
    for (const wchar_t* name : {L"V1", L"H1", L"V2"}) window[name].Set(Property::kValue, L"50");
    ox::test::PumpPending();
    return window;
  }
  static int32_t Value(OpenWindow& window, const wchar_t* name) {
    return std::stoi(window[name].Text(Property::kValue));
  }
  // One notch away from the user (or towards them) at a point of the client area, at 96 dpi.
  static void TurnAt(OpenWindow& window, int32_t x, int32_t y, int16_t delta = WHEEL_DELTA) {
    POINT point{ox::test::Screen::Scaled(x), ox::test::Screen::Scaled(y)};
    ClientToScreen(window.Hwnd(), &point);
    SendMessageW(window.Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(point.x, point.y));
    ox::test::PumpPending();
  }
  // A list box of 40 rows beside a bar at 50, turned one notch towards the user over its rows: answers whether the
  // rows scrolled and the bar kept its value.
  void TurnAList() {
    std::wstring rows;
    for (int i = 1; i <= 40; ++i) rows += L"Row " + std::to_wstring(i) + L"\r\n";
    Control list = ListBox(L"Rows").At(16, 16, 140, 100);
    list.Own<ListPart>().Rows(rows).RowHeight(20);
    OpenWindow& window = Open(Window(L"Wheel").Size(420, 300).Add(list).Add(Bar(L"V1", 300, 20, 17, 100, false)));
    window[L"V1"].Set(Property::kValue, L"50");
    ox::test::PumpPending();
    const HWND rowsHwnd = window[L"Rows"].Hwnd();
    ASSERT_NE(rowsHwnd, nullptr);
    EXPECT_EQ(GetScrollPos(rowsHwnd, SB_VERT), 0);
    TurnAt(window, 80, 60, -WHEEL_DELTA);
    // The rows glide to their place.
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetScrollPos(rowsHwnd, SB_VERT) > 0; }));
    ox::test::PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Value(window, L"V1"), 50);
    window.Close();
  }
};

// The system keeps the bitmaps and regions of the first native scroll bars that a list draws scrolled, for the whole
// process.
class WarmUp : public WheelOverAWindow {};
TEST_F(WarmUp, AListBoxTurnedOnce) { TurnAList(); }

// A list box under the mouse scrolls its rows; the bar beside it, though the only bar of the window, keeps its value.
TEST_F(WheelOverAWindow, AListBoxUnderTheMouseScrollsItsRows) { TurnAList(); }

TEST_F(WheelOverAWindow, TheControlUnderTheMouseOrTheBestPlacedScrollBarTakesTheTurn) {
  struct Case {
    int32_t x, y;  // in the client area, at 96 dpi
    const wchar_t* taker;
    const char* why;
  };
  const Case cases[] = {
      {100, 208, L"H1", "the bar under the mouse"},
      {100, 60, L"V1", "two bars along whose span the point lies: the vertical one"},
      {100, 140, L"H1", "the only bar along whose span the point lies, however far"},
      {330, 130, L"V1", "no bar along the point: the nearest vertical one"},
  };
  for (const Case& c : cases) {
    OpenWindow& window = OpenBars();
    TurnAt(window, c.x, c.y);
    for (const wchar_t* name : {L"V1", L"H1", L"V2"}) {
      const bool taker = std::wstring(name) == c.taker;
      EXPECT_EQ(Value(window, name) < 50, taker) << c.why;
      EXPECT_LE(Value(window, name), 50) << c.why;
    }
    window.Close();
  }
}

// A hidden or greyed bar never takes the turn, even with the mouse over it: the next best bar does.
TEST_F(WheelOverAWindow, AHiddenOrGreyedBarUnderTheMouseLeavesTheTurnToTheNextBestBar) {
  constexpr int32_t kGreyed = 4;
  for (const bool hidden : {true, false}) {
    OpenWindow& window = OpenBars();
    if (hidden)
      window[L"V1"].Set(Property::kVisible, 0);
    else
      window[L"V1"].Set(Property::kState, kGreyed);
    ox::test::PumpPending();
    TurnAt(window, 305, 60);
    EXPECT_EQ(Value(window, L"V1"), 50) << hidden;
    EXPECT_EQ(Value(window, L"H1"), 50) << hidden;
    EXPECT_LT(Value(window, L"V2"), 50) << hidden;
    window.Close();
  }
}

}  // namespace
}  // namespace ox::authoring
