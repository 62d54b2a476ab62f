// A clock that a test steps: it moves by a fixed step at every reading (0 to move it only by hand) and counts
// the readings, so that timed code runs without waiting.
#ifndef SUPPORT_STEPPED_CLOCK_H_
#define SUPPORT_STEPPED_CLOCK_H_

#include <stdint.h>

#include "core/system/clock.h"

namespace ox::test {

class SteppedClock : public ox::Clock {
 public:
  explicit SteppedClock(uint64_t stepPerReading = 10, uint64_t start = 50000) : now(start), step(stepPerReading) {}
  uint64_t TickCount() const override {
    ++reads;
    return now += step;
  }
  mutable uint64_t now;
  uint64_t step;
  mutable int reads = 0;
};

}  // namespace ox::test

#endif  // SUPPORT_STEPPED_CLOCK_H_
