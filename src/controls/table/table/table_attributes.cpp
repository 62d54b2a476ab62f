// The attribute objects that a table's cells and rows carry when they display something of their own: looked up
// without creation, and made on first request.
#include <new>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/text/cell_attributes.h"

CCelluleTable* CChampTable::pclGetCellule(int32_t nColonne, int64_t nLigne, int32_t /*bArbre*/) {
  if (nColonne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  // TODO(table): the pending new row answers the table's own record, and a bound table's pending row its cell.
  // TODO(tree): a computed tree column answers the cell that the tree table computes for the row's node.
  CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
  return pclCellules ? pclGetCelluleTableau(pclCellules, nColonne) : nullptr;
}

CCelluleTable* CChampTable::pclGetCellulesLigne(int64_t nLigne) {
  // A special row's cells follow the columns once its records are attached again after a change of columns.
  if (ox::LigneSpecialeTable* pclSpeciale = pclGetLigneSpeciale(nLigne))
    return pclSpeciale->nNbCellules == m_nNbColonnes ? pclSpeciale->pclCellules : nullptr;
  return pclGetCellulesMemoire(nLigne);
}

CInfoCellule* CChampTable::pclGetInfoCellule(int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  if (!pclCellules) pclCellules = pclGetCellulesLigne(nLigne);
  return pclCellules ? pclCellules[nColonne].pclInfo : nullptr;
}

CInfoCellule* CChampTable::pclCreeInfoCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
  if (!pclCellules) return nullptr;
  CCelluleTable& cellule = pclCellules[nColonne];
  if (cellule.pclInfo) return cellule.pclInfo;
  auto* pclInfo = new (std::nothrow) CInfoCellule(pclGetMesure());
  if (!pclInfo) return nullptr;
  cellule.pclInfo = pclInfo;
  m_bCellulesAvecAttributs = 1;
  // The cell starts as its column's style, else as its row's.
  CColonne* pclColonne = pclGetColonne(nColonne);
  if (pclColonne && pclColonne->m_pclStyle) {
    pclInfo->CStyleTexte::Copie(*pclColonne->m_pclStyle);
  } else if (CStyleTexte* pclStyle = pclGetStyleLigne(nLigne)) {
    pclInfo->CStyleTexte::Copie(*pclStyle);
  }
  pclInfo->SetCouleur(ox::kCouleurDefaut);
  pclInfo->SetCouleurFond(ox::kCouleurDefaut);
  return pclInfo;
}

CAttributsLigne* CChampTable::pclCreeAttributsLigne(int64_t nLigne) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return nullptr;
  if (!pclLigne->pObjet) {
    auto* pclAttributs = new (std::nothrow) CAttributsLigne(pclGetMesure());
    if (!pclAttributs) return nullptr;
    if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclAttributs->Copie(pclStyle->ligne);
    if (CStyleTexte* pclStyle = pclGetStyleLigne(nLigne)) pclAttributs->styleNormal.Copie(*pclStyle);
    // TODO(table): the row-entry array's entry for the row, once the table keeps one.
    // The attributes keep the row's height at 96 dpi.
    pclAttributs->nHauteur = nHauteurLigneDefaut96();
    pclLigne->pObjet = pclAttributs;
  }
  return static_cast<CAttributsLigne*>(pclLigne->pObjet);
}
