// The pointer over the header band: the mouse state and its cursor follow the zone under the pointer (a title
// becomes hot, a border offers resizing, the menu button and the empty parts rest).
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include "controls/base/control_geometry.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// Scrolled, the padlock is offered only to the titles that start this far from the band's right end (at 96 DPI).
constexpr int32_t kMargeCadenas96 = 64;
// The focus reason of a mouse press.
constexpr int32_t kFocusParSouris = 2;

// Over a title, the column's header tooltip text becomes the table's tooltip until the pointer moves on to the rows;
// a title without one gives the table its own text back.
void MontreBulleEntete(CChampTable& table, int32_t nColonne) {
  CChaine sBulle;
  table.pclGetColonne(nColonne)->sGetTexteBulle(sBulle, -1, true);
  if (sBulle.bVide()) {
    if (table.m_nRestaureBulle != -1) {
      table.SetBulleAffichee(table.pszGetBulle());
      table.MontreTexteBulle(table.pszGetBulle());
      table.m_nRestaureBulle = -1;
    }
    return;
  }
  if (wcscmp(sBulle.pszOuVide(), table.m_sBulleAffichee.pszOuVide()) == 0) return;
  table.SetBulleAffichee(sBulle.pszOuVide());
  table.AppliqueBulleAffichee(0);
  table.m_nRestaureBulle = nColonne;
}
}  // namespace

void CChampTable::SourisDeplaceeEntete(int32_t nZone, int32_t nColonne, uint32_t /*nEtatTouches*/, int32_t x,
                                       int32_t y) {
  if (!bIndiceColonneValide(nColonne)) nColonne = -1;
  if (m_nLigneSurvolee != -1) SetLigneSurvolee(-1);
  if (m_nEtatSouris == ox::kTableMouseDraggingColumnBorder) {
    // The border dragged over the band sizes its column as over the rows; a released button ends the drag.
    POINT point{x, y};
    EcranVersClient(point);
    RedimensionneColonneGlisse(point.x, point.y);
    return;
  }
  // The menu button pressed stays so until the release opens its menu.
  if (m_nEtatSouris == ox::kTableMouseSelectionZone) return;
  if (m_nEtatSouris == ox::kTableMouseHeaderPressed || m_nEtatSouris == ox::kTableMouseHeaderDragged) {
    SetCurseur(nZone == ox::kTableZoneTitle && nColonne != m_nColonneSouris2 ? ox::kTableMouseHeaderDragged
                                                                             : ox::kTableMouseHeaderPressed);
    return;
  }
  SetCelluleSurvolee(nColonne, -1);
  // Over the band no cell of the rows is hot.
  if (m_nColonneChaude != -1) {
    m_nColonneChaude = -1;
    if (m_tabOptionsS[0] != 0 || m_tabOptionsS[1] != 0) InvalideTout(0);
  }
  // The open header entry shows the text cursor over its own title, where it takes the mouse.
  if (nZone == ox::kTableZoneTitle && nColonne >= 0 && bSaisieEnteteAffichee() && m_saisieEntete.nColonne == nColonne) {
    SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
    return;
  }
  int32_t nPosition = -1;
  for (int32_t p = 0; p < m_nNbColonnes && nColonne >= 0; ++p)
    if (nGetColonneAffichee(p) == nColonne) nPosition = p;
  switch (nZone) {
    case ox::kTableZoneTitle: {
      const bool bChange = m_tabEtatSurvol[0] != nColonne;
      // The hot column is set after the state: leaving state 10 forgets it.
      SetCurseur(ox::kTableMouseHeaderHot);
      m_tabEtatSurvol[0] = nColonne;
      if (hGetHwnd()) MontreBulleEntete(*this, nColonne);
      if (bChange) DessineBandeEntete();
      break;
    }
    case ox::kTableZoneColumnBorder:
      // Every column may be resized by the user: a column keeps no option that refuses it.
      m_nColonneSouris1 = nPosition;
      SetCurseur(nColonne >= 0 ? ox::kTableMouseOverColumnBorder : ox::kTableMouseNone);
      break;
    // Over its padlock a column that can be frozen offers the other state: frozen, or not.
    case ox::kTableZoneTitleGrip:
      if (!bCadenasApplicable(nColonne)) {
        SetCurseur(ox::kTableMouseNone);
        break;
      }
      m_nColonneSouris3 = nColonne;
      SetCurseur(m_tabColonnes[nColonne]->m_bFigee ? ox::kTableMouseToggleClosed : ox::kTableMouseToggleOpen);
      break;
    // A filtered column's filter shows as the tooltip over its button.
    case ox::kTableZoneTitleButton:
      // Only while a kind chosen from the menu waits for its typed value.
      if (nColonne >= 0 && m_filtre.pclCherche(nColonne) && m_saisieEntete.bFrappeSaisie) AfficheResumeFiltre(nColonne);
      SetCurseur(ox::kTableMouseNone);
      break;
    // The totals band shows no tooltip of its own: a total's text has no longer form than the one drawn.
    case ox::kTableZoneNone:
    case ox::kTableZoneMenuButton:
    case ox::kTableZoneTotals:
      SetCurseur(ox::kTableMouseNone);
      break;
    default:
      break;
  }
}

void CChampTable::SetCelluleSurvolee(int32_t nColonne, int64_t nLigne) {
  if (nColonne == m_nColonneCelluleSurvolee && nLigne == m_nLigneCelluleSurvolee) return;
  m_nColonneCelluleSurvoleePrecedente = m_nColonneCelluleSurvolee;
  m_nLigneCelluleSurvoleePrecedente = m_nLigneCelluleSurvolee;
  m_nColonneCelluleSurvolee = nColonne;
  m_nLigneCelluleSurvolee = nLigne;
  // The title of the hovered cell's column is drawn again, unless the header entry stands over the band.
  if (m_saisieEntete.bAffichee || nColonne < 0 || m_nNbColonnes == 0 || !bIndiceColonneValide(nColonne) ||
      m_tabColonnes[nColonne]->nGetTypeCellule() == ox::kColumnKindProgress)
    return;
  if (hGetHwnd() && nColonne != m_nColonneCelluleSurvoleePrecedente) DessineBandeEntete();
}

// ---- The freeze padlocks

bool CChampTable::bCadenasApplicable(int32_t nColonne) {
  if (nColonne < 0 || !bIndiceColonneValide(nColonne) || !m_tabColonnes[nColonne]->m_bDrapeau18) return false;
  if (nColonne == m_nNbColonnes - 1) return false;
  // Scrolled, a column whose title starts too far right offers no padlock.
  if (m_nPositionHorizontale > 0) {
    const int32_t nDebut = nGetLargeurPlage(0, nGetPositionAffichageColonne(nColonne), 1);
    if (nDebut > Geometrie().nLargeurClient - nDpiDepuis96(kMargeCadenas96)) return false;
  }
  return true;
}

void CChampTable::FigeColonne(int32_t nColonne, bool bFigee) {
  if (!bIndiceColonneValide(nColonne)) return;
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  m_tabColonnes[nColonne]->m_bFigee = bFigee ? 1 : 0;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || c == nColonne) continue;
    m_tabColonnes[c]->m_bFigee = p < nPosition ? 1 : 0;
  }
  if (m_bTransposee && hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, TRUE);
  if (!hGetHwnd()) return;
  CalculeDefilementHorizontal();
  RecalculeAffichage(0, nullptr);
  MetAJourAscenseurs();
  InvalideTout(0, 0);
  DessineBandeEntete();
}

// ---- The header's menus

bool CChampTable::bDoubleClicEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y) {
  switch (nZone) {
    case ox::kTableZoneColumnBorder:
      AjusteLargeursColonnes(false, true);
      if (m_bEnSaisie) ReplaceControlesEdition(0);
      return true;
    case ox::kTableZoneTitleButton:
      if (bEstInactif() || !bIndiceColonneValide(nColonne)) return false;
      InitColonneMenu(nColonne);
      m_menu.nLigne = -1;
      return bAfficheMenuFiltre(x, y, nZone);
    default:
      return false;
  }
}

bool CChampTable::bAfficheMenuBoutonEntete() {
  // Below the button, from its left edge.
  const RECT bouton = rcGetBoutonMenu();
  POINT cadre{};
  GetDecalageCadre(cadre);
  POINT point{bouton.left - cadre.x, bouton.bottom - cadre.y};
  if (hGetHwnd()) ClientToScreen(hGetHwnd(), &point);
  const ox::KeepAlive alive(*this);
  AfficheMenuZoneVide(point.x, point.y);
  return alive.Continue();
}

void CChampTable::BoutonDroitRelacheEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y) {
  if (bEstInactif()) return;
  const bool bColonne = bIndiceColonneValide(nColonne);
  switch (nZone) {
    case ox::kTableZoneMenuButton: {
      SetCurseur(ox::kTableMouseSelectionZone);
      RedessineZoneTitres();
      InitColonneMenu(-1);
      m_menu.nLigne = -1;
      if (bAfficheMenuBoutonEntete()) SetCurseur(ox::kTableMouseNone);
      break;
    }
    case ox::kTableZoneTotals:
      if (!bColonne) break;
      InitColonneMenu(nColonne);
      m_menu.nLigne = -1;
      AfficheMenuTotaux(x, y);
      break;
    case ox::kTableZoneTitle:
    case ox::kTableZoneTitleButton:
      if (!bColonne) break;
      InitColonneMenu(nColonne);
      m_menu.nLigne = -1;
      bAfficheMenuFiltre(x, y, nZone);
      break;
    default:
      break;
  }
}

// ---- The right button and the double click in the rows

void CChampTable::BoutonDroitEnfonce(int32_t x, int32_t y, bool& bTraite) {
  bTraite = false;
  if (bEstInactif()) return;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  const int32_t nColonne = nLigne >= 0 ? nGetColonneCelluleEnPoint(x, y) : -1;
  const bool bColonne = bIndiceColonneValide(nColonne);
  // No column control answers that a press on it is its own, nor hears that a right press started: the table
  // handles the press.
  const ox::KeepAlive alive(*this);
  // A progress planning's cells that neither are edited nor can be keep their selection under a right press.
  const bool bPlanningFige = bColonne && m_tabColonnes[nColonne]->bEstColonnePlanning() &&
                             pclGetColonneEditee() != m_tabColonnes[nColonne] && !m_bModeEdition;
  if (!bPlanningFige && !sGetNomMenuContextuel().bEgalSansCasse(ox::kNoContextMenu) && CChamp::bEstActif() &&
      !m_bEnSaisie) {
    if (!bAFocus() && !bPrendFocus(kFocusParSouris, hGetHwnd(), nullptr, this)) {
      bTraite = true;
      return;
    }
    if (!alive.Continue() || !alive.HasNativeWindow()) {
      bTraite = true;
      return;
    }
    if (nLigne >= 0) {
      if (bSelectionCellules() && bColonne) {
        if (!bCelluleSelectionnee(nLigne, nColonne, 0)) bSelectionneCellule(nLigne, nColonne);
      } else if (!bEstLigneSelectionnee(nLigne)) {
        ExecuteAction(&CChampTable::SelectionneEtAffiche, nLigne, 0);
      }
      if (!alive.Continue() || !alive.HasNativeWindow()) {
        bTraite = true;
        return;
      }
    }
  }
  // On the current row, a right press on a control shown in a cell goes on to that control as the right press it
  // is: the control's own menu, and no click.
  if (nLigne >= 0 && nLigne == m_nLigneCurseur && bColonne &&
      (bTransmetSourisControleCellule(nColonne, x, y, 0, kTransmetBoutonDroit) || !alive.Continue()))
    bTraite = true;
}

bool CChampTable::bMenuContextuelPermis(int32_t x, int32_t y) {
  if (bEstInactif()) return false;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  const int32_t nColonne = nLigne >= 0 ? nGetColonneCelluleEnPoint(x, y) : -1;
  // A column's control that names a menu has it shown by the table over its cells; one that refuses every menu
  // refuses the table's there too.
  if (bIndiceColonneValide(nColonne)) {
    const CChamp* pclControle = m_tabColonnes[nColonne]->pclGetChampCellule();
    if (pclControle && pclControle->sGetNomMenuContextuel().bEgalSansCasse(ox::kNoContextMenu)) return false;
  }
  // A right press handed to a control inside a cell is that control's own: the control shows its menu, not the
  // table.
  return !bControleCelluleEditeEnPoint(nColonne, x, y);
}

bool CChampTable::bDoubleClic(int32_t x, int32_t y) {
  // A control keeps no double-click action text (its description gives none), so only the row details answer.
  if (!bDetailLigneActif()) return false;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  if (nLigne < 0 || !bIndiceColonneValide(nGetColonneCelluleEnPoint(x, y))) return false;
  if (!bLignePeutAvoirDetail(nLigne)) return false;
  BasculeDetailLigne(nLigne);
  return true;
}

void CChampTable::DoubleClic(int32_t x, int32_t y) { bDoubleClic(x, y); }

bool CChampTable::bPrendCapture() {
  return m_nEtatSouris == ox::kTableMouseSelectionZone || CChampListe::bPrendCapture();
}
