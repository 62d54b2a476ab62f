// A table's header grid and its header cells as the application reaches them: the rows, the cells with their
// texts and merges, the grid's record, and where its cells are shown.
#include "controls/table/table/table_header_grid_interface.h"

#include <string.h>

#include "controls/table/table/table.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

// ---- The grid

CInterfaceGrilleEntete::CInterfaceGrilleEntete(CChampTable* pclTable) : m_table(pclTable) {}

CInterfaceGrilleEntete::~CInterfaceGrilleEntete() = default;

void OXSTDCALL CInterfaceGrilleEntete::AjouteReference() { InterlockedIncrement(&m_nReferences); }

// The decrement answers the new count, so a single caller sees zero and deletes. The destructor is
// private, so the object has to be made with new and ended through here.
void OXSTDCALL CInterfaceGrilleEntete::Libere() {
  if (InterlockedDecrement(&m_nReferences) == 0) delete this;
}

// Null when the table is gone or has no grid, and the methods that use the grid test for this. A
// result that isn't null also means that m_table.Get() gave a table, which is why callers use it
// afterwards without another test.
CGrilleEntete* CInterfaceGrilleEntete::pclGrille() const {
  CChampTable* pclTable = m_table.Get();
  return pclTable ? pclTable->m_pclGrilleEntete : nullptr;
}

int32_t OXSTDCALL CInterfaceGrilleEntete::nGetNbLignes() {
  CGrilleEntete* pclGrille = this->pclGrille();
  return pclGrille ? pclGrille->nGetNbLignes() : 0;
}

void OXSTDCALL CInterfaceGrilleEntete::SetNbLignes(int32_t n) {
  CGrilleEntete* pclGrille = this->pclGrille();
  // An unchanged count returns early, which spares the table a new layout of its header.
  if (!pclGrille || n == pclGrille->nGetNbLignes()) return;
  pclGrille->SetNbLignes(n);
  m_table.Get()->MajGrilleEntete();
}

int32_t OXSTDCALL CInterfaceGrilleEntete::nGetNbColonnes() {
  CGrilleEntete* pclGrille = this->pclGrille();
  return pclGrille ? pclGrille->nGetNbColonnes() : 0;
}

// The interface takes the position first and the row second, while the grid and CCelluleEntete
// take the row first. The new object starts with one reference, which belongs to the caller, who
// must call Libere.
IInterfaceCelluleEntete* OXSTDCALL CInterfaceGrilleEntete::pclGetCellule(int32_t nPosition, int32_t nLigne) {
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille || !pclGrille->pclGetCellule(nLigne, nPosition)) return nullptr;
  return new CCelluleEntete(m_table.Get(), nLigne, nPosition);
}

// Writes the record to a stream of its own first, since the buffer can be allocated only once the
// size is known. Without a grid the caller's buffer is set to size 0, so it doesn't keep earlier
// contents.
void OXSTDCALL CInterfaceGrilleEntete::Sauve(ITampon* pTampon) {
  if (!pTampon) return;
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille) {
    pTampon->Alloue(0);
    return;
  }
  CFluxMemoire flux;
  pclGrille->Ecrit(flux);
  const uint32_t n = flux.nRembobine();
  pTampon->Alloue(n);
  // An empty record skips the copy, as memcpy needs valid pointers even for zero bytes.
  if (n != 0) memcpy(pTampon->pDonnees, flux.pDonnees(), n);
}

// A null data pointer is accepted only with a size of 0. OXFALSE covers a missing grid, an
// unusable buffer, a damaged record and a record for another number of columns; in each case the
// grid keeps its rows.
OXBOOL OXSTDCALL CInterfaceGrilleEntete::bCharge(const ITampon* pTampon) {
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille || !pTampon || (pTampon->nTaille != 0 && !pTampon->pDonnees)) return OXFALSE;
  CFluxMemoire flux;
  flux.Alloue(pTampon->nTaille);
  if (pTampon->nTaille != 0) flux.Ecrit(pTampon->pDonnees, pTampon->nTaille);
  // Writing left the stream's position after the copied bytes; bLit reads from the current
  // position, so it goes back to the start.
  flux.Positionne(0, ox::kSeekFromStart);
  bool bLu = false;
  try {
    // A damaged record raises before the grid takes anything from it.
    bLu = pclGrille->bLit(flux);
  } catch (const CXError&) {
    return OXFALSE;
  }
  // The header is laid out again only when the rows were really replaced.
  if (bLu) m_table.Get()->MajGrilleEntete();
  return bLu ? OXTRUE : OXFALSE;
}

// Takes the rectangle from the title layout and moves it into client coordinates. It gives an
// all-zero rectangle when the grid or the header is not shown, when there are no rows, or when
// there are several rows but no layout.
RECT CInterfaceGrilleEntete::RectCellule(CChampTable& table, int32_t nPosition, int32_t nLigne) {
  RECT rect{};
  CGrilleEntete* pclGrille = table.m_pclGrilleEntete;
  CDispositionTitres* pclDisposition = table.pclGetDispositionTitres(false);
  // The layout shows the grid only while the grid is shown; a grid of one row is the plain titles.
  const int32_t nLignes = pclGrille ? pclGrille->nGetNbLignes() : 0;
  if (!table.m_bGrilleEntete || !table.bEnteteAffichee() || nLignes == 0) return rect;
  if (pclDisposition) {
    // A layout with another number of lines doesn't describe this grid, so its rectangles would
    // belong to other cells.
    if (pclDisposition->nGetNbLignes() != nLignes) return rect;
    pclDisposition->GetRectCellule(nPosition, nLigne, rect);
  } else if (nLignes == 1) {
    // A grid of one row that merges nothing is the plain titles, which a layout of one plain line walks; the
    // table keeps none, so as not to lay its titles out for it.
    CDispositionTitres* pclTitres = new CDispositionTitres(&table);
    pclTitres->GetRectCellule(nPosition, nLigne, rect);
    // The temporary layout is counted, so it is given up through its reference once the rectangle
    // has been copied out.
    pclTitres->Libere();
  }
  // Tested before the shift: moving an empty rectangle by the frame would give it coordinates that
  // are not zero.
  if (IsRectEmpty(&rect)) return RECT{};
  // The layout walks the band in the coordinates of the control's outer corner.
  POINT cadre{};
  table.GetDecalageCadre(cadre);
  // With a frame of 2 by 2 pixels, a cell from 10 to 50 across becomes 8 to 48.
  OffsetRect(&rect, -cadre.x, -cadre.y);
  return rect;
}

// Always fills the caller's rectangle when there is one: a cell outside the grid or a table that
// is gone gives zeros, not old values.
void OXSTDCALL CInterfaceGrilleEntete::GetRectCellule(int32_t nPosition, int32_t nLigne, RECT* pRect) {
  if (!pRect) return;
  CChampTable* pclTable = m_table.Get();
  CGrilleEntete* pclGrille = this->pclGrille();
  *pRect =
      pclGrille && pclGrille->pclGetCellule(nLigne, nPosition) ? RectCellule(*pclTable, nPosition, nLigne) : RECT{};
}

// Takes the point in client pixels, as RectCellule answers them. The two outputs are optional and
// are written only on a hit, so they keep their values when the answer is OXFALSE.
OXBOOL OXSTDCALL CInterfaceGrilleEntete::bCelluleEnPoint(int32_t x, int32_t y, int32_t* pnPosition, int32_t* pnLigne) {
  CChampTable* pclTable = m_table.Get();
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille) return OXFALSE;
  // The shown cells are few: each one's rectangle is asked in turn.
  const POINT point{x, y};
  for (int32_t l = 0; l < pclGrille->nGetNbLignes(); ++l)
    for (int32_t p = 0; p < pclGrille->nGetNbColonnes(); ++p) {
      const CelluleGrilleEntete* pclCellule = pclGrille->pclGetCellule(l, p);
      // Covered cells are passed over, so a point in a merged area is reported as the cell that
      // starts the merge.
      if (!pclCellule || !pclCellule->bVisible()) continue;
      const RECT rect = RectCellule(*pclTable, p, l);
      // PtInRect leaves out the right and bottom edges, so a point on the border between two cells
      // belongs to the right or lower one. An empty rectangle contains no point, which rules out
      // cells that are not shown.
      if (!PtInRect(&rect, point)) continue;
      if (pnPosition) *pnPosition = p;
      if (pnLigne) *pnLigne = l;
      return OXTRUE;
    }
  return OXFALSE;
}

// ---- A header cell

CCelluleEntete::CCelluleEntete(CChampTable* pclTable, int32_t nLigne, int32_t nPosition)
    : m_table(pclTable), m_nLigne(nLigne), m_nPosition(nPosition) {
  // Called only to copy the text now, so that pszGetTexte has something to answer even if the cell
  // goes before the first call.
  pclGrille();
}

CCelluleEntete::~CCelluleEntete() = default;

void OXSTDCALL CCelluleEntete::AjouteReference() { InterlockedIncrement(&m_nReferences); }

void OXSTDCALL CCelluleEntete::Libere() {
  if (InterlockedDecrement(&m_nReferences) == 0) delete this;
}

// Checks that the cell exists and refreshes m_sTexte in one step, so nearly every method starts
// here. The cell is found by row and position alone: after a row is added on top, an object made
// for row 0 speaks for the new top row. Once the cell is gone the copy is left as it was.
CGrilleEntete* CCelluleEntete::pclGrille() {
  CChampTable* pclTable = m_table.Get();
  CGrilleEntete* pclGrille = pclTable ? pclTable->m_pclGrilleEntete : nullptr;
  const CelluleGrilleEntete* pclCellule = pclGrille ? pclGrille->pclGetCellule(m_nLigne, m_nPosition) : nullptr;
  if (!pclCellule) return nullptr;
  m_sTexte.Affecte(pclCellule->sTexte.pszOuVide());
  return pclGrille;
}

// Looks the grid up again, which also brings the change just made into m_sTexte. The grid then
// records the change and has the table update its header.
void CCelluleEntete::Notifie(int32_t nGenre) {
  if (CGrilleEntete* pclGrille = this->pclGrille())
    pclGrille->Notifie(ox::kHeaderCellChanged, m_nLigne, m_nPosition, nGenre);
}

const wchar_t* OXSTDCALL CCelluleEntete::pszGetTexte() {
  // The result is not needed here: if the cell is gone, the last copy is the answer. A later call
  // on this object can rewrite the copy, so the caller should not keep the pointer across calls.
  pclGrille();
  return m_sTexte.pszOuVide();
}

// A null text is stored as an empty one. When the cell is gone nothing is stored and no
// notification is sent.
void OXSTDCALL CCelluleEntete::SetTexte(const wchar_t* pszTexte) {
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille) return;
  // The cell can be used without a test, since pclGrille answers the grid only if it has this
  // cell.
  pclGrille->pclGetCellule(m_nLigne, m_nPosition)->sTexte.Affecte(pszTexte ? pszTexte : L"");
  Notifie(int32_t(ox::HeaderCellChange::Text));
}

// A cell that is gone answers 1, the span of a cell that merges with nothing.
int32_t OXSTDCALL CCelluleEntete::nGetSpanColonnes() {
  CGrilleEntete* pclGrille = this->pclGrille();
  return pclGrille ? pclGrille->nGetSpanColonnes(m_nLigne, m_nPosition) : 1;
}

// The grid limits n, so nGetSpanColonnes may afterwards answer less than was asked. The
// notification is sent even if the span stays the same.
void OXSTDCALL CCelluleEntete::SetSpanColonnes(int32_t n) {
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille) return;
  pclGrille->SetSpanColonnes(m_nLigne, m_nPosition, n);
  Notifie(int32_t(ox::HeaderCellChange::ColumnSpan));
}

int32_t OXSTDCALL CCelluleEntete::nGetSpanLignes() {
  CGrilleEntete* pclGrille = this->pclGrille();
  return pclGrille ? pclGrille->nGetSpanLignes(m_nLigne, m_nPosition) : 1;
}

// Works like SetSpanColonnes, but reports RowSpan, so that DerniereNotification tells the two
// changes apart.
void OXSTDCALL CCelluleEntete::SetSpanLignes(int32_t n) {
  CGrilleEntete* pclGrille = this->pclGrille();
  if (!pclGrille) return;
  pclGrille->SetSpanLignes(m_nLigne, m_nPosition, n);
  Notifie(int32_t(ox::HeaderCellChange::RowSpan));
}

OXBOOL OXSTDCALL CCelluleEntete::bDernierDeFusion() {
  CGrilleEntete* pclGrille = this->pclGrille();
  return pclGrille && pclGrille->bDernierDeFusion(m_nLigne, m_nPosition) ? OXTRUE : OXFALSE;
}

// The table is dereferenced only when pclGrille found the cell, and so the table too; otherwise
// the caller gets an all-zero rectangle.
void OXSTDCALL CCelluleEntete::GetRect(RECT* pRect) {
  if (!pRect) return;
  CGrilleEntete* pclGrille = this->pclGrille();
  *pRect = pclGrille ? CInterfaceGrilleEntete::RectCellule(*m_table.Get(), m_nPosition, m_nLigne) : RECT{};
}
