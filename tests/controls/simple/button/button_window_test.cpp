// Buttons on a window that the library opens by name from authored description bytes, clicked for real through
// the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "authoring.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

Host& TheHost() {
  static Host host;
  return host;
}

class ButtonOnAWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host::RegisterLeakCounters(&ox::test::RegisterLeakCounter);
    ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  }
  void SetUp() override { host::ClearRaisedEvents(); }
  void TearDown() override {
    for (auto& window : opened_) window->Close();
    ox::test::PumpUntil(
        [&] { return std::none_of(opened_.begin(), opened_.end(), [](auto& w) { return w->IsOpen(); }); });
    opened_.clear();
    host::ClearAllEventCode();
  }
  OpenWindow& Open(const Window& design) {
    opened_.push_back(std::make_unique<OpenWindow>(TheHost().Open(design)));
    OpenWindow& window = *opened_.back();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
    return window;
  }
  size_t Count(uint64_t identifier, Event event) {
    const auto events = host::RaisedEvents();
    return size_t(std::count(events.begin(), events.end(), host::RaisedEvent{identifier, int32_t(event)}));
  }
  std::vector<std::unique_ptr<OpenWindow>> opened_;
  ox::test::Mouse mouse;
};

TEST_F(ButtonOnAWindow, ASplitButtonsArrowRaisesTheArrowClickAndItsFaceTheClick) {
  OpenWindow& window =
      Open(Window(L"Split").Size(300, 100).Add(Button(L"Print").Caption(L"Print").SplitArrow(L"").At(16, 16, 140, 28)));
  ControlHandle print = window[L"Print"];
  int clicks = 0, arrows = 0;
  print.On(Event::kClick, [&] { ++clicks; });
  print.On(Event::kArrowClick, [&] { ++arrows; });
  const RECT rect = print.ScreenRect();
  const POINT arrow{rect.right - 4, (rect.top + rect.bottom) / 2};
  const POINT face{rect.left + 20, (rect.top + rect.bottom) / 2};

  mouse.MoveTo(face);
  mouse.MoveTo(arrow);
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return arrows == 1; }));
  EXPECT_EQ(Count(print.Identifier(), Event::kArrowClick), 1u);
  EXPECT_EQ(clicks, 0);

  mouse.MoveTo(face);
  mouse.Click(face);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
  EXPECT_EQ(Count(print.Identifier(), Event::kClick), 1u);
  EXPECT_EQ(arrows, 1);
}

}  // namespace
}  // namespace ox::authoring
