// The table's controller for the mouse: the presses, releases and double clicks of the left button, the right
// button, the pointer moving, drag scrolling, the wheel and its zoom, and the row-height fit of a double click on
// a row's lower border.
#include <windows.h>

#include <stdlib.h>

#include <algorithm>

#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_event_host.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_controller.h"

namespace {
// The wheel's lines of a notch when the system gives none.
constexpr UINT kLignesMoletteDefaut = 3;

// The row whose lower border lies within reach of a point, -1 for none.
int64_t nLigneABordure(CChampTable& table, int32_t x, int32_t y) {
  int64_t nLigne = -1;
  const bool bBord =
      table.m_bTransposee ? table.bBordureLigneTransposee(x, y, nLigne) : table.bBordureLigne(x, y, nLigne);
  return bBord ? nLigne : -1;
}
}  // namespace

int32_t CControleurTable::nZoneEnPoint(CChampTable& table, int32_t x, int32_t y, int32_t& nColonne) {
  ox::ResultatZoneTable resultat;
  const int32_t nZone = table.nGetZone(x, y, resultat);
  nColonne = resultat.nColonne;
  return nZone;
}

void CControleurTable::SuitBulle(const ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return;
  const int64_t nLigne = pclTable->nGetLigneEnPoint(evenement.x, evenement.y);
  const int32_t nColonne = nLigne >= 0 ? pclTable->nGetColonneCelluleEnPoint(evenement.x, evenement.y) : -1;
  // A pressed row shows no truncated-text tip until the pointer leaves it.
  if (evenement.nMessage == WM_LBUTTONDOWN || evenement.nMessage == WM_RBUTTONDOWN)
    pclTable->m_nLigneSansBulle = nLigne;
  pclTable->MetAJourBulle(nColonne, nLigne, evenement.x, evenement.y, 0);
}

bool CControleurTable::bDefileParGlisser() const {
  CChampTable* pclTable = pclGetTable();
  return pclTable && (pclTable->m_nEtatSouris == ox::kTableMousePanning || pclTable->bDefilementPixelForce());
}

// ---- The left button

ox::Handled CControleurTable::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::KeepAlive alive(*pclTable);
  SuitBulle(evenement);
  // The window that receives the table's events records the press, as the release that the language reads.
  ox::WindowEventHost* pclFenetre = pclTable->pclGetEvenementsFenetreMere();
  if (pclFenetre && ox::ContexteExecution(*pclTable))
    pclFenetre->EvenementCourant() = ox::CurrentEventRecord{pclTable->hGetHwnd(), pclTable->pszGetNom(), WM_LBUTTONUP,
                                                            evenement.wParam, evenement.lParam};
  if (bDefileParGlisser()) {
    pclTable->FermeSaisieEntete();
    if (!alive.Continue()) return ox::Handled::Yes;
    // A picture in a cell that scrolls by dragging itself keeps the press: the table hands it on as any other.
    if (!pclTable->bControleCelluleDefileParGlisser(evenement.x, evenement.y)) {
      SetCapture(pclTable->hGetHwnd());
      m_clInertie.Commence(evenement.x, evenement.y);
      return ox::Handled::Yes;
    }
  }
  if (pclTable->bEstDeroulanteOuPopup()) {
    // A drop-down's frame takes its own presses, unless the pointer rests on the grip; its grip and its bottom edge
    // start its resizing. The rest of the press is the table's, as in any other table.
    if (pclTable->m_nEtatSouris != ox::kTableMouseDropDownGrip &&
        bRenvoieNonClient(WM_NCLBUTTONDOWN, evenement.wParam, evenement.x, evenement.y))
      return ox::Handled::Yes;
    if (bCommenceRedimensionEnPoint(evenement.x, evenement.y) || !alive.Continue()) return ox::Handled::Yes;
  }
  pclTable->OnBoutonGaucheEnfonce(evenement);
  return ox::Handled::Yes;
}

bool CControleurTable::bSuitPoigneeDeroulante(int32_t x, int32_t y) {
  CChampTable* pclTable = pclGetTable();
  const HWND hWnd = pclTable ? pclTable->hGetHwnd() : nullptr;
  if (!hWnd || !pclTable->bEstDeroulanteOuPopup()) return false;
  if (m_bRedimension) return true;
  // The grip is measured on the window, the point comes in client coordinates.
  POINT fenetre{x, y};
  MapWindowPoints(hWnd, nullptr, &fenetre, 1);
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  if (nZoneDeroulante(POINT{fenetre.x - rect.left, fenetre.y - rect.top}) == ox::kListZoneGrip) {
    if (pclTable->m_nEtatSouris != ox::kTableMouseDropDownGrip) pclTable->SetCurseur(ox::kTableMouseDropDownGrip);
    return true;
  }
  if (pclTable->m_nEtatSouris == ox::kTableMouseDropDownGrip) pclTable->SetCurseur(ox::kTableMouseNone);
  return false;
}

void CControleurTable::CommencePanoramique(int32_t x, int32_t y) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->hGetHwnd()) return;
  SetCapture(pclTable->hGetHwnd());
  m_clInertie.Commence(x, y);
}

void CControleurTable::ClicLigneListe(ox::MouseEvent& evenement) { CControleurListe::OnBoutonGaucheEnfonce(evenement); }

ox::Handled CControleurTable::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::KeepAlive alive(*pclTable);
  SuitBulle(evenement);
  if (bDefileParGlisser()) {
    // A press that did not move the rows is a click.
    if (!m_clInertie.bActif() && bACapture()) {
      pclTable->ClicSansDefilement(evenement);
      if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
    }
    m_clInertie.Lance(POINT{evenement.x, evenement.y});
    pclTable->SetCurseur(ox::kTableMouseNone);
    LibereCapture();
    return ox::Handled::Yes;
  }
  // A combo box keeps no setting that would have its drop-down keep the capture: the release lets it go.
  ReleaseCapture();
  bool bTraite = false;
  pclTable->OnBoutonGaucheRelache(evenement, bTraite);
  if (!alive.HasNativeWindow() || bTraite) return ox::Handled::Yes;
  return CControleurListe::OnBoutonGaucheRelache(evenement);
}

ox::Handled CControleurTable::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::KeepAlive alive(*pclTable);
  // The second press of a double click on a row's expand button toggles the detail again.
  if (int64_t nDetail = -1; pclTable->bSurBoutonDetail(evenement.x, evenement.y, &nDetail)) {
    pclTable->BasculeDetailLigne(nDetail);
    return ox::Handled::Yes;
  }
  if (pclTable->bRupturesActives() && pclTable->bTraiteSourisZone(WM_LBUTTONDBLCLK, POINT{evenement.x, evenement.y}))
    return ox::Handled::Yes;
  int64_t nSelection = pclTable->nGetLigneSelectionnee(0);
  if (nSelection != -1 && !pclTable->bVerifieIndiceLigne(nSelection, 0, nullptr)) nSelection = -1;
  // A double click on a row's lower border fits the row's height.
  const int32_t nEtat = pclTable->m_nEtatSouris;
  if (pclTable->bLignesRedimensionnables() && (nEtat == ox::kTableMouseNone || nEtat == ox::kTableMouseOverRowBorder)) {
    const int64_t nLigne = nLigneABordure(*pclTable, evenement.x, evenement.y);
    if (nLigne >= 0) {
      // The row's height becomes what its content needs, at most the largest row height.
      pclTable->AjusteHauteurLigneAuContenu(nLigne);
      pclTable->SetCurseur(ox::kTableMouseNone);
      return ox::Handled::Yes;
    }
  }
  // A double click in a tree table's tree column toggles the node.
  if (pclTable->bDoubleClicArbre(evenement) || !alive.Continue()) return ox::Handled::Yes;
  CControleurListe::OnDoubleClicGauche(evenement);
  const HWND hWnd = pclTable->hGetHwnd();
  if (!alive.Continue() || !hWnd || !IsWindow(hWnd)) return ox::Handled::Yes;
  if (!pclTable->bAFocus() || !(GetKeyState(VK_LBUTTON) & 0x8000)) return ox::Handled::Yes;
  if (nSelection != -1 &&
      (!pclTable->bVerifieIndiceLigne(nSelection, 0, nullptr) || !pclTable->bEstLigneSelectionnee(nSelection)))
    return ox::Handled::Yes;
  // The application context keeps no pending modal operation that would stop the double click here, no column
  // of the table holds sub-elements that would take it, and the table's cell has no double-click action of its
  // own: the press goes on.
  // A double click whose button is still down is a new press too (it may start a drag).
  return OnBoutonGaucheEnfonce(evenement);
}

// ---- The pointer moving

ox::Handled CControleurTable::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  SuitBulle(evenement);
  if (bDefileParGlisser() && bACapture() && m_clInertie.Suit(evenement.x, evenement.y)) return ox::Handled::Yes;
  // A title pressed follows the pointer (a column move over another title); a dragged border sizes its column.
  if (pclTable->bSourisDeplaceeTitrePresse(evenement.x, evenement.y)) {
    pclTable->MetAJourAscenseurs();
    return ox::Handled::Yes;
  }
  const bool bBordure = pclTable->m_nEtatSouris == ox::kTableMouseDraggingColumnBorder ||
                        pclTable->m_nEtatSouris == ox::kTableMouseDraggingRowBorder ||
                        pclTable->m_nEtatSouris == ox::kTableMouseSelectingCells;
  pclTable->SourisDeplaceeClient(evenement);
  if (bBordure) return ox::Handled::Yes;
  // The hot row and cell follow the pointer, and a row detail that opens on hover with them; over a break zone the
  // move reaches the zone's control there too.
  const ox::KeepAlive alive(*pclTable);
  if (pclTable->bRupturesActives()) pclTable->bTraiteSourisZone(WM_MOUSEMOVE, POINT{evenement.x, evenement.y});
  if (!alive.Continue()) return ox::Handled::Yes;
  pclTable->SuitCelluleChaude(evenement.x, evenement.y);
  if (!alive.Continue()) return ox::Handled::Yes;
  CColonneConteneur::SuitSourisTable(*pclTable, evenement.wParam, evenement.x, evenement.y);
  if (!alive.Continue()) return ox::Handled::Yes;
  return CControleurListe::OnSourisDeplacee(evenement);
}

// ---- The right button

ox::Handled CControleurTable::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  if (pclTable->bEstInactif()) return ox::Handled::Yes;
  const ox::KeepAlive alive(*pclTable);
  SuitBulle(evenement);
  // A drop-down or pop-up table closes as the list does.
  if (pclTable->bEstDeroulanteOuPopup()) return CControleurListe::OnBoutonDroitEnfonce(evenement);
  bool bTraite = false;
  pclTable->BoutonDroitEnfonce(evenement.x, evenement.y, bTraite);
  if (bTraite || !alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  return CControleurStandard::OnBoutonDroitEnfonce(evenement);
}

ox::Handled CControleurTable::OnBoutonDroitRelache(ox::MouseEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  SuitBulle(evenement);
  if (pclTable->bEstDeroulanteOuPopup()) return CControleurListe::OnBoutonDroitRelache(evenement);
  // A release that may not open the table's context menu ends here.
  if (!pclTable->bMenuContextuelPermis(evenement.x, evenement.y)) return ox::Handled::Yes;
  return CControleurListe::OnBoutonDroitRelache(evenement);
}

// ---- The wheel

int32_t CControleurTable::nPasZoomMolette(int32_t nDelta, int32_t& nReste) {
  // A turn the other way forgets what the turns before it left.
  if ((nReste > 0 && nDelta < 0) || (nReste < 0 && nDelta > 0)) nReste = 0;
  nReste += nDelta;
  if (nReste > -WHEEL_DELTA && nReste < WHEEL_DELTA) return 0;
  // One step for one turn of the wheel, however far it went: the rest of a long turn is not kept.
  const int32_t nPas = nReste > 0 ? ox::kTableWheelZoomStep : -ox::kTableWheelZoomStep;
  nReste = 0;
  return nPas;
}

ox::Handled CControleurTable::OnMolette(ox::WheelEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  const bool bCtrl = evenement.nTouche == ox::kModifierCtrl || (evenement.nModificateurs & ox::kModifierCtrl) != 0;
  if (bCtrl && pclTable->bEstAutorise(ox::kFeatureCtrlWheelZoom)) {
    if (const int32_t nPas = nPasZoomMolette(evenement.nDelta, m_nResteZoom))
      pclTable->ZoomMolette(nPas, evenement.x, evenement.y);
    return ox::Handled::Yes;
  }
  if (pclTable->m_bTransposee && !pclTable->bEstDeroulanteOuPopup()) {
    // The rows stand side by side: the wheel's steps are those of the horizontal bar's arrows or pages.
    int32_t nPas = evenement.nLignes;
    if (!evenement.bParPage) {
      UINT nLignesSysteme = 0;
      if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLignesSysteme, 0)) nLignesSysteme = kLignesMoletteDefaut;
      nPas = nPasMolette(evenement.nDelta, static_cast<int32_t>(nLignesSysteme), m_nResteMolette);
    }
    const int32_t nCode = nPas > 0 ? (evenement.bParPage ? SB_PAGELEFT : SB_LINELEFT)
                                   : (evenement.bParPage ? SB_PAGERIGHT : SB_LINERIGHT);
    const ox::KeepAlive alive(*pclTable);
    for (int32_t i = std::abs(nPas); i > 0 && alive.Continue(); --i) pclTable->DefileLignesTransposees(nCode, 0);
    return ox::Handled::Yes;
  }
  return CControleurListe::OnMolette(evenement);
}
