// The selection of single cells with the mouse: a cell selected alone, a cell toggled with Ctrl, a rectangle of
// cells from the anchor with Shift or by dragging, and the press that chooses between them.
#include <windows.h>

#include <algorithm>

#include "controls/base/controller.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/elements/table_element.h"

namespace {
// The row moves of a cell selection: no row check and no entry into a cell, and without the focus no cell checks.
constexpr uint32_t kDeplacementAvecFocus = ox::kTableMoveNoRowCheck | ox::kTableMoveNoReentry;
constexpr uint32_t kDeplacementSansFocus = kDeplacementAvecFocus | ox::kTableMoveNoCellChecks;
// From this effective selection mode on (row events, multiple rows, editing), the hovered row is not the selection.
constexpr int32_t kModeEffectifSansSuivi = ox::kTableEffectiveRowEvents;

// The selected columns are selected no more.
void DeselectionneColonnes(CChampTable& table) {
  if (table.nGetNbColonnesMarquees() > 0) table.EffaceMarquesColonnes();
}

bool bCtrl(const ox::MouseEvent& evenement) {
  return evenement.nTouche == ox::kModifierCtrl || (evenement.nModificateurs & ox::kModifierCtrl) != 0;
}
}  // namespace

// ---- The release of a press that did not pan

void CChampTable::ClicSansDefilement(ox::MouseEvent& evenement) {
  const ox::KeepAlive alive(*this);
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  const int32_t nColonne = nGetColonneCelluleEnPoint(evenement.x, evenement.y);
  const bool bCellule = nLigne >= 0 && nColonne >= 0;
  // The parts of a row that take a click themselves, in this order: a break zone, a tree's expand mark, a cell's
  // control zone (a check box's box), an image column's cell.
  if (bRupturesActives() && bTraiteSourisZone(WM_LBUTTONDOWN, POINT{evenement.x, evenement.y})) return;
  if (!alive.Continue() || bBoutonEnfonceArbre(evenement) || !alive.Continue()) return;
  if (bCellule && (bClicZoneControleCellule(nLigne, nColonne, evenement) || !alive.Continue())) return;
  if (bCellule && !m_bTransposee && (bClicColonneImage(nLigne, nColonne, evenement) || !alive.Continue())) return;
  // The expand button of a row's detail opens or closes it, and is no click on the row.
  if (int64_t nDetail = -1; bSurBoutonDetail(evenement.x, evenement.y, &nDetail)) {
    if (nDetail >= 0 && bLignePeutAvoirDetail(nDetail)) BasculeDetailLigne(nDetail);
    return;
  }
  // The ordinary click: the row's selection as a press makes it, then the cell's (which edits it in place in an
  // edit-mode table), then the header's end of the press.
  if (!bClicLigne(evenement, false) || !alive.Continue() || !hGetHwnd()) return;
  if (m_bModeEdition && !m_bTransposee && nLigne >= 0) {
    bClicCellule(nLigne, nColonne, evenement);
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  bRelacheEntete(nColonne, evenement);
}

bool CChampTable::bLigneAvecCelluleSelectionnee(int64_t nLigne) {
  // Cells are selected one by one, or columns whole.
  if (!bSelectionCellules() && m_tabOptionsS[0] == 0) return false;
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees)
    if (cellule.nLigne == nLigne) return true;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (bColonneSelectionnee(c)) return true;
  return false;
}

void CChampTable::SuitCelluleChaude(int32_t x, int32_t y) {
  const ox::KeepAlive alive(*this);
  const int64_t nLigne = nGetLigneListeEnPoint(x, y);
  // While the table holds the mouse (a press being dragged), the hot row stays: the list would let the capture go
  // when the pointer leaves the rows.
  if (hGetHwnd() && GetCapture() == hGetHwnd()) {
    SurvolLigne(nLigne);
    return;
  }
  SetLigneSurvolee(bSuitPointeur() ? nLigne : -1);
  if (!alive.Continue()) return;
  if (m_nLigneSurvolee < 0) {
    m_nColonneChaude = -1;
  } else if (const int32_t c = nGetColonneEnX(x, y, m_nLigneSurvolee); c != m_nColonneChaude) {
    m_nColonneChaude = c;
    // The cell or column under the pointer shows it.
    if (m_tabOptionsS[0] != 0 || m_tabOptionsS[1] != 0) InvalideTout(0);
  }
  // A row detail that opens on hover follows the row under the pointer, even where the hot row is not tracked.
  SurvolLigne(nLigne);
}

void CChampTable::OublieCelluleChaude() {
  if (m_nColonneChaude != -1) {
    m_nColonneChaude = -1;
    if (m_tabOptionsS[0] != 0 || m_tabOptionsS[1] != 0) InvalideTout(0);
  }
  if (m_tabEtatSurvol[0] != -1) {
    m_tabEtatSurvol[0] = -1;
    DessineBandeEntete();
  }
}

bool CChampTable::bSuitPointeur() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (pclStyle && ox::cadreSurvol(*pclStyle).nGenre == ox::kCadreSansSurvol) return false;
  return nGetModeSelectionEffectif() != ox::kTableEffectiveEdit;
}

bool CChampTable::bEstCelluleChaude(int64_t nLigne, int32_t nColonne) {
  return nLigne != -1 && nColonne != -1 && nLigne == m_nLigneSurvolee && nColonne == m_nColonneChaude;
}

bool CChampTable::bSelectionParSuivi() {
  const int32_t nMode = nGetModeSelectionEffectif();
  if (nMode >= kModeEffectifSansSuivi && nMode <= ox::kTableEffectiveEdit) return false;
  if (bMultiSelectionPossible()) return false;
  // By default (-1) on only for the list-based control with sub-controls, which a table never is.
  return m_nSelectionSurvol != -1 && m_nSelectionSurvol != 0;
}

void CChampTable::InverseSelectionColonne(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  if (bColonneMarquee(nColonne))
    DemarqueColonne(nColonne);
  else
    MarqueColonne(nColonne);
}

bool CChampTable::bFinSelectionCellules() {
  InvalideTout(0, 0);
  return bSelectionModifiee();
}

bool CChampTable::bSelectionneCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne) || bCelluleInactive(nLigne, nColonne)) return false;
  const ox::KeepAlive alive(*this);
  if (Focus().bFocusAuClic && !bAFocus() && !DonneFocus(ox::kFocusReasonClick, nullptr)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  DeselectionneTout();
  DeselectionneColonnes(*this);
  DemarqueCellulesSelectionnees();
  if (nLigne != m_nLigneCurseur) {
    if (!bChangeLigneEnSaisie(nLigne, bAFocus() ? kDeplacementAvecFocus : kDeplacementSansFocus)) return false;
    if (!alive.Continue() || !hGetHwnd()) return false;
    if (m_bEnSaisie && nLigne == m_nLigneCurseur && !bEntreSaisieCellule(nLigne, nColonne, 2, 0)) return false;
    if (!alive.Continue() || !hGetHwnd()) return false;
  }
  if (m_bEnSaisie) m_nColonneSaisie = nColonne;
  DeselectionneTout();
  SelectionneCellule(nLigne, nColonne);
  return bFinSelectionCellules();
}

bool CChampTable::bInverseCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne) || bCelluleInactive(nLigne, nColonne)) return false;
  if (bCelluleSelectionnee(nLigne, nColonne, 0))
    DeselectionneCellule(nLigne, nColonne);
  else
    SelectionneCellule(nLigne, nColonne);
  return bFinSelectionCellules();
}

bool CChampTable::bEtendSelectionCellules(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return false;
  if (m_nLigneAncreCellules < 0 || !bIndiceColonneValide(m_nColonneAncreCellules)) return false;
  if (nLigne == m_nLigneCibleCellules && nColonne == m_nColonneCibleCellules) return true;
  const ox::KeepAlive alive(*this);
  const int64_t nPremiere = std::min(m_nLigneAncreCellules, nLigne);
  const int64_t nDerniere = std::max(m_nLigneAncreCellules, nLigne);
  const int32_t pAncre = nGetPositionAffichageColonne(m_nColonneAncreCellules);
  const int32_t pCible = nGetPositionAffichageColonne(nColonne);
  DeselectionneTout();
  DeselectionneColonnes(*this);
  // The cells selected before the press (with Ctrl) stay; those of the previous rectangle alone go.
  DemarqueCellulesSelectionnees();
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionneesAppui)
    SelectionneCellule(cellule.nLigne, cellule.nColonne);
  if (nLigne != m_nLigneCurseur) {
    SelectionneEtAffiche(nLigne);
    if (!alive.Continue() || !hGetHwnd()) return false;
    DeselectionneTout();
  }
  if (m_bEnSaisie) m_nColonneSaisie = nColonne;
  for (int64_t r = nPremiere; r <= nDerniere; ++r)
    for (int32_t p = std::min(pAncre, pCible); p <= std::max(pAncre, pCible); ++p) {
      const int32_t c = nGetColonneAffichee(p);
      if (c >= 0 && !bCelluleInactive(r, c)) SelectionneCellule(r, c);
    }
  m_nLigneCibleCellules = nLigne;
  m_nColonneCibleCellules = nColonne;
  return bFinSelectionCellules();
}

void CChampTable::DebutSelectionGlissee(int64_t nLigne, int32_t nColonne) {
  SetCurseur(ox::kTableMouseSelectingCells);
  m_nLigneCibleCellules = -1;
  m_nColonneCibleCellules = -1;
  m_nLigneAncreCellules = nLigne;
  m_nColonneAncreCellules = nColonne;
  m_tabCellulesSelectionneesAppui.Libere();
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees)
    m_tabCellulesSelectionneesAppui.Ajoute(cellule);
}

ox::Handled CChampTable::nAppuiSelectionCellules(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement,
                                                 bool& bSelectionnee) {
  bSelectionnee = false;
  if (!bSelectionCellules() || nLigne < 0 || !bIndiceColonneValide(nColonne)) return ox::Handled::No;
  const bool bUneParUne = m_tabOptionsS[1] == 2;
  // An edit-mode table counts the cell's row too.
  bSelectionnee = bCelluleSelectionnee(nLigne, nColonne, 0) ||
                  (bSaisieAutorisee(ox::kTableEditByClick) && bEstLigneSelectionnee(nLigne));
  const bool bCtrlEnfonce = bCtrl(evenement);
  // A press on a selected cell may start dragging it: the list's drag detection follows.
  if (bSelectionnee && nGetModeSelectionStocke() != 0 && !bCtrlEnfonce) return ox::Handled::No;
  const ox::KeepAlive alive(*this);
  if (bCtrlEnfonce && bUneParUne) {
    if (bInverseCellule(nLigne, nColonne) && alive.Continue() && bCelluleSelectionnee(nLigne, nColonne, 0))
      DebutSelectionGlissee(nLigne, nColonne);
    return ox::Handled::Yes;
  }
  if (evenement.nTouche == ox::kModifierShift && bUneParUne) {
    bEtendSelectionCellules(nLigne, nColonne);
    return ox::Handled::Yes;
  }
  if (bClicZoneControleCellule(nLigne, nColonne, evenement) || !alive.Continue()) return ox::Handled::Yes;
  if (bSelectionneCellule(nLigne, nColonne) && alive.Continue() && bUneParUne) DebutSelectionGlissee(nLigne, nColonne);
  return ox::Handled::Yes;
}

void CChampTable::GlisseSelectionCellules(int32_t x, int32_t y) {
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
    SetCurseur(ox::kTableMouseNone);
    return;
  }
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  const int32_t nColonne = nLigne >= 0 ? nGetColonneCelluleEnPoint(x, y) : -1;
  // The anchor alone, under the pointer again, is no rectangle yet.
  if (nLigne < 0 || nColonne < 0) return;
  if (m_nLigneCibleCellules < 0 && nLigne == m_nLigneAncreCellules && nColonne == m_nColonneAncreCellules) return;
  bEtendSelectionCellules(nLigne, nColonne);
}
