// The stopwatch on the tick count: it grows while running, across the wrap of the 32-bit count, and holds once stopped.
#include "core/time/stopwatch.h"

#include <gtest/gtest.h>

#include "support/stepped_clock.h"

namespace {

TEST(Stopwatch, GrowsWhileRunningAndHoldsStillOnceStopped) {
  ox::test::SteppedClock clock(0, 0xFFFFFF00ull);  // just before the 32-bit tick count wraps
  const ox::ScopedClock useClock{clock};
  stChrono chrono;
  DemarreChrono(chrono);
  EXPECT_EQ(nDureeEcoulee(chrono), 0u);
  clock.now += 0x200;
  EXPECT_EQ(nDureeEcoulee(chrono), 0x200u);
  ArreteChrono(chrono);
  clock.now += 5000;
  EXPECT_EQ(nDureeEcoulee(chrono), 0x200u);
  DemarreChrono(chrono);
  EXPECT_EQ(nDureeEcoulee(chrono), 0u) << "a new start forgets the old stop";
}

}  // namespace
