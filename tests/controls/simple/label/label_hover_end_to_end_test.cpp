// A label's hovering and clicks through the real DLLs and the real mouse: a label lets the mouse through to its
// window, unless the application has code for its hover events or its click; then the mouse's entry and exit, or the
// press, raise them.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"

namespace ox::authoring {
namespace {

class LabelHover : public AuthoredWindowTest {};

TEST_F(LabelHover, ALabelWithCodeForItsHoverEventsKeepsTheMouseAndHearsItComeAndGo) {
  OpenWindow& window = Open(Window(L"Hover")
                                .Size(320, 100)
                                .Add(Label(L"Watched").Caption(L"watched").At(10, 10, 140, 30))
                                .Add(Label(L"Plain").Caption(L"plain").At(170, 10, 140, 30)));
  ControlHandle watched = window[L"Watched"];
  ControlHandle plain = window[L"Plain"];
  ExpectHoverHeardOnlyWithCode(watched, plain, 45);
}

TEST_F(LabelHover, ALabelWithClickCodeKeepsThePressAndRunsItsCodeOnce) {
  OpenWindow& window = Open(Window(L"Clicks")
                                .Size(320, 100)
                                .Add(Label(L"Clickable").Caption(L"click me").At(10, 10, 140, 30))
                                .Add(Label(L"Plain").Caption(L"plain").At(170, 10, 140, 30)));
  ControlHandle clickable = window[L"Clickable"];
  ControlHandle plain = window[L"Plain"];
  const auto clicks = std::make_shared<int>(0);
  const Event press = static_cast<Event>(WM_LBUTTONDOWN);
  clickable.On(press, [clicks] { ++*clicks; });
  EXPECT_EQ(HitTestAtCentre(clickable), HTCLIENT);
  EXPECT_EQ(HitTestAtCentre(plain), HTTRANSPARENT);

  ox::test::Mouse mouse;
  mouse.Click(clickable.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return *clicks == 1; })) << *clicks;
  mouse.Click(plain.Centre());
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(*clicks, 1);
}

}  // namespace
}  // namespace ox::authoring
