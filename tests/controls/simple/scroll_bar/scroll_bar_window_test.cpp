// Scroll bars on windows that the library opens by name from authored descriptions, pressed, held and dragged with
// the real mouse through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/scroll_bar_interface.h>

#include "authoring.h"
#include "controls/scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"

namespace ox::authoring {
namespace {

constexpr int32_t kGreyed = 4;

class ScrollBarOnAWindow : public AuthoredWindowTest {
 protected:
  // A horizontal bar of 0 to 100 with a page of 10, 200 by 17 at (16, 16).
  OpenWindow& OpenBar(int32_t lineStep = 1) {
    Control bar = ScrollBar(L"Bar").At(16, 16, 200, 17);
    bar.Own<ScrollBarPart>().Horizontal().Bounds(0, 100, 10).LineStep(lineStep);
    OpenWindow& window = Open(Window(L"Bars").Size(260, 80).Add(bar));
    window[L"Bar"].On(Event::kScrollChange, [this] { ++changes; }).On(Event::kScrollEnd, [this] { ++ends; });
    return window;
  }
  int32_t Value(OpenWindow& window, Property property = Property::kValue) {
    return std::stoi(window[L"Bar"].Text(property));
  }
  // A point along the bar, `x` pixels at 96 dpi from its left end (from its right end when negative), in the
  // middle of its height.
  POINT Along(OpenWindow& window, int32_t x) {
    const RECT r = window[L"Bar"].ScreenRect();
    const int32_t scaled = ox::test::Screen::Scaled(x);
    return POINT{x >= 0 ? r.left + scaled : r.right + scaled, (r.top + r.bottom) / 2};
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  int changes = 0;
  int ends = 0;
};

TEST_F(ScrollBarOnAWindow, AClickOnAnArrowStepsOnceAndTheReleaseEndsTheAction) {
  OpenWindow& window = OpenBar();
  const int32_t before = Value(window);
  const POINT arrow = Along(window, -4);
  mouse.MoveTo(arrow);
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ends == 1; }));
  EXPECT_EQ(Value(window), before + 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Count(window[L"Bar"].Identifier(), Event::kScrollEnd), 1u);
  EXPECT_NE(GetCapture(), window[L"Bar"].Hwnd());
  // The window hears of each change the user made to one of its controls: the step, then the end.
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kScrollChange), 2u);
}

TEST_F(ScrollBarOnAWindow, AHeldArrowRepeatsUntilTheEndOfTheRange) {
  OpenWindow& window = OpenBar(7);
  const POINT arrow = Along(window, -4);
  mouse.MoveTo(arrow);
  mouse.Press(arrow);
  // The repeat stops at the maximum: 1 + 7 * 14 = 99, then 100.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value(window) == 100; }));
  EXPECT_GE(changes, 15);
  EXPECT_EQ(ends, 0);
  mouse.Release(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ends == 1; }));
  EXPECT_EQ(Value(window), 100);
}

TEST_F(ScrollBarOnAWindow, TheThumbDraggedPastTheEndStopsAtTheMaximumAndBackAtTheMinimum) {
  OpenWindow& window = OpenBar();
  const POINT thumb = Along(window, 20);  // just after the first arrow: the thumb at position 1
  mouse.MoveTo(thumb);
  mouse.Press(thumb);
  for (int x = 30; x <= 260; x += 20) mouse.MoveTo(Along(window, x));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value(window) == 100; }));
  mouse.MoveTo(Along(window, 120));
  mouse.MoveTo(Along(window, -400));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value(window) == 0; }));
  mouse.Release(Along(window, -400));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ends == 1; }));
  EXPECT_EQ(Value(window), 0);
  EXPECT_GE(changes, 2);
}

TEST_F(ScrollBarOnAWindow, APressOnThePageAreaMovesAPageAtATimeAndStopsUnderTheMouse) {
  OpenWindow& window = OpenBar();
  const POINT page = Along(window, 120);
  mouse.MoveTo(page);
  mouse.Press(page);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes >= 8; }));
  const int32_t reached = Value(window);
  // Never beyond the point under the mouse: about the middle of the range.
  EXPECT_GT(reached, 30);
  EXPECT_LT(reached, 70);
  mouse.Release(page);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ends == 1; }));
}

TEST_F(ScrollBarOnAWindow, KeysMoveAFocusedBarAndEachEndsTheAction) {
  OpenWindow& window = OpenBar(5);
  // A scroll bar takes the focus only when the application gives it.
  SetFocus(window[L"Bar"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Bar"].Hwnd(); }));
  struct Step {
    WORD key;
    int32_t value;
  };
  const Step steps[] = {{VK_END, 100}, {VK_PRIOR, 90}, {VK_LEFT, 85}, {VK_HOME, 0}, {VK_NEXT, 10}, {VK_RIGHT, 15}};
  int expectedEnds = 0;
  for (const Step& step : steps) {
    keyboard.Press(step.key);
    ++expectedEnds;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return ends == expectedEnds; })) << step.key;
    EXPECT_EQ(Value(window), step.value) << step.key;
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(ScrollBarOnAWindow, TheWheelMovesAFocusedBarByItsLinesAndStopsAtTheEnds) {
  OpenWindow& window = OpenBar();
  const HWND bar = window[L"Bar"].Hwnd();
  SetFocus(bar);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == bar; }));
  mouse.MoveTo(Along(window, 100));
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) GTEST_SKIP() << "the wheel scrolls by pages here";
  const int32_t before = Value(window);
  // Two notches towards the user in one turn: down the range by twice the lines, one change.
  mouse.Wheel(-2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  EXPECT_EQ(Value(window), before + 2 * int32_t(lines));
  mouse.Wheel(100);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 2; }));
  EXPECT_EQ(Value(window), 0);
}

TEST_F(ScrollBarOnAWindow, ABarMadeInactiveWhilePressedGivesTheCaptureBackAndRaisesNothing) {
  OpenWindow& window = OpenBar();
  const POINT arrow = Along(window, -4);
  mouse.MoveTo(arrow);
  mouse.Press(arrow);
  const HWND bar = window[L"Bar"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetCapture() == bar; }));
  window[L"Bar"].Set(Property::kState, kGreyed);
  EXPECT_NE(GetCapture(), bar);
  const int32_t value = Value(window);
  mouse.Release(arrow);
  // The release has reached the thread once the button reads as up.
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetKeyState(VK_LBUTTON) >= 0; }));
  ox::test::PumpPending();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Value(window), value);
  EXPECT_NE(GetCapture(), bar);
}

TEST_F(ScrollBarOnAWindow, DraggingARangeHandleMovesThatEndAndKeepsTheOther) {
  Control period = RangeScrollBar(L"Period").At(16, 16, 200, 20);
  period.Own<RangeScrollBarPart>().Range(1, 100).Count(50);
  OpenWindow& window = Open(Window(L"Ranges").Size(260, 80).Add(period));
  int ranges = 0;
  window[L"Period"].On(Event::kRangeChange, [&] { ++ranges; });
  const auto start = [&] { return std::stoi(window[L"Period"].Text(Property::kValue)); };
  const auto count = [&] { return std::stoi(window[L"Period"].Text(Property::kStepCount)); };
  ASSERT_EQ(start(), 1);
  ASSERT_EQ(count(), 50);
  const RECT r = window[L"Period"].ScreenRect();
  const int32_t y = (r.top + r.bottom) / 2;
  // The start handle lies at the thumb's start; 2 pixels a value at 96 dpi.
  const auto at = [&](int32_t x) { return POINT{r.left + ox::test::Screen::Scaled(x), y}; };
  mouse.MoveTo(at(3));
  mouse.Press(at(3));
  mouse.MoveTo(at(13));
  mouse.MoveTo(at(23));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return start() == 11; }));
  mouse.Release(at(23));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetCapture() != window[L"Period"].Hwnd(); }));
  EXPECT_EQ(start() + count(), 51);
  EXPECT_GE(ranges, 1);
}

// Bounds given to a shown bar through its interface object, with nothing else repainted: the bar's next paint shows
// the thumb of the new bounds, longer or shorter, nearer or farther, as a paint of the whole bar draws it.
TEST_F(ScrollBarOnAWindow, NewBoundsShowTheirThumbWithTheBarsNextPaint) {
  OpenWindow& window = OpenBar();
  ControlHandle handle = window[L"Bar"];
  const HWND hwnd = handle.Hwnd();
  auto* root = static_cast<IObjetRacine*>(handle.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  ASSERT_NE(raw, nullptr);
  auto* bar = static_cast<IInterfaceChampAscenseur*>(static_cast<IInterfaceChampType*>(raw));
  bar->SetPositionAscenseur(20, OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  struct Bounds {
    int32_t minimum, maximum, page;
  };
  for (const Bounds& b : {Bounds{0, 30, 10}, Bounds{10, 40, 25}, Bounds{0, 1000, 10}, Bounds{0, 100, 10}}) {
    SCOPED_TRACE(std::to_string(b.minimum) + "-" + std::to_string(b.maximum) + " page " + std::to_string(b.page));
    const ox::test::Capture before = ox::test::Capture::Window(hwnd);
    bar->SetBornes(b.minimum, b.maximum, b.page);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ox::test::Capture fresh = ox::test::Capture::Window(hwnd);
    EXPECT_NE(ox::test::DifferenceAround(before, fresh, RECT{}), "") << "the thumb moved or changed its length";
    EXPECT_EQ(ox::test::DifferenceAround(shown, fresh, RECT{}), "");
  }
  // The same bounds again leave the bar with nothing to paint.
  bar->SetBornes(0, 100, 10);
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  bar->nLibere();
}

// Other modules reach a scroll bar through the slots that follow the shared head of its interface object.
TEST_F(ScrollBarOnAWindow, TheBarsOwnSlotsFollowTheSharedHead) {
  for (ControlType type : {ControlType::kScrollBar, ControlType::kScrollBarVariant}) {
    void* face = nullptr;
    ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(type), &face), 0);
    auto* bar = static_cast<IInterfaceChampAscenseur*>(face);
    EXPECT_EQ(bar->nGetTypeChamp(), static_cast<int32_t>(type));
    bar->SetBornes(0, 200, 20);
    int32_t minimum = -1, maximum = -1, page = -1;
    bar->GetBornes(&minimum, &maximum, &page);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 200);
    EXPECT_EQ(page, 20);
    bar->SetPositionAscenseur(150, OXFALSE);
    EXPECT_EQ(bar->nGetPositionAscenseur(), 150);
    bar->SetOrientation(OXTRUE);
    EXPECT_EQ(bar->nGetOrientation(), 1);
    bar->SetRepetition(0, 25);
    int32_t delay = 0, interval = 0;
    bar->GetRepetition(&delay, &interval);
    EXPECT_EQ(delay, -1);
    EXPECT_EQ(interval, 25);
    EXPECT_EQ(bar->nGetZone(-1, -1), 5);
    TheHost().Module()->LibereObjet(face);
  }
}

}  // namespace
}  // namespace ox::authoring
