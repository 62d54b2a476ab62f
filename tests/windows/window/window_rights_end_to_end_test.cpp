// The groupware user rights of windows opened through the library: the controls that the host's user object names
// for a window, or for a window linked to it, take the state it gives them (greyed, hidden) and show it on screen;
// a window made on another thread than the application's first gets its rights too; without the groupware nothing
// changes.
#include <gtest/gtest.h>

#include <thread>

#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr COLORREF kFond = RGB(240, 244, 250);
constexpr int32_t kGrise = 4, kCache = 2;

class WindowRightsEndToEnd : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    host::SetUserRights(false);
  }
  static Window Design(const wchar_t* name) {
    Window design = Window(name)
                        .Size(360, 120)
                        .Background(Rgb(240, 244, 250))
                        .Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 30))
                        .Add(Button(L"Secret").Caption(L"Secret").At(130, 20, 100, 30))
                        .Add(Button(L"Other").Caption(L"Other").At(240, 20, 100, 30));
    design.Record().linkedWindows = L"Shared\r\n";
    return design;
  }
  static bool bFondSeul(HWND fenetre, RECT zone) {
    RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpPending();
    return ox::test::Capture::Window(fenetre).RegionIs(zone, kFond, 8);
  }
};

TEST_F(WindowRightsEndToEnd, TheNamedControlsAreGreyedOrHiddenOnScreen) {
  host::SetUserRights(true,
                      {{L"Rights", L"Send", kGrise}, {L"rights", L"SECRET", kCache}, {L"Elsewhere", L"Other", kCache}});
  OpenWindow& window = Open(Design(L"Rights"));
  EXPECT_EQ(window[L"Send"].Text(Property::kState), L"4");
  EXPECT_EQ(window[L"Secret"].Text(Property::kState), L"2") << "names are compared without regard to case";
  EXPECT_EQ(window[L"Other"].Text(Property::kState), L"0") << "rights of another window do not apply";
  EXPECT_TRUE(bFondSeul(window.Hwnd(), {130, 20, 230, 50})) << "the hidden control is not drawn";
  EXPECT_FALSE(bFondSeul(window.Hwnd(), {24, 24, 116, 46})) << "the greyed control is still drawn";
  // Greyed, the control's caption is drawn in other colours than an enabled one's.
  const ox::test::Capture capture = ox::test::Capture::Window(window.Hwnd());
  EXPECT_FALSE(capture.SameAs({20, 20, 120, 50}, capture, POINT{240, 20}, 0)) << "greyed differs from enabled";
}

TEST_F(WindowRightsEndToEnd, ALinkedWindowsRightsApplyUnderTheWindowsOwnName) {
  host::SetUserRights(true, {{L"Shared", L"Other", kGrise}});
  OpenWindow& window = Open(Design(L"RightsLinked"));
  EXPECT_EQ(window[L"Other"].Text(Property::kState), L"4");
  EXPECT_EQ(window[L"Send"].Text(Property::kState), L"0");
}

// The project's groupware manager may leave names out of the rights: a linked window so named gives none of its
// rights, and a window so named takes no rights at all, its own or its linked windows'.
TEST_F(WindowRightsEndToEnd, ANameThatTheProjectLeavesOutOfTheRightsGivesAndTakesNone) {
  host::SetUserRights(true, {{L"RightsOut", L"Send", kGrise}, {L"Shared", L"Other", kGrise}});
  host::SetNameOutsideRights(L"shared", true);
  {
    OpenWindow& window = Open(Design(L"RightsOut"));
    EXPECT_EQ(window[L"Send"].Text(Property::kState), L"4") << "its own rights still apply";
    EXPECT_EQ(window[L"Other"].Text(Property::kState), L"0") << "the linked window is left out";
  }
  host::SetNameOutsideRights(L"shared", false);
  host::SetNameOutsideRights(L"RIGHTSOUT2", true);
  host::SetUserRights(true, {{L"RightsOut2", L"Send", kGrise}, {L"Shared", L"Other", kGrise}});
  OpenWindow& window = Open(Design(L"RightsOut2"));
  EXPECT_EQ(window[L"Send"].Text(Property::kState), L"0");
  EXPECT_EQ(window[L"Other"].Text(Property::kState), L"0");
  host::SetNameOutsideRights(L"RightsOut2", false);
}

TEST_F(WindowRightsEndToEnd, WithoutTheGroupwareEveryControlStaysAsDesigned) {
  host::SetUserRights(false, {{L"Rights", L"Send", kGrise}});
  OpenWindow& window = Open(Design(L"Rights"));
  EXPECT_EQ(window[L"Send"].Text(Property::kState), L"0");
  EXPECT_EQ(host::UserRightRequests(), 0);
}

TEST_F(WindowRightsEndToEnd, AWindowOfAnotherThreadGetsItsRightsToo) {
  host::SetUserRights(true, {{L"RightsThread", L"Send", kGrise}});
  std::wstring state;
  std::thread worker([&] {
    OpenWindow window = TheHost().Open(Design(L"RightsThread"));
    ox::test::PumpPending();
    state = window[L"Send"].Text(Property::kState);
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  });
  worker.join();
  EXPECT_EQ(state, L"4");
}

}  // namespace
}  // namespace ox::authoring
