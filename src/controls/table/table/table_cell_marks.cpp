// What a table keeps per cell beside its value: the marks of cells whose display is animated (a gauge shown in a
// cell steps them), the object that the application keeps with a cell, and the row copies of cell controls; and
// the current row as a combo's drop-down asks for it.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "controls/base/root_object.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/table_element.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// The control type of a looper, whose rows are made of controls.
constexpr int32_t kTypeBoucle = 30;
}  // namespace

bool CChampTable::bLignesEnControles() { return nGetType() == kTypeBoucle; }

int32_t CChampTable::nGetMarqueCellule(int64_t nLigne, int32_t nColonne) {
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  return pclInfo ? pclInfo->nMarque : 0;
}

void CChampTable::SetMarqueCellule(int64_t nLigne, int32_t nColonne, int32_t nMarque) {
  const int32_t nAncienne = nGetMarqueCellule(nLigne, nColonne);
  if (nAncienne == nMarque) return;
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne);
  if (!pclInfo) return;
  pclInfo->nMarque = nMarque;
  // The count is of marked cells: a mark that only changes its value leaves it as it is, so that the count comes
  // back to 0 once every mark is cleared and the animation stops.
  if (nAncienne == 0)
    ++m_nNbMarquesCellules;
  else if (nMarque == 0)
    m_nNbMarquesCellules = std::max(m_nNbMarquesCellules - 1, 0);
  RedessineLigne(nLigne, 0);
}

void CChampTable::AnimeMarquesCellules() {
  if (m_nNbMarquesCellules == 0) return;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const int64_t nFin = nPremiere + m_nNbLignesAffichees;
  for (int64_t r = nPremiere; r < nFin; ++r) {
    if (!bLignesEnControles()) {
      RedessineLigne(r, 0);
      continue;
    }
    // Rows of controls: each control of the row that shows draws itself again.
    ParcourtControlesCellules(r, [](CChamp* pclChamp) {
      if (pclChamp->hGetHwnd() && IsWindowVisible(pclChamp->hGetHwnd()))
        InvalidateRect(pclChamp->hGetHwnd(), nullptr, FALSE);
    });
  }
}

void CChampTable::SetObjetCellule(int64_t nLigne, int32_t nColonne, CObjet* pclObjet) {
  m_bObjetCellule = 1;
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne);
  if (!pclInfo) return;
  if (pclObjet) pclObjet->AjouteReference();
  if (IObjetRacine* pclAncien = std::exchange(pclInfo->pclObjet, pclObjet)) pclAncien->nLibereReference();
  RedessineLigne(nLigne, 0);
}

CObjet* CChampTable::pclGetObjetCellule(int64_t nLigne, int32_t nColonne) {
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  return pclInfo ? static_cast<CObjet*>(pclInfo->pclObjet) : nullptr;
}

void CChampTable::ParcourtControlesCellules(int64_t nLigne, const std::function<void(CChamp*)>& fonction) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, c);
    if (CChamp* pclChamp = pclInfo ? pclInfo->pclGetChampPropre() : nullptr) fonction(pclChamp);
  }
}

bool CChampTable::bFermePopup(int32_t nRaison) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
    auto* pclCombo =
        pclChamp && pclChamp->nGetType() == ox::kComboType ? dynamic_cast<CChampCombo*>(pclChamp) : nullptr;
    if (!pclCombo || !pclCombo->bListeOuverte()) continue;
    const ox::Reference<CChamp> garde(pclCombo);
    pclCombo->FermeListeDeroulante(nRaison);
    return true;
  }
  return false;
}

bool CChampTable::bGetLigneCourante(int64_t* pnLigne) {
  if (nGetLigneEnCours() == -1) return false;
  if (pnLigne) *pnLigne = nGetLigneEnCoursValide();
  return true;
}

uint32_t CChampTable::nGetCouleurTexteLigneCourante(uint32_t& nCouleur) {
  nCouleur = ox::kCouleurDefaut;
  const int64_t nLigne = nGetLigneEnCours();
  if (nLigne < 0) return nCouleur;
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return nCouleur;
  const CStyleTexte* pclTexte =
      bEstLigneSelectionnee(nLigne) ? &ox::styleLigneSelectionnee(*pclStyle) : pclGetStyleLigne(nLigne);
  if (pclTexte) nCouleur = pclTexte->nGetCouleur();
  return nCouleur;
}
