// Rating controls on a window that the library opens by name from authored description bytes, clicked and keyed
// for real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "authoring.h"
#include "controls/rating.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

using ox::test::Near;

// The library's stars: filled and empty.
constexpr COLORREF kFilled = RGB(255, 190, 20);
constexpr COLORREF kEmpty = RGB(236, 236, 236);
constexpr int kTolerance = 12;

class RatingOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(Control rating) { return Open(Window(L"Ratings").Size(260, 100).Add(std::move(rating))); }
  static double Read(const ControlHandle& control) { return std::stod(control.Text(Property::kValue)); }
  // A point of the control at a fraction of its width, in the middle of its height.
  static POINT At(const ControlHandle& control, double fraction) {
    const RECT r = control.ScreenRect();
    return POINT{r.left + LONG((r.right - r.left) * fraction), (r.top + r.bottom) / 2};
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The tip of the value under the pointer shows once the pointer rests over a rating, which a slow run gives it
// time to do: the first tooltip drawn loads the system theme's tooltip background, a 9x22 bitmap and its regions,
// which the system keeps for the process.
class WarmUp : public RatingOnAWindow {};
TEST_F(WarmUp, AFirstTipOverARating) {
  OpenWindow& window = OpenWith(Rating(L"Score").At(20, 20, 100, 20));
  ControlHandle rating = window[L"Score"];
  mouse.Click(At(rating, 0.5));
  mouse.MoveTo(At(rating, 0.55));
  EXPECT_TRUE(ox::test::PumpUntil(ox::test::ATooltipShows));
  mouse.MoveTo(POINT{0, 0});
  ox::test::PumpUntil([] { return !ox::test::ATooltipShows(); });
}

TEST_F(RatingOnAWindow, AHalfMarkRatingClickedInTheMiddleReadsTwoAndAHalfAndDrawsHalfAStar) {
  Control design = Rating(L"Score").At(20, 20, 100, 20);
  design.Own<RatingPart>().Halves();
  OpenWindow& window = OpenWith(design);
  ControlHandle rating = window[L"Score"];
  // At 144 dpi the stars are half as large again.
  const RECT screen = rating.ScreenRect();
  EXPECT_EQ(screen.right - screen.left, ox::test::Screen::Scaled(100));
  int changes = 0;
  rating.On(Event::kRatingChanged, [&] { ++changes; });

  mouse.Click(At(rating, 0.5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  EXPECT_DOUBLE_EQ(Read(rating), 2.5);
  EXPECT_EQ(Count(rating.Identifier(), Event::kRatingChanged), 1u);
  // The window hears that the user changed one of its controls.
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kModified), 1u);

  // The third star is filled up to its middle and empty after it; the second is whole, the fourth empty.
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(rating.Hwnd());
    const int w = capture.Width(), h = capture.Height();
    const int step = std::max(2, w / 50);
    return Near(capture.Pixel(POINT{w / 2 - step, h / 2}), kFilled, kTolerance) &&
           Near(capture.Pixel(POINT{w / 2 + step, h / 2}), kEmpty, kTolerance) &&
           Near(capture.Pixel(POINT{w * 3 / 10, h / 2}), kFilled, kTolerance) &&
           Near(capture.Pixel(POINT{w * 7 / 10, h / 2}), kEmpty, kTolerance);
  }));

  // A second click at the same place changes nothing and raises nothing.
  mouse.Click(At(rating, 0.5));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(changes, 1);
}

TEST_F(RatingOnAWindow, KeysStepByAMarkAndStopAtTheEnds) {
  Control design = Rating(L"Score").At(20, 20, 100, 20);
  OpenWindow& window = OpenWith(design);
  ControlHandle rating = window[L"Score"];
  int changes = 0;
  rating.On(Event::kRatingChanged, [&] { ++changes; });
  mouse.Click(At(rating, 0.95));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  EXPECT_DOUBLE_EQ(Read(rating), 5);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == rating.Hwnd(); }));

  // Up at the full score changes nothing.
  keyboard.Press(VK_UP);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(changes, 1);
  keyboard.Press(VK_LEFT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 2; }));
  EXPECT_DOUBLE_EQ(Read(rating), 4);
  rating.Set(Property::kValue, 0);
  keyboard.Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(Read(rating), 0);
}

TEST_F(RatingOnAWindow, WithAMinimumOfOneAClickAtTheVeryLeftSetsOne) {
  Control design = Rating(L"Score").At(20, 20, 100, 20);
  design.Own<RatingPart>().Minimum(1);
  OpenWindow& window = OpenWith(design);
  ControlHandle rating = window[L"Score"];
  int changes = 0;
  rating.On(Event::kRatingChanged, [&] { ++changes; });
  rating.Set(Property::kValue, 3);
  const RECT r = rating.ScreenRect();
  mouse.Click(POINT{r.left, (r.top + r.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  EXPECT_DOUBLE_EQ(Read(rating), 1);
}

}  // namespace
}  // namespace ox::authoring
