// Waiting in tests: pump the thread's messages until a condition holds, never sleep and hope.
#pragma once

#include <chrono>
#include <functional>

namespace ox::test {

// Dispatches the messages already queued for this thread, at most 20000 of them or for 5 seconds.
void PumpPending();

// Pumps messages until `condition` is true or `timeout` passes; returns the condition's last answer.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Pumps messages for that long, where a test lets queued input and timers run and then checks that nothing more
// happened.
void PumpFor(std::chrono::milliseconds duration);

}  // namespace ox::test
