/*
 * Turns two Windows keyboard settings into milliseconds, each queried afresh on every call.
 */
#include "controls/base/keyboard_repeat.h"

#include <windows.h>

#include <algorithm>

namespace {
constexpr int32_t kDelaiParCran = 250;
constexpr int32_t kCransMaximum = 3;
constexpr int32_t kMillisecondes = 1000;
}  // namespace

int32_t ox::nDelaiRepetitionClavier() {
  // Kept if the query fails, giving 250 ms.
  int nCrans = 1;
  SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &nCrans, 0);
  return std::clamp(nCrans, 0, kCransMaximum) * kDelaiParCran;
}

int32_t ox::nIntervalleRepetitionClavier() {
  DWORD nVitesse = 0;
  SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &nVitesse, 0);
  // Integer division: a speed of 31 gives 32 ms.
  return kMillisecondes / static_cast<int32_t>(std::max<DWORD>(nVitesse, 1));
}
