// The usage statistics of a window through the real library: a window whose object in the VM keeps them reports
// how long its opening took and, when it closes, its time of use, its idle time left out; a window whose object
// keeps none reports nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class WindowStatistics : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    host::SetKeepsStatistics(L"Counted", false);
    AuthoredWindowTest::TearDown();
  }
};

TEST_F(WindowStatistics, AWindowThatKeepsThemReportsItsOpeningAndItsTimeOfUseLessItsIdleTime) {
  // A tick each second starts an idle period; the click ends it.
  host::SetKeepsStatistics(L"Counted", true, 1);
  const DWORD opened = GetTickCount();
  OpenWindow& window = Open(Window(L"Counted").Size(240, 120).Add(Button(L"Go").Caption(L"Go").At(20, 20, 80, 28)));
  host::WindowStatisticsRecord received = host::WindowStatistics(L"Counted");
  ASSERT_EQ(received.unrecordedDurations.size(), 1u);  // the opening, action 242
  EXPECT_TRUE(received.timesOfUse.empty());

  ox::test::PumpFor(std::chrono::milliseconds(2500));
  RECT rect{};
  GetWindowRect(FindWindowExW(window.Hwnd(), nullptr, nullptr, nullptr), &rect);
  ox::test::Mouse().Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  const uint64_t open = GetTickCount() - opened;

  received = host::WindowStatistics(L"Counted");
  EXPECT_EQ(received.unrecordedDurations.size(), 1u);
  ASSERT_EQ(received.timesOfUse.size(), 1u);
  // At least the second between the first tick and the click was idle.
  EXPECT_GT(received.timesOfUse[0], 0u);
  EXPECT_LT(received.timesOfUse[0] + 1000, open);
}

TEST_F(WindowStatistics, AWindowThatKeepsNoneReportsNothing) {
  host::SetKeepsStatistics(L"Counted", true, 1);
  OpenWindow& window = Open(Window(L"Uncounted").Size(200, 100));
  ox::test::PumpFor(std::chrono::milliseconds(1200));
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  const host::WindowStatisticsRecord received = host::WindowStatistics(L"Uncounted");
  EXPECT_TRUE(received.unrecordedDurations.empty());
  EXPECT_TRUE(received.timesOfUse.empty());
  EXPECT_TRUE(host::WindowStatistics(L"Counted").unrecordedDurations.empty());
}

}  // namespace
}  // namespace ox::authoring
