// Control groups of a window opened from its description: each control joins the groups its description names,
// and a property set on a group reaches its members and no other control.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class WindowGroups : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenGrouped() {
    return Open(Window(L"GroupedControls")
                    .Size(320, 200)
                    .Group(L"Details")
                    .Group(L"Tools")
                    .Add(Button(L"First").Caption(L"First").At(10, 10, 120, 26).Groups(L"Details"))
                    .Add(Button(L"Second").Caption(L"Second").At(10, 50, 120, 26).Groups(L"tools,details"))
                    .Add(Button(L"Third").Caption(L"Third").At(10, 90, 120, 26).Groups(L"Tools"))
                    .Add(Button(L"Alone").Caption(L"Alone").At(10, 130, 120, 26)));
  }
  static bool Shown(OpenWindow& window, const wchar_t* name) {
    const HWND native = window[name].Hwnd();
    return window[name].Text(Property::kVisible) == L"1" && native && IsWindowVisible(native);
  }
};

TEST_F(WindowGroups, HidingAGroupHidesItsMembersFromTheDescriptionAndNoOtherControl) {
  OpenWindow& window = OpenGrouped();
  for (const wchar_t* name : {L"First", L"Second", L"Third", L"Alone"}) ASSERT_TRUE(Shown(window, name)) << name;

  // The group's name is compared without regard to case, as each element of a control's list.
  window.Member(L"DETAILS").Set(Property::kVisible, 0);
  ox::test::PumpPending();
  EXPECT_FALSE(Shown(window, L"First"));
  EXPECT_FALSE(Shown(window, L"Second"));
  EXPECT_TRUE(Shown(window, L"Third"));
  EXPECT_TRUE(Shown(window, L"Alone"));
  EXPECT_EQ(window.Member(L"Details").Text(Property::kVisible), L"0");

  // A control in two groups answers to the second as well; the last group set wins for it.
  window.Member(L"Tools").Set(Property::kVisible, 0);
  window.Member(L"Details").Set(Property::kVisible, 1);
  ox::test::PumpPending();
  EXPECT_TRUE(Shown(window, L"First"));
  EXPECT_TRUE(Shown(window, L"Second"));
  EXPECT_FALSE(Shown(window, L"Third"));
  EXPECT_TRUE(Shown(window, L"Alone"));
  EXPECT_EQ(window.Member(L"Tools").Text(Property::kVisible), L"1");  // the first member, Second, is shown
}

}  // namespace
}  // namespace ox::authoring
