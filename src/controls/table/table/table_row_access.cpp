// The table's versions of the list box's row access: deleting every row, a row's cells set at once, the row count
// with the special rows, a change of the rows' height, the filter commands that the table takes; and its small tests.
#include <windows.h>

#include <stdint.h>

#include <utility>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"

void CChampTable::SupprimeTout() {
  // Another thread's call runs on the window's thread, as a whole.
  if (m_nModeContenu != ox::kListRowsBound && bThreadDifferent() && hGetHwnd()) {
    SendMessageW(hGetHwnd(), ox::kMessageListDeleteAll, reinterpret_cast<WPARAM>(static_cast<CChampListe*>(this)), 0);
    return;
  }
  // The rows that the filter held back are rows of the table too: they go with the others, and the filter, which
  // would have nothing left to hold back, goes with them.
  if (m_bReserveActive) {
    RestaureToutesLignes();
    m_filtre.tabConditions.clear();
  }
  LibereCacheRuptures();
  CChampListe::SupprimeTout();
  ApresSuppressionTout();
  ReplaceControlesZones();
  if (m_bTotauxActifs) {
    m_bTotauxPerimes = 1;
    RecalculeTotaux();
  }
  // A table that shows its blank input row keeps it, current, once its rows are gone.
  if (bEstLigneSaisie(0)) SelectionneEtAffiche(0);
  if (!hGetHwnd()) return;
  // The scroll bars lose the rows' range.
  MetAJourAscenseurs();
  Invalide(nullptr, 0);
}

void CChampTable::SetCellulesLigne(int64_t nLigne, CCelluleTable* pclCellules) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne || !pclCellules) return;
  void* pAnciennes = pclLigne->pDonnees;
  pclLigne->pDonnees = pclCellules;
  // The filter's store holds the same record: it takes the new cells too.
  if (m_bReserveActive)
    for (ox::RowRecord& ecartee : m_tabLignesEcartees)
      if (ecartee.pDonnees == pAnciennes) ecartee.pDonnees = pclCellules;
  if (pAnciennes && pAnciennes != pclCellules) LibereDonneesLigne(pAnciennes);
  OublieIndexRecherche();
  // The row's new values may start or end a group: the groups are found again and their zones show them.
  if (m_ruptures.pclCache) LibereCacheRuptures();
  if (bRupturesActives()) RafraichitZonesRupture(nLigne);
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
}

int64_t CChampTable::nGetNbLignesAvecSpeciales() {
  return nGetNbLignesTotal() + (bZoneTotauxAffichee() ? nGetNbLignesTotaux() : 0);
}

void CChampTable::ChangeHauteurLigne(int32_t nAncienne, int32_t nNouvelle) {
  const int32_t nDelta = nNouvelle - nAncienne;
  // The controls of the shown footers follow the rows' height: they move down and grow by the difference.
  if (hGetHwnd() && nDelta != 0 && bRupturesActives())
    for (int32_t n = 0; n < nGetNbRuptures(); ++n) {
      CRuptureTable* pclRupture = pclGetRupture(n);
      if (!pclRupture || !pclRupture->bPiedAffiche) continue;
      CConteneurChamps& conteneur = pclRupture->Pied().Conteneur();
      for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i)
        if (CChamp* pclChamp = conteneur.pclGetChamp(i)) {
          const int32_t nY96 = pclChamp->Geometrie().nY96 + nDpiVers96(nDelta);
          const int32_t nHauteur96 = pclChamp->Geometrie().nHauteur96 + nDpiVers96(nDelta);
          RECT rc{};
          pclChamp->GetRectangle(rc);
          rc.top += nDelta;
          rc.bottom += 2 * nDelta;
          pclChamp->SetRectangle(CRectangle(rc), 0);
          pclChamp->Geometrie().nY96 = nY96;
          pclChamp->Geometrie().nHauteur96 = nHauteur96;
        }
    }
  if (nDelta != 0 && bHauteursPropresSuiventLignes()) {
    // A row that has a height of its own keeps its difference to the others.
    const int32_t nDelta96 = nDpiVers96(nDelta);
    ParcourtLignes(
        [&](int64_t nLigne) {
          // Only a row that has attributes already: asking for them would give every other row a height of its
          // own, made from the new default and then grown once more.
          const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
          if (pclLigne && pclLigne->pObjet) static_cast<CAttributsLigne*>(pclLigne->pObjet)->nHauteur += nDelta96;
          return true;
        },
        0);
  }
  VideAffichage(true);
  if (!hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  MetAJourAscenseurs();
  InvalideTout(0);
}

bool CChampTable::bOperateurFiltreValide(int32_t nCommande) {
  switch (nCommande) {
    case -1:
    case 0:
    case ox::kFilterEqual:
    case ox::kFilterStartsWith:
    case ox::kFilterContains:
    case ox::kFilterEndsWith:
    case ox::kFilterDifferent:
    case ox::kFilterNotStartsWith:
    case ox::kFilterNotContains:
    case ox::kFilterNotEndsWith:
    case ox::kFilterGreater:
    case ox::kFilterGreaterOrEqual:
    case ox::kFilterLess:
    case ox::kFilterLessOrEqual:
    case ox::kFilterBetween:
      return true;
    default:
      return false;
  }
}

// ---- Cells written with their refresh

void CChampTable::SetValeurElement(int32_t nColonne, int64_t nLigne, const CValeur& valeur) {
  if (!pclGetCellule(nColonne, nLigne, 1)) return;
  SetValeurCellule(nColonne, nLigne, valeur);
  // A currency column's linked column follows, in this row.
  const int64_t nForcee = std::exchange(m_nLigneForcee, nLigne);
  RemplitValeurLiee(nColonne, valeur);
  m_nLigneForcee = nForcee;
  const ox::KeepAlive alive(*this);
  MetEnFormeCellule(nLigne, nColonne);
  if (!alive.Continue()) return;
  RafraichitLigne(nLigne, nColonne, ox::kTableRefreshRedraw | ox::kTableRefreshHeightFlag4 | ox::kTableRefreshCellOnly);
  if (!alive.Continue() || !hGetHwnd()) return;
  // A gauge shows its new value at once, even in a loop of the program that leaves no time to paint.
  if (m_tabColonnes[nColonne]->nGetTypeCellule() == ox::kColumnKindProgress) {
    RedessineLigne(nLigne, 0);
    UpdateWindow(hGetHwnd());
  }
}

void CChampTable::AppliqueStyleEdition(int64_t nLigne, int32_t nColonne) {
  // The editor over the current row's cell takes the cell's background.
  if (m_bEnSaisie && nLigne == m_nLigneCurseur && bIndiceColonneValide(nColonne))
    if (CChamp* pclControle = m_tabColonnes[nColonne]->pclGetChampCellule())
      if (CStyleTexte* pclStyle = pclGetStyleCellule(pclGetCellulesLigne(nLigne), nLigne, nColonne, false))
        pclControle->SetCouleurFond(pclStyle->nGetCouleurFond());
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
}

// ---- Small services

void CChampTable::ReinitialiseValeur(int32_t nMode) {
  if ((nMode & ox::kListResetKeepSourceRows) && nGetModeContenu() != ox::kListRowsInMemory) return;
  CChampListe::ReinitialiseValeur(nMode);
  if (!(nMode & ox::kListResetSelection) || !bZoneTotauxAffichee()) return;
  m_bTotauxPerimes = 1;
  RecalculeTotaux();
  if (hGetHwnd()) RedessineZoneTotaux();
}

bool CChampTable::bFondAvecTexte() {
  // The third fill of the style is a picture whose name is given.
  CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle && pclStyle->cadre4.nGenre == ox::kFrameImage && !pclStyle->cadre4.sNomImage.bVide();
}

bool CChampTable::bEditionHorsSaisie() {
  // A cell edited with a control that takes no typing: a check box, a picture, a gauge.
  if (!m_bEnSaisie || !bIndiceColonneValide(m_nColonneSaisie)) return false;
  CChamp* pclControle = m_tabColonnes[m_nColonneSaisie]->pclGetChampCellule();
  if (!pclControle) return false;
  const int32_t nType = pclControle->nGetTypeChamp();
  return nType != ox::nIdType(ox::ControlType::Edit) && nType != ox::nIdType(ox::ControlType::ComboBox);
}

bool CChampTable::bAColonneNotationVisible() {
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->bEstAffichee() && pclColonne->nGetTypeCellule() == ox::nIdType(ox::ControlType::Rating))
      return true;
  return false;
}

bool CChampTable::bRefuseFocusEnfant(CChamp* pclChamp) {
  // The header's entry takes the focus itself; a cell's control leaves the click to the table unless the table
  // only shows its rows.
  if (pclChamp && pclChamp == m_pclChampEntete) return false;
  return EtatAffichage().nEtat != ox::kStateNoInput;
}

void CChampTable::SupprimeLigneSimple(int64_t nLigne, CXError* pclErreur) { bSupprimeLigne(nLigne, 0, pclErreur); }

int32_t CChampTable::nGetOptionM() { return m_nOptionM; }
