// Sorting by a click on a column's title: the click, the multi-column sort with Ctrl and the title sort that keeps
// the column sorted before as second key.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <algorithm>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_data_source.h"
#include "controls/table/table/table_event_answer.h"

namespace {
// Options of the sort: the header click's own bit, alone or with bit 0x10.
constexpr uint32_t kTriClicTitre = 0x4;
constexpr uint32_t kTriClicTitreSeul = 0x14;
// A bound table's title sort: the browse's first item stays.
constexpr uint32_t kTriTitreLie = 0x3;
// The column-selection option that takes columns one by one with Ctrl.
constexpr int32_t kColonnesUneParUne = 2;
// The redraw of a changed column selection.
constexpr uint32_t kRedessinSelectionColonnes = 0x80;
}  // namespace

// ---- The title click

void CChampTable::ClicEnteteColonne(int32_t nColonne, ox::MouseEvent& evenement) {
  (void)evenement;
  if (!bIndiceColonneValide(nColonne)) return;
  // A table that selects columns selects the clicked one first (Ctrl toggles it when columns are taken one by
  // one); only a click on a column already selected sorts.
  const int32_t nSelectionColonnes = m_tabOptionsS[0];
  if (nSelectionColonnes != 0) {
    if (nSelectionColonnes == kColonnesUneParUne && (GetKeyState(VK_CONTROL) & 0x8000)) {
      InverseSelectionColonne(nColonne);
      return;
    }
    if (!bColonneSelectionnee(nColonne)) {
      DeselectionneTout();
      DemarqueCellulesSelectionnees();
      EffaceMarquesColonnes();
      MarqueColonne(nColonne);
      InvalideTout(0, kRedessinSelectionColonnes);
      return;
    }
  }
  // With column groups the first real column at or after the clicked one sorts; it must be the pressed one.
  nColonne = nGetColonneMenu(nColonne);
  if (nColonne < 0 || nColonne != m_nColonneSouris2) return;
  // A planning column and a column whose rows may not be sorted on it do not sort.
  if (m_tabColonnes[nColonne]->m_nTypeCellule == ox::kTableKindPlanning || !m_tabColonnes[nColonne]->m_bTriable) return;
  // The same column again goes the other way; another starts ascending, or descending when its rows already are.
  const int32_t bCroissant = nColonne == m_nDerniereColonneTriee ? !m_bDernierTriCroissant : !bLignesTriees(nColonne);
  const ox::KeepAlive alive(*this);
  // An edited cell is validated and its editing ended first; a refusal keeps the order.
  if (m_bEnSaisie) {
    if (!bValideCellule() || !alive.Continue()) return;
    TermineSaisieCellule(0);
    if (!alive.Continue()) return;
  }
  if (Focus().bFocusAuClic && !bAFocus() && !DonneFocus(ox::kFocusReasonClick, nullptr)) return;
  bool bMultiple = false;
  if (bEvenementAvantTri(nColonne, bCroissant != 0)) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) && nGetModeContenu() != ox::kListRowsBound) {
      AjouteTriMultiple(nColonne);
      bMultiple = true;
    } else {
      m_tabTriMultiple.Libere();
      if (hGetHwnd())
        SendMessageW(hGetHwnd(), ox::kMessageTableSortOnColumn, static_cast<WPARAM>(nColonne) + 1,
                     static_cast<LPARAM>(bCroissant));
    }
  }
  if (!alive.Continue() || bMultiple) return;
  m_nDerniereColonneTriee = nColonne;
  m_bDernierTriCroissant = bCroissant;
}

bool CChampTable::bEvenementAvantTri(int32_t nColonne, bool bAscending) {
  const HWND hTable = hGetHwnd();
  if (!hTable) return false;
  CChamp* pclChamp = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetChampCellule() : nullptr;
  // Without a runtime there is no code to run.
  if (!pclChamp || !ox::ContexteExecution(*this)) return true;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  m_bReordonnee = 0;
  const ox::Reference<CChamp> champ(pclChamp);
  ox::ReponseEvenement reponse(*pclChamp);
  const OXMOT argument = bAscending ? 1 : 0;
  pclChamp->bNotifie(ox::kEventBeforeSort, 0, 1, &argument);
  reponse.Rend();
  // Code that sorted or scrolled the table itself, or closed its window, keeps the order it left.
  if (!IsWindow(hTable) || m_bReordonnee || m_nPremiereLigneVisible != nPremiere) return false;
  return reponse.bAccepte();
}

int32_t CChampTable::nChercheTriMultiple(int32_t nColonne) {
  for (int32_t i = 0; i < m_tabTriMultiple.nNombre(); ++i)
    if (m_tabTriMultiple[i].nColonne == nColonne) return i;
  return -1;
}

void CChampTable::AjouteTriMultiple(int32_t nColonne) {
  if (m_tabTriMultiple.nNombre() == 0 && m_nDerniereColonneTriee >= 0)
    m_tabTriMultiple.Ajoute(ox::CleTriTable{m_nDerniereColonneTriee, m_bDernierTriCroissant});
  const int32_t i = nChercheTriMultiple(nColonne);
  if (i < 0) {
    m_tabTriMultiple.Ajoute(ox::CleTriTable{nColonne, 1});
  } else {
    m_tabTriMultiple[i].bCroissant = !m_tabTriMultiple[i].bCroissant;
    while (m_tabTriMultiple.nNombre() > i + 1) m_tabTriMultiple.Supprime(m_tabTriMultiple.nNombre() - 1);
  }
  const int32_t j = nChercheTriMultiple(nColonne);
  m_nDerniereColonneTriee = nColonne;
  m_bDernierTriCroissant = m_tabTriMultiple[j].bCroissant;
  std::vector<int32_t> colonnes, sens;
  for (const ox::CleTriTable& cle : m_tabTriMultiple) {
    colonnes.push_back(cle.nColonne);
    sens.push_back(cle.bCroissant);
  }
  Trie(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()), kTriClicTitre, -1);
}

// ---- The title sort

bool CChampTable::bTrieSurColonne(int32_t nColonne, int32_t bCroissant) {
  // A hidden column's title is never clicked: the program's request for it sorts nothing.
  if (!bIndiceColonneValide(nColonne) || !bColonneVisible(nColonne)) return false;
  if (nGetModeContenu() == ox::kListRowsBound) {
    // A bound table browses its source in the order of the column's item, which must be a key of the source; the
    // click is answered all the same when the column cannot sort or the source refuses the browse, and the
    // selection is taken again in every case.
    // The selected row's record stays selected in the new order when its row is among those read.
    // (A table edited in place shows its caret row as its selection.)
    int32_t nEnregistrement = nGardeEnregistrementSelectionne();
    bool bTrie = false;
    if (bColonneTriable(nColonne)) {
      m_tabTriMultiple.Libere();
      const ox::KeepAlive garde(*this);
      bTrie = bTrieColonneLiee(nColonne, bCroissant, kTriTitreLie);
      if (!garde.Continue()) return false;
    }
    const int64_t nRetrouvee = nRetrouveEnregistrement(nEnregistrement, true);
    if (bTrie) {
      m_nDerniereColonneTriee = nColonne;
      m_bDernierTriCroissant = bCroissant ? 1 : 0;
    }
    if (nRetrouvee >= 0) {
      SetLigneCurseur(nRetrouvee, 0);
      SelectionneLigne(nRetrouvee);
    } else if (!bEstVide() && m_nModeSelection != ox::kTableSelectionNone) {
      SelectionneEtAffiche(0);
    }
    if (hGetHwnd()) InvalideTout(0);
    return true;
  }
  int32_t colonnes[2] = {nColonne, -1};
  int32_t sens[2] = {bCroissant ? 1 : 0, 1};
  int32_t nCles = 1;
  if (m_nDerniereColonneTriee >= 0 && m_nDerniereColonneTriee != nColonne &&
      bIndiceColonneValide(m_nDerniereColonneTriee)) {
    colonnes[1] = m_nDerniereColonneTriee;
    sens[1] = m_bDernierTriCroissant ? 1 : 0;
    nCles = 2;
  }
  // A table that loads its rows as they show sorts all of them.
  if (nGetModeContenu() == ox::kListRowsFromSource) ChargeLignesJusqua(-1);
  m_tabTriMultiple.Libere();
  // With breaks, the breaks' columns come first so that the groups stay together.
  if (bRupturesActives())
    TrieAvecRuptures(colonnes, sens, nCles, kTriClicTitreSeul);
  else
    Trie(colonnes, sens, nCles, kTriClicTitreSeul, -1);
  // A modified row that its check kept leaves the rows and the title as they were; a window in window mode shows no
  // sort in its titles.
  if (m_bTriRefuse) return false;
  if (!bModeFenetre()) {
    m_nColonneTri = nColonne;
    m_bParcoursCroissant = bCroissant ? 1 : 0;
  }
  if (hGetHwnd()) InvalideTout(0);
  return true;
}
