// The focus of a table that edits its cells in place: giving the table the focus hands it to the edited column's
// control, and the table's own entry and exit start and leave the editing of an edit-mode table.
#include <windows.h>

#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/objects/counted_reference.h"

namespace {
// The reasons of a focus change that count as the keyboard's here: the table's entry by one of them raises no row
// entry and starts no editing.
bool bRaisonClavier(int32_t nRaison) {
  return nRaison == ox::kFocusReasonFunction || nRaison == ox::kFocusReasonHolder || nRaison == ox::kFocusReasonForced9;
}
// The reasons of the moves that the window's Tab and Shift+Tab make, and of the keyboard's other moves: entering
// by one of them a table without a current row makes its first row current.
bool bRaisonTabulation(int32_t nRaison) {
  return nRaison == ox::kFocusReasonClick || nRaison == ox::kFocusReasonNavigation;
}
// The control types of a looper, whose header entry never takes the focus, and of a pivot table, which may show no
// column of its own.
constexpr int32_t kTypeBoucle = 30;
constexpr int32_t kTypeTableauCroise = 102;
// The row-count update's flag that has the vertical bar redrawn with the rows.
constexpr uint32_t kNbLignesBarreRedessinee = ox::kAddRedraw;
}  // namespace

// ---- Giving the table the focus

bool CChampTable::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  if (ppclCible) *ppclCible = nullptr;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  const bool bCourant = pclServices && pclServices->pclGetChampEnCours() == this;
  if (m_bEnSaisie && bCourant && hGetHwnd()) {
    // The table stays its window's current control while the edited column's control holds the keyboard.
    if (CColonne* pclColonne = pclGetColonneEditee()) {
      CChamp* pclControle = pclColonne->pclGetChampCellule();
      if (pclControle && pclControle->hGetHwnd()) {
        if (nMode != ox::kFocusReasonHolder) SetFocus(pclControle->hGetHwnd());
        return true;
      }
    }
    // Without an edited column the focus stays in a column's control that has it.
    if (m_nColonneSaisie < 0) {
      CChamp* pclFocus = CChamp::pclGetChampParHwnd(GetFocus());
      if (pclFocus && nGetIndiceColonneDuChamp(pclFocus) >= 0) return true;
    }
  }
  if (bSaisieEnteteAffichee() && m_pclChampEntete && nGetType() != kTypeBoucle)
    return m_pclChampEntete->DonneFocus(nMode, ppclCible);
  return CChampListe::DonneFocus(nMode, ppclCible);
}

// ---- The table's entry and exit

bool CChampTable::bEvenementEntree(int32_t nRaison) {
  if (m_bClicTransmis) return true;
  const ox::KeepAlive alive(*this);
  if (!CChampListe::bEvenementEntree(nRaison) || !alive.Continue()) return false;
  if (nGetType() != kTypeTableauCroise && nGetNbColonnesVisibles() <= 0) return false;
  const bool bModeSaisie = m_bModeEdition || nGetModeSelectionEffectif() == ox::kTableEffectiveEdit;
  if (bModeSaisie && m_nLigneCurseur >= 0 && !bRaisonClavier(nRaison) && !bEstVide() &&
      (CChamp::bSaisieAutorisee() || bEstInactif()) && !m_tabDrapeauxSaisie[0] && !m_tabDrapeauxSaisie[1]) {
    if (!bNotifieEntreeLigne() || !alive.Continue()) return false;
  }
  if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) return bEntreeSaisieParFocus(nRaison);
  return true;
}

bool CChampTable::bDoitPlacerCurseur(int32_t nRaison) {
  // The list would select the row that gets the caret; the selected cells would then sit in a selected row.
  return CChampListe::bDoitPlacerCurseur(nRaison) && !bSelectionCellules();
}

bool CChampTable::bEntreeSaisieParFocus(int32_t nRaison) {
  if (m_bEnSaisie) {
    ReplaceControlesEdition(1);
    const int32_t nColonne =
        nRaison == ox::kFocusReasonClick ? nColonneSaisissableVoisine(m_nLigneCurseur, -1, false) : m_nColonneSaisie;
    if (nRaison != ox::kFocusReasonHolder && nColonne != -1) SetColonneEditee(nColonne, true);
    return true;
  }
  if (bRaisonClavier(nRaison)) return true;
  if (nGetNbLignes() <= 0 || !CChamp::bSaisieAutorisee() || bEstInactif()) return true;
  if (bRaisonTabulation(nRaison) && m_nLigneCurseur < 0) {
    SelectionneLigne(0);
    SetLigneCurseur(0, ox::kCaretQuiet);
  }
  if (m_nLigneCurseur < 0) return true;
  if (nColonneSaisissableVoisine(m_nLigneCurseur, -1, false) < 0) return true;
  return DemarreSaisiePremiereColonne(nRaison);
}

bool CChampTable::bEvenementSortie() {
  const ox::KeepAlive alive(*this);
  if (m_bEnSaisie) {
    if (m_bClicTransmis) return true;
    // The edited cell is left with its checks and events, then the row with its own: a refusal keeps the focus in
    // the table. (The moves inside the table leave the row themselves when they change it.)
    if (!bVaCellule(-1, -1, true) || !alive.Continue()) return false;
    if (!bValideSortieLigne(-1, true) || !alive.Continue()) return false;
    if (pclGetDetenteur()) TermineSaisieCellule(0);
  } else if (m_bModeEdition && m_nLigneCurseur >= 0 && !bEstVide() && (CChamp::bSaisieAutorisee() || bEstInactif())) {
    if (!bNotifieSortieLigne() || !alive.Continue()) return false;
  }
  return CChampListe::bEvenementSortie();
}

// ---- Starting at the first editable column

bool CChampTable::DemarreSaisiePremiereColonne(int32_t nMode) {
  const int32_t nFacon = nMode == ox::kFocusReasonFunction ? ox::kTableEditByClick : ox::kTableEditByKeys;
  return bDemarreSaisie(nColonneSaisissableVoisine(m_nLigneCurseur, -1, false), nFacon);
}

bool CChampTable::OuvreSaisiePremiereColonne() {
  return bOuvreSaisie(nColonneSaisissableVoisine(m_nLigneCurseur, -1, false), ox::kTableEditByKeys);
}

// ---- Showing and hiding

void CChampTable::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  CChampListe::SetVisibiliteFenetre(nMode, phLot, hParent);
  if (m_bChangementCouche) return;
  // The column controls follow the table, and the header entry, which lies in the table's parent, goes with it.
  for (CColonne* pclColonne : m_tabColonnes) {
    CChamp* pclControle = pclColonne->pclGetChampCellule();
    if (pclControle && pclControle->hGetHwnd()) pclControle->SetVisibiliteFenetre(nMode, nullptr, hGetHwnd());
  }
  if (nMode == SW_HIDE) FermeSaisieEntete();
  // A filter restored before the table showed is told now.
  if (nMode != SW_HIDE && m_bResumeFiltreEnAttente) AfficheToastResumeFiltre(kDureeToastResumeFiltre);
}

void CChampTable::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme()) return;
  const ox::KeepAlive alive(*this);
  const bool bAvecAncetres = (nDrapeaux & ox::kLayerWithAncestors) != 0;
  const bool bCachee = bSurCouche(nAncienne, bAvecAncetres) && !bSurCouche(nNouvelle, bAvecAncetres);
  {
    const bool bAvant = std::exchange(m_bChangementCouche, true);
    CChampWin32::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
    if (!alive.Continue()) return;
    m_bChangementCouche = bAvant;
  }
  if (!hGetHwnd()) return;
  const bool bAffichee = !bCachee && bSurCouche(nNouvelle, bAvecAncetres) && EtatAffichage().bVisible;
  // The column controls stand on the table's planes, whatever their own: they go and come back with the table. A
  // control takes its window's styles again first, as a control of a container does on a plane change.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    const ox::Reference<CChamp> controle(pclColonne->pclGetChampCellule());
    if (!controle || !controle->hGetHwnd()) continue;
    controle->AppliqueStyleFenetre();
    if (bCachee) {
      if (IsWindowVisible(controle->hGetHwnd())) controle->SetVisibiliteFenetre(SW_HIDE, nullptr, hGetHwnd());
    } else if (bAffichee && pclColonne->bEstAffichee()) {
      // The control and the children that it shows the column's cells with; a hidden column's stay hidden.
      std::vector<ox::Reference<CChamp>> controles;
      pclColonne->PourChaqueControleCellule([&controles](CChamp& champ) { controles.emplace_back(&champ); });
      for (const ox::Reference<CChamp>& pclChamp : controles)
        if (pclChamp->hGetHwnd() && pclChamp->EtatAffichage().bVisible && !IsWindowVisible(pclChamp->hGetHwnd()))
          ShowWindow(pclChamp->hGetHwnd(), SW_SHOW);
    }
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  if (bCachee) FermeSaisieEntete();
  // The input row below the last one is laid out again, with the bars, for the rows that came or went meanwhile.
  if (m_bLigneSaisie) MetAJourNbLignes(kNbLignesBarreRedessinee, nGetNbLignes(), 1, 0);
  if (!alive.Continue()) return;
  // A filter restored before the table showed is told now.
  if (bAffichee && m_bResumeFiltreEnAttente) AfficheToastResumeFiltre(kDureeToastResumeFiltre);
}
