// A table's cell arrays as whole objects, copied and resized, and the search of a value down a column.
#include <algorithm>

#include "controls/table/table/table.h"
#include "draw/text/cell_attributes.h"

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

// ---- Cells that the keyboard does not reach

namespace {
// Row flags: hidden by a mark, in a collapsed group, hidden, and without input.
constexpr uint32_t kLigneMarquee = 0x80;
constexpr uint32_t kLignesInactives = 0x700;
constexpr uint32_t kLignesInaccessibles = 0x780;
constexpr uint32_t kLignesBloquees = 0x8780;
// The cell's own state bits.
constexpr uint32_t kCelluleGrisee = 0x1;
constexpr uint32_t kCelluleEtat5 = 0x2;
// The navigation flags.
constexpr uint32_t kNavigationMasquees = 0x2;
constexpr uint32_t kNavigationInactives = 0x4;
}  // namespace

namespace {
// The row's flags, or false when there is no row record.
bool bDrapeauxLigne(CChampTable& table, int64_t nLigne, uint32_t& nDrapeaux) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? table.pclGetLigne(nLigne) : nullptr;
  if (!pclLigne) return false;
  nDrapeaux = pclLigne->nDrapeaux;
  return true;
}
// The state bits of the cell's attribute object.
uint32_t nEtatCellule(CChampTable& table, int64_t nLigne, int32_t nColonne) {
  if (!table.bIndiceColonneValide(nColonne)) return 0;
  // TODO(table): a cell without attribute object answers its column's default one, once the columns keep one.
  const CInfoCellule* pclInfo = table.pclGetInfoCellule(nLigne, nColonne);
  return pclInfo ? pclInfo->nEtatCellule : 0;
}
}  // namespace

bool CChampTable::bCelluleMasquee(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  if (nDrapeaux & kLigneMarquee) return true;
  return nColonne >= 0 && (nEtatCellule(*this, nLigne, nColonne) & kCelluleGrisee);
}

bool CChampTable::bCelluleBloquee(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  return (nDrapeaux & kLignesBloquees) || (nEtatCellule(*this, nLigne, nColonne) & (kCelluleGrisee | kCelluleEtat5));
}

bool CChampTable::bCelluleInaccessible(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  return (nDrapeaux & kLignesInaccessibles) ||
         (nEtatCellule(*this, nLigne, nColonne) & (kCelluleGrisee | kCelluleEtat5));
}

bool CChampTable::bCelluleInactive(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  if (nDrapeaux & kLignesInactives) return true;
  if (nColonne < 0) return false;
  if (nEtatCellule(*this, nLigne, nColonne) & kCelluleEtat5) return true;
  // Outside the caret row, the cell of the column being edited counts too.
  return m_bEnSaisie && m_nColonneSaisie >= 0 && m_nColonneSaisie != nColonne && nLigne != m_nLigneCurseur &&
         (nEtatCellule(*this, nLigne, m_nColonneSaisie) & kCelluleEtat5);
}

bool CChampTable::bCelluleAEviter(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux) {
  const bool bMasquees = nDrapeaux & kNavigationMasquees, bInactives = nDrapeaux & kNavigationInactives;
  if (bMasquees && bInactives) return bCelluleInaccessible(nLigne, nColonne);
  if (bMasquees) return bCelluleMasquee(nLigne, nColonne);
  if (bInactives) return bCelluleInactive(nLigne, nColonne);
  return false;
}

int64_t CChampTable::nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) {
  ++nLigne;
  // TODO(table): without navigation flags, the rows inside a collapsed group are stepped over, with the breaks.
  if (!(nDrapeaux & (kNavigationMasquees | kNavigationInactives))) return nLigne;
  const int64_t nDerniere = nGetNbLignes() - 1;
  if (nLigne > nDerniere) return -1;
  while (bCelluleAEviter(nLigne, m_nColonneSaisie, nDrapeaux)) {
    if (nLigne >= nDerniere) return -1;
    ++nLigne;
  }
  return nLigne;
}

int64_t CChampTable::nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) {
  --nLigne;
  // TODO(table): without navigation flags, the rows inside a collapsed group are stepped over, with the breaks.
  if (!(nDrapeaux & (kNavigationMasquees | kNavigationInactives))) return nLigne;
  if (nLigne < 0) return -1;
  while (bCelluleAEviter(nLigne, m_nColonneSaisie, nDrapeaux)) {
    if (nLigne <= 0) return -1;
    --nLigne;
  }
  return nLigne;
}
