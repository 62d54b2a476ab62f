// CTableHachageEntiers: the library's hash tables keyed by a 32-bit integer.
#ifndef CONTROLS_BASE_INTEGER_HASH_TABLE_H_
#define CONTROLS_BASE_INTEGER_HASH_TABLE_H_

#include <stdint.h>

#include "core/containers/hash_table.h"

// A `CTableHachage` whose keys are 32-bit integers: the hash of a key is the key itself, and two keys are equal
// when their 32-bit values are (the column's saved property values of its cell control are one).
class CTableHachageEntiers : public CTableHachage {
 public:
  using CTableHachage::CTableHachage;
  uint32_t nHache(Cle key) const override { return static_cast<uint32_t>(key); }
  bool bEgal(Cle storedKey, Cle key) const override {
    return static_cast<uint32_t>(storedKey) == static_cast<uint32_t>(key);
  }
};

#endif  // CONTROLS_BASE_INTEGER_HASH_TABLE_H_
