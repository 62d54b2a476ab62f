// A column's formatting rules run on its cells: the rules belong to the column's cell control, and a cell is
// formatted by loading its value into that control and letting the rules act on the cell's element.
#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"

namespace {
// The rules of a column's cell control when it has some; none is made, and no reference is added.
CReglesMef* pclReglesColonne(const CColonne& colonne) {
  CChamp* pclControle = colonne.pclGetChampCellule();
  CChampStandard* pclStandard = pclControle ? pclControle->pclGetSupport() : nullptr;
  CReglesMef* pclRegles = pclStandard ? pclStandard->pclGetDecorations() : nullptr;
  return pclRegles && pclRegles->nGetNbRegles() > 0 ? pclRegles : nullptr;
}

// Whether the column's rules format its cells now: they have rules, made live by the table's display. Rules that
// are not live change no cell, so the cell is not even loaded into the control for them.
bool bReglesVivantes(const CColonne& colonne) {
  if (!pclReglesColonne(colonne)) return false;
  const CEffetsMefActifs* pclEffets = colonne.pclGetChampCellule()->pclGetSupport()->pclGetEffetsMef();
  return pclEffets && pclEffets->bVivant;
}
}  // namespace

void CChampTable::MetEnFormeCellule(int64_t nLigne, int32_t nColonne, bool bChargee) {
  if (!bIndiceColonneValide(nColonne) || nLigne < 0) return;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclControle = pclColonne->pclGetChampCellule();
  if (!pclControle || !bReglesVivantes(*pclColonne)) return;
  // The control is the editor of the cell being edited: what the user types there is not replaced by another
  // row's value.
  if (m_bEnSaisie && !bChargee) return;
  CObjet* pclObjet = pclColonne->pclCreeElementCellule(nLigne, nColonne);
  auto* pclCellule = dynamic_cast<CElementCellule*>(pclObjet);
  if (!pclCellule) {
    if (pclObjet) pclObjet->nLibereReference();
    return;
  }
  // The rules' effects may run the application's code, which may let the table or the column go.
  const ox::KeepAlive alive(*this);
  const ox::KeepAlive aliveControl(*pclControle);
  const CValeur precedente(pclColonne->valGetValeurDonnee());
  CValeur valeur;
  if (!bChargee) {
    pclColonne->GetValeurCellule(valeur, nLigne);
    pclColonne->DonneValeurCellule(valeur, false);
  }
  if (alive.Continue() && !aliveControl.ObjectGone()) {
    // A record of the cell's own, which ends with the call: the effects stay on the cell, and what they saved is
    // what the cell showed before.
    CEffetsMefActifs enregistrement;
    pclControle->EvalueReglesMef(pclCellule, enregistrement, ox::kRaisonCellule);
  }
  pclCellule->nLibereReference();
  // The control shows again what it showed before.
  if (!bChargee && alive.Continue() && !aliveControl.ObjectGone() && bIndiceColonneValide(nColonne) &&
      m_tabColonnes[nColonne] == pclColonne)
    pclColonne->DonneValeurCellule(precedente, false);
}

bool CChampTable::bMetEnFormeLigne(int64_t nLigne) {
  // Every row added or replaced comes here: a table whose columns have no live rules holds nothing and does nothing.
  int32_t nColonne = 0;
  while (nColonne < m_nNbColonnes && !bReglesVivantes(*m_tabColonnes[nColonne])) ++nColonne;
  if (nColonne >= m_nNbColonnes) return true;
  const ox::KeepAlive alive(*this);
  for (; nColonne < m_nNbColonnes && alive.Continue(); ++nColonne)
    if (bReglesVivantes(*m_tabColonnes[nColonne])) MetEnFormeCellule(nLigne, nColonne);
  return alive.Continue();
}

void CChampTable::MetEnRouteReglesCellules() {
  const ox::KeepAlive alive(*this);
  bool bRegles = false;
  for (int32_t nColonne = 0; nColonne < m_nNbColonnes && alive.Continue(); ++nColonne) {
    CColonne* pclColonne = m_tabColonnes[nColonne];
    CChamp* pclControle = pclColonne->pclGetChampCellule();
    if (!pclControle || !pclReglesColonne(*pclColonne)) continue;
    pclControle->AppliqueReglesMef(ox::kRaisonMiseEnRoute);
    bRegles = true;
  }
  // The rows of a browsed source come and go with the source's records: only the rows that the table holds are
  // formatted.
  if (!bRegles || !alive.Continue() || nGetModeContenu() == ox::kListRowsBound) return;
  for (int64_t nLigne = 0; nLigne < nGetNbLignes(); ++nLigne)
    if (!bMetEnFormeLigne(nLigne)) return;
}
