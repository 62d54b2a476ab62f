// A table's row and cell elements: what they address.
#include "controls/table/table/table_elements.h"

#include <utility>

CElementColonne::CElementColonne(CChampTable* pclTable, int64_t nLigne) : m_pclTable(pclTable), m_nLigne(nLigne) {}

CElementCellule::CElementCellule(CChampTable* pclTable, int64_t nLigne, int32_t nColonne)
    : m_pclTable(pclTable), m_nLigne(nLigne), m_nColonne(nColonne) {}

CElementCellule::~CElementCellule() {
  if (CObjet* pclMembre = std::exchange(m_pclMembre, nullptr)) pclMembre->nLibereReference();
}
