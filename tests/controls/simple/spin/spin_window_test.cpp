// Spin buttons on a window that the library opens by name from authored description bytes, clicked and keyed for
// real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <climits>
#include <string>

#include <ox220obj/module_object.h>
#include <ox220obj/spin_interface.h>

#include "authoring.h"
#include "controls/spin.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// Clicks, holds and keys one authored spin button per test and checks its value together with its
// increase and decrease events. OpenWith opens the window, the handle found in it takes the
// subscriptions and property writes, and Up and Down give the screen points of its two buttons. An
// event here reports a step, not a change of value, so counting events and reading the value are
// separate checks. Events arrive while messages are pumped; tests therefore wait for a count, or
// pump a fixed time to show that none comes. The last test uses an interface object without a
// window.
class SpinOnAWindow : public AuthoredWindowTest {
 protected:
  static int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }
  // The middle of the increase (right or top) and decrease (left or bottom) halves.
  static POINT Up(const ControlHandle& spin, bool vertical) {
    // A quarter of the size in from the outer edge is the middle of that half: on a spin 40 wide,
    // 30 from the left for the increase button.
    const RECT r = spin.ScreenRect();
    if (vertical) return POINT{(r.left + r.right) / 2, r.top + (r.bottom - r.top) / 4};
    return POINT{r.right - (r.right - r.left) / 4, (r.top + r.bottom) / 2};
  }
  static POINT Down(const ControlHandle& spin, bool vertical) {
    // The mirror of Up: on the same spin 40 wide, 10 from the left, or a quarter up from the
    // bottom when vertical.
    const RECT r = spin.ScreenRect();
    if (vertical) return POINT{(r.left + r.right) / 2, r.bottom - (r.bottom - r.top) / 4};
    return POINT{r.left + (r.right - r.left) / 4, (r.top + r.bottom) / 2};
  }
  OpenWindow& OpenWith(Control spin) { return Open(Window(L"Spins").Size(240, 120).Add(std::move(spin))); }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(SpinOnAWindow, AWrappingSpinGoesFromItsMaximumToItsMinimumAndBack) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(0, 3).Wrap();
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0, downs = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  spin.On(Event::kSpinDecrease, [&] { ++downs; });
  // Starting on the maximum makes the first step the one that wraps: 3 goes to 0, and the step
  // down then goes from 0 back to 3.
  spin.Set(Property::kValue, 3);

  mouse.Click(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), 0);
  mouse.Click(Down(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return downs == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), 3);
  // The fixture keeps its own count of events for each control; it has to agree with the handlers.
  EXPECT_EQ(Count(spin.Identifier(), Event::kSpinIncrease), 1u);
  EXPECT_EQ(Count(spin.Identifier(), Event::kSpinDecrease), 1u);
}

TEST_F(SpinOnAWindow, WithoutWrapTheValueStaysAtTheEndAndTheStepStillRaisesItsEvent) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(0, 100).Step(7);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  // 98 + 7 would be 105, so the first click is cut to 100 and the second starts with the value
  // already at its end.
  spin.Set(Property::kValue, 98);
  mouse.Click(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), 100);
  mouse.Click(Up(spin, false));
  // The wait is on the event, since the value stays at 100 and cannot show that the second click
  // arrived.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 2; }));
  EXPECT_EQ(Read(spin, Property::kValue), 100);
}

TEST_F(SpinOnAWindow, ASpinThatTakesNoInputIgnoresClicks) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(0, 100);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  spin.Set(Property::kValue, 10);
  spin.Set(Property::kState, 1);
  mouse.Click(Up(spin, false));
  // Nothing is expected to happen, so there is no condition to wait for, only time for a wrong
  // step to appear.
  ox::test::PumpFor(std::chrono::milliseconds(400));
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(Read(spin, Property::kValue), 10);
  // Back to the normal state, the same click steps.
  spin.Set(Property::kState, 0);
  // This also proves the aim: the earlier click was ignored because of the state, not because it
  // missed the button.
  mouse.Click(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), 11);
}

TEST_F(SpinOnAWindow, TheDescribedBoundsHoldButTheValueIsNotSaved) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(5, 9);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  EXPECT_EQ(Read(spin, Property::kMinimum), 5);
  EXPECT_EQ(Read(spin, Property::kMaximum), 9);
  // The value starts at 0 even though that is below the minimum; opening the window does not pull
  // it into the bounds.
  EXPECT_EQ(Read(spin, Property::kValue), 0);
  int ups = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  mouse.Click(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  // The step gives 0 + 1 = 1, still below the range, and the result is raised to the minimum 5.
  EXPECT_EQ(Read(spin, Property::kValue), 5);
  spin.Set(Property::kValue, 500);
  EXPECT_EQ(Read(spin, Property::kValue), 9);
  // A minimum above the maximum raises the maximum, and the value follows.
  spin.Set(Property::kMinimum, 20);
  EXPECT_EQ(Read(spin, Property::kMaximum), 20);
  EXPECT_EQ(Read(spin, Property::kValue), 20);
}

TEST_F(SpinOnAWindow, StepsNearTheEndsOfTheIntegersReachTheBoundInsteadOfOverflowing) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  // No part of its own is authored here, so the spin opens with its defaults and the bounds and
  // step are set while it runs.
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  spin.Set(Property::kMinimum, INT_MIN);
  spin.Set(Property::kMaximum, INT_MAX);
  spin.Set(Property::kPage, INT_MAX);
  spin.Set(Property::kValue, INT_MAX - 1);
  int ups = 0, downs = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  spin.On(Event::kSpinDecrease, [&] { ++downs; });
  // INT_MAX - 1 plus a step of INT_MAX would overflow 32 bits and could come out negative; without
  // wrap it must end on the maximum.
  mouse.Click(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), INT_MAX);
  // The same at the other end: one above INT_MIN, less INT_MAX, has to stop at INT_MIN.
  spin.Set(Property::kValue, INT_MIN + 1);
  mouse.Click(Down(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return downs == 1; }));
  EXPECT_EQ(Read(spin, Property::kValue), INT_MIN);
}

TEST_F(SpinOnAWindow, AVerticalSpinStepsWithItsArrowKeysOnceItHasTheFocus) {
  Control design = Spin(L"Count").At(20, 20, 24, 40);
  design.Own<SpinPart>().Bounds(0, 10).Vertical();
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0, downs = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  spin.On(Event::kSpinDecrease, [&] { ++downs; });
  // The click does two things: it makes the first step and gives the spin the focus, without which
  // the keys below would not reach it.
  mouse.Click(Up(spin, true));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 1; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == spin.Hwnd(); }));
  keyboard.Press(VK_UP);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups == 2; }));
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return downs == 1; }));
  // Left and right belong to a horizontal spin.
  keyboard.Press(VK_RIGHT);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ups, 2);
  // Two steps up and one down from 0 leave 1, so the right arrow has not moved the value either.
  EXPECT_EQ(Read(spin, Property::kValue), 1);
}

TEST_F(SpinOnAWindow, AHeldButtonRepeatsUntilReleased) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(0, 1000).Repeat(100, 20);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  mouse.Press(Up(spin, false));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups >= 4; }));
  mouse.Release(Up(spin, false));
  // Lets messages that were already under way at the release be handled before the count is taken
  // as final.
  ox::test::PumpFor(std::chrono::milliseconds(150));
  const int afterRelease = ups;
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(ups, afterRelease);
  // The step is 1 and the value began at 0 far from its maximum, so each event stands for one
  // unit.
  EXPECT_EQ(Read(spin, Property::kValue), ups);
}

TEST_F(SpinOnAWindow, AHeldButtonPausesWhileTheMouseIsOutsideItAndGoesOnBackInside) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  // The upper bound is far out of reach, so that only the position of the mouse can stop the value
  // from rising.
  design.Own<SpinPart>().Bounds(0, 100000).Repeat(60, 20);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0, downs = 0;
  spin.On(Event::kSpinIncrease, [&] { ++ups; });
  spin.On(Event::kSpinDecrease, [&] { ++downs; });
  const POINT up = Up(spin, false);
  mouse.Press(up);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ups >= 3; }));
  const RECT r = spin.ScreenRect();
  // The point is outside the whole spin, not just off the increase button, and the mouse button
  // stays down.
  mouse.MoveTo(POINT{r.right + 30, r.bottom + 30});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  // The count is taken after some pumping, so a step that was under way when the mouse left is not
  // held against the pause.
  const int outside = ups;
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(ups, outside);
  mouse.MoveTo(up);
  // More than two further steps show that the repeat is running again, not just a single step on
  // coming back.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ups > outside + 2; }));
  mouse.Release(up);
  EXPECT_EQ(downs, 0);
}

TEST_F(SpinOnAWindow, EventCodeThatClosesTheWindowStopsTheRepeat) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  design.Own<SpinPart>().Bounds(0, 1000).Repeat(50, 20);
  OpenWindow& window = OpenWith(design);
  ControlHandle spin = window[L"Count"];
  int ups = 0;
  spin.On(Event::kSpinIncrease, [&] {
    // The window goes away inside the spin's own event, in the middle of a repeat. The count must
    // stay at 2, as a further step would need the closed control.
    if (++ups == 2) window.Close();
  });
  const POINT up = Up(spin, false);
  mouse.Press(up);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  ox::test::PumpFor(std::chrono::milliseconds(150));
  // The window is already gone; this only lets the simulated mouse button up again for whatever
  // runs next.
  mouse.Release(up);
  EXPECT_EQ(ups, 2);
}

TEST_F(SpinOnAWindow, EachButtonIsDrawnInTheKindOfTheStylesFrame) {
  Control design = Spin(L"Count").At(20, 20, 40, 24);
  // A raised face: a dark line along the bottom of each button, which the focus frame (two pixels in) leaves alone.
  design.Own<SpinPart>().style.element.frame.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  design.Own<SpinPart>().style.element.frame.frame.background = kShadeFace;
  design.Own<SpinPart>().style.element.option = 0;
  OpenWindow& window = OpenWith(design);
  const HWND hwnd = window[L"Count"].Hwnd();
  // Counts the pixels of the bottom row whose three channels add up to less than 420, an average
  // under 140. More than half the row must be dark: at least 21 pixels for a width of 40. One
  // button's line alone could not fill that.
  auto darkBottom = [&] {
    const auto capture = ox::test::Capture::Window(hwnd);
    const int y = capture.Height() - 1;
    int dark = 0;
    for (int x = 0; x < capture.Width(); ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 140) ++dark;
    }
    return dark > capture.Width() / 2;
  };
  // The check captures the window anew on each try, because the first painting may come only while
  // messages are pumped.
  EXPECT_TRUE(ox::test::PumpUntil(darkBottom));
}

TEST_F(SpinOnAWindow, TheInterfaceObjectsOwnSlotsReachTheSpin) {
  void* face = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kSpinButton), &face), 0);
  auto* spin = static_cast<IInterfaceChampSpin*>(face);
  EXPECT_EQ(spin->nGetTypeChamp(), static_cast<int32_t>(ControlType::kSpinButton));
  EXPECT_EQ(spin->nGetMaximum(), 100);
  spin->SetValeur(500);
  EXPECT_EQ(spin->nGetValeur(), 100);
  // The minimum 120 passes the maximum 100 and lifts it, and the value that was held at 100
  // follows.
  spin->SetMinimum(120);
  EXPECT_EQ(spin->nGetMaximum(), 120);
  EXPECT_EQ(spin->nGetValeur(), 120);
  // As with the slider's delays, 0 is kept as -1, which stands for the system's timing.
  spin->SetDelaiRepetition(0);
  EXPECT_EQ(spin->nGetDelaiRepetition(), -1);
  // A spin without text hands out an empty string instead of null; the check comes first because
  // the comparison below is about the contents.
  ASSERT_NE(spin->pszGetTexte(), nullptr);
  EXPECT_STREQ(spin->pszGetTexte(), L"");
  EXPECT_EQ(spin->pclGetInterfaceProprietaire(), nullptr);
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
