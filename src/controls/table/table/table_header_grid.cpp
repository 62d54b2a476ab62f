// The grid of header cells: its rows of cells, their merges across columns and rows, its height and its record.
#include "controls/table/table/table_header_grid.h"

#include <algorithm>

#include "controls/table/table/table.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The least that a stored cell takes: its flags and an empty text.
constexpr uint32_t kOctetsCelluleMin = ox::kRecordWordSize + 1;
}  // namespace

// A new grid has no rows: they come from SetNbLignes or from a record that bLit reads. From then
// on every row holds exactly m_nColonnes cells, which pclGetCellule relies on when it indexes a
// row.
CGrilleEntete::CGrilleEntete(CChampTable& table, int32_t nColonnes) : m_table(table), m_nColonnes(nColonnes) {}

// Builds a row of m_nColonnes plain cells, with no flags and no text, without adding it to the
// grid. SetNbLignes puts such rows on top; bLit fills them from a record first.
CGrilleEntete::Ligne CGrilleEntete::NouvelleLigne() const {
  Ligne ligne;
  for (int32_t c = 0; c < m_nColonnes; ++c)
    ligne.push_back(std::make_unique<CelluleGrilleEntete>(m_table.pclGetMesure()));
  return ligne;
}

// Works at the front of m_lignes, so the bottom rows keep their cells while their indices shift.
// Going from 3 rows to 1 keeps old row 2 as row 0; going back to 3 puts two plain rows above it. A
// negative count empties the grid.
void CGrilleEntete::SetNbLignes(int32_t n) {
  n = std::max(n, 0);
  // Noted before the rows go, because only a removal can leave the top row marked as covered by a
  // row that is no longer there.
  const bool bMoins = nGetNbLignes() > n;
  while (nGetNbLignes() > n) m_lignes.erase(m_lignes.begin());
  // Nothing covers the new top row from above any more.
  if (bMoins && !m_lignes.empty())
    for (auto& pclCellule : m_lignes.front()) pclCellule->nDrapeaux &= ~ox::kHeaderCellCoveredAbove;
  while (nGetNbLignes() < n) m_lignes.insert(m_lignes.begin(), NouvelleLigne());
}

// Cuts or extends each row at its right end. The merged bit of the last remaining cell is cleared
// before plain cells are added, so that a merge cut at the old edge doesn't run on into the new
// cells.
void CGrilleEntete::SetNbColonnes(int32_t n) {
  n = std::max(n, 0);
  m_nColonnes = n;
  for (Ligne& ligne : m_lignes) {
    while (int32_t(ligne.size()) > n) ligne.pop_back();
    if (!ligne.empty()) ligne.back()->nDrapeaux &= ~ox::kHeaderCellMergedRight;
    while (int32_t(ligne.size()) < n) ligne.push_back(std::make_unique<CelluleGrilleEntete>(m_table.pclGetMesure()));
  }
}

// Takes one cell out of each row, so the cells to its right move one position left. Merges down or
// from above in the other columns are not touched, since the whole column goes at once.
void CGrilleEntete::SupprimePosition(int32_t nPosition) {
  if (nPosition < 0 || nPosition >= m_nColonnes) return;
  // Lowered before the rows are cut, so that the count and the row sizes agree again when the loop
  // ends.
  --m_nColonnes;
  for (Ligne& ligne : m_lignes) {
    ligne.erase(ligne.begin() + nPosition);
    if (ligne.empty()) continue;
    // The row is already shorter here, so this equality means that the last cell went. With 4
    // columns and position 3 removed, the size is now 3 and the cell at 2 becomes the edge, with
    // nothing on its right to merge with.
    if (nPosition == int32_t(ligne.size())) ligne.back()->nDrapeaux &= ~ox::kHeaderCellMergedRight;
    if (nPosition == 0) ligne.front()->nDrapeaux &= ~ox::kHeaderCellCoveredLeft;
  }
}

// Answers null outside the grid, which the span methods and the interface use as their range
// check. The cell stays owned by the grid: adding rows doesn't move it, but removing its row or
// column, or loading a record, destroys it.
CelluleGrilleEntete* CGrilleEntete::pclGetCellule(int32_t nLigne, int32_t nPosition) {
  if (nLigne < 0 || nLigne >= nGetNbLignes() || nPosition < 0 || nPosition >= m_nColonnes) return nullptr;
  return m_lignes[size_t(nLigne)][size_t(nPosition)].get();
}

// Counts from the position asked, not from the start of the merge: with positions 1 to 3 merged,
// position 1 gives 3 and position 2 gives 2. A position outside the grid gives 1. The bound on p
// ignores a merged bit on the last column.
int32_t CGrilleEntete::nGetSpanColonnes(int32_t nLigne, int32_t nPosition) {
  int32_t n = 1;
  for (int32_t p = nPosition; p + 1 < m_nColonnes; ++p) {
    CelluleGrilleEntete* pclCellule = pclGetCellule(nLigne, p);
    if (!pclCellule || !(pclCellule->nDrapeaux & ox::kHeaderCellMergedRight)) break;
    ++n;
  }
  return n;
}

// The same walk downwards, following the merged-down bits of one column and stopping at the bottom
// row.
int32_t CGrilleEntete::nGetSpanLignes(int32_t nLigne, int32_t nPosition) {
  int32_t n = 1;
  for (int32_t l = nLigne; l + 1 < nGetNbLignes(); ++l) {
    CelluleGrilleEntete* pclCellule = pclGetCellule(l, nPosition);
    if (!pclCellule || !(pclCellule->nDrapeaux & ox::kHeaderCellMergedDown)) break;
    ++n;
  }
  return n;
}

// Rewrites the flags from the first cell on. Each cell but the last of the span gets the merged
// bit, and each but the first gets the covered bit and the first one's style. The texts of covered
// cells are kept, so they are there again once the cells are freed.
void CGrilleEntete::SetSpanColonnes(int32_t nLigne, int32_t nPosition, int32_t n) {
  CelluleGrilleEntete* pclPremiere = pclGetCellule(nLigne, nPosition);
  if (!pclPremiere) return;
  n = std::max(n, 1);
  // Must be read before the loop, which rewrites the bits that this count follows.
  const int32_t nAvant = nGetSpanColonnes(nLigne, nPosition);
  // The cells really spanned, which the right edge can make fewer than n: asking for 5 at position
  // 2 of 4 columns ends with 2.
  int32_t nFait = 0;
  for (int32_t k = 0; k < n && nPosition + k < m_nColonnes; ++k, ++nFait) {
    CelluleGrilleEntete& cellule = *pclGetCellule(nLigne, nPosition + k);
    if (k > 0) {
      cellule.style.Copie(pclPremiere->style);
      cellule.nDrapeaux |= ox::kHeaderCellCoveredLeft;
    }
    if (k + 1 < n && nPosition + k + 1 < m_nColonnes)
      cellule.nDrapeaux |= ox::kHeaderCellMergedRight;
    else
      cellule.nDrapeaux &= ~ox::kHeaderCellMergedRight;
  }
  if (nAvant == nFait) {
    if (CelluleGrilleEntete* pclApres = pclGetCellule(nLigne, nPosition + nFait))
      pclApres->nDrapeaux &= ~ox::kHeaderCellCoveredLeft;
  } else if (nFait < nAvant) {
    // Shrinking from 3 to 1 at position 0 gives nFait 1 and nAvant 3, so positions 1 and 2 lose
    // both column flags and show as cells of their own. Their row flags are left alone.
    for (int32_t k = nFait; k < nAvant; ++k)
      if (CelluleGrilleEntete* pclLibre = pclGetCellule(nLigne, nPosition + k))
        pclLibre->nDrapeaux &= ~(ox::kHeaderCellCoveredLeft | ox::kHeaderCellMergedRight);
  }
}

// The counterpart of SetSpanColonnes down one column, with the down and above flags. The column
// flags of the cells stay as they are, so the two kinds of merge are set independently.
void CGrilleEntete::SetSpanLignes(int32_t nLigne, int32_t nPosition, int32_t n) {
  CelluleGrilleEntete* pclPremiere = pclGetCellule(nLigne, nPosition);
  if (!pclPremiere) return;
  n = std::max(n, 1);
  const int32_t nAvant = nGetSpanLignes(nLigne, nPosition);
  int32_t nFait = 0;
  for (int32_t k = 0; k < n && nLigne + k < nGetNbLignes(); ++k, ++nFait) {
    CelluleGrilleEntete& cellule = *pclGetCellule(nLigne + k, nPosition);
    if (k > 0) {
      cellule.style.Copie(pclPremiere->style);
      cellule.nDrapeaux |= ox::kHeaderCellCoveredAbove;
    }
    if (k + 1 < n && nLigne + k + 1 < nGetNbLignes())
      cellule.nDrapeaux |= ox::kHeaderCellMergedDown;
    else
      cellule.nDrapeaux &= ~ox::kHeaderCellMergedDown;
  }
  if (nAvant == nFait) {
    if (CelluleGrilleEntete* pclApres = pclGetCellule(nLigne + nFait, nPosition))
      pclApres->nDrapeaux &= ~ox::kHeaderCellCoveredAbove;
  } else if (nFait < nAvant) {
    for (int32_t k = nFait; k < nAvant; ++k)
      if (CelluleGrilleEntete* pclLibre = pclGetCellule(nLigne + k, nPosition))
        pclLibre->nDrapeaux &= ~(ox::kHeaderCellCoveredAbove | ox::kHeaderCellMergedDown);
  }
}

// The first test answers for the last column without walking the merge. Otherwise the end of the
// span is compared: position 2 with a span of 2 in 4 columns reaches 4, so it is the last.
bool CGrilleEntete::bDernierDeFusion(int32_t nLigne, int32_t nPosition) {
  return nPosition == m_nColonnes - 1 || nPosition + nGetSpanColonnes(nLigne, nPosition) >= m_nColonnes;
}

bool CGrilleEntete::bAFusions() const {
  constexpr uint32_t kFusions =
      ox::kHeaderCellMergedRight | ox::kHeaderCellMergedDown | ox::kHeaderCellCoveredLeft | ox::kHeaderCellCoveredAbove;
  for (const Ligne& ligne : m_lignes)
    for (const auto& pclCellule : ligne)
      if (pclCellule->nDrapeaux & kFusions) return true;
  return false;
}

int32_t CGrilleEntete::nGetHauteur() { return nGetNbLignes() * m_table.nGetHauteurLigneEntete(); }

// The change is stored before the table is updated, so that whatever runs during the update
// already finds it in DerniereNotification.
void CGrilleEntete::Notifie(int32_t nNotification, int32_t nLigne, int32_t nPosition, int32_t nGenre) {
  if (nNotification != ox::kHeaderCellChanged) return;
  m_derniere = Notification{nLigne, nPosition, nGenre};
  m_table.MajGrilleEntete();
}

// Writes the version, then a block with the column count, the row count, the flags and text of all
// cells, and last the styles of all cells. bLit reads in this same order, so both must change
// together.
void CGrilleEntete::Ecrit(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kHeaderGridVersion);
  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_nColonnes);
  ox::EcritSigne(flux, nGetNbLignes());
  for (Ligne& ligne : m_lignes)
    for (auto& pclCellule : ligne) {
      flux.EcritEntier(pclCellule->nDrapeaux);
      flux.EcritChaineUTF8(pclCellule->sTexte.psz(), true);
    }
  // The styles form a second pass after all texts, not a part of each cell, which lets bLit leave
  // them out for a record of an earlier version.
  for (Ligne& ligne : m_lignes)
    for (auto& pclCellule : ligne) pclCellule->style.Ecrit(flux);
  bloc.Ferme();
}

// Fills separate rows and swaps them in at the end, so an exception on the way leaves the present
// cells untouched. The row count comes from the record and may differ from the present one; the
// column count must match.
bool CGrilleEntete::bLit(CFluxMemoire& flux) {
  const uint32_t nVersion = ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nColonnes = ox::nLitMotSigne(flux);
  // Zero or fewer columns is refused even if the grid has none either. This also keeps the size
  // per row passed to nLitNombre above zero.
  if (nColonnes != m_nColonnes || nColonnes <= 0) {
    bloc.Ferme();
    return false;
  }
  // The rows are counted against the bytes that remain in the block before any cell is made.
  const uint32_t nLignes = bloc.nLitNombre(kOctetsCelluleMin * uint32_t(nColonnes));
  std::vector<Ligne> lignes;
  for (uint32_t l = 0; l < nLignes; ++l) lignes.push_back(NouvelleLigne());
  for (Ligne& ligne : lignes)
    for (auto& pclCellule : ligne) {
      pclCellule->nDrapeaux = ox::nLitMot(flux);
      ox::LitTexte(flux, pclCellule->sTexte);
    }
  if (nVersion >= ox::kHeaderGridVersionStyles)
    for (Ligne& ligne : lignes)
      for (auto& pclCellule : ligne) pclCellule->style.Lit(flux, 0, nullptr);
  bloc.Ferme();
  // The old cells are destroyed here, so pointers obtained earlier from pclGetCellule no longer
  // hold.
  m_lignes = std::move(lignes);
  return true;
}
