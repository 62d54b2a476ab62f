// What the table does for the controller's title gestures: a press on a title (which becomes a sort or a move of
// the column at the release), the pointer moving with a title pressed, the release, the column mover, moving a
// column in the display order, and the Ctrl+wheel zoom.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "bridge/context/feature_set.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_title_drag.h"
#include "controls/table/table/table_titles_layout.h"

namespace {
// A row dragged by its border keeps at least this height, in pixels.
constexpr int32_t kHauteurLigneMinimale = 3;
// The blocked member that takes the rows' resizing from the user, as a mask of the members 0 to 31.
constexpr uint32_t kMembreRedimensionnementLignes = 0x8000;
// Two states that a pointer move over the rows leaves as they are besides the selection zone's: a drag-scroll, and
// one that the derived tables use.
constexpr int32_t kEtatSourisDefilement = 15;
constexpr int32_t kEtatSourisReserve = 23;

// Whether a point in client coordinates lies on a column's title.
bool bSurTitre(CChampTable& table, int32_t x, int32_t y, int32_t nColonne) {
  int32_t nSousPoint = -1;
  return table.nGetColonneEnPoint(x, y, nSousPoint) == ox::kTableZoneTitle && nSousPoint == nColonne;
}
}  // namespace

// ---- The title pressed

bool CChampTable::bBoutonGaucheEnfonceEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y) {
  // A press on a border that offers resizing starts the column's width drag.
  if (m_nEtatSouris == ox::kTableMouseOverColumnBorder && m_nColonneSouris1 >= 0 && m_nColonneSouris1 < m_nNbColonnes &&
      hGetHwnd()) {
    FermeSaisieEntete();
    POINT cadre{};
    GetDecalageCadre(cadre);
    DebutRedimensionnementColonne(m_nColonneSouris1, x + cadre.x, y + cadre.y);
    return true;
  }
  // The header's menu button stays pressed until the release, which opens its menu.
  if (nZone == ox::kTableZoneMenuButton && !bEstInactif() && hGetHwnd()) {
    FermeSaisieEntete();
    SetCapture(hGetHwnd());
    SetCurseur(ox::kTableMouseSelectionZone);
    RedessineZoneTitres();
    return true;
  }
  // The title's button opens the header entry, or closes it.
  if (nZone == ox::kTableZoneTitleButton && bIndiceColonneValide(nColonne)) {
    BasculeSaisieEntete(nColonne, -1, false);
    return true;
  }
  // A press on the entry's own title goes to the entry, which places its caret.
  if (nZone == ox::kTableZoneTitle && m_saisieEntete.bAffichee && m_saisieEntete.nColonne == nColonne &&
      m_pclChampEntete && m_pclChampEntete->hGetHwnd()) {
    POINT point{x, y};
    MapWindowPoints(hGetHwnd(), m_pclChampEntete->hGetHwnd(), &point, 1);
    SendMessageW(m_pclChampEntete->hGetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    return true;
  }
  // The padlock switches its column: frozen, or not, and the other state is offered.
  if (m_nEtatSouris == ox::kTableMouseToggleOpen || m_nEtatSouris == ox::kTableMouseToggleClosed) {
    const int32_t c = bIndiceColonneValide(nColonne) ? nColonne : m_nColonneSouris3;
    const bool bFige = m_nEtatSouris == ox::kTableMouseToggleOpen;
    FigeColonne(c, bFige);
    SetCurseur(bFige ? ox::kTableMouseToggleClosed : ox::kTableMouseToggleOpen);
    return true;
  }
  // Any other press but on a border closes the header entry, one beside the titles too.
  if (nZone != ox::kTableZoneColumnBorder) FermeSaisieEntete();
  if (nZone != ox::kTableZoneTitle || !bIndiceColonneValide(nColonne)) return false;
  if (bEstInactif() || !hGetHwnd()) return false;
  SetCapture(hGetHwnd());
  // Under a group's title the pressed column is the group's first real column.
  m_nColonneSouris2 = nGetColonneMenu(nColonne);
  SetCurseur(ox::kTableMouseHeaderPressed);
  RedessineZoneTitres();
  // The press may become a drag of the column; the release inside it sorts or moves.
  CDeplaceurColonne* pclDeplaceur = pclGetDeplaceurColonne();
  pclDeplaceur->AjouteReference();
  pclDeplaceur->Suit(nColonne, x, y);
  pclDeplaceur->nLibereReference();
  return true;
}

bool CChampTable::bSourisDeplaceeTitrePresse(int32_t x, int32_t y) {
  if (m_nEtatSouris != ox::kTableMouseHeaderPressed && m_nEtatSouris != ox::kTableMouseHeaderDragged) return false;
  const int32_t nPressee = m_nColonneSouris2;
  if (!bIndiceColonneValide(nPressee) || m_tabColonnes[nPressee]->m_bFigee) return true;
  // Over another column's title the column is being moved; over its own, or over none, it is pressed.
  const int32_t nSurvolee = nGetColonneEnX(x, y, -1);
  SetCurseur(nSurvolee >= 0 && nSurvolee != nPressee ? ox::kTableMouseHeaderDragged : ox::kTableMouseHeaderPressed);
  return true;
}

// ---- A column's border dragged

void CChampTable::DebutRedimensionnementColonne(int32_t nPosition, int32_t x, int32_t y) {
  const int32_t c = nGetColonneAffichee(nPosition);
  if (c < 0) return;
  SetCurseur(ox::kTableMouseDraggingColumnBorder);  // takes the capture
  m_nColonneSouris1 = nPosition;
  // The width follows the pointer from where it took the border (the point in the frame's coordinates).
  m_nDebutRedimensionColonne = (m_bTransposee ? y : x) - m_tabColonnes[c]->nGetValeurZoom();
}

void CChampTable::RedimensionneColonneGlisse(int32_t x, int32_t y) {
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
    SetCurseur(ox::kTableMouseNone);
    return;
  }
  // The pointer comes in client coordinates; the press was kept in the frame's.
  POINT cadre{};
  GetDecalageCadre(cadre);
  const int32_t nLargeur = (m_bTransposee ? y + cadre.y : x + cadre.x) - m_nDebutRedimensionColonne;
  if (hGetHwnd())
    SendMessageW(hGetHwnd(), ox::kMessageTableColumnWidth, static_cast<WPARAM>(std::max(nLargeur, 0)),
                 static_cast<LPARAM>(m_nColonneSouris1));
}

// ---- The pointer over the rows

void CChampTable::SourisDeplaceeClient(const ox::MouseEvent& evenement) {
  {
    // The cell under the pointer; the tooltip has followed it already.
    const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
    SetCelluleSurvolee(nLigne >= 0 ? nGetColonneCelluleEnPoint(evenement.x, evenement.y) : -1, nLigne);
  }
  if (m_nEtatSouris == ox::kTableMouseDraggingColumnBorder) {
    RedimensionneColonneGlisse(evenement.x, evenement.y);
    return;
  }
  if (m_nEtatSouris == ox::kTableMouseDraggingRowBorder) {
    RedimensionneLigneGlissee(evenement.x, evenement.y);
    return;
  }
  if (m_nEtatSouris == ox::kTableMouseSelectingCells) {
    GlisseSelectionCellules(evenement.x, evenement.y);
    return;
  }
  // Over a drop-down's grip, a press resizes the drop-down; the pointer leaving the grip leaves that state.
  if (CControleurTable* pclControleur = pclGetControleurTable();
      pclControleur && pclControleur->bSuitPoigneeDeroulante(evenement.x, evenement.y))
    return;
  // Over a column's border in the rows, the column's resizing is offered as over its title's border; else, over a
  // row's lower border, a table whose rows may be resized offers the row's resizing.
  if (m_nEtatSouris != ox::kTableMouseHeaderPressed && m_nEtatSouris != ox::kTableMouseHeaderDragged) {
    int32_t nPosition = -1;
    if ((m_bTransposee ? bBordureColonneTransposee(evenement.x, evenement.y, nPosition)
                       : bBordureColonne(evenement.x, evenement.y, nPosition)) &&
        nPosition >= 0 && nGetColonneAffichee(nPosition) >= 0) {
      m_nColonneSouris1 = nPosition;
      SetCurseur(ox::kTableMouseOverColumnBorder);
      return;
    }
    int64_t nLigne = -1;
    const bool bBord =
        bLignesRedimensionnables() && (m_bTransposee ? bBordureLigneTransposee(evenement.x, evenement.y, nLigne)
                                                     : bBordureLigne(evenement.x, evenement.y, nLigne));
    if (bBord && nLigne >= 0) {
      m_nLigneSouris = nLigne;
      SetCurseur(ox::kTableMouseOverRowBorder);
      return;
    }
    // Anything else rests, the press in the selection zone and a drag-scroll aside: a hot title, a border or a
    // padlock that the pointer left in the band is forgotten (else a double click on a row's border would fit
    // the column).
    if (m_nEtatSouris != ox::kTableMouseSelectionZone && m_nEtatSouris != kEtatSourisDefilement &&
        m_nEtatSouris != kEtatSourisReserve)
      SetCurseur(ox::kTableMouseNone);
  }
  // A column keeps no option that refuses its resizing by the user: every border in the rows offers it.
  // The pointer came down from the band into the rows: a hot title, or a title's border that offered resizing,
  // is left behind (else a double click on a row's border would not fit it).
  if (m_nEtatSouris == ox::kTableMouseHeaderHot || m_nEtatSouris == ox::kTableMouseOverColumnBorder)
    SetCurseur(ox::kTableMouseNone);
}

// ---- The release on the header

bool CChampTable::bRelacheEntete(int32_t nColonne, ox::MouseEvent& evenement) {
  switch (m_nEtatSouris) {
    case ox::kTableMouseHeaderPressed: {
      SetCurseur(ox::kTableMouseNone);
      if (nColonne < 0) return true;
      // A click: the release lies on the pressed title again.
      if (nColonne == m_nColonneSouris2 && bSurTitre(*this, evenement.x, evenement.y, nColonne))
        ClicEnteteColonne(nColonne, evenement);
      return true;
    }
    case ox::kTableMouseHeaderDragged: {
      SetCurseur(ox::kTableMouseNone);
      // A running move ends and its column goes to its destination.
      if (bTermineDeplacementColonne(true)) return true;
      const int32_t nPressee = m_nColonneSouris2;
      // A title released over another one before the drag began moves its column there, when both may move.
      if (nColonne >= 0 && nColonne != nPressee && bColonneDeplacable(nPressee) && bColonneDeplacable(nColonne)) {
        const int32_t t = nGetPositionAffichageColonne(nColonne);
        const int32_t s = nGetPositionAffichageColonne(nPressee);
        bDeplaceColonne(nPressee, t < s ? t : t + 1);
      }
      return true;
    }
    case ox::kTableMouseSelectionZone: {
      if (!bAfficheMenuBoutonEntete()) return true;
      SetCurseur(ox::kTableMouseNone);
      if (GetCapture() == hGetHwnd()) ReleaseCapture();
      RedessineZoneTitres();
      return true;
    }
    default:
      return false;
  }
}

// ---- The column mover and the display order

CDeplaceurColonne* CChampTable::pclGetDeplaceurColonne() {
  if (!m_pclDeplaceurColonne) m_pclDeplaceurColonne = new CDeplaceurColonne(*this);
  return m_pclDeplaceurColonne;
}

int32_t CChampTable::nGetPositionAffichageColonne(int32_t nColonne) const {
  for (int32_t p = 0; p < m_nNbColonnes; ++p)
    if (m_tabOrdreAffichage[p] == nColonne) return p;
  return 0;
}

bool CChampTable::bColonneDeplacable(int32_t nColonne) {
  return bIndiceColonneValide(nColonne) && !m_tabColonnes[nColonne]->m_bFigee;
}

bool CChampTable::bDeplaceColonne(int32_t nColonne, int32_t nPosition) {
  if (!bIndiceColonneValide(nColonne)) return false;
  // A column keeps no lock bits of its own (its description and properties give none): any column may move. The
  // new order is saved with the rest of the layout when the window closes.
  const int32_t s = nGetPositionAffichageColonne(nColonne);
  // The position is the place before which the column lands: past its own place it moves one less.
  int32_t p = std::clamp(nPosition, 0, m_nNbColonnes);
  if (p > s) --p;
  if (p == s) return false;
  m_tabOrdreAffichage.Deplace(s, p);
  // Frozen columns stay at the front: a frozen column shown after one that is not thaws.
  bool bFigees = m_tabColonnes[m_tabOrdreAffichage[0]]->m_bFigee != 0;
  for (int32_t q = 1; q < m_nNbColonnes; ++q) {
    CColonne& colonne = *m_tabColonnes[m_tabOrdreAffichage[q]];
    if ((colonne.m_bFigee != 0) == bFigees) continue;
    if (colonne.m_bFigee)
      colonne.SetFigee(false);
    else
      bFigees = false;
  }
  // The title layout keeps its captions at their positions; its cells take the columns now shown there.
  if (m_pclDispositionTitres) m_pclDispositionTitres->DeplaceColonne(s, p, p > s ? 1 : -1);
  // With header groups, each column's title goes back to the zone of its group that shows it.
  if (bGroupesColonnesActifs())
    for (int32_t q = 0; q < m_nNbColonnes; ++q) MajTitreGroupe(m_tabColonnes[m_tabOrdreAffichage[q]]);
  CalculeDefilementHorizontal();
  InvalideTout(0);
  RedessineZoneTitres();
  // The totals follow their columns, and an editor open on the row moves over its column's new place.
  DemandeRafraichissementLignesSpeciales();
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  // The controls that follow the columns between the two places move with them, the rows' own windows too.
  NotifiePositionColonnesApres(std::min(s, p) - 1);
  return true;
}

void CChampTable::RedessineZoneTitres() {
  // The titles lie in the table's frame.
  if (hGetHwnd()) RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

// ---- Row resizing

bool CChampTable::bLignesRedimensionnables() {
  // The application may take the rows' resizing from the user through the control's blocked members.
  CEnsemble128 bloque;
  GetEnsembleBloque(bloque);
  return m_bLignesRedimensionnables != 0 && !bloque.bTesteBas(kMembreRedimensionnementLignes, 0);
}

void CChampTable::DebutRedimensionnementLigne(int64_t nLigne, int32_t x, int32_t y) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  m_nLigneSouris = nLigne;
  m_nHauteurLignePressee = nGetHauteurLigne(nLigne, 1);
  // An expanded detail below the row follows its height.
  m_nHauteurDetailPressee =
      bDetailLigneActif() && bLignePeutAvoirDetail(nLigne) ? nGetHauteurDetailDeployee(nLigne) : 0;
  m_nPressionLigne = m_bTransposee ? x : y;
  SetCurseur(ox::kTableMouseDraggingRowBorder);  // takes the capture
}

void CChampTable::RedimensionneLigneGlissee(int32_t x, int32_t y) {
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
    SetCurseur(ox::kTableMouseNone);
    return;
  }
  const int32_t nHauteur =
      std::max(m_nHauteurLignePressee + (m_bTransposee ? x : y) - m_nPressionLigne, kHauteurLigneMinimale);
  if (m_nLigneSouris < 0) return;
  const int32_t nAvant = nGetHauteurLigne(m_nLigneSouris, 1);
  if (nHauteur == nAvant) return;
  // Dragged back down, cells that the drag shrank grow back to their height at the press before the detail does.
  SetHauteurLigne(m_nLigneSouris,
                  nSuitDetailHauteurLigne(m_nLigneSouris, nHauteur, m_nHauteurLignePressee - m_nHauteurDetailPressee),
                  ox::kTableRowHeightRedraw | ox::kTableRowHeightBase);
  // The bars follow every move: a row that shrank had its range asked for as it was stored; one that grew lengthens
  // the range as much, which the layout of the rows shown does not always bring (scrolled by pixels, or across).
  if (nGetHauteurLigne(m_nLigneSouris, 1) > nAvant) DemandeMajAscenseurVertical();
}

void CChampTable::AnnuleRedimensionnementLigne() {
  if (m_nEtatSouris != ox::kTableMouseDraggingRowBorder) return;
  SetCurseur(ox::kTableMouseNone);
  ReleaseCapture();
  if (m_nLigneSouris >= 0 && m_nLigneSouris < nGetNbLignes())
    SetHauteurLigne(m_nLigneSouris,
                    nSuitDetailHauteurLigne(m_nLigneSouris, m_nHauteurLignePressee,
                                            m_nHauteurLignePressee - m_nHauteurDetailPressee),
                    ox::kTableRowHeightRedraw);
  // The layout and the bar follow the height put back, as at a release.
  TermineDispositionLignes();
}

// ---- The zoom of the wheel

bool CChampTable::bGereGesteZoom() { return bEstAutorise(ox::kFeatureCtrlWheelZoom); }
