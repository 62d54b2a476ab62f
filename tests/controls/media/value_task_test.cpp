// The gate of background conversions: a conversion that finds it closed sleeps until it opens or its task is
// cancelled, without spinning, and a limited gate gets its pass back when the conversion ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "controls/media/background_worker/value_task.h"

namespace {

using ox::PorteConversions;

// The processor time that a thread has used, in milliseconds.
uint64_t CpuMilliseconds(HANDLE thread) {
  FILETIME created{}, ended{}, kernel{}, user{};
  if (!GetThreadTimes(thread, &created, &ended, &kernel, &user)) return 0;
  const auto ticks = [](FILETIME t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
  return (ticks(kernel) + ticks(user)) / 10000;
}

class ConversionGate : public testing::Test {
 protected:
  void SetUp() override { cancel = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
  void TearDown() override {
    PorteConversions::Fixe(-1);
    CloseHandle(cancel);
  }
  // Takes a pass on another thread; `done` and `taken` tell how it ended.
  void TakeAPass() {
    worker = std::thread([this] {
      DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
      started = true;
      {
        const PorteConversions::Passe pass(cancel);
        taken = pass.bPrise();
        passesWhileHeld = PorteConversions::nGetPasses();
      }
      done = true;
    });
    while (!started) Sleep(1);
  }
  void Join() {
    worker.join();
    CloseHandle(self);
  }
  HANDLE cancel = nullptr;
  HANDLE self = nullptr;
  std::thread worker;
  std::atomic<bool> started{false}, done{false}, taken{false};
  std::atomic<int32_t> passesWhileHeld{-2};
};

TEST_F(ConversionGate, AClosedGateIsWaitedOnAsleepUntilItOpens) {
  PorteConversions::Fixe(0);
  TakeAPass();
  Sleep(300);
  EXPECT_FALSE(done) << "the conversion waits";
  EXPECT_LT(CpuMilliseconds(self), 50u) << "asleep, not spinning";
  PorteConversions::Fixe(1);
  Join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(passesWhileHeld, 0) << "the one pass is held";
  EXPECT_EQ(PorteConversions::nGetPasses(), 1) << "and given back";
}

TEST_F(ConversionGate, ACancelledTaskStopsWaitingWithoutAPass) {
  PorteConversions::Fixe(0);
  TakeAPass();
  Sleep(50);
  EXPECT_FALSE(done);
  SetEvent(cancel);
  Join();
  EXPECT_FALSE(taken);
  EXPECT_EQ(PorteConversions::nGetPasses(), 0) << "the gate is as it was";
}

TEST_F(ConversionGate, AnOpenGateLetsEveryConversionThrough) {
  PorteConversions::Fixe(-1);
  TakeAPass();
  Join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(passesWhileHeld, -1);
}

}  // namespace
