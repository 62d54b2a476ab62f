// The members of a table's row element, as the language writes "row.name": a column's cell at the row, a container
// column's child at the row, or the control attached to the row.
#include <utility>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_elements.h"

CElementColonne::~CElementColonne() {
  if (m_pclMembreGarde) m_pclMembreGarde->nLibereReference();
}

CObjet* CElementColonne::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  return pclChercheMembreLigne(pszNom, nMode);
}

CObjet* CElementColonne::pclChercheMembreLigne(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom) return nullptr;
  if (CChampTable* pclTable = m_table.Get()) {
    // Columns come first: a column and a control of the same name answer the column's cell.
    for (int32_t c = 0; c < pclTable->m_nNbColonnes; ++c) {
      CColonne* pclColonne = pclTable->pclGetColonne(c);
      if (!pclColonne->bEstNomme(pszNom)) continue;
      CObjet* pclCellule = pclColonne->pclCreeElementCellule(m_nLigne, c);
      if (auto* pclElement = dynamic_cast<CObjetElement*>(pclCellule)) return pclElement->pclSansReference();
      return pclCellule;
    }
    // TODO(table): the controls of the break zones, each as a member of the row's group, and the zones themselves
    // as the row's zone elements, once a break hosts its zones' controls per row.
    if (pclTable->bAColonneConteneur())
      if (CObjet* pclMembre = pclChercheMembreConteneur(pszNom, nMode)) return pclMembre;
    if (CChamp* pclAttache = pclTable->pclGetControleAttacheLigne(m_nLigne);
        pclAttache && pclAttache->bEstNomme(pszNom))
      return pclAttache;
  }
  return nMode != ox::kFindChildren && nMode != ox::kFindKindNeverSelf && bEstNomme(pszNom) ? this : nullptr;
}

CObjet* CElementColonne::pclChercheMembreConteneur(const wchar_t* pszNom, int32_t /*nMode*/) {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable) return nullptr;
  for (int32_t c = 0; c < pclTable->m_nNbColonnes; ++c) {
    auto* pclConteneur = dynamic_cast<CColonneConteneur*>(pclTable->pclGetColonne(c)->pclGetColonneConteneur());
    if (!pclConteneur) continue;
    CObjet* pclMembre = pclConteneur->pclCreeMembre(pszNom, m_nLigne);
    if (!pclMembre) continue;
    // The row keeps the member it answers, and lets the one before it go.
    if (CObjet* pclAncien = std::exchange(m_pclMembreGarde, pclMembre)) pclAncien->nLibereReference();
    return pclMembre;
  }
  return nullptr;
}
