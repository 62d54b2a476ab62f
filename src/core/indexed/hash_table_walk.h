// CParcoursTableHachage walks every pair of a CTableHachage, bucket by bucket. It stays valid while the table
// is neither resized nor destroyed; a removal of the current pair marks the walk as already on the next one.
#ifndef CORE_INDEXED_HASH_TABLE_WALK_H_
#define CORE_INDEXED_HASH_TABLE_WALK_H_

#include <stdint.h>

#include "core/containers/hash_table.h"

class CParcoursTableHachage {
 public:
  explicit CParcoursTableHachage(CTableHachage& table);

  bool bFini() const { return m_seau >= m_seaux; }
  // The current pair; null once the walk is over.
  CTableHachage::Paire* pPaire() const;
  void Suivant();
  // After the caller removed the current pair: the next Suivant only clears the mark.
  void MarquePositionne() { m_positionne = true; }
  // Removes the current pair from the table; the next Suivant goes to the pair that followed it.
  void SupprimeCourant();

 private:
  void PremierDepuis(uint32_t seau);

  CTableHachage& m_table;
  uint32_t m_seau = 0;
  uint32_t m_seaux;
  int32_t m_indice = -1;
  bool m_positionne = false;
};

#endif  // CORE_INDEXED_HASH_TABLE_WALK_H_
