// CReserveIdentifiants: a library-wide pool of small identifiers with a free list, for the timers that several
// controls run on their own windows and that must never share an identifier.
#ifndef CORE_CONTAINERS_IDENTIFIER_POOL_H_
#define CORE_CONTAINERS_IDENTIFIER_POOL_H_

#include <stdint.h>

// `nAlloue` answers a free index from 0: the most recently freed one, else the next new one. `Libere(n)` frees the
// index n - 1: callers keep index + 1, so that 0 means "none". Freeing an index that is not in use does nothing.
class CReserveIdentifiants {
 public:
  static int32_t nAlloue();
  static void Libere(int32_t n);
  // Indexes in use, for tests.
  static int32_t nEnUsage();
};

#endif  // CORE_CONTAINERS_IDENTIFIER_POOL_H_
