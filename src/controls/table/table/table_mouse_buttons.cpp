// The table's left button: what a press in the rows means, in a fixed order (a border's resizing, the cell
// selection, a drag of the selection, a drop-down's grip, the tree and the breaks, panning, a row detail's button,
// the controls inside cells, the ordinary row click and in-place editing), what the release ends, the hand-over of
// the mouse to the controls shown inside cells, the two drop queries and the table's answer when its controls are
// taken off their window.
#include <windows.h>

#include <stdint.h>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_event_host.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_title_drag.h"

namespace {
// The list's pan modes that refuse panning.
constexpr int32_t kPanoramiqueRefuse1 = 1;
constexpr int32_t kPanoramiqueRefuse2 = 2;
bool bCtrl(const ox::MouseEvent& evenement) {
  return evenement.nTouche == ox::kModifierCtrl || (evenement.nModificateurs & ox::kModifierCtrl) != 0;
}

// The control shown in a column's cell under a point of the table: a container column's child there, or the
// column's own control while its window stands over the point.
CChamp* pclControleCelluleEnPoint(CChampTable& table, CColonne& colonne, int32_t x, int32_t y) {
  if (auto* pclConteneur = dynamic_cast<CColonneConteneur*>(colonne.pclGetColonneConteneur()))
    return pclConteneur->pclGetChampCellule() ? pclConteneur->pclGetEnfantSousPoint(x, y) : nullptr;
  CChamp* pclChamp = colonne.pclGetChampCellule();
  const HWND hChamp = pclChamp ? pclChamp->hGetHwnd() : nullptr;
  if (!hChamp || !IsWindowVisible(hChamp) || !table.hGetHwnd()) return nullptr;
  POINT point{x, y};
  ClientToScreen(table.hGetHwnd(), &point);
  RECT rect{};
  GetWindowRect(hChamp, &rect);
  return PtInRect(&rect, point) ? pclChamp : nullptr;
}
}  // namespace

CChamp* CChampTable::pclGetChampSousPoint(int32_t x, int32_t y) {
  if (!hGetHwnd() || nGetLigneEnPoint(x, y) < 0) return nullptr;
  const int32_t nColonne = nGetColonneCelluleEnPoint(x, y);
  return bIndiceColonneValide(nColonne) ? pclControleCelluleEnPoint(*this, *m_tabColonnes[nColonne], x, y) : nullptr;
}

// ---- The press

void CChampTable::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  const ox::KeepAlive alive(*this);
  const int32_t x = evenement.x;
  const int32_t y = evenement.y;
  // A bound list takes no press while it refreshes its rows from its source.
  if (nGetModeContenu() != ox::kListRowsInMemory && m_bRafraichissementEnCours) return;
  if (bSaisieEnteteAffichee()) {
    FermeSaisieEntete();
    if (!alive.Continue()) return;
  }
  // The column borders are found in the frame's coordinates; every other step takes the point as it came.
  POINT cadre{};
  GetDecalageCadre(cadre);
  if (m_nEtatSouris == ox::kTableMouseOverColumnBorder && m_nColonneSouris1 >= 0 && m_nColonneSouris1 < m_nNbColonnes) {
    DebutRedimensionnementColonne(m_nColonneSouris1, x + cadre.x, y + cadre.y);
    return;
  }
  if (m_nEtatSouris == ox::kTableMouseOverRowBorder) {
    int64_t nBord = -1;
    // A transposed table shows its rows as columns: their borders run down.
    if ((m_bTransposee ? bBordureLigneTransposee(x, y, nBord) : bBordureLigne(x, y, nBord)) && nBord >= 0) {
      DebutRedimensionnementLigne(nBord, x, y);
      return;
    }
  }
  RECT client{};
  GetRectClient(client);
  int64_t nLigne = y > client.bottom - client.top ? -1 : nGetLigneEnPoint(x, y);
  m_nLigneEnfoncee = nLigne;
  int32_t nColonne = nGetColonneCelluleEnPoint(x, y);
  const bool bCellule = nLigne >= 0 && bIndiceColonneValide(nColonne);
  // The cells of kinds that take their presses themselves do not exist across a transposed table's rows.
  const bool bColonnes = bCellule && !m_bTransposee;
  if (bColonnes && (bClicColonnePlanning(nLigne, nColonne, evenement) || !alive.Continue())) return;
  bool bCelluleSelectionnee = false;
  if (bCellule && (nAppuiSelectionCellules(nLigne, nColonne, evenement, bCelluleSelectionnee) == ox::Handled::Yes ||
                   !alive.Continue()))
    return;
  // A press on a zone reaches the zone's controls, whose windows let the mouse through to the table, before it
  // may drag the selected row that the zone belongs to.
  if (!bEstDeroulanteOuPopup() && bRupturesActives() &&
      (bTraiteSourisZone(WM_LBUTTONDOWN, POINT{x, y}) || !alive.Continue()))
    return;
  // A press on the selection may drag it.
  if (((nLigne >= 0 && bEstLigneSelectionnee(nLigne)) || bCelluleSelectionnee) &&
      (bDemarreGlisser(POINT{x, y}) || !alive.Continue()))
    return;
  if (bEstDeroulanteOuPopup()) {
    if (bAppuiPoigneeDeroulante(x, y)) return;
    if (bCellule && (bClicZoneControleCellule(nLigne, nColonne, evenement) || !alive.Continue())) return;
    ClicBoutonEnfonce(evenement);
    return;
  }
  if (bBoutonEnfonceArbre(evenement) || !alive.Continue()) return;
  // Ctrl and a press pan a table that scrolls, when dragging does not select several rows.
  if (m_nEtatSouris == ox::kTableMouseNone && bCtrl(evenement) &&
      (bAscenseurVerticalNecessaire(client.bottom - client.top) ||
       bAscenseurHorizontalNecessaire(client.right - client.left)) &&
      !bMultiSelectionPossible()) {
    SetCurseur(ox::kTableMousePanning);
    if (m_nModePanoramique != kPanoramiqueRefuse1 && m_nModePanoramique != kPanoramiqueRefuse2) {
      if (CControleurTable* pclControleur = pclGetControleurTable()) pclControleur->CommencePanoramique(x, y);
      return;
    }
  }
  if (bSurBoutonDetail(x, y, nullptr)) {
    SetCurseur(ox::kTableMouseDetailButton);
    return;
  }
  if (nGetModeSelectionStocke() == 0) return;
  if (nLigne < 0) {
    // Below the rows, a cell being edited may move onto the input row, when the list lays it out.
    if (!m_bEnSaisie || x <= 0) return;
    const int64_t nLignes = nGetNbLignes();
    if (!bEstLigneSaisie(nLignes) || nLignes >= m_nPremiereLigneVisible + m_nNbLignesAffichees) return;
    nLigne = nLignes;
    nColonne = nGetColonneEnX(x, y, nLigne);
  }
  if (bCelluleInaccessible(nLigne, nColonne)) {
    // A disabled row, or a selected one, takes nothing; a cell disabled alone still gets the ordinary click.
    if (bCelluleInaccessible(nLigne, -1) || bEstLigneSelectionnee(nLigne)) return;
    bClicCellule(nLigne, nColonne, evenement);
    return;
  }
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  if (ox::WindowEventHost* pclFenetre = pclGetEvenementsFenetreMere())
    pclFenetre->ClicTable() = ox::TableClickRecord{ox::kTableClickInRow, pclColonne};
  if (bAvantClicCellule(nLigne, nColonne, evenement) || !alive.Continue()) return;
  if (pclColonne) {
    if (bClicZoneControleCellule(nLigne, nColonne, evenement) || !alive.Continue()) return;
    if (!m_bTransposee && (bClicColonneImage(nLigne, nColonne, evenement) || !alive.Continue())) return;
    if (!m_bTransposee && (bClicColonne85(nLigne, nColonne, evenement) || !alive.Continue())) return;
    if (bTransmetSourisColonne(nLigne, nColonne, evenement) || !alive.Continue()) return;
  }
  if (!bClicOrdinaire(nLigne, nColonne, evenement) || !alive.Continue() || !hGetHwnd()) return;
  // Editing on the last row shown: the current row is brought into view.
  if (m_bEnSaisie && m_nLigneCurseur >= 0 && m_nLigneCurseur == m_nPremiereLigneVisible + m_nNbLignesAffichees - 1) {
    const int64_t nPremiere = m_nPremiereLigneVisible;
    AfficheLigne(m_nLigneCurseur);
    if (alive.Continue() && nPremiere == m_nPremiereLigneVisible) DefileBas(0);
  }
}

bool CChampTable::bAppuiPoigneeDeroulante(int32_t x, int32_t y) {
  if (m_nEtatSouris != ox::kTableMouseDropDownGrip) return false;
  CControleurTable* pclControleur = pclGetControleurTable();
  if (pclControleur && hGetHwnd()) {
    POINT fenetre{x, y};
    MapWindowPoints(hGetHwnd(), nullptr, &fenetre, 1);
    RECT rect{};
    GetWindowRect(hGetHwnd(), &rect);
    pclControleur->CommenceRedimension(ox::kListZoneGrip, POINT{fenetre.x - rect.left, fenetre.y - rect.top});
  }
  SetCurseur(ox::kTableMouseDropDownResizing);
  return true;
}

bool CChampTable::bRelacheRedimensionDeroulante() {
  if (m_nEtatSouris != ox::kTableMouseDropDownResizing) return false;
  SetCurseur(ox::kTableMouseDropDownGrip);
  return true;
}

bool CChampTable::bClicOrdinaire(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement) {
  const ox::KeepAlive alive(*this);
  const bool bEdition = m_bModeEdition != 0 && !m_bTransposee;
  // While a cell is edited the press moves the editing; otherwise the list selects the row as any press does, and
  // an edit-mode table then edits the cell.
  if (!(bEdition && m_bEnSaisie)) {
    CControleurTable* pclControleur = pclGetControleurTable();
    if (!pclControleur) return false;
    // The row that the press leaves is left before the list moves the current row. Its checks and exit code belong
    // to the row, not to the layout: a transposed table, which starts no editing by click, still leaves its row
    // through them, as its keys do.
    if (m_bModeEdition && (!bValideSortieSansEditeur(nLigne) || !alive.Continue())) return false;
    pclControleur->ClicLigneListe(evenement);
    if (!alive.Continue() || !alive.HasNativeWindow()) return false;
  }
  if (bEdition && nLigne >= 0) {
    bClicCellule(nLigne, nColonne, evenement);
    if (!alive.Continue() || !alive.HasNativeWindow()) return false;
  }
  // A press on a control of a container column's cell goes on to that control once its row is current.
  bClicEnfantConteneur(evenement);
  return alive.Continue() && alive.HasNativeWindow();
}

// ---- The release

void CChampTable::OnBoutonGaucheRelache(ox::MouseEvent& evenement, bool& bTraite) {
  const ox::KeepAlive alive(*this);
  if (bRelacheRedimensionDeroulante()) {
    bTraite = true;
    return;
  }
  switch (m_nEtatSouris) {
    case ox::kTableMouseDraggingColumnBorder:
      SetCurseur(ox::kTableMouseNone);
      m_nColonneSouris1 = -1;
      bTraite = true;
      return;
    case ox::kTableMouseDraggingRowBorder:
      SetCurseur(ox::kTableMouseNone);
      m_nLigneSouris = -1;
      // The rows after the dragged one and the bar's range follow its new height.
      TermineDispositionLignes();
      bTraite = true;
      return;
    case ox::kTableMousePanning:
      SetCurseur(ox::kTableMouseNone);
      bTraite = true;
      return;
    case ox::kTableMouseSelectingCells:
    case ox::kTableMousePointerOperation:
      // The release goes on to the list.
      SetCurseur(ox::kTableMouseNone);
      return;
    default:
      break;
  }
  // A drag of a title that landed elsewhere moves its column.
  if (m_pclDeplaceurColonne && m_pclDeplaceurColonne->bDeplacementEffectif()) {
    const int32_t nDepot = m_pclDeplaceurColonne->nGetPositionDepotCourante();
    SetCurseur(ox::kTableMouseNone);
    // The parted columns close up: the column itself goes to the drop position.
    bTermineDeplacementColonne(false);
    m_pclDeplaceurColonne->Termine(nDepot);
    bTraite = true;
    return;
  }
  const int32_t nColonne = nGetColonneEnX(evenement.x, evenement.y, -1);
  if (bRelacheEntete(nColonne, evenement)) {
    bTraite = true;
    return;
  }
  if (!alive.Continue()) return;
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  if (bTransmetSourisColonne(nLigne, nGetColonneCelluleEnPoint(evenement.x, evenement.y), evenement) ||
      !alive.Continue())
    return;
  // A table that takes the focus on a click takes it now, unless a modal window keeps it; a drop-down leaves the
  // focus to its owner.
  if (!bEstDeroulanteOuPopup() && bPeutPrendreFocus() && !bAFocus() && hGetHwnd()) {
    const HWND hActive = GetActiveWindow();
    const HWND hRacine = GetAncestor(hGetHwnd(), GA_ROOT);
    if (hActive && hActive != hRacine && !IsWindowEnabled(hRacine)) return;
    if (!DonneFocus(ox::kFocusReasonFunction, nullptr) || !alive.Continue()) return;
  }
  if (m_nEtatSouris == ox::kTableMouseDetailButton) {
    SetCurseur(ox::kTableMouseNone);
    if (int64_t nDetail = -1; bSurBoutonDetail(evenement.x, evenement.y, &nDetail) && nDetail >= 0)
      BasculeDetailLigne(nDetail);
  }
}

// ---- The mouse handed to the controls inside cells

bool CChampTable::bTransmetSourisControleCellule(int32_t nColonne, int32_t x, int32_t y, int32_t nA,
                                                 uint32_t nDrapeaux) {
  (void)nA;
  if (m_nLigneCurseur < 0 || !bIndiceColonneValide(nColonne) || !hGetHwnd()) return false;
  CChamp* pclControle = pclControleCelluleEnPoint(*this, *m_tabColonnes[nColonne], x, y);
  if (!pclControle || !bSaisieAutorisee(ox::kTableEditByClick)) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> garde(pclControle);
  if (!(m_bEnSaisie && m_nColonneSaisie == nColonne) &&
      (!bDemarreSaisie(nColonne, ox::kTableEditByClick) || !alive.Continue()))
    return false;
  const HWND hControle = pclControle->hGetHwnd();
  if (!hControle || !hGetHwnd()) return false;
  POINT ecran{x, y};
  ClientToScreen(hGetHwnd(), &ecran);
  // Over the control's client area it gets the press itself; over its frame, the frame's press.
  POINT point = ecran;
  ScreenToClient(hControle, &point);
  RECT interieur{};
  GetClientRect(hControle, &interieur);
  if (!PtInRect(&interieur, point)) {
    const auto nZone = static_cast<WPARAM>(SendMessageW(hControle, WM_NCHITTEST, 0, MAKELPARAM(ecran.x, ecran.y)));
    SendMessageW(hControle, WM_NCLBUTTONDOWN, nZone, MAKELPARAM(ecran.x, ecran.y));
    return true;
  }
  const bool bDouble = (nDrapeaux & kTransmetDoubleClic) != 0;
  // The table's own entry and exit wait while a press goes on to the control.
  const int32_t bAvant = m_bClicTransmis;
  if (!bDouble) m_bClicTransmis = 1;
  const LPARAM lPoint = MAKELPARAM(point.x, point.y);
  if (nDrapeaux & kTransmetBoutonDroit) {
    // A right press stays one: the control shows its own menu and runs no click.
    SendMessageW(hControle, WM_RBUTTONDOWN, MK_RBUTTON, lPoint);
    if (!(GetKeyState(VK_RBUTTON) & 0x8000) && IsWindow(hControle)) SendMessageW(hControle, WM_RBUTTONUP, 0, lPoint);
  } else if (bDouble) {
    SendMessageW(hControle, WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint);
  } else {
    SendMessageW(hControle, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    // A press whose button is up already is a whole click for the control.
    if (!(GetKeyState(VK_LBUTTON) & 0x8000) && IsWindow(hControle)) SendMessageW(hControle, WM_LBUTTONUP, 0, lPoint);
  }
  if (alive.Continue()) m_bClicTransmis = bAvant;
  return true;
}

bool CChampTable::bControleCelluleEditeEnPoint(int32_t nColonne, int32_t x, int32_t y) {
  if (m_nLigneCurseur < 0 || !m_bEnSaisie || m_nColonneSaisie != nColonne || !bIndiceColonneValide(nColonne))
    return false;
  if (nGetLigneEnPoint(x, y) != m_nLigneCurseur) return false;
  CChamp* pclControle = pclControleCelluleEnPoint(*this, *m_tabColonnes[nColonne], x, y);
  return pclControle && pclControle->hGetHwnd();
}

bool CChampTable::bControleCelluleDefileParGlisser(int32_t x, int32_t y) {
  const int32_t nColonne = nGetColonneCelluleEnPoint(x, y);
  if (!bIndiceColonneValide(nColonne)) return false;
  // Of the controls shown in cells, only a picture scrolls by dragging itself.
  auto* pclImage = dynamic_cast<CChampImage*>(pclControleCelluleEnPoint(*this, *m_tabColonnes[nColonne], x, y));
  return pclImage && pclImage->bDefilementParGlisser();
}

bool CChampTable::bTransmetSourisColonne(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return false;
  // Only a column that keeps a copy of its control for each row handles the mouse itself.
  CColonneTable* pclColonne = m_tabColonnes[nColonne]->pclEstColonneTable();
  if (!pclColonne || !pclColonne->pclGetRenduLigne(nLigne)) return false;
  const RECT cellule = rcGetCellule(nLigne, nGetPositionAffichageColonne(nColonne), nullptr);
  pclColonne->TransmetClic(nLigne, evenement, evenement.x - cellule.left, evenement.y - cellule.top);
  return true;
}

void CChampTable::TransmetClicSaisieCellule(int32_t nColonne, int32_t x, int32_t y, int32_t nA) {
  if (!bIndiceColonneValide(nColonne)) return;
  const ox::KeepAlive alive(*this);
  if (bTransmetSourisControleCellule(nColonne, x, y, nA, 0) || !alive.Continue()) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule());
  if (colonne.nGetTypeCellule() != ox::kColumnKindEdit || !pclSaisie || !pclSaisie->hGetHwnd() || !hGetHwnd()) return;
  // An edit that kept a selection gets it back; otherwise the press places its caret, unless the edit selects its
  // whole text on entry.
  if (pclSaisie->m_nSelFinSauve > pclSaisie->m_nSelDebutSauve) {
    pclSaisie->SetSelection(pclSaisie->m_nSelDebutSauve, pclSaisie->m_nSelFinSauve, true);
    return;
  }
  if (pclSaisie->m_bSelectionneTout) return;
  POINT point{x, y};
  MapWindowPoints(hGetHwnd(), pclSaisie->hGetHwnd(), &point, 1);
  SendMessageW(pclSaisie->hGetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
}

void CChampTable::OuvreComboCellule(int64_t nLigne, int32_t nColonne, int32_t x, int32_t y) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  auto* pclCombo = dynamic_cast<CChampCombo*>(colonne.pclGetChampCellule());
  if (colonne.nGetTypeCellule() != ox::kColumnKindCombo || !pclCombo) return;
  // The arrow shows on every row, or on the current row when asked.
  if (colonne.m_nModeBoutonCombo == 0 || (colonne.m_nModeBoutonCombo != 2 && nLigne != m_nLigneCurseur)) return;
  RECT cellule = rcGetCellule(nLigne, nGetPositionAffichageColonne(nColonne), nullptr);
  RECT fleche{};
  colonne.CalculeRectBoutonCombo(cellule, fleche);
  if (PtInRect(&fleche, POINT{x, y})) pclCombo->OuvreListeDeroulante(2);
}

// ---- Drops and the removal of the controls

bool CChampTable::bAccepteDepotLignes() {
  return nGetModeContenu() == ox::kListRowsInMemory && bEstActif() && nGetModeSelectionEffectif() != 0;
}

bool CChampTable::bAccepteDepotDonnees() { return bEstActif(); }

void CChampTable::SignaleRetraitControlesCellules() {
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->nGetTypeCellule() == ox::kColumnKindContainer)
      if (CChamp* pclConteneur = pclColonne->pclGetChampCellule()) pclConteneur->SignaleRetraitControlesCellules();
  SupprimeToutesRuptures(ox::kBreakRemoveDetach);
}
