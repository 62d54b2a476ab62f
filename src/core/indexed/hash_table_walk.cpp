/*
 * Keeps a bucket number and a place inside that bucket, and passes over empty buckets. A removal
 * leaves both numbers alone and sets a mark, so that the next Suivant stays on the pair that moved
 * into the gap.
 */
#include "core/indexed/hash_table_walk.h"

CParcoursTableHachage::CParcoursTableHachage(CTableHachage& table) : m_table(table), m_seaux(table.nNombreSeaux()) {
  PremierDepuis(0);
}

void CParcoursTableHachage::PremierDepuis(uint32_t seau) {
  for (m_seau = seau; m_seau < m_seaux; ++m_seau)
    if (m_table.seau(m_seau).nNombre() > 0) {
      m_indice = 0;
      return;
    }
  // No filled bucket is left: m_seau equals m_seaux, so bFini is true.
  m_indice = -1;
}

CTableHachage::Paire* CParcoursTableHachage::pPaire() const {
  if (bFini() || m_indice < 0) return nullptr;
  return m_table.seau(m_seau).pVaA(m_indice);
}

void CParcoursTableHachage::Suivant() {
  if (m_positionne) {
    m_positionne = false;
    // The removed pair's place now holds the next one, unless it was the bucket's last.
    if (!bFini() && m_indice >= m_table.seau(m_seau).nNombre()) PremierDepuis(m_seau + 1);
    return;
  }
  if (bFini()) return;
  if (m_indice + 1 < m_table.seau(m_seau).nNombre()) {
    ++m_indice;
    return;
  }
  PremierDepuis(m_seau + 1);
}

void CParcoursTableHachage::SupprimeCourant() {
  if (!pPaire()) return;
  m_table.SupprimeA(m_seau, m_indice);
  MarquePositionne();
}
