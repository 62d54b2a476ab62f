#include "support/pump.h"

#include <windows.h>

namespace ox::test {

namespace {
// A window that invalidates itself while it paints always has a WM_PAINT pending: the pump gives up after so many
// messages or so long, so that a check for a settled window fails instead of hanging.
constexpr int kMessagesAtMost = 20000;
constexpr auto kPendingAtMost = std::chrono::seconds(5);
}  // namespace

void PumpPending() {
  const auto deadline = std::chrono::steady_clock::now() + kPendingAtMost;
  MSG message;
  for (int n = 0; n < kMessagesAtMost && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++n) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    PumpPending();
    if (condition()) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return condition();
    // Wakes on the next message, or soon, for conditions that no message announces.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::min<long long>(left.count(), 10)), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

void PumpFor(std::chrono::milliseconds duration) {
  PumpUntil([] { return false; }, duration);
}

}  // namespace ox::test
