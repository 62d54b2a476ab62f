#include "core/containers/identifier_pool.h"

#include <mutex>
#include <vector>

namespace {
// The pool: one entry per index ever handed out, true while in use, and the stack of free indexes.
struct Reserve {
  std::mutex verrou;
  std::vector<bool> enUsage;
  std::vector<int32_t> libres;
};

Reserve& LaReserve() {
  static Reserve* reserve = new Reserve;  // never destroyed: timers may be freed during the process's exit
  return *reserve;
}
}  // namespace

int32_t CReserveIdentifiants::nAlloue() {
  Reserve& r = LaReserve();
  std::lock_guard<std::mutex> garde(r.verrou);
  if (!r.libres.empty()) {
    const int32_t n = r.libres.back();
    r.libres.pop_back();
    r.enUsage[size_t(n)] = true;
    return n;
  }
  r.enUsage.push_back(true);
  return int32_t(r.enUsage.size() - 1);
}

void CReserveIdentifiants::Libere(int32_t n) {
  const int32_t indice = n - 1;
  Reserve& r = LaReserve();
  std::lock_guard<std::mutex> garde(r.verrou);
  if (indice < 0 || size_t(indice) >= r.enUsage.size() || !r.enUsage[size_t(indice)]) return;
  r.enUsage[size_t(indice)] = false;
  r.libres.push_back(indice);
}

int32_t CReserveIdentifiants::nEnUsage() {
  Reserve& r = LaReserve();
  std::lock_guard<std::mutex> garde(r.verrou);
  int32_t n = 0;
  for (bool b : r.enUsage) n += b ? 1 : 0;
  return n;
}
