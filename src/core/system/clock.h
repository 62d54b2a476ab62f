// The one way the library asks the time. Production code calls ox::Horloge(); a test installs its own
// clock with ox::HorlogeDeTest for as long as the guard lives.
#ifndef CORE_SYSTEM_CLOCK_H_
#define CORE_SYSTEM_CLOCK_H_

#include <windows.h>

#include <cstdint>

namespace ox {

class Clock {
 public:
  virtual SYSTEMTIME LocalTime() const;
  virtual SYSTEMTIME UniversalTime() const;
  // Milliseconds since the system started.
  virtual uint64_t TickCount() const;

 protected:
  ~Clock() = default;
};

// The clock in force: the system's, unless a test replaced it.
const Clock& Horloge();

// Replaces the clock until destroyed. Not for use while other threads ask the time.
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* previous_;
};

}  // namespace ox

#endif  // CORE_SYSTEM_CLOCK_H_
