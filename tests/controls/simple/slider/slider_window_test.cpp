// Sliders on a window that the library opens by name from authored description bytes, dragged, clicked, wheeled
// and keyed for real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <climits>
#include <set>
#include <string>

#include <ox220obj/module_object.h>
#include <ox220obj/slider_interface.h>

#include "authoring.h"
#include "controls/sliders.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// Drives one authored slider per test with real mouse, keyboard and wheel input or property
// writes, then checks the value and how many change events came. OpenWith opens the window first;
// the handle looked up in it then serves for subscribing, reading and aiming, with Along turning a
// 96-dpi offset into a screen point. Events arrive while messages are pumped, so a test waits for
// a condition with PumpUntil and then pumps a fixed time where it must show that nothing more
// comes. The last test needs no window and works on an interface object from the module.
class SliderOnAWindow : public AuthoredWindowTest {
 protected:
  static int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }
  OpenWindow& OpenWith(Control slider) { return Open(Window(L"Sliders").Size(320, 200).Add(std::move(slider))); }
  // Offsets are in 96-dpi pixels, scaled to the screen's.
  // The horizontal slider's track runs from half the default thumb (7 pixels) plus 2 to the width less half the
  // thumb less 3; the thumb's middle stands at the value's place on it.
  static POINT Along(const ControlHandle& slider, int32_t offset) {
    // Only the offset is scaled, as the rectangle already comes from the screen. The point lies
    // halfway down the slider, which suits a horizontal track only.
    const RECT r = slider.ScreenRect();
    return POINT{r.left + ox::test::Screen::Scaled(offset), (r.top + r.bottom) / 2};
  }
  // Integer division makes this 3 + 2 = 5 pixels from the left edge, the thumb's middle when the
  // value is the minimum.
  static int32_t TrackStart() { return 7 / 2 + 2; }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(SliderOnAWindow, DraggingRaisesOneEventPerChangeAndSettingTheValueRaisesNone) {
  Control design = Slider(L"Volume").At(20, 20, 210, 40);
  design.Own<SliderPart>().Bounds(0, 100).Ticks(false, false);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  std::set<int32_t> seen;
  int changes = 0;
  slider.On(Event::kSliderChange, [&] {
    ++changes;
    seen.insert(Read(slider, Property::kValue));
  });
  // The second write brings the value back to 0, so that the thumb stands where the drag below
  // presses.
  slider.Set(Property::kValue, 50);
  slider.Set(Property::kValue, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(changes, 0);

  // From the thumb at 0 to the end of the track, a few pixels at a time, then past it.
  mouse.Press(Along(slider, TrackStart()));
  // The moves run from 5 to 230 in steps of 9, about four or five units each. The slider is only
  // 210 wide, so the last ones lie outside it and reach it only through the mouse capture.
  for (int x = TrackStart(); x <= 230; x += 9) mouse.MoveTo(Along(slider, x));
  mouse.Release(Along(slider, 230));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(slider, Property::kValue) == 100; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  // The drag goes one way, so a value reported twice would make the count larger than the set.
  EXPECT_EQ(changes, static_cast<int>(seen.size()));
  EXPECT_GT(changes, 10);
  EXPECT_EQ(*seen.rbegin(), 100);
  EXPECT_EQ(Count(slider.Identifier(), Event::kSliderChange), static_cast<size_t>(changes));
  // The release must also have given up the capture that the press took.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SliderOnAWindow, KeysStepPageAndJumpToTheEndsEachChangeOnce) {
  struct Case {
    bool vertical;
    WORD key;
    int32_t expected;
  };
  // Each case starts from 50, and the page is the default 10. The rows that expect 50 are arrow
  // keys of the other orientation, which must neither move the value nor raise an event.
  const Case cases[] = {
      {false, VK_RIGHT, 51}, {false, VK_LEFT, 49}, {false, VK_UP, 50},  {false, VK_NEXT, 60}, {false, VK_PRIOR, 40},
      {false, VK_HOME, 0},   {false, VK_END, 100}, {true, VK_DOWN, 51}, {true, VK_UP, 49},    {true, VK_RIGHT, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vertical " << c.vertical << " key " << c.key);
    Control design = Slider(L"Volume").At(20, 20, c.vertical ? 40 : 200, c.vertical ? 160 : 40);
    design.Own<SliderPart>().Bounds(0, 100).Vertical(c.vertical);
    OpenWindow& window = OpenWith(design);
    ControlHandle slider = window[L"Volume"];
    int changes = 0;
    slider.On(Event::kSliderChange, [&] { ++changes; });
    slider.Set(Property::kValue, 50);
    // SetFocus returns null on failure but also when no window had the focus before, so the second
    // test decides in that case.
    ASSERT_TRUE(SetFocus(slider.Hwnd()) != nullptr || GetFocus() == slider.Hwnd());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == slider.Hwnd(); }));
    keyboard.Press(c.key);
    // A key that changes nothing gives no event to wait for; the fixed pump below gives a wrong
    // one time to show up.
    if (c.expected != 50) ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Read(slider, Property::kValue), c.expected);
    EXPECT_EQ(changes, c.expected == 50 ? 0 : 1);
    window.Close();
  }
}

TEST_F(SliderOnAWindow, AHeldPressBesideTheThumbStepsTowardItAndStopsThere) {
  Control design = Slider(L"Volume").At(20, 20, 210, 40);
  design.Own<SliderPart>().Bounds(0, 200).Repeat(60, 15).Ticks(false, false);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  int changes = 0;
  slider.On(Event::kSliderChange, [&] { ++changes; });
  // The track is 200 pixels long for 200 units: x = start + 20 is the value 20.
  const POINT target = Along(slider, TrackStart() + 20);
  mouse.Press(target);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes >= 1; }));
  EXPECT_EQ(Read(slider, Property::kValue), 1);  // one unit at once
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(slider, Property::kValue) >= 18; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  mouse.Release(target);
  // The repeat stops on the thumb, which now lies under the mouse.
  const int32_t value = Read(slider, Property::kValue);
  EXPECT_GE(value, 18);
  // The repeat ends once the thumb covers the mouse, which can be a little before its middle gets
  // to 20, hence a range instead of one value.
  EXPECT_LE(value, 22);
  // The value climbed from 0 by one unit per event, so both numbers agree: 19 events for the value
  // 19, for example.
  EXPECT_EQ(changes, value);
}

TEST_F(SliderOnAWindow, TheWheelMovesAPageAgainstItsTurnAndRaisesOnce) {
  Control design = Slider(L"Volume").At(20, 20, 200, 40);
  design.Own<SliderPart>().Bounds(0, 100).Page(25);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  int changes = 0;
  slider.On(Event::kSliderChange, [&] { ++changes; });
  slider.Set(Property::kValue, 50);
  const RECT r = slider.ScreenRect();
  mouse.MoveTo(POINT{(r.left + r.right) / 2, r.bottom - 3});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  // SendMessageW returns after the slider has handled the turn, so the value can be read without
  // pumping. The position in a wheel message is in screen coordinates.
  SendMessageW(slider.Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(r.left + 30, r.bottom - 3));
  EXPECT_EQ(Read(slider, Property::kValue), 25);
  // The turn is a signed 16-bit number in the high word, so -120 is cut to a WORD before it is
  // packed.
  SendMessageW(slider.Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
               MAKELPARAM(r.left + 30, r.bottom - 3));
  EXPECT_EQ(Read(slider, Property::kValue), 50);
  EXPECT_EQ(changes, 2);
}

TEST_F(SliderOnAWindow, BoundsCrossEachOtherAndTheValueFollows) {
  Control design = Slider(L"Volume").At(20, 20, 200, 40);
  design.Own<SliderPart>().Bounds(0, 10);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  // The minimum 50 passes the maximum 10 and lifts it to 50; the value, 0 until now, has to follow
  // into the range.
  slider.Set(Property::kMinimum, 50);
  EXPECT_EQ(Read(slider, Property::kMaximum), 50);
  EXPECT_EQ(Read(slider, Property::kValue), 50);
  slider.Set(Property::kMaximum, -5);
  EXPECT_EQ(Read(slider, Property::kMinimum), -5);
  EXPECT_EQ(Read(slider, Property::kValue), -5);
  // Both bounds are now -5, which leaves that as the one value possible.
  slider.Set(Property::kValue, 1000);
  EXPECT_EQ(Read(slider, Property::kValue), -5);
}

TEST_F(SliderOnAWindow, TheWholeIntegerRangeStepsDrawsAndDragsWithoutOverflow) {
  Control design = Slider(L"Volume").At(20, 20, 200, 40);
  // With a page this large, a plain addition or subtraction of 32-bit integers would overflow on
  // the steps below.
  design.Own<SliderPart>().Page(INT_MAX);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  slider.Set(Property::kMinimum, INT_MIN);
  slider.Set(Property::kMaximum, INT_MAX);
  slider.Set(Property::kValue, INT_MAX - 1);
  int changes = 0;
  slider.On(Event::kSliderChange, [&] { ++changes; });
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    SetFocus(slider.Hwnd());
    return GetFocus() == slider.Hwnd();
  }));
  // INT_MAX - 1 plus a page of INT_MAX does not fit in 32 bits; the value has to stop at the
  // maximum.
  keyboard.Press(VK_NEXT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  EXPECT_EQ(Read(slider, Property::kValue), INT_MAX);
  // Three pages down go from INT_MAX to 0, then to INT_MIN + 1, and the last is cut to the single
  // unit left. Each one changes the value, so the event count goes from 1 to 4.
  keyboard.Press(VK_PRIOR);
  keyboard.Press(VK_PRIOR);
  keyboard.Press(VK_PRIOR);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 4; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(slider, Property::kValue), INT_MIN);
  // Dragged to the far end, the thumb reaches the maximum.
  mouse.Press(Along(slider, TrackStart()));
  mouse.MoveTo(Along(slider, 120));
  mouse.MoveTo(Along(slider, 260));
  mouse.Release(Along(slider, 260));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(slider, Property::kValue) == INT_MAX; }));
  // Paints at once if a part of the window is still due, so that drawing with the full range also
  // runs within the test.
  UpdateWindow(slider.Hwnd());
}

TEST_F(SliderOnAWindow, GreyedWhilePressedItLetsTheMouseGoAndStopsRepeating) {
  Control design = Slider(L"Volume").At(20, 20, 210, 40);
  design.Own<SliderPart>().Bounds(0, 200).Repeat(40, 15).Ticks(false, false);
  OpenWindow& window = OpenWith(design);
  ControlHandle slider = window[L"Volume"];
  int changes = 0;
  slider.On(Event::kSliderChange, [&] {
    // The state changes from inside the event, while the button is held and the repeat is running.
    if (++changes == 3) slider.Set(Property::kState, 4);
  });
  // The target is about 150 units from the thumb, so reaching the mouse cannot be what ends the
  // repeat after three steps.
  const POINT target = Along(slider, TrackStart() + 150);
  mouse.Press(target);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes >= 3; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(changes, 3);
  EXPECT_NE(GetCapture(), slider.Hwnd());
  mouse.Release(target);
}

TEST_F(SliderOnAWindow, TheInterfaceObjectsOwnSlotsReachTheSlider) {
  void* face = nullptr;
  // Despite the prefix of its name, the call returns 0 on success; the object comes back through
  // the second argument.
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kSlider), &face), 0);
  auto* slider = static_cast<IInterfaceChampPotentiometre*>(face);
  EXPECT_EQ(slider->nGetTypeChamp(), static_cast<int32_t>(ControlType::kSlider));
  EXPECT_EQ(slider->nGetPas(), 10);
  EXPECT_TRUE(slider->bGetGraduationsAvant());
  slider->SetGraduationsApres(OXFALSE);
  EXPECT_FALSE(slider->bGetGraduationsApres());
  slider->SetTypeCurseur(3);
  EXPECT_EQ(slider->nGetTypeCurseur(), 3);
  // A delay of 0 is stored as -1, the mark for the system's own repeat timing, and reads back that
  // way.
  slider->SetDelais(0, 0);
  int32_t delay = 0, interval = 0;
  slider->GetDelais(&delay, &interval);
  EXPECT_EQ(delay, -1);
  EXPECT_EQ(interval, -1);
  slider->SetOptionA(7);
  EXPECT_EQ(slider->nGetOptionA(), 7);
  EXPECT_EQ(slider->nUn(), 1);
  // The object was made by the module and is handed back to it, not deleted here.
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
