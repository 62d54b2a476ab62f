#include "core/time/stopwatch.h"

#include "core/system/clock.h"

namespace {
uint64_t Joint(uint32_t bas, uint32_t haut) { return (uint64_t{haut} << 32) | bas; }
}  // namespace

void DemarreChrono(stChrono& chrono) {
  // The system's 64-bit tick count: a run that spans the 32-bit count's wrap after 49 days still measures.
  const uint64_t maintenant = ox::Horloge().TickCount();
  chrono = stChrono{uint32_t(maintenant), uint32_t(maintenant >> 32), 0, 0};
}

void ArreteChrono(stChrono& chrono) {
  const uint64_t maintenant = ox::Horloge().TickCount();
  chrono.nFinBas = uint32_t(maintenant);
  chrono.nFinHaut = uint32_t(maintenant >> 32);
}

uint64_t nDureeEcoulee(const stChrono& chrono) {
  const uint64_t debut = Joint(chrono.nDebutBas, chrono.nDebutHaut);
  const uint64_t fin = Joint(chrono.nFinBas, chrono.nFinHaut);
  return (fin != 0 ? fin : ox::Horloge().TickCount()) - debut;
}
