// A label's hovering through the real DLLs and the real mouse: a label lets the mouse through to its window, unless
// the application has code for its hover events; then the mouse's entry and exit raise them.
#include <gtest/gtest.h>

#include <windows.h>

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

}  // namespace
}  // namespace ox::authoring
