// A table's reaction to a changed selection, when it allows several selected rows, and the columns' described
// layout that the window's "initial size" option restores.
#include <windows.h>

#include "controls/base/action_stopwatch.h"
#include "controls/base/keep_alive.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"

namespace {
// The selection modes of the table that allow several selected rows.
constexpr int32_t kModeMultiple = 2;
}  // namespace

// ---- The selection

bool CChampTable::NotifieSelection() {
  nEnvoieNotification(ox::kEventListSelection);
  return true;
}

bool CChampTable::bNotifieSelection() { return bSelectionModifiee(); }

bool CChampTable::bSelectionModifiee() {
  const HWND hTable = hGetHwnd();
  const ox::KeepAlive alive(*this);
  NotifieSelection();
  if (alive.ObjectGone() || !hTable || !IsWindow(hTable)) return false;
  // In edit mode without an editable column, the row's entry follows each change of the selection.
  if (m_bModeEdition && nGetModeSelectionEffectif() == ox::kTableEffectiveRowEvents) {
    bNotifieEntreeLigne();
    if (alive.ObjectGone()) return false;
  }
  return true;
}

bool CChampTable::bMultiSelectionPossible() {
  // A list that reads its rows straight from its source keeps no rows but those shown: one is selected.
  if (m_bEnSaisie || m_pclComboProprietaire || m_bModeEdition || bLectureDirecte()) return false;
  if (m_nModeSelection != kModeMultiple && m_nModeSelection != ox::kTableSelectionMultiple) return false;
  return CChampListe::bMultiSelectionPossible();
}

// ---- The selection visitors

static_assert(ox::kVisitorUntimed == ox::kActionUntimed, "the visitors' untimed flag is the list's");

ox::VisiteurSelection CChampTable::VisiteurVersLigne(int64_t nLigne) {
  return ox::VisiteurSelection{static_cast<ActionListe>(&CChampTable::ActionVaALigne), nLigne, true};
}

ox::VisiteurSelection CChampTable::VisiteurDecalage(int64_t nDecalage) {
  return ox::VisiteurSelection{static_cast<ActionListe>(&CChampTable::ActionDecaleLigne), nDecalage, false};
}

void CChampTable::ActionVaALigne(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignesTotal()) return;
  SelectionneLigne(nLigne);
  // The row comes into view first: what follows the caret row (a looper's live row) finds it where it shows.
  const ox::KeepAlive alive(*this);
  AfficheLigne(nLigne);
  if (alive.Continue()) SetLigneCurseur(nLigne, 0);
}

void CChampTable::ActionDecaleLigne(int64_t nDecalage) {
  const int64_t nDepart = m_nLigneCurseur >= 0 ? m_nLigneCurseur : (nDecalage > 0 ? -1 : nGetNbLignesTotal());
  ActionVaALigne(nDepart + nDecalage);
}

bool CChampTable::bVisiteSelection(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux) {
  if (!visiteur.pfnAction) return false;
  // A table filling a row for its code keeps its rows where they stand.
  if (bNavigationSuspendue() && bEstActionNavigation(visiteur.pfnAction)) return true;
  const ox::KeepAlive alive(*this);
  CChronoAction chrono;
  ChronometreAction(chrono, nDrapeaux & ox::kVisitorUntimed);
  (this->*visiteur.pfnAction)(visiteur.nArgument);
  chrono.Arrete();
  if (!alive.Continue()) return false;
  SetModifie(true);
  if ((nDrapeaux & ox::kVisitorUserChange) && alive.HasNativeWindow())
    if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
  return alive.Continue();
}

bool CChampTable::bChangeLigneParVisiteur(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  if (!bVisiteSelection(visiteur, nDrapeaux)) return false;
  return bNotifieSelection() && alive.Continue();
}

// ---- The record of the current row

bool CChampTable::bSynchroniseEnregistrement() {
  const int64_t nLigne = nGetLigneEnCours();
  if (m_nModeContenu == ox::kListRowsInMemory || bEstSourceVariable() || bEstLigneEnAjout(nLigne)) return true;
  // The blank input row has no record yet.
  if (bEstLigneSaisie(nLigne)) return true;
  // Rows read into memory remember their records: one that came from none has nothing to stand on.
  if (m_nModeContenu == ox::kListRowsFromSource) {
    const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
    if (!pclLigne || pclLigne->nPosition == -1) return true;
  }
  if (!m_clLiaison.bPositionneSurLigne(nLigne)) return false;
  // TODO(bridge): with the record reading option the source's current record is read through the control's
  // execution context as well (error 2000 when that fails), once the context offers its record reading.
  return true;
}

bool CChampTable::bSelectionCellules() {
  return m_tabOptionsS[1] != 0 && nGetModeContenu() != ox::kListRowsBound && bEstActif();
}

// ---- The described layout of the columns

namespace {
// The width and visibility that a column was described with, at the table's DPI.
bool bVisibleDecrite(const CColonne& colonne) {
  return colonne.m_bVisibleOuverture != 0 && colonne.m_nNiveauRestriction != ox::kColumnRestrictionHidden;
}
}  // namespace

bool CChampTable::bDispositionModifiee() {
  for (CColonne* pclColonne : m_tabColonnes) {
    if (pclColonne->pclEstAttribut()) continue;  // hidden columns of the table's own keep no layout
    if (pclColonne->m_nLargeur != pclColonne->nGetLargeurInitialeEcran()) return true;
    if ((pclColonne->m_bVisible != 0) != bVisibleDecrite(*pclColonne)) return true;
  }
  return false;
}

void CChampTable::RestaureDispositionInitiale() {
  // Every column takes back its described width and visibility: a column keeps no flag that refuses it.
  const int32_t nZoom = nGetZoom() > 0 ? nGetZoom() : 100;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (colonne.pclEstAttribut()) continue;
    if ((colonne.m_bVisible != 0) != bVisibleDecrite(colonne)) colonne.SetVisibilite(bVisibleDecrite(colonne));
    SetLargeurColonne(c, MulDiv(colonne.nGetLargeurInitialeEcran(), nZoom, 100), true);
  }
  if (hGetHwnd()) {
    MajHauteurEntete(true);
    InvalideTout(0);
  }
}
