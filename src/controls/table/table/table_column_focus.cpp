// The column's part in the table's editing: whether it takes the focus, and the text selection of its edit cell.
#include "controls/base/control.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The focus mode of a request that comes from within the table, and the way of editing it starts: by keys or
// by click.
constexpr int32_t kModeFocusInterne = ox::kFocusReasonNavigation;
constexpr int32_t kFaconFocusInterne = ox::kTableEditByKeys | ox::kTableEditByClick;
}  // namespace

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

bool CColonne::bPrendFocusInterne(int32_t nMode) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return false;
  const int32_t nColonne = pclTable->nGetIndiceColonne(this);
  if (nColonne < 0) return false;
  // From outside the table, the column's entry processing decides.
  if (nMode != kModeFocusInterne) return pclTable->bNotifieEntreeColonne(nColonne);
  const ox::KeepAlive alive(*pclTable);
  // The focus comes from within the table: a table entered from another control runs its own entry first.
  CChamp* pclFocus = CChamp::pclGetChampParHwnd(GetFocus());
  const bool bDansTable =
      pclFocus != nullptr && (pclFocus == pclTable || pclTable->nGetIndiceColonneDuChamp(pclFocus) >= 0);
  if (!bDansTable && !pclTable->bPrendFocus(kModeFocusInterne, pclTable->hGetHwnd(), pclFocus, pclFocus)) return false;
  if (!alive.Continue() || !pclTable->hGetHwnd()) return false;
  // A cell edited already: the column's entry processing decides, and the editing moves to this column's cell
  // (its entry has run).
  if (pclTable->m_bEnSaisie) {
    if (!pclTable->bNotifieEntreeColonne(nColonne) || !alive.Continue()) return false;
    if (pclTable->m_nColonneSaisie == nColonne) return true;
    return pclTable->bEntreSaisieCellule(pclTable->m_nLigneCurseur, nColonne, kFaconFocusInterne, 1);
  }
  // Without a current row, the first row becomes current: selecting it alone would leave the table without one.
  if (pclTable->m_nLigneCurseur < 0) {
    if (pclTable->nGetNbLignes() <= 0) return false;
    pclTable->SelectionneEtAffiche(0);
    if (!alive.Continue() || pclTable->m_nLigneCurseur < 0) return false;
  }
  // The edit keeps its text selection through the start of the editing.
  int32_t nDebut = 0;
  int32_t nFin = 0;
  const bool bGardeSelection = m_nTypeCellule == ox::kColumnKindEdit;
  if (bGardeSelection) GetSelectionCellule(nDebut, nFin);
  if (!pclTable->bSaisieAutorisee(kFaconFocusInterne)) return false;
  if (!pclTable->bEditeCellule(nColonne, kFaconFocusInterne)) return false;
  if (bGardeSelection) SetSelectionCellule(nDebut, nFin);
  return true;
}

bool CChampTable::bEditeCellule(int32_t nColonne, int32_t nFacon) {
  if (!bIndiceColonneValide(nColonne)) return false;
  if (m_bEnSaisie) return bEntreSaisieCellule(m_nLigneCurseur, nColonne, nFacon, 0);
  return bDemarreSaisie(nColonne, nFacon);
}

void CColonne::GetSelectionCellule(int32_t& nDebut, int32_t& nFin) {
  nDebut = 0;
  nFin = 0;
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) pclSaisie->GetSelection(nDebut, nFin);
  } else if (m_nTypeCellule == ox::kColumnKindCombo) {
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule)) pclCombo->GetSelectionSaisie(nDebut, nFin);
  }
}

void CColonne::SetSelectionCellule(int32_t nDebut, int32_t nFin) {
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) pclSaisie->SetSelection(nDebut, nFin, true);
  } else if (m_nTypeCellule == ox::kColumnKindCombo) {
    // The combo's edit selection: start in the low word, end in the high word.
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule))
      pclCombo->SetSelectionSaisie(0, MAKELPARAM(static_cast<WORD>(nDebut), static_cast<WORD>(nFin)));
  }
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
