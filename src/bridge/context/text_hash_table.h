// A hash table keyed by UTF-16 texts: the key words are text pointers that the table's owner keeps alive.
// Hash: the sum of the text's units; equality: unit for unit.
#ifndef BRIDGE_CONTEXT_TEXT_HASH_TABLE_H_
#define BRIDGE_CONTEXT_TEXT_HASH_TABLE_H_

#include "core/containers/hash_table.h"

class CTableHachageTexte : public CTableHachage {
 public:
  static constexpr uint32_t kSeaux = 43;

  // 43 buckets, three pairs a bucket before it grows.
  CTableHachageTexte();

  uint32_t nHache(Cle cle) const override;
  bool bEgal(Cle cleRangee, Cle cle) const override;
};

// Assigns a NUL-terminated text to a virtual-machine string (a null or empty text gives the empty string);
// answers the string operation's code.
int32_t ChaineVMAffecteSz(void** ppChaineVM, const wchar_t* pszTexte);

#endif  // BRIDGE_CONTEXT_TEXT_HASH_TABLE_H_
