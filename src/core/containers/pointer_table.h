// CTablePointeurs: a hash table keyed by object addresses: the hash of a key is the key itself, and two keys are
// equal only when they are the same pointer.
#ifndef CORE_CONTAINERS_POINTER_TABLE_H_
#define CORE_CONTAINERS_POINTER_TABLE_H_

#include "core/containers/hash_table.h"

class CTablePointeurs : public CTableHachage {
 public:
  CTablePointeurs() = default;
  uint32_t nHache(Cle key) const override { return static_cast<uint32_t>(key); }
  bool bEgal(Cle storedKey, Cle key) const override { return storedKey == key; }
};

#endif  // CORE_CONTAINERS_POINTER_TABLE_H_
