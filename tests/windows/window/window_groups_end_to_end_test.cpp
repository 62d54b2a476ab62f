// Control groups of a window opened from its description: each control joins the groups its description names,
// and a property set on a group reaches its members and no other control.
#include <windows.h>
#include <gtest/gtest.h>

#include <array>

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
  // Whether First, Second, Third and Alone show, in that order, once the changes are painted.
  static void ExpectShown(OpenWindow& window, std::array<bool, 4> shown) {
    ox::test::PumpPending();
    const wchar_t* names[] = {L"First", L"Second", L"Third", L"Alone"};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Shown(window, names[i]), shown[i]) << names[i];
  }
};

TEST_F(WindowGroups, HidingAGroupHidesItsMembersFromTheDescriptionAndNoOtherControl) {
  OpenWindow& window = OpenGrouped();
  ExpectShown(window, {true, true, true, true});

  // The group's name is compared without regard to case, as each element of a control's list.
  window.Member(L"DETAILS").Set(Property::kVisible, 0);
  ExpectShown(window, {false, false, true, true});
  EXPECT_EQ(window.Member(L"Details").Text(Property::kVisible), L"0");

  // A control in two groups answers to the second as well; the last group set wins for it.
  window.Member(L"Tools").Set(Property::kVisible, 0);
  window.Member(L"Details").Set(Property::kVisible, 1);
  ExpectShown(window, {true, true, false, true});
  EXPECT_EQ(window.Member(L"Tools").Text(Property::kVisible), L"1");  // the first member, Second, is shown
}

}  // namespace
}  // namespace ox::authoring
