// Rotary sliders on a window that the library opens from authored description bytes, turned by the real mouse.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <ox220obj/module_object.h>
#include <ox220obj/rotary_slider_interface.h>

#include "authoring.h"
#include "controls/sliders.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class KnobOnAWindow : public AuthoredWindowTest {
 protected:
  static int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }
  // The point at a screen angle (degrees clockwise from the right) and a radius around the knob's centre.
  static POINT At(const ControlHandle& knob, double degrees, double radius) {
    const RECT r = knob.ScreenRect();
    const double a = degrees * 3.1415926535 / 180.0;
    return POINT{(r.left + r.right) / 2 + static_cast<LONG>(std::lround(std::cos(a) * radius)),
                 (r.top + r.bottom) / 2 + static_cast<LONG>(std::lround(std::sin(a) * radius))};
  }
  // One unit per degree: the minimum at screen angle 135 (down left), the maximum 270 degrees on (down right).
  OpenWindow& OpenKnob() {
    Control design = RotarySlider(L"Gain").At(40, 40, 120, 120);
    design.Own<RotarySliderPart>().Bounds(0, 270).Repeat(50, 15);
    return Open(Window(L"Knobs").Size(240, 220).Add(std::move(design)));
  }

  ox::test::Mouse mouse;
};

TEST_F(KnobOnAWindow, DraggingTheIndicatorFollowsTheAngleOneEventPerChange) {
  OpenWindow& window = OpenKnob();
  ControlHandle knob = window[L"Gain"];
  std::vector<int32_t> values;
  knob.On(Event::kSliderChange, [&] { values.push_back(Read(knob, Property::kValue)); });
  // Pressed 5 degrees from the indicator: a drag, no change yet. The press waits until the knob is what lies under
  // the point, and a failure says what was heard and whether the knob had moved.
  const RECT placed = knob.ScreenRect();
  const POINT press = At(knob, 140, 30);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowFromPoint(press) == knob.Hwnd(); }));
  mouse.Press(press);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const RECT now = knob.ScreenRect();
  EXPECT_TRUE(values.empty()) << "first value heard " << (values.empty() ? 0 : values.front()) << " of "
                              << values.size() << "; the knob at " << placed.left << "," << placed.top
                              << " when pressed, at " << now.left << "," << now.top << " after";
  struct Step {
    double screen;
    int32_t value;
  };
  for (const Step step : {Step{180, 45}, Step{270, 135}, Step{0, 225}, Step{40, 265}}) {
    mouse.MoveTo(At(knob, step.screen, 30));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return std::abs(Read(knob, Property::kValue) - step.value) <= 2; }))
        << "at " << step.screen << " degrees the value is " << Read(knob, Property::kValue);
  }
  mouse.Release(At(knob, 40, 30));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  for (size_t i = 1; i < values.size(); ++i) EXPECT_NE(values[i], values[i - 1]);
  EXPECT_EQ(Count(knob.Identifier(), Event::kSliderChange), values.size());
  knob.Set(Property::kValue, 10);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Count(knob.Identifier(), Event::kSliderChange), values.size());
}

TEST_F(KnobOnAWindow, APressFarFromTheIndicatorStepsTowardTheAngle) {
  OpenWindow& window = OpenKnob();
  ControlHandle knob = window[L"Gain"];
  int changes = 0;
  knob.On(Event::kSliderChange, [&] { ++changes; });
  // Straight up is the value 135; the repeat steps there from 0, one unit at a time.
  const POINT top = At(knob, 270, 30);
  mouse.Press(top);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes >= 3; }));
  const int32_t early = Read(knob, Property::kValue);
  EXPECT_GE(early, 1);
  EXPECT_LT(early, 135);
  mouse.Release(top);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(changes, Read(knob, Property::kValue));
}

TEST_F(KnobOnAWindow, TheKnobKeepsOnlyTheSlidersValueProperties) {
  OpenWindow& window = OpenKnob();
  ControlHandle knob = window[L"Gain"];
  knob.Set(Property::kMinimum, 300);
  EXPECT_EQ(Read(knob, Property::kMaximum), 300);
  EXPECT_EQ(Read(knob, Property::kValue), 300);
  EXPECT_ANY_THROW(knob.Set(Property::kVertical, 1));
}

TEST_F(KnobOnAWindow, TheInterfaceObjectNormalisesAnglesAndWritesASlidersDescription) {
  void* face = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kRotarySlider), &face), 0);
  auto* knob = static_cast<IInterfaceChampPotentiometreRotatif*>(face);
  EXPECT_EQ(knob->nGetAngleDebut(), 225);
  EXPECT_EQ(knob->nGetAngleFin(), 495);
  knob->SetAngleDebut(-30);
  EXPECT_EQ(knob->nGetAngleDebut(), 330);
  knob->SetAngleFin(100);
  EXPECT_EQ(knob->nGetAngleFin(), 460);
  knob->SetRotation(725);
  EXPECT_EQ(knob->nGetRotation(), 5);
  knob->SetPas(7);
  const int32_t size = knob->nEcritDescription(nullptr, 0);
  ASSERT_GT(size, 8);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  EXPECT_EQ(knob->nEcritDescription(bytes.data(), size), size);
  // The buffer describes a slider.
  EXPECT_EQ(bytes[0], 12);
  knob->SetPas(3);
  EXPECT_TRUE(knob->bLitDescription(bytes.data(), size));
  EXPECT_EQ(knob->nGetPas(), 7);
  EXPECT_FALSE(knob->bLitDescription(bytes.data(), 6));
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
