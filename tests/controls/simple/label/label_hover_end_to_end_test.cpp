// A label's hovering through the real DLLs and the real mouse: a label lets the mouse through to its window, unless
// the application has code for its hover events; then the mouse's entry and exit raise them.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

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
  int entries = 0, exits = 0;
  watched.On(Event::kHoverEnter, [&] { ++entries; });
  watched.On(Event::kHoverLeave, [&] { ++exits; });
  const auto hitTest = [](const ControlHandle& control) {
    const POINT centre = control.Centre();
    return SendMessageW(control.Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y));
  };
  EXPECT_EQ(hitTest(watched), HTCLIENT);
  EXPECT_EQ(hitTest(plain), HTTRANSPARENT);

  ox::test::Mouse mouse;
  const POINT away{watched.Centre().x, watched.Centre().y + ox::test::Screen::Scaled(45)};
  mouse.MoveTo(away);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  mouse.MoveTo(watched.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return entries == 1; })) << entries;
  // Moving within the label raises nothing more.
  mouse.MoveTo(POINT{watched.Centre().x + ox::test::Screen::Scaled(20), watched.Centre().y});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  mouse.MoveTo(away);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return exits == 1; })) << exits;
  mouse.MoveTo(plain.Centre());
  ox::test::PumpFor(std::chrono::milliseconds(150));
  mouse.MoveTo(away);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Count(plain.Identifier(), Event::kHoverEnter), 0u);
  EXPECT_EQ(Count(plain.Identifier(), Event::kHoverLeave), 0u);
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace ox::authoring
