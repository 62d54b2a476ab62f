// The members of a table's row element, as the language writes "row.name": a column's cell at the row, a break
// zone's control or the zone itself at the row, a container column's child at the row, or the row's open detail
// window; and the zone's own element at a row.
#include <new>
#include <utility>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_container_member.h"
#include "controls/table/table/table_elements.h"

namespace {
// What a break answers for a name at a row: a member element for one of its zones' controls, the zone's row
// element for a zone; both without a reference.
CObjet* pclMembreRupture(CRuptureTable& rupture, const wchar_t* pszNom, int32_t nMode, int64_t nLigne) {
  CObjet* pclTrouve = rupture.pclChercheObjet(pszNom, nMode);
  if (!pclTrouve) return nullptr;
  if (CChamp* pclChamp = pclTrouve->pclGetChamp()) {
    auto* pclMembre = new (std::nothrow) CElementMembreIndice(&rupture, pclChamp, nLigne);
    return pclMembre ? pclMembre->pclSansReference() : nullptr;
  }
  if (auto* pclZone = dynamic_cast<CZoneRupture*>(pclTrouve)) {
    auto* pclElement = new (std::nothrow) CElementZoneRuptureLigne(pclZone, nLigne);
    return pclElement ? pclElement->pclSansReference() : nullptr;
  }
  return nullptr;
}
}  // namespace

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
    // Then the breaks' zones and their controls, outermost break first.
    for (int32_t n = 0; n < pclTable->nGetNbRuptures(); ++n)
      if (CRuptureTable* pclRupture = pclTable->pclGetRupture(n))
        if (CObjet* pclMembre = pclMembreRupture(*pclRupture, pszNom, nMode, m_nLigne)) return pclMembre;
    if (pclTable->bAColonneConteneur())
      if (CObjet* pclMembre = pclChercheMembreConteneur(pszNom, nMode)) return pclMembre;
    // Last, the row's open detail window, by the name of the window it shows.
    if (pclTable->bDetailLigneActif())
      if (CChamp* pclDetail = pclTable->pclGetFenetreDetail(m_nLigne); pclDetail && pclDetail->bEstNomme(pszNom))
        return pclDetail;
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
    return pclGardeMembre(pclMembre);
  }
  return nullptr;
}

CObjet* CElementColonne::pclGardeMembre(CObjet* pclMembre) {
  if (CObjet* pclAncien = std::exchange(m_pclMembreGarde, pclMembre)) pclAncien->nLibereReference();
  return pclMembre;
}

// ---- A break zone at a row

CElementZoneRuptureLigne::CElementZoneRuptureLigne(CZoneRupture* pclZone, int64_t nLigne)
    : CObjetElement(pclZone ? pclZone->pszGetNom() : nullptr), m_pclZone(pclZone), m_nLigne(nLigne) {
  if (m_pclZone) m_pclZone->AjouteReference();
}

CElementZoneRuptureLigne::~CElementZoneRuptureLigne() {
  if (m_pclZone) m_pclZone->nLibereReference();
}

CObjet* CElementZoneRuptureLigne::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  CRuptureTable* pclRupture = m_pclZone ? m_pclZone->pclGetRupture() : nullptr;
  if (!pclRupture || !pszNom) return nullptr;
  CObjet* pclTrouve = m_pclZone->pclChercheChamp(pszNom, nMode);
  CChamp* pclChamp = pclTrouve ? pclTrouve->pclGetChamp() : nullptr;
  if (!pclChamp) return nullptr;
  auto* pclMembre = new (std::nothrow) CElementMembreIndice(pclRupture, pclChamp, m_nLigne);
  return pclMembre ? pclMembre->pclSansReference() : nullptr;
}

bool CElementZoneRuptureLigne::bReplie() const {
  CRuptureTable* pclRupture = m_pclZone ? m_pclZone->pclGetRupture() : nullptr;
  CChampTable* pclTable = m_pclZone ? m_pclZone->pclGetTable() : nullptr;
  if (!pclRupture || !pclTable) return false;
  if (!(m_pclZone->bEstEntete() ? pclRupture->bEnteteAffiche : pclRupture->bPiedAffiche)) return false;
  const int32_t nNiveau = pclTable->nGetIndiceRupture(pclRupture);
  return nNiveau >= 0 && pclTable->bEstReplie(m_nLigne, nNiveau);
}

const ox::PropertyTable& CElementZoneRuptureLigne::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementZoneRuptureLigne>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::BreakState,
           [](CElementZoneRuptureLigne& element, CValeur& resultat) { resultat.SetType1(element.bReplie()); }, nullptr},
      });
  return table;
}
