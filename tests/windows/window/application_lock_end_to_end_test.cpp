// The application's sleep through the real DLL: with a short inactivity delay its windows go away by themselves, an
// attempt to bring one back runs the lock window, and the user's answer wakes the application with its windows
// restored, or leaves it asleep.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "host/authoring/context_interface_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// The inactivity delay of these tests, in milliseconds.
constexpr int32_t kShortDelay = 300;

class ApplicationSleep : public ContextInterfaceTest {
 protected:
  void TearDown() override {
    if (context_) {
      context_->SetVeilleActive(0);
      context_->SetEnVeille(0);
      context_->nSetDelaiVeille(0);
    }
    host::SetLockWindow(nullptr);
    ContextInterfaceTest::TearDown();
  }
  // The application sleeps after the short delay from now.
  void SleepSoon() {
    context_->nSetDelaiVeille(kShortDelay);
    context_->SetVeilleActive(1);
  }
  static Window Design(const wchar_t* name, int32_t x) {
    Window design(name);
    design.Size(300, 160).Background(Rgb(236, 242, 250)).At(x, 120);
    return design;
  }
};

TEST_F(ApplicationSleep, AfterTheDelayWithoutActivityTheWindowsGoAwayAndTheLockWakesThemRestored) {
  int32_t unlocks = 0;
  host::SetLockWindow([&](const std::wstring&) {
    ++unlocks;
    return true;
  });
  SleepSoon();
  const HWND first = Open(Design(L"SleepFirst", 100)).Hwnd();
  const HWND second = Open(Design(L"SleepSecond", 500)).Hwnd();
  RECT before{};
  GetWindowRect(second, &before);
  // Nobody touches the application: both windows are put away.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsIconic(first) && IsIconic(second); }));
  EXPECT_EQ(host::LockWindowRuns(), 0);

  // The user brings one back, as the taskbar does: the lock window runs first, and its answer wakes both.
  SendMessageW(second, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsIconic(first) && !IsIconic(second); }));
  RECT after{};
  GetWindowRect(second, &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
}

TEST_F(ApplicationSleep, ALockWindowThatRefusesLeavesTheApplicationAsleep) {
  host::SetLockWindow([](const std::wstring&) { return false; });
  SleepSoon();
  const HWND window = Open(Design(L"SleepRefused", 200)).Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsIconic(window) != 0; }));
  SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(host::LockWindowRuns(), 1);
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_TRUE(IsIconic(window));
}

TEST_F(ApplicationSleep, WithoutTheAutomaticSleepTheWindowsStay) {
  context_->nSetDelaiVeille(kShortDelay);
  context_->SetVeilleActive(0);
  const HWND window = Open(Design(L"SleepOff", 200)).Hwnd();
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(3 * kShortDelay));
  EXPECT_FALSE(IsIconic(window));
}

}  // namespace
}  // namespace ox::authoring
