// Waiting in tests: pump the thread's messages until a condition holds, never sleep and hope.
#pragma once

#include <chrono>
#include <functional>

namespace ox::test {

// Dispatches the messages already queued for this thread.
void PumpPending();

// Pumps messages until `condition` is true or `timeout` passes; returns the condition's last answer.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

}  // namespace ox::test
