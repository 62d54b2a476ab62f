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

class OptionsOnAWindow : public AuthoredWindowTest {
 protected:
  // A point inside the glyph of the first option of a column of options that starts at the control's top left.
  static POINT FirstGlyph(const ControlHandle& control) {
    const RECT rect = control.ScreenRect();
    return POINT{rect.left + 8, rect.top + 10};
  }
  ox::test::Mouse mouse;
};

TEST_F(OptionsOnAWindow, AClickTogglesAThreeStateCheckBoxThroughItsStatesWithOneChangeEach) {
  Control agree = CheckBox(L"Agree").At(16, 16, 200, 60);
  agree.Own<OptionsPart>().Options({L"I agree", L"Send news"}).ThreeState();
  OpenWindow& window = Open(Window(L"Terms").Size(260, 100).Add(agree));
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

}  // namespace
}  // namespace ox::authoring
