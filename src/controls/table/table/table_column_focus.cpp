// The column's part in the table's editing: whether it takes the focus, and the text selection of its edit cell.
#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

bool CColonne::bPrendFocus(int32_t nMode) {
  // The table's and the column's entry processing may ask the focus again: that request is already being served.
  if (m_bDansPrendFocus) return true;
  AjouteReference();
  m_bDansPrendFocus = 1;
  const bool bPris = bPrendFocusInterne(nMode);
  m_bDansPrendFocus = 0;
  nLibereReference();
  return bPris;
}

bool CColonne::bPrendFocusInterne(int32_t /*nMode*/) {
  // TODO(table): the table runs the column's entry processing (any mode but 4), or, from within the table, selects
  // a row when it has none and starts editing this column's cell, the edit's selection kept; until the table edits
  // its cells in place no column takes the focus.
  return false;
}

void CColonne::GetSelectionCellule(int32_t& nDebut, int32_t& nFin) {
  nDebut = 0;
  nFin = 0;
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) pclSaisie->GetSelection(nDebut, nFin);
  }
  // TODO(table): the selection of a combo cell's edit text.
}

void CColonne::SetSelectionCellule(int32_t nDebut, int32_t nFin) {
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) pclSaisie->SetSelection(nDebut, nFin, true);
  }
  // TODO(table): the selection of a combo cell's edit text.
}

void CColonne::EffaceSelectionsAutres() {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return;
  for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i) {
    CColonne* pclColonne = pclTable->pclGetColonne(i);
    if (pclColonne && pclColonne != this && pclColonne->bEstSaisieRTF()) pclColonne->SetSelectionCellule(0, 0);
  }
}

CObjet* CColonne::pclGetSousElements() {
  // A column of the table holds no set of sub-elements of its own; the columns of other kinds of tables may.
  return nullptr;
}

bool CColonne::bControleAvecBordure() {
  const HWND hControle = m_pclChampCellule ? m_pclChampCellule->hGetHwnd() : nullptr;
  if (!hControle) return false;
  return (GetWindowLongW(hControle, GWL_STYLE) & WS_BORDER) != 0 ||
         (GetWindowLongW(hControle, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
}
