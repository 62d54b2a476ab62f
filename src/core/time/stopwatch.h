// A stopwatch of milliseconds on the system's tick count, kept as four 32-bit words (start, then stop, each a low
// and a high half; a stop of 0 while it runs) so that it can live inside records.
#ifndef CORE_TIME_STOPWATCH_H_
#define CORE_TIME_STOPWATCH_H_

#include <stdint.h>

struct stChrono {
  uint32_t nDebutBas = 0;
  uint32_t nDebutHaut = 0;
  uint32_t nFinBas = 0;
  uint32_t nFinHaut = 0;
};

// Starts from now; the stopwatch runs.
void DemarreChrono(stChrono& chrono);
// Stops it now; the elapsed time then stays.
void ArreteChrono(stChrono& chrono);
// Milliseconds from the start to now while it runs, to its stop once stopped.
uint64_t nDureeEcoulee(const stChrono& chrono);

#endif  // CORE_TIME_STOPWATCH_H_
