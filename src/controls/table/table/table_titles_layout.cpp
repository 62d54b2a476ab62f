// The title layout on several lines: its lines of title cells, their spans, how the grid follows the table's
// columns, its walk over the shown cells, and its stored form.
#include "controls/table/table/table_titles_layout.h"

#include <algorithm>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The least that a stored cell takes: its flags and an empty caption.
constexpr uint32_t kOctetsCelluleMin = ox::kRecordWordSize + 1;
}  // namespace

// ---- Title cells

CCelluleTitre::CCelluleTitre(CDispositionTitres* pclDisposition_, int32_t nLigne_, int32_t nColonne_,
                             CColonne* pclColonne_)
    : nLigne(nLigne_), nColonne(nColonne_), pclColonne(pclColonne_), pclDisposition(pclDisposition_) {}

// A cell is created with one reference, held by its line, and its destructor is private, so its
// life ends here. The count is a plain integer, unlike the layout's interlocked one: references
// are to be taken and released on one thread.
void CCelluleTitre::Libere() {
  if (--m_nReferences == 0) delete this;
}

const wchar_t* CCelluleTitre::pszGetLibelle() const {
  if (!sLibelle.bVide() || !pclColonne || !pclDisposition) return sLibelle.pszOuVide();
  // A cell on the last line, or merged down to it, is its column's title.
  return pclDisposition->bAtteintDerniereLigne(*this) ? pclColonne->sGetTitre().pszOuVide() : L"";
}

// Clears only the flags and the caption; the column, the position and the frame keep their values.
void CCelluleTitre::Initialise() {
  nDrapeaux = 0;
  sLibelle.Affecte(L"");
}

// ---- The grid

CDispositionTitres::CDispositionTitres(CChampTable* pclTable) : m_pclTable(pclTable) {
  // The column count must be known before the first line is made, since pclNouvelleLigne creates
  // one cell per counted column. Without a table the single line has no cells.
  m_nNbColonnes = pclTable ? pclTable->nGetNbColonnes() : 0;
  AjouteLignes(1);
}

CDispositionTitres::~CDispositionTitres() {
  for (Ligne* pclLigne : m_tabLignes) LibereLigne(pclLigne);
}

void CDispositionTitres::Libere() {
  if (InterlockedDecrement(&m_nReferences) == 0) delete this;
}

// Goes from display position to column index to column, and gives null for a position that shows
// no valid column. Cells must therefore accept a null column.
CColonne* CDispositionTitres::pclColonneA(int32_t nPosition) const {
  if (!m_pclTable) return nullptr;
  const int32_t c = m_pclTable->nGetColonneAffichee(nPosition);
  return m_pclTable->bIndiceColonneValide(c) ? m_pclTable->pclGetColonne(c) : nullptr;
}

CDispositionTitres::Ligne* CDispositionTitres::pclNouvelleLigne(int32_t nLigne) {
  auto* pclLigne = new Ligne(ox::kTitlesLayoutGrowStep);
  for (int32_t p = 0; p < m_nNbColonnes; ++p) pclLigne->Ajoute(new CCelluleTitre(this, nLigne, p, pclColonneA(p)));
  return pclLigne;
}

void CDispositionTitres::LibereLigne(Ligne* pclLigne) {
  // Only the line's own reference is dropped: a cell obtained through pclGetCellule lives on until
  // that caller releases it.
  for (CCelluleTitre* pclCellule : *pclLigne) pclCellule->Libere();
  delete pclLigne;
}

void CDispositionTitres::AjouteLignes(int32_t n) {
  if (n <= 0) return;
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) pclCellule->nLigne += n;
  for (int32_t k = n - 1; k >= 0; --k) m_tabLignes.Insere(pclNouvelleLigne(k), 0);
}

void CDispositionTitres::SupprimeLignes(int32_t n) {
  // Asking for more lines than there are empties the grid, which Lit relies on to start afresh.
  n = std::min(n, nGetNbLignes());
  if (n <= 0) return;
  for (int32_t k = 0; k < n; ++k) {
    // The top line is always at index 0, because each removal moves the others up.
    LibereLigne(m_tabLignes[0]);
    m_tabLignes.Supprime(0);
  }
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) pclCellule->nLigne -= n;
}

void CDispositionTitres::SetNbLignes(int32_t n) {
  n = std::max(n, 0);
  // An unchanged count returns before the table is asked to compute its header height again.
  if (n == nGetNbLignes()) return;
  if (n > nGetNbLignes())
    AjouteLignes(n - nGetNbLignes());
  else
    SupprimeLignes(nGetNbLignes() - n);
  if (m_pclTable) m_pclTable->MajHauteurEntete(true);
}

CCelluleTitre* CDispositionTitres::pclGetCellule(int32_t nPosition, int32_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return nullptr;
  Ligne& ligne = *m_tabLignes[nLigne];
  if (nPosition < 0 || nPosition >= ligne.nNombre()) return nullptr;
  // The reference is taken on behalf of the caller, who must call Libere on the cell.
  ligne[nPosition]->AjouteReference();
  return ligne[nPosition];
}

// ---- Following the table's columns

void CDispositionTitres::SynchroniseColonnes(int32_t nNbColonnes, int32_t nMode, int32_t nPosition) {
  // Three cases follow: columns appended at the right, one column removed at a known position, or
  // columns cut off at the right. The cells' columns are looked up in the table, so the table must
  // already have its new columns and display order.
  const int32_t nAvant = m_nNbColonnes;
  if (nNbColonnes > nAvant) {
    // A line's index is its place in the grid: a grid that had no column has no cell to read it from.
    for (int32_t l = 0; l < nGetNbLignes(); ++l)
      for (int32_t j = nAvant; j < nNbColonnes; ++j)
        m_tabLignes[l]->Ajoute(new CCelluleTitre(this, l, j, pclColonneA(j)));
    if (nGetNbLignes() > 0)
      for (int32_t j = nAvant; j < nNbColonnes; ++j) (*m_tabLignes[0])[j]->Initialise();
  } else if (nNbColonnes < nAvant && nMode == 1 && nPosition >= 0 && nPosition < nAvant) {
    for (Ligne* pclLigne : m_tabLignes) {
      Ligne& ligne = *pclLigne;
      // The cells to the right take their new position while the removed cell is still in place,
      // so the indices are those from before the removal.
      for (int32_t j = nPosition + 1; j < ligne.nNombre(); ++j) --ligne[j]->nColonne;
      ligne[nPosition]->Libere();
      ligne.Supprime(nPosition);
      if (ligne.nNombre() == 0) continue;
      // After the removal, nPosition equals the count only if the last cell went. Removing
      // position 2 of 3 leaves 2 cells, and cell 1, now last, has nothing on its right to merge
      // with.
      if (nPosition == ligne.nNombre() && nPosition > 0) ligne[nPosition - 1]->nDrapeaux &= ~ox::kTitleMergedRight;
      // The new first cell has no neighbour on its left that could cover it.
      if (nPosition == 0) ligne[0]->nDrapeaux &= ~ox::kTitleCoveredLeft;
    }
    // One cell left each line, so the count drops by exactly one, whatever count was passed in.
    nNbColonnes = nAvant - 1;
  } else if (nNbColonnes < nAvant) {
    for (Ligne* pclLigne : m_tabLignes) {
      Ligne& ligne = *pclLigne;
      while (ligne.nNombre() > std::max(nNbColonnes, 0)) {
        ligne[ligne.nNombre() - 1]->Libere();
        ligne.Supprime(ligne.nNombre() - 1);
      }
      // A span that reached into the removed columns now ends at the last remaining cell.
      if (ligne.nNombre() > 0) ligne[ligne.nNombre() - 1]->nDrapeaux &= ~ox::kTitleMergedRight;
    }
  }
  m_nNbColonnes = std::max(nNbColonnes, 0);
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) pclCellule->pclColonne = pclColonneA(pclCellule->nColonne);
}

void CDispositionTitres::DeplaceColonne(int32_t nDepuis, int32_t nVers, int32_t nPas) {
  // The step must lead from nDepuis towards nVers, or the loop below would never meet its end.
  // From 1 to 3 with a step of -1, the product is 2 * -1 = -2 and nothing moves.
  if (nPas == 0 || nDepuis == nVers || (nVers - nDepuis) * nPas < 0) return;
  for (Ligne* pclLigne : m_tabLignes) {
    Ligne& ligne = *pclLigne;
    if (std::max(nDepuis, nVers) >= ligne.nNombre() || std::min(nDepuis, nVers) < 0) continue;
    const int32_t nLigne = ligne[nDepuis]->nLigne;
    CColonne* const pclColonne = ligne[nDepuis]->pclColonne;
    // The columns rotate under cells that stay in place: moving position 0 to 2 turns A B C into B
    // C A. The first column was saved above because the first pass overwrites it.
    for (int32_t p = nDepuis; p != nVers; p += nPas) {
      ligne[p]->nLigne = ligne[p + nPas]->nLigne;
      ligne[p]->pclColonne = ligne[p + nPas]->pclColonne;
    }
    ligne[nVers]->nLigne = nLigne;
    ligne[nVers]->pclColonne = pclColonne;
    // The cells keep their display positions; what they show follows the table's display order.
    for (CCelluleTitre* pclCellule : ligne) pclCellule->pclColonne = pclColonneA(pclCellule->nColonne);
  }
}

// ---- Sizes

int32_t CDispositionTitres::nGetHauteurLigne() {
  if (!m_pclTable) return 0;
  if (m_nHauteurTotale == ox::kTitlesLayoutLineHeights) return m_pclTable->nGetHauteurLigneEntete();
  // The total height is shared out before scaling, and the integer division drops the remainder:
  // 50 over 3 lines gives 16 each, whereas nGetHauteur scales the full 50. The lower bound of 1
  // avoids a division by zero in an empty grid.
  return m_pclTable->nDpiDepuis96(m_nHauteurTotale / std::max(nGetNbLignes(), 1));
}

int32_t CDispositionTitres::nGetHauteur() {
  if (!m_pclTable) return 0;
  if (m_nHauteurTotale != ox::kTitlesLayoutLineHeights) return m_pclTable->nDpiDepuis96(m_nHauteurTotale);
  return nGetHauteurLigne() * nGetNbLignes();
}

bool CDispositionTitres::bAFusions() const {
  constexpr uint32_t kFusions =
      ox::kTitleMergedRight | ox::kTitleMergedDown | ox::kTitleCoveredLeft | ox::kTitleCoveredAbove;
  for (const Ligne* pclLigne : m_tabLignes)
    for (const CCelluleTitre* pclCellule : *pclLigne)
      if (pclCellule->nDrapeaux & kFusions) return true;
  return false;
}

bool CDispositionTitres::bAtteintDerniereLigne(const CCelluleTitre& cellule) const {
  int32_t l = cellule.nLigne;
  while (l >= 0 && l + 1 < nGetNbLignes()) {
    const Ligne& ligne = *m_tabLignes[l];
    if (cellule.nColonne >= ligne.nNombre() || !(ligne[cellule.nColonne]->nDrapeaux & ox::kTitleMergedDown)) break;
    ++l;
  }
  return l == nGetNbLignes() - 1;
}

SIZE CDispositionTitres::GetTailleCellule(const CCelluleTitre& cellule) {
  SIZE taille{0, 0};
  if (cellule.nLigne < 0 || cellule.nLigne >= nGetNbLignes()) return taille;
  const Ligne& ligne = *m_tabLignes[cellule.nLigne];
  // The width runs up to and including the first cell that is not merged to the right. A hidden
  // column adds nothing but does not end the span: widths of 80, hidden and 50, with the flag on
  // the first two cells, give 130.
  for (int32_t p = cellule.nColonne; p < ligne.nNombre(); ++p) {
    CColonne* pclColonne = ligne[p]->pclColonne;
    if (pclColonne && pclColonne->bEstAffichee()) taille.cx += pclColonne->nGetValeurZoom();
    if (!(ligne[p]->nDrapeaux & ox::kTitleMergedRight)) break;
  }
  const int32_t h = nGetHauteurLigne();
  // The height adds one line for each step down the cell's own column. In a transposed table cx
  // still measures across columns and cy across lines; bVisiteLigne swaps them.
  for (int32_t l = cellule.nLigne; l < nGetNbLignes(); ++l) {
    taille.cy += h;
    const Ligne& autre = *m_tabLignes[l];
    if (cellule.nColonne >= autre.nNombre() || !(autre[cellule.nColonne]->nDrapeaux & ox::kTitleMergedDown)) break;
  }
  return taille;
}

// ---- The walk

bool CDispositionTitres::bVisiteLigne(VisiteurTitres& visiteur, Ligne& ligne, const RECT& zone, int32_t& x,
                                      int32_t& y) {
  const bool bTransposee = m_pclTable->m_bTransposee != 0;
  bool bDefilementApplique = false;
  for (int32_t p = 0; p < ligne.nNombre(); ++p) {
    CCelluleTitre& cellule = *ligne[p];
    CColonne* pclColonne = cellule.pclColonne;
    int32_t w = pclColonne && pclColonne->bEstAffichee() ? pclColonne->nGetValeurZoom() : 0;
    if (!pclColonne || !pclColonne->bEstAffichee()) {
      // A shown group title that opens a span on this line reaches the visible columns after it.
      const bool bOuvreSpan = cellule.bAffichee() && (cellule.nDrapeaux & ox::kTitleMergedRight) &&
                              !(cellule.nDrapeaux & ox::kTitleMergedDown) && GetTailleCellule(cellule).cx > 0;
      if (!bOuvreSpan) continue;
      w = 0;
    }
    // The scroll offset is taken off once, at the first column that is not frozen: the cells
    // before it stay put and all those after it shift together.
    if (!bDefilementApplique && pclColonne && !pclColonne->m_bFigee) {
      (bTransposee ? y : x) -= m_pclTable->m_nPositionHorizontale;
      bDefilementApplique = true;
    }
    // A covered cell is not visited, yet its width is still added below, so the next cell starts
    // in the right place.
    if (cellule.bAffichee()) {
      const SIZE taille = GetTailleCellule(cellule);
      const RECT rect =
          bTransposee ? RECT{x, y, x + taille.cy, y + taille.cx} : RECT{x, y, x + taille.cx, y + taille.cy};
      if (!visiteur.bVisite(cellule, rect)) return false;
    }
    (bTransposee ? y : x) += w;
  }
  (void)zone;
  return true;
}

void CDispositionTitres::Visite(VisiteurTitres& visiteur, const POINT* pDecalage) {
  if (!m_pclTable) return;
  RECT zone = m_pclTable->rcGetZoneTitres();
  if (pDecalage) OffsetRect(&zone, pDecalage->x, pDecalage->y);
  const bool bTransposee = m_pclTable->m_bTransposee != 0;
  const int32_t h = nGetHauteurLigne();
  int32_t x = zone.left, y = zone.top;
  for (Ligne* pclLigne : m_tabLignes) {
    // Each line works on its own copy of the start, because bVisiteLigne moves it by the column
    // widths and the scroll offset.
    int32_t xLigne = x, yLigne = y;
    if (!bVisiteLigne(visiteur, *pclLigne, zone, xLigne, yLigne)) return;
    // In a transposed table the title lines stand side by side from left to right, and the
    // positions run downwards.
    if (bTransposee) {
      x += h;
      y = zone.top;
    } else {
      y += h;
      x = zone.left;
    }
  }
}

void CDispositionTitres::GetRectCellule(int32_t nPosition, int32_t nLigne, RECT& rect) {
  struct Cherche final : VisiteurTitres {
    int32_t nPosition, nLigne;
    RECT rect{};
    bool bVisite(CCelluleTitre& cellule, const RECT& r) override {
      // A covered or hidden cell is never visited, so the rectangle keeps its initial empty value.
      if (cellule.nLigne != nLigne || cellule.nColonne != nPosition) return true;
      rect = r;
      return false;
    }
  } cherche;
  cherche.nPosition = nPosition;
  cherche.nLigne = nLigne;
  Visite(cherche, nullptr);
  rect = cherche.rect;
}

bool CDispositionTitres::bCelluleEnPoint(int32_t x, int32_t y, int32_t& nPosition, int32_t& nLigne) {
  struct Cherche final : VisiteurTitres {
    POINT point{};
    CCelluleTitre* pclTrouvee = nullptr;
    bool bVisite(CCelluleTitre& cellule, const RECT& r) override {
      // The first hit in walk order wins, so a frozen title is found before a later one of its
      // line that has scrolled beneath it. PtInRect leaves out the right and bottom edges, so a
      // point on a shared border belongs to the next cell.
      if (!PtInRect(&r, point)) return true;
      pclTrouvee = &cellule;
      return false;
    }
  } cherche;
  cherche.point = POINT{x, y};
  Visite(cherche, nullptr);
  if (!cherche.pclTrouvee) return false;
  nPosition = cherche.pclTrouvee->nColonne;
  nLigne = cherche.pclTrouvee->nLigne;
  return true;
}

// ---- The stored form

void CDispositionTitres::Ecrit(CFluxMemoire& flux) {
  // bLitCellules reads in this same order: the version ahead of the block, the two counts, the
  // flags and caption of each cell, then all the frames in a second pass. Any change here must be
  // matched there.
  flux.EcritEntier(ox::kTitlesLayoutVersion);
  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_nNbColonnes);
  ox::EcritSigne(flux, nGetNbLignes());
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) {
      flux.EcritEntier(pclCellule->nDrapeaux);
      flux.EcritChaineUTF8(pclCellule->sLibelle.psz(), true);
    }
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) CCadreLibelleEtendu::Ecrit(flux, pclCellule->cadre);
  bloc.Ferme();
}

// Expects a grid without lines and with its column count already set: the loops fill every line
// present, and AjouteLignes makes each one as wide as that count.
bool CDispositionTitres::bLitCellules(CFluxMemoire& flux) {
  const uint32_t nVersion = ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (ox::nLitMotSigne(flux) != m_nNbColonnes || m_nNbColonnes <= 0) {
    bloc.Ferme();
    return false;
  }
  // The lines are counted against the bytes that the block holds before any cell is made.
  const uint32_t nLignes = bloc.nLitNombre(kOctetsCelluleMin * uint32_t(m_nNbColonnes));
  if (nLignes == 0) {
    bloc.Ferme();
    return false;
  }
  AjouteLignes(int32_t(nLignes));
  for (Ligne* pclLigne : m_tabLignes)
    for (CCelluleTitre* pclCellule : *pclLigne) {
      pclCellule->nDrapeaux = ox::nLitMot(flux);
      ox::LitTexte(flux, pclCellule->sLibelle);
    }
  // The frames come after all the captions, so a record of a lower version simply ends before them
  // and its cells keep their default frames.
  if (nVersion >= ox::kTitlesLayoutVersionFrames)
    for (Ligne* pclLigne : m_tabLignes)
      for (CCelluleTitre* pclCellule : *pclLigne) CCadreLibelleEtendu::Lit(pclCellule->cadre, flux, 1);
  bloc.Ferme();
  return true;
}

void CDispositionTitres::Lit(CFluxMemoire& flux) {
  // The old lines go before the column count changes, so that all lines in the grid have as many
  // cells as the count says.
  SupprimeLignes(nGetNbLignes());
  // The grid keeps the table's count whatever the record says: a layout made for other columns is skipped, and
  // the plain titles stay on one line, as they do after a damaged record.
  m_nNbColonnes = m_pclTable ? m_pclTable->nGetNbColonnes() : 0;
  try {
    if (!bLitCellules(flux)) {
      AjouteLignes(1);
      return;
    }
  } catch (...) {
    // The lines may be only partly filled at this point. They are replaced by one plain line, so
    // the grid stays usable, and the error still goes on to the caller.
    SupprimeLignes(nGetNbLignes());
    AjouteLignes(1);
    throw;
  }
  // Below a span to the right that does not go down, the next line's cells are not covered from above.
  for (int32_t l = 0; l + 1 < nGetNbLignes(); ++l) {
    Ligne& ligne = *m_tabLignes[l];
    Ligne& suivante = *m_tabLignes[l + 1];
    for (int32_t p = 0; p < ligne.nNombre(); ++p) {
      if (!(ligne[p]->nDrapeaux & ox::kTitleMergedRight) || (ligne[p]->nDrapeaux & ox::kTitleMergedDown)) continue;
      // The cell after the last flagged one belongs to the span too, so its flag is cleared before
      // the loop stops. With the merge flag on positions 0 and 1, the cells at 0, 1 and 2 of the
      // next line are uncovered.
      for (int32_t q = p; q < suivante.nNombre(); ++q) {
        suivante[q]->nDrapeaux &= ~ox::kTitleCoveredAbove;
        if (!(ligne[q]->nDrapeaux & ox::kTitleMergedRight)) break;
      }
    }
  }
}

void CDispositionTitres::Sauve(CTampon& tampon) {
  CFluxMemoire flux;
  Ecrit(flux);
  const uint32_t n = flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), n);
}

void CDispositionTitres::Charge(const CTampon& tampon) {
  CFluxMemoire flux;
  flux.Alloue(tampon.nTaille());
  if (tampon.nTaille() != 0) flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  // Writing left the position at the end of the data; Lit has to read from the start.
  flux.Positionne(0, ox::kSeekFromStart);
  Lit(flux);
  // The number of lines may have changed, so the table computes its header height again, as after
  // SetNbLignes.
  if (m_pclTable) m_pclTable->MajHauteurEntete(true);
}
