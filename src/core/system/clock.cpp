/*
 * The clock in force is one atomic pointer, at first to the system's clock; ScopedClock exchanges
 * it and later stores back the one displaced, so nested guards must end in reverse order.
 */
#include "core/system/clock.h"

#include <atomic>

namespace ox {
namespace {
class SystemClock final : public Clock {};
const SystemClock gSystemClock;
std::atomic<const Clock*> gClock{&gSystemClock};
}  // namespace

SYSTEMTIME Clock::LocalTime() const {
  SYSTEMTIME time{};
  GetLocalTime(&time);
  return time;
}

SYSTEMTIME Clock::UniversalTime() const {
  SYSTEMTIME time{};
  GetSystemTime(&time);
  return time;
}

uint64_t Clock::TickCount() const { return GetTickCount64(); }

const Clock& Horloge() { return *gClock.load(); }

ScopedClock::ScopedClock(const Clock& clock) : previous_(gClock.exchange(&clock)) {}
ScopedClock::~ScopedClock() { gClock.store(previous_); }

}  // namespace ox
