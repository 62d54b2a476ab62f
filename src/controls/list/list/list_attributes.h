// The cache in which a table keeps the answers of its break-boundary test: one record per {row, break level,
// side} question.
#ifndef CONTROLS_LIST_LIST_LIST_ATTRIBUTES_H_
#define CONTROLS_LIST_LIST_LIST_ATTRIBUTES_H_

#include <stdint.h>

#include "core/containers/hash_table.h"

// One cached answer of the break-boundary test. The record is its own key: the row (low word first), the level and
// the side, in that order.
struct CEntreeCacheRupture {
  int64_t m_nLigne = 0;
  int32_t m_nNiveau = 0;   // index into the table's list of breaks, from 0
  int32_t m_bDebut = 0;    // 1: does a group of this level start at the row; 0: does one end there
  int32_t m_bReponse = 0;  // 0 or 1
};

// The answers of a table's break-boundary test, keyed by their records. The cache owns its records: key word and
// value word of each element are the same record. It starts with 43 buckets and grows at three elements per
// bucket. The owner disposes of it with `Detruit` alone, which frees the records; the table deletes the whole
// cache whenever its rows change.
// The table's break-boundary test asks and fills it (`CChampTable::bBorneRuptureCache`, the cache made on the first
// question; a question about the end of a group at the last row is never stored).
class CCacheRupture : public CTableHachage {
 public:
  CCacheRupture() : CTableHachage(kDefaultBucketCount) { m_loadFactor = kLoadFactor; }

  // (level × 77777 + row's low word), times 100000 for an end question; unsigned, wrapping. The row's high word is
  // left out: rows 2^32 apart share a bucket and `bEgal` tells them apart.
  uint32_t nHache(Cle key) const override;
  // The four key words of both records equal.
  bool bEgal(Cle storedKey, Cle key) const override;

  // The cached answer to {row, level, side}; false when it was never stored.
  bool bCherche(int64_t nLigne, int32_t nNiveau, bool bDebut, bool& bReponse);
  // Stores an answer; when no record can be allocated, nothing is stored.
  void Memorise(int64_t nLigne, int32_t nNiveau, bool bDebut, bool bReponse);
  // Frees every record and empties the table; the bucket array stays.
  void LibereEntrees();
  // Frees the records, the bucket array and the cache itself.
  void Detruit();

  static uint32_t nHacheCle(uint32_t nLigneBasse, uint32_t nNiveau, uint32_t bDebut);

 private:
  ~CCacheRupture() override = default;
};

#endif  // CONTROLS_LIST_LIST_LIST_ATTRIBUTES_H_
