// The marks of a table: cells marked one by one, listed in the order of marking and flagged in their rows for the
// painter, and whole columns marked by a flag of their own.
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The redraw of a change of the column marks.
constexpr uint32_t kRedessinMarquesColonnes = 0x80;
}  // namespace

// A greyed table, or one in a greyed holder, marks nothing; a table that only takes no input still marks its cells.
bool CChampTable::bMarquageCellulesPossible() {
  // The option must be on, and a bound table refuses cell marks even when the option is set.
  return m_nOptionMarquageCellules != 0 && !bEstInactif() && !bEstLiee();
}

// ---- Cells

void CChampTable::MarqueCellule(int64_t nLigne, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 0);
  // A cell already flagged is not listed again, so marking one cell twice leaves a single entry
  // and keeps its first place in the order.
  if (!pclCellule || pclCellule->bSelectionnee != 0) return;
  pclCellule->bSelectionnee = 1;
  m_tabMarquesCellules.Ajoute(ox::MarqueCelluleTable{nLigne, nColonne});
}

void CChampTable::DemarqueCellule(int64_t nLigne, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 0);
  if (!pclCellule) return;
  // The flag is cleared before the search, so the painter's view is right even when the list holds
  // no entry for the cell.
  pclCellule->bSelectionnee = 0;
  const ox::MarqueCelluleTable cherchee{nLigne, nColonne};
  for (int32_t i = 0; i < m_tabMarquesCellules.nNombre(); ++i)
    if (nCompareMarques(m_tabMarquesCellules[i], cherchee) == 0) {
      m_tabMarquesCellules.Supprime(i);
      return;
    }
}

// The cell's own flag is tested first. The options then widen the answer: a marked column or a
// selected row counts only when its bit is set in nOptions, so 0 asks about the cell alone.
bool CChampTable::bCelluleMarquee(int64_t nLigne, int32_t nColonne, uint32_t nOptions) {
  if (!bIndiceColonneValide(nColonne) || nLigne < 0) return false;
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 0);
  if (!pclCellule) return false;
  if (pclCellule->bSelectionnee != 0) return true;
  if ((nOptions & ox::kCellMarkCountsColumn) && bColonneMarquee(nColonne)) return true;
  return (nOptions & ox::kCellMarkCountsRow) && bEstLigneSelectionnee(nLigne);
}

// An index outside the list returns false and leaves the caller's mark untouched.
bool CChampTable::bGetMarqueCellule(int32_t i, ox::MarqueCelluleTable& marque) const {
  if (i < 0 || i >= m_tabMarquesCellules.nNombre()) return false;
  marque = m_tabMarquesCellules[i];
  return true;
}

// Rows decide first and columns only break ties: (3, 5) comes before (4, 1), and (3, 1) before (3,
// 5). The search in DemarqueCellule relies on 0 meaning the same row and the same column.
int32_t CChampTable::nCompareMarques(const ox::MarqueCelluleTable& a, const ox::MarqueCelluleTable& b) {
  if (a.nLigne != b.nLigne) return a.nLigne < b.nLigne ? -1 : 1;
  if (a.nColonne != b.nColonne) return a.nColonne < b.nColonne ? -1 : 1;
  return 0;
}

void CChampTable::EffaceMarquesCellules() {
  // The list tells which flags to clear, so it is emptied only after the walk. A cell that can't
  // be obtained is skipped.
  for (const ox::MarqueCelluleTable& marque : m_tabMarquesCellules)
    if (CCelluleTable* pclCellule = pclGetCellule(marque.nColonne, marque.nLigne, 0)) pclCellule->bSelectionnee = 0;
  m_tabMarquesCellules.Libere();
}

void CChampTable::RestaureMarquesCellules(const CTableau<ox::MarqueCelluleTable>& marques) {
  // The old flags go first, while the list still names their cells; copying over it at once would
  // leave them set with no entry. The marks passed in must not be the table's own list, which this
  // call empties.
  EffaceMarquesCellules();
  m_tabMarquesCellules.Copie(marques);
  for (const ox::MarqueCelluleTable& marque : m_tabMarquesCellules)
    if (CCelluleTable* pclCellule = pclGetCellule(marque.nColonne, marque.nLigne, 0)) pclCellule->bSelectionnee = 1;
}

// ---- Columns

void CChampTable::MarqueColonne(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  pclGetColonne(nColonne)->m_bMarquee = 1;
  // Without a window the flag is simply kept, and there is nothing to redraw.
  if (hGetHwnd()) Invalide(nullptr, kRedessinMarquesColonnes);
}

void CChampTable::DemarqueColonne(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  pclGetColonne(nColonne)->m_bMarquee = 0;
  if (hGetHwnd()) Invalide(nullptr, kRedessinMarquesColonnes);
}

bool CChampTable::bColonneMarquee(int32_t nColonne) {
  return bIndiceColonneValide(nColonne) && pclGetColonne(nColonne)->m_bMarquee != 0;
}

int32_t CChampTable::nGetNbColonnesMarquees() {
  int32_t n = 0;
  // No count is stored: the flags are read afresh at each call, so nothing has to be kept in step
  // with them.
  for (const CColonne* pclColonne : m_tabColonnes) n += pclColonne->m_bMarquee != 0 ? 1 : 0;
  return n;
}

void CChampTable::EffaceMarquesColonnes() {
  for (CColonne* pclColonne : m_tabColonnes) pclColonne->m_bMarquee = 0;
  if (hGetHwnd()) Invalide(nullptr, kRedessinMarquesColonnes);
}
