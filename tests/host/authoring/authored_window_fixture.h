// The fixture of tests that open authored windows through the real library: one host for the whole test program,
// the windows a test opened closed after it, and the events the host recorded.
#ifndef TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_
#define TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_

#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "authoring.h"
#include "runtime/host_runtime.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {

// One library per test program: loading it again costs a start-up each time.
inline Host& TheHost() {
  static Host host;
  return host;
}

// Opens windows for a test, closes every one of them after it and forgets their event code.
class AuthoredWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host::RegisterLeakCounters(&ox::test::RegisterLeakCounter);
    ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  }
  void SetUp() override {
    ASSERT_TRUE(TheHost().Ready());
    host::ClearRaisedEvents();
  }
  void TearDown() override {
    for (auto& window : opened_) window->Close();
    // A window left open would meet the next test, which may open one of the same name.
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      return std::none_of(opened_.begin(), opened_.end(), [](auto& w) { return w->IsOpen(); });
    })) << "a window that the test opened was still open after it was asked to close";
    opened_.clear();
    host::ClearAllEventCode();
  }
  // Opens the design and waits until it shows.
  OpenWindow& Open(const Window& design) {
    opened_.push_back(std::make_unique<OpenWindow>(TheHost().Open(design)));
    OpenWindow& window = *opened_.back();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
    return window;
  }
  // How many times the host recorded the event for the object.
  size_t Count(uint64_t identifier, Event event) {
    const auto events = host::RaisedEvents();
    return static_cast<size_t>(
        std::count(events.begin(), events.end(), host::RaisedEvent{identifier, static_cast<int32_t>(event)}));
  }

  std::vector<std::unique_ptr<OpenWindow>> opened_;
};

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_
