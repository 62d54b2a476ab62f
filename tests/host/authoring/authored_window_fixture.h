// The fixture of tests that open authored windows through the real library: one host for the whole test program,
// the windows a test opened closed after it, and the events the host recorded.
#ifndef TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_
#define TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_

#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <ox220obj/root_object.h>

#include "authoring.h"
#include "host.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {

// One library per test program: loading it again costs a start-up each time.
inline Host& TheHost() {
  static Host host;
  return host;
}

// A run with more than one thread, as the virtual machine reports it once the program starts a thread: the library
// changes the reference counts of its objects with interlocked operations only while the marker says so. A test
// whose own threads call the library holds one for as long as they may run; without it, a count that two threads
// change at once can lose a change, and the object dies while its window still uses it.
// The interface object of a control on an open window, as other modules hold it; null when the control is gone.
template <class Face>
Face* InterfaceOf(const ControlHandle& control) {
  void* object = control.Object();
  return object ? static_cast<Face*>(static_cast<IObjetRacine*>(object)->pclGetInterface()) : nullptr;
}

class HostMarkerMultiThreadedRun {
 public:
  HostMarkerMultiThreadedRun() : before_(host::Settings().multiThreadMarker) { host::Settings().multiThreadMarker = 1; }
  ~HostMarkerMultiThreadedRun() { host::Settings().multiThreadMarker = before_; }
  HostMarkerMultiThreadedRun(const HostMarkerMultiThreadedRun&) = delete;
  HostMarkerMultiThreadedRun& operator=(const HostMarkerMultiThreadedRun&) = delete;

 private:
  LONG before_;
};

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
    // A window left open would meet the next test, which may open one of the same name.
    EXPECT_TRUE(CloseOpened()) << "a window that the test opened was still open after it was asked to close";
    opened_.clear();
    host::ClearAllEventCode();
  }
  // Closes every window that the test opened; whether they are all closed in time.
  bool CloseOpened() {
    for (auto& window : opened_) window->Close();
    return ox::test::PumpUntil(
        [&] { return std::none_of(opened_.begin(), opened_.end(), [](auto& w) { return w->IsOpen(); }); });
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

  // What the control answers to a hit test at its centre (HTTRANSPARENT lets the mouse through to its window).
  static LRESULT HitTestAtCentre(const ControlHandle& control) {
    const POINT centre = control.Centre();
    return SendMessageW(control.Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y));
  }

  // A control lets the mouse through to its window unless the application has code for its hover events: gives
  // `watched` such code, then moves the real mouse over it, within it and off it (to `below` pixels at 96 DPI under
  // its centre), and over `plain`, which has none. `watched` keeps the mouse and hears one entry and one exit;
  // `plain` neither keeps the mouse nor hears anything.
  void ExpectHoverHeardOnlyWithCode(ControlHandle& watched, ControlHandle& plain, int below) {
    // The counts outlive this call: the code stays with the control until the test ends.
    const auto entries = std::make_shared<int>(0), exits = std::make_shared<int>(0);
    watched.On(Event::kHoverEnter, [entries] { ++*entries; });
    watched.On(Event::kHoverLeave, [exits] { ++*exits; });
    EXPECT_EQ(HitTestAtCentre(watched), HTCLIENT);
    EXPECT_EQ(HitTestAtCentre(plain), HTTRANSPARENT);

    ox::test::Mouse mouse;
    const POINT centre = watched.Centre();
    const POINT away{centre.x, centre.y + ox::test::Screen::Scaled(below)};
    mouse.MoveTo(away);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    mouse.MoveTo(centre);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return *entries == 1; })) << *entries;
    // Moving within the control raises nothing more.
    mouse.MoveTo(POINT{centre.x + ox::test::Screen::Scaled(20), centre.y});
    ox::test::PumpFor(std::chrono::milliseconds(100));
    mouse.MoveTo(away);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return *exits == 1; })) << *exits;
    mouse.MoveTo(plain.Centre());
    ox::test::PumpFor(std::chrono::milliseconds(150));
    mouse.MoveTo(away);
    ox::test::PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(Count(plain.Identifier(), Event::kHoverEnter), 0u);
    EXPECT_EQ(Count(plain.Identifier(), Event::kHoverLeave), 0u);
    EXPECT_EQ(*entries, 1);
    EXPECT_EQ(*exits, 1);
  }

  std::vector<std::unique_ptr<OpenWindow>> opened_;
};

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_AUTHORED_WINDOW_FIXTURE_H_
