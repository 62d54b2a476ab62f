// A table's cell arrays as whole objects, copied and resized, and the search of a value down a column.
#include <algorithm>

#include "controls/table/table/table.h"

namespace {
// The search modes.
constexpr int32_t kRechercheEgale = 1;
constexpr int32_t kRechercheOrdreIgnore = 0x1;
bool bRechercheBornee(int32_t nMode) { return nMode == 0 || nMode == 2 || nMode == 4; }
}  // namespace

CCelluleTable* CChampTable::pclDupliqueCellules(const CCelluleTable* pclCellules) const {
  if (!pclCellules) return nullptr;
  CCelluleTable* pclCopie = pclNouvellesCellules();
  if (!pclCopie) return nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) pclCopie[c].valeur = pclCellules[c].valeur;
  return pclCopie;
}

void CChampTable::RedimensionneCellules(CCelluleTable*& pclCellules, int32_t nAvant, int32_t nApres) const {
  if (!pclCellules) return;
  CCelluleTable* pclNouvelles = pclNouvellesCellules(nApres);
  if (!pclNouvelles) return;
  const int32_t nGardees = std::min(nAvant, nApres);
  for (int32_t c = 0; c < nGardees; ++c) {
    pclNouvelles[c].valeur = pclCellules[c].valeur;
    // The attribute object moves to the new cell.
    pclNouvelles[c].pclInfo = std::exchange(pclCellules[c].pclInfo, nullptr);
    pclNouvelles[c].nEtat = pclCellules[c].nEtat;
    pclNouvelles[c].bSelectionnee = pclCellules[c].bSelectionnee;
  }
  for (int32_t c = nGardees; c < nApres; ++c) pclNouvelles[c].valeur.SetChaine(L"");
  LibereTableauCellules(std::exchange(pclCellules, pclNouvelles));
}

int64_t CChampTable::nChercheValeur(const CValeur& valeur, int32_t nColonne, int32_t nMode, int64_t nDepart) {
  if (nMode != kRechercheEgale && !bRechercheBornee(nMode)) return nDepart;
  if (!bIndiceColonneValide(nColonne)) return -1;
  // The order of the column: ascending when its rows are, descending when it shows a descending sort.
  int32_t nOrdre = 0;
  if (!(nMode & kRechercheOrdreIgnore)) {
    if (bLignesTriees(nColonne))
      nOrdre = 1;
    else if (nColonne == m_nColonneTri && !m_bParcoursCroissant)
      nOrdre = -1;
  }
  // TODO(table): the blank input row and the row being added answer their cells too, with the input row.
  const int64_t n = nGetNbLignes();
  for (int64_t nLigne = std::max<int64_t>(nDepart, 0); nLigne < n; ++nLigne) {
    const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
    if (!pclCellule) continue;
    const int32_t r = nCompareValeursCellules(pclCellule->valeur, valeur);
    if (r == 0) return nLigne;
    if (bRechercheBornee(nMode) && nOrdre != 0 && r == nOrdre) return nLigne;
  }
  return -1;
}
