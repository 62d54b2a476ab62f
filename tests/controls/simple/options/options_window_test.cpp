// Check boxes and radio buttons on a window that the library opens by name from authored description bytes,
// clicked and walked for real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "controls/options.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// Private messages of the options' windows: an option's state and its value, by 1-based number.
constexpr UINT kOptionState = 0x073E;
constexpr UINT kOptionValue = 0x0740;

class OptionsOnAWindow : public AuthoredWindowTest {
 protected:
  // A point inside the glyph of the first option of a column of options that starts at the control's top left.
  static POINT FirstGlyph(const ControlHandle& control) {
    const RECT rect = control.ScreenRect();
    return POINT{rect.left + 8, rect.top + 10};
  }
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(OptionsOnAWindow, AClickTogglesAThreeStateCheckBoxThroughItsStatesWithOneChangeEach) {
  Control agree = CheckBox(L"Agree").At(16, 16, 200, 60);
  agree.Own<OptionsPart>().Options({L"I agree", L"Send news"}).ThreeState();
  OpenWindow& window = Open(Window(L"Contract").Size(260, 100).Add(agree));
  ControlHandle box = window[L"Agree"];
  int changes = 0;
  box.On(Event::kOptionChanged, [&] { ++changes; });
  const wchar_t* expected[] = {L"1", L"-1", L"0"};
  for (int i = 0; i < 3; ++i) {
    mouse.Click(FirstGlyph(box));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == i + 1; })) << i;
    EXPECT_EQ(box.Text(Property::kValue), expected[i]) << i;
  }
  EXPECT_EQ(Count(box.Identifier(), Event::kOptionChanged), 3u);
}

TEST_F(OptionsOnAWindow, ADesignedGreyedOptionIsSkippedByTheArrows) {
  Control sizes = CheckBox(L"Sizes").At(16, 16, 200, 80);
  sizes.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"}).Grey(1);
  OpenWindow& window = Open(Window(L"Order").Size(260, 120).Add(sizes));
  ControlHandle box = window[L"Sizes"];
  int changes = 0;
  box.On(Event::kOptionChanged, [&] { ++changes; });
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionState, 2, 0), 4);
  mouse.Click(FirstGlyph(box));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_SPACE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 2; }));
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionValue, 3, 0), 1);
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionValue, 2, 0), 0);
}

TEST_F(OptionsOnAWindow, ARadioButtonsValueIsTheNumberOfTheClickedOption) {
  Control size = RadioButton(L"Size").At(16, 16, 200, 80);
  size.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"});
  OpenWindow& window = Open(Window(L"Shirt").Size(260, 120).Add(size));
  ControlHandle radio = window[L"Size"];
  EXPECT_EQ(radio.Text(Property::kValue), L"1");
  radio.Set(Property::kValue, 3);
  EXPECT_EQ(radio.Text(Property::kValue), L"3");
  EXPECT_EQ(SendMessageW(radio.Hwnd(), kOptionValue, 3, 0), 1);
  mouse.Click(FirstGlyph(radio));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return radio.Text(Property::kValue) == L"1"; }));
  EXPECT_EQ(Count(radio.Identifier(), Event::kOptionChanged), 1u);
}

}  // namespace
}  // namespace ox::authoring
