// The moves of the in-place editor from cell to cell: leaving a cell towards another with its checks, the next and
// the previous editable cell with row wrap, the first and last cell of a row, the rows above and below, a page up
// or down, the first and last row, and leaving the table through its window's tab order.
#include <windows.h>

#include <algorithm>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_input.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The test argument of a column's editable test with which the moves enter cells.
constexpr int32_t kTestDeplacement = 3;
}  // namespace

// ---- Leaving a cell towards another

bool CChampTable::bDeplaceCellule(int64_t nDeLigne, int32_t nDeColonne, int64_t nVersLigne, int32_t nVersColonne,
                                  bool bEcrit) {
  if (nDeLigne == nVersLigne && nDeColonne == nVersColonne) return false;
  const ox::KeepAlive alive(*this);
  // TODO(windows): the window records the column being moved to, once the window keeps it for the focus change.
  if (!bQuitteCellule(nDeLigne, nDeColonne, 0, bEcrit)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  // A move to another row runs the checks of the row that it leaves, with its exit event. (A validation that goes
  // nowhere leaves the row's exit to the table's own exit, which raises it once.)
  if (nVersLigne >= 0 && nVersLigne != nDeLigne) {
    if (!bValideSortieLigne(nVersLigne, true) || !alive.Continue() || !hGetHwnd()) return false;
    // A table that selects cells selects the target cell alone.
    if (bSelectionCellules() && bIndiceColonneValide(nVersColonne) && nVersLigne < nGetNbLignes()) {
      DemarqueCellulesSelectionnees();
      SelectionneCellule(nVersLigne, nVersColonne);
      RedessineLigne(nVersLigne, 0);
    }
  }
  return true;
}

void CChampTable::DemarqueCellulesSelectionnees() {
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees) {
    if (CCelluleTable* pclCellule = pclGetCellule(cellule.nColonne, cellule.nLigne, 0)) pclCellule->bSelectionnee = 0;
    if (hGetHwnd()) RedessineLigne(cellule.nLigne, 0);
  }
  m_tabCellulesSelectionnees.Libere();
}

bool CChampTable::bVaCellule(int64_t nLigne, int32_t nColonne, bool bEcrit) {
  int32_t nCourante = m_bEnSaisie ? m_nColonneSaisie : -1;
  if (nCourante < 0) {
    if (m_tabEtatSaisie[ox::kTableEditSlotStarting]) return true;
    nCourante = 0;
  }
  if (nColonne == -1) nColonne = nCourante;
  return bDeplaceCellule(m_nLigneCurseur, nCourante, nLigne, nColonne, bEcrit);
}

bool CChampTable::bValideCellule() { return bVaCellule(-1, -1, true); }

// ---- The next and the previous editable cell

int32_t CChampTable::nCelluleSuivante(int32_t nColonne, int64_t& nLigne, int32_t& nColonneTrouvee) {
  nLigne = m_nLigneCurseur;
  nColonneTrouvee = nColonneSaisissableVoisine(m_nLigneCurseur, nColonne, false);
  if (nColonneTrouvee >= 0) return ox::kTableCellInRow;
  // A table that shows its input row goes on from its last row into it, and stops only there.
  const int64_t nLignes = nGetNbLignesTotal();
  for (int64_t r = m_nLigneCurseur; r >= 0; ++r) {
    if (r + 1 >= nLignes) return ox::kTableCellNone;
    nColonneTrouvee = nColonneSaisissableVoisine(r + 1, -1, false);
    if (nColonneTrouvee >= 0) {
      nLigne = r + 1;
      return ox::kTableCellInOtherRow;
    }
  }
  return ox::kTableCellNone;
}

int32_t CChampTable::nCellulePrecedente(int32_t nColonne, int64_t& nLigne, int32_t& nColonneTrouvee) {
  nLigne = m_nLigneCurseur;
  nColonneTrouvee = nColonneSaisissableVoisine(m_nLigneCurseur, nColonne, true);
  if (nColonneTrouvee >= 0) return ox::kTableCellInRow;
  for (int64_t r = m_nLigneCurseur - 1; r >= 0; --r) {
    nColonneTrouvee = nColonneSaisissableVoisine(r, -1, true);
    if (nColonneTrouvee >= 0) {
      nLigne = r;
      return ox::kTableCellInOtherRow;
    }
  }
  return ox::kTableCellNone;
}

// ---- The moves

bool CChampTable::bEntreCelluleDeplacement(int32_t nColonne) {
  const ox::KeepAlive alive(*this);
  if (!bEntreSaisieCellule(m_nLigneCurseur, nColonne, kTestDeplacement, 0)) {
    if (alive.Continue() && hGetHwnd()) RattrapeSaisie();
    return false;
  }
  if (!alive.Continue() || !hGetHwnd()) return false;
  if (m_bEnSaisie && bIndiceColonneValide(m_nColonneSaisie)) SetColonneEditee(m_nColonneSaisie, false);
  return true;
}

bool CChampTable::bDeplaceDansLigne(int32_t nColonne) {
  if (!m_bEnSaisie || nColonne < 0 || nColonne == m_nColonneSaisie) return false;
  const ox::KeepAlive alive(*this);
  if (!bDeplaceCellule(m_nLigneCurseur, m_nColonneSaisie, m_nLigneCurseur, nColonne, true)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  return bEntreCelluleDeplacement(nColonne);
}

bool CChampTable::bChangeLigneDeplacement(int64_t nCible, int64_t nVerifiee, int32_t nColonneVisee,
                                          int32_t nColonneEntree) {
  if (!m_bEnSaisie || nCible < 0 || nCible >= nGetNbLignesTotal()) return false;
  const ox::KeepAlive alive(*this);
  // The edited cell is left with its checks first; the row move then raises only the row's events.
  if (!bVaCellule(nVerifiee, nColonneVisee, true)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  if (!bChangeLigneEnSaisie(nCible, ox::kTableMoveNoCellChecks | ox::kTableMoveNoReentry)) return false;
  if (!alive.Continue() || !hGetHwnd() || !m_bEnSaisie) return false;
  return bEntreCelluleDeplacement(nColonneEntree);
}

void CChampTable::VaCelluleTrouvee(int32_t nResultat, int64_t nLigne, int32_t nColonne, bool bArriere, bool bReste) {
  switch (nResultat) {
    case ox::kTableCellInRow:
      bDeplaceDansLigne(nColonne);
      return;
    case ox::kTableCellInOtherRow:
      bChangeLigneDeplacement(nLigne, nLigne, nColonne, nColonne);
      return;
    default:
      if (!bReste) QuitteTable(bArriere);
      return;
  }
}

void CChampTable::CelluleSuivante(bool bReste) {
  if (!m_bEnSaisie) return;
  int64_t nLigne = -1;
  int32_t nColonne = -1;
  VaCelluleTrouvee(nCelluleSuivante(m_nColonneSaisie, nLigne, nColonne), nLigne, nColonne, false, bReste);
}

void CChampTable::CellulePrecedente() {
  if (!m_bEnSaisie) return;
  int64_t nLigne = -1;
  int32_t nColonne = -1;
  VaCelluleTrouvee(nCellulePrecedente(m_nColonneSaisie, nLigne, nColonne), nLigne, nColonne, true, false);
}

void CChampTable::PremiereCellule() { bDeplaceDansLigne(nColonneSaisissableVoisine(m_nLigneCurseur, -1, false)); }

void CChampTable::DerniereCellule() { bDeplaceDansLigne(nColonneSaisissableVoisine(m_nLigneCurseur, -1, true)); }

namespace {
// The search of the row above that can be entered: past the rows whose cell is hidden or inactive, upwards.
constexpr uint32_t kPasVersLeHaut = 0x10;
constexpr uint32_t kPasLigneSaisissable = ox::kRowStepSkipAttributes | ox::kRowStepSkipAttributesToo | kPasVersLeHaut;
}  // namespace

void CChampTable::LignePrecedenteSaisie() {
  if (!m_bEnSaisie || m_nLigneCurseur <= 0) return;
  // The rows whose cell of the edited column is hidden or inactive are stepped over; with none left above, the
  // list scrolls one line up instead.
  const int64_t nCible = nLignePrecedente(m_nLigneCurseur, kPasLigneSaisissable);
  if (nCible < 0) {
    DefileHaut(0);
    return;
  }
  bChangeLigneDeplacement(nCible, nCible, -1, -1);
  if (hGetHwnd() && m_nLigneCurseur >= 0) AfficheLigne(m_nLigneCurseur);
}

void CChampTable::LigneSuivanteSaisie() {
  // The row after the last is the input row, when the table shows one.
  if (!m_bEnSaisie || m_nLigneCurseur < 0 || m_nLigneCurseur + 1 >= nGetNbLignesTotal()) return;
  const int64_t nCible = m_nLigneCurseur + 1;
  bChangeLigneDeplacement(nCible, nCible, -1, -1);
  if (hGetHwnd() && m_nLigneCurseur >= 0) AfficheLigne(m_nLigneCurseur);
}

void CChampTable::PagePrecedenteSaisie() {
  if (!m_bEnSaisie) return;
  if (m_nLigneCurseur <= 0) {
    QuitteTable(true);
    return;
  }
  // The row after the current one is the cell's target, so that the row's checks run.
  const int64_t nCible =
      std::max<int64_t>(0, m_nLigneCurseur - nGetNbLignesDonneesPage(m_nNbLignesPage, m_nPremiereLigneVisible));
  bChangeLigneDeplacement(nCible, m_nLigneCurseur + 1, -1, -1);
  if (hGetHwnd() && m_nLigneCurseur >= 0) AfficheLigne(m_nLigneCurseur);
}

void CChampTable::PageSuivanteSaisie() {
  if (!m_bEnSaisie) return;
  const int64_t nDerniere = nGetNbLignes() - 1;
  if (m_nLigneCurseur >= nDerniere) {
    QuitteTable(false);
    return;
  }
  const int64_t nCible =
      std::min<int64_t>(nDerniere, m_nLigneCurseur + nGetNbLignesDonneesPage(m_nNbLignesPage, m_nPremiereLigneVisible));
  bChangeLigneDeplacement(nCible, m_nLigneCurseur + 1, -1, -1);
}

void CChampTable::PremiereLigneSaisie() {
  if (!m_bEnSaisie || m_nLigneCurseur == 0) return;
  bChangeLigneDeplacement(0, 0, nColonneSaisissableVoisine(0, -1, false), -1);
}

void CChampTable::DerniereLigneSaisie() {
  const int64_t nDerniere = nGetNbLignes() - 1;
  if (!m_bEnSaisie || m_nLigneCurseur == nDerniere) return;
  bChangeLigneDeplacement(nDerniere, nDerniere, nColonneSaisissableVoisine(nDerniere, -1, true), -1);
}

void CChampTable::RattrapeSaisie() {
  if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) {
    if (m_bEnSaisie && !bCelluleSaisissable(m_nLigneCurseur, m_nColonneSaisie, 1)) {
      const int32_t nSuivante = nColonneSaisissableVoisine(m_nLigneCurseur, m_nColonneSaisie, false);
      if (nSuivante >= 0) m_nColonneSaisie = nSuivante;
    }
    return;
  }
  TermineSaisieCellule(0);
}

// ---- Leaving the table

void CChampTable::QuitteTable(bool bArriere) {
  const ox::KeepAlive alive(*this);
  if (m_bEnSaisie && !bValideCellule()) return;
  if (!alive.Continue()) return;
  // A table that edits in place row by row keeps editing while the focus leaves it: it only looks idle while the
  // focus moves, so that its exit raises the row's exit; any other table ends the editing.
  const int64_t nLigne = m_nLigneCurseur;
  const bool bGardeSaisie = nGetModeSelectionEffectif() == ox::kTableEffectiveEdit;
  const int32_t bEnSaisie = m_bEnSaisie;
  if (bGardeSaisie)
    m_bEnSaisie = 0;
  else
    TermineSaisieCellule(0);
  if (!alive.Continue()) return;
  if (ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere()) pclFenetre->bDeplaceFocusClavier(bArriere, false);
  if (!alive.Continue() || !bGardeSaisie) return;
  m_bEnSaisie = bEnSaisie;
  if (!m_bEnSaisie) return;
  // The row's exit may have moved the caret: the controls follow it.
  if (m_nLigneCurseur != nLigne) {
    ReplaceControlesEdition(0);
    RecalculeAffichage(0, nullptr);
  }
  // The focus stayed with the table: its edited column takes it back.
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (pclServices && pclServices->pclGetChampEnCours() == this && bIndiceColonneValide(m_nColonneSaisie) &&
      bEntreSaisieCellule(m_nLigneCurseur, m_nColonneSaisie, 1, 0) && alive.Continue())
    SetColonneEditee(m_nColonneSaisie, false);
}

// ---- The combo box of a column

bool CChampTable::bColonneCombo(int32_t nColonne, CChamp** ppclChamp) {
  if (ppclChamp) *ppclChamp = nullptr;
  if (!bIndiceColonneValide(nColonne)) return false;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  if (!pclChamp || pclChamp->nGetType() != ox::kComboType) return false;
  if (!static_cast<CChampCombo*>(pclChamp)->bListeOuverte()) return false;
  if (ppclChamp) *ppclChamp = pclChamp;
  return true;
}

// ---- Presses on a column's control

bool CChampTable::GereClicControle(int32_t nColonne, UINT nMessage, LRESULT& lResultat) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  if (!pclChamp || !hGetHwnd() || pclChamp->bRefuseClic()) return false;
  const ox::KeepAlive alive(*this);
  const HWND hFocus = GetFocus();
  const bool bFocusDedans = hFocus && (hFocus == hGetHwnd() || IsChild(hGetHwnd(), hFocus));
  // TODO(windows): the window records that the focus comes from a click on a column's control, once the window
  // keeps the focus's origin.
  if (!bFocusDedans) {
    if (!DonneFocus(ox::kFocusReasonClick, nullptr) || !alive.Continue()) {
      lResultat = 0;
      return true;
    }
    if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) m_bEnSaisie = 1;
    if (!bSynchroniseEnregistrement() || !alive.Continue() || !bEvenementEntreeLigne() || !alive.Continue() ||
        !hGetHwnd()) {
      lResultat = 0;
      return true;
    }
  } else if (m_bEnSaisie && pclChamp->bSaisieAutorisee()) {
    // A press on the edited column's control is the control's own.
    if (nColonne == m_nColonneSaisie) return false;
    lResultat = 0;
    if (!bVaCellule(m_nLigneCurseur, nColonne, true)) return true;
    if (!alive.Continue() || !hGetHwnd()) return true;
  }
  if (!bEntreSaisieCellule(m_nLigneCurseur, nColonne, 2, 0)) {
    lResultat = 0;
    return true;
  }
  if (!alive.Continue() || !hGetHwnd()) return true;
  if (pclColonne->nGetTypeCellule() == ox::kColumnKindCheckBox) {
    SetColonneEditee(nColonne, false);
    lResultat = 0;
    return true;
  }
  // The press goes on to the control, which places its caret; the column is brought into view.
  (void)nMessage;
  AfficheColonne(nColonne);
  if (m_bEnSaisie) m_nColonneSaisie = nColonne;
  return false;
}
