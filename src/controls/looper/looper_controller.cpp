#include "controls/looper/looper_controller.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list_swipe.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_painter.h"
#include "core/objects/counted_reference.h"
#include "draw/elements/table_element.h"

namespace {
// The table's cursor states over a draggable row border.
constexpr int32_t kEtatCurseurBordure = 11;
constexpr int32_t kEtatCurseurBordureAutre = 13;
// The table's cursor state while the other border of a row is dragged.
constexpr int32_t kEtatBordureAutreTiree = 14;
// The looper never sets 13 or 14 itself: the repetition's grip (bSurPoigneeRedimension, RedimensionneRepetition)
// resizes a row across, and these states are only tested as the table's.
// The list's lasso drawing mode that takes the band off the screen.
constexpr int32_t kLassoEfface = 1;
// The pressed row is drawn again with this flag when it is let go.
constexpr uint32_t kRedessineLignePressee = 0x10;
// The context bit of a key message: Alt is down.
constexpr LPARAM kToucheAlt = LPARAM{1} << 29;
// The grip of a repetition's edge along its line: the library's cursor of a column border (of a row border when
// the rows are laid out as columns), else the system's.
HCURSOR hCurseurPoignee(bool bTransposee) {
  const uint16_t nCurseur = bTransposee ? ox::kTableCursorRowBorder : ox::kTableCursorColumnBorder;
  if (HCURSOR h = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(nCurseur))) return h;
  return LoadCursorW(nullptr, bTransposee ? IDC_SIZENS : IDC_SIZEWE);
}
}  // namespace

CControleurZoneRepetee::CControleurZoneRepetee(CChampZoneRepetee* pclZone) : CControleurTable(pclZone) {}

const CControleur::Carte& CControleurZoneRepetee::CarteMessages() const {
  static const Carte carte(CControleurTable::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurListe::OnTestZone),
                               Entree(WM_NCMOUSEMOVE, &CControleurZoneRepetee::nSurDeplacementSourisNonClient),
                               Entree(WM_NCLBUTTONDOWN, &CControleurListe::OnNcLButtonDown),
                               Entree(WM_NCLBUTTONUP, &CControleurListe::OnNcBoutonGaucheRelache),
                               Entree(WM_NCLBUTTONDBLCLK, &CControleurListe::OnNcDoubleClic),
                               Entree(WM_CTLCOLORLISTBOX, &CControleur::OnCtlColor),
                               Entree(WM_DROPFILES, &CControleurZoneRepetee::nSurDepotFichiers),
                               Entree(WM_COMMAND, &CControleurZoneRepetee::nSurCommandeZone),
                               Entree(WM_MOUSEACTIVATE, &CControleurZoneRepetee::nSurActivationSouris),
                           });
  return carte;
}

LRESULT CControleurZoneRepetee::nSurDeplacementSourisNonClient(WPARAM wParam, LPARAM lParam) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return 1;
  // Leaving the client area over a row border's cursor puts the ordinary cursor back.
  if (pclZone->m_nEtatSouris == kEtatCurseurBordure || pclZone->m_nEtatSouris == kEtatCurseurBordureAutre)
    pclZone->SetCurseur(0);
  return CControleurListe::OnNcMouseMove(wParam, lParam);
}

LRESULT CControleurZoneRepetee::nSurDepotFichiers(WPARAM wParam, LPARAM lParam) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !pclZone->hGetHwnd()) return 0;
  POINT point{};
  DragQueryPoint(reinterpret_cast<HDROP>(wParam), &point);
  const int64_t nLigne = pclZone->nGetLigneAuPoint(point.x, point.y);
  if (nLigne < 0) return 0;
  CChamp* pclChamp = pclZone->pclGetChampAuPoint(nLigne, point.x, point.y);
  if (!pclChamp) return 0;
  const ox::KeepAlive alive(*pclZone);
  const ox::KeepAlive champ(pclChamp);
  if (!pclZone->bClicSurChamp(nLigne, pclChamp) || !champ.HasNativeWindow()) return 0;
  SendMessageW(pclChamp->hGetHwnd(), WM_DROPFILES, wParam, lParam);
  return 0;
}

LRESULT CControleurZoneRepetee::nSurActivationSouris(WPARAM wParam, LPARAM lParam) {
  // A press on a window of a row's control reaches the looper here first, through the child's default handling.
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  const HWND hZone = pclZone ? pclZone->hGetHwnd() : nullptr;
  if (hZone) {
    const DWORD nPosition = GetMessagePos();
    const HWND hFenetre = WindowFromPoint(POINT{GET_X_LPARAM(nPosition), GET_Y_LPARAM(nPosition)});
    if (hFenetre && hFenetre != hZone && IsChild(hZone, hFenetre) &&
        pclZone->bTraiteSourisFils(hFenetre, HIWORD(lParam)))
      return MA_NOACTIVATEANDEAT;
  }
  return nProcDefaut(WM_MOUSEACTIVATE, wParam, lParam);
}

CChampZoneRepetee* CControleurZoneRepetee::pclGetZoneRepetee() const {
  return static_cast<CChampZoneRepetee*>(pclGetTable());
}

ox::Handled CControleurZoneRepetee::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !pclZone->hGetHwnd()) return ox::Handled::No;
  const ox::KeepAlive alive(*pclZone);
  const POINT point{evenement.x, evenement.y};
  // The action window that a swipe uncovered behind another row closes, its row told first when it was open for
  // good.
  if (pclZone->m_clFenetresLignes.bFermePourAutreLigne(pclZone->nGetLigneAuPoint(point.x, point.y)) &&
      !alive.HasNativeWindow())
    return ox::Handled::Yes;
  if (bDefileParGlisser()) {
    // A collapse box takes its press at once: the rows are not held, and no tap follows at the release.
    if (pclZone->bClicBoiteRepli(point)) return ox::Handled::Yes;
    // The press only holds its row: the release tells a click from a drag of the rows.
    SetCapture(pclZone->hGetHwnd());
    m_clInertie.Commence(point.x, point.y);
    const int64_t nLigne = pclZone->nGetLigneAuPoint(point.x, point.y);
    pclZone->m_nLignePressee = nLigne;
    CChamp* pclChamp = nLigne >= 0 ? pclZone->pclGetChampAuPoint(nLigne, point.x, point.y) : nullptr;
    // A press beside the controls, or on one that takes no input, shows its row chosen at once.
    if (pclZone->bEstActif() && nLigne >= 0 && (!pclChamp || !pclChamp->bPeutPrendreFocus()) &&
        !pclZone->m_bMultiSelection && !pclZone->bSurBandeRupture(nLigne, point)) {
      pclZone->SetLignePressee(nLigne);
      pclZone->SelectionneLigne(nLigne);
      pclZone->MetAJourFenetre();
    }
    return ox::Handled::Yes;
  }
  // The looper's own press: a grip, a row's edge, a selected row, a drop-down's own press, a break zone and its
  // collapse box, else the row and its control. The tooltip hears of every one of them.
  AppuiZone(evenement);
  if (alive.HasNativeWindow()) pclZone->NotifieSouris(WM_LBUTTONDOWN, point.x, point.y, evenement);
  return ox::Handled::Yes;
}

void CControleurZoneRepetee::AppuiZone(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const ox::KeepAlive alive(*pclZone);
  const POINT point{evenement.x, evenement.y};
  int64_t nLigne = -1;
  if (pclZone->bRedimensionRepetitionAutorisee() && pclZone->bSurPoigneeRedimension(point, nLigne)) {
    pclZone->DebutRedimensionRepetition(nLigne, point);
    SetCapture(pclZone->hGetHwnd());
    return;
  }
  // A press on the edge that ends a row along the flow drags the row's own extent, as a table's row border.
  if (pclZone->m_nEtatSouris == ox::kTableMouseOverRowBorder && pclZone->bLignesRedimensionnables() &&
      pclZone->bSurBordLigne(point, nLigne)) {
    pclZone->DebutRedimensionnementLigne(nLigne, point.x, point.y);  // takes the capture
    return;
  }
  // A press on a selected row may drag the selection: once the mouse leaves the press's square, or the button is
  // held long enough, the drag runs; a release before that is a click.
  if (const int64_t nSous = pclZone->nGetLigneAuPoint(point.x, point.y);
      nSous >= 0 && pclZone->bEstLigneSelectionnee(nSous) &&
      (pclZone->bDemarreGlisser(point) || !alive.HasNativeWindow()))
    return;
  // A combo's drop-down takes the press as a table's drop-down does: over its grip the drop-down's resizing starts,
  // elsewhere the list's own press runs (a press outside closes it). It has no zones to press and no row click.
  if (pclZone->bEstDeroulanteOuPopup()) {
    if (!pclZone->bAppuiPoigneeDeroulante(point.x, point.y)) pclZone->ClicBoutonEnfonce(evenement);
    return;
  }
  // A press on a break header or footer is the zone's: a control there takes it, else the collapse box, else the
  // row. Bands in windows of their own take their presses, but a header pinned at the top is drawn by the looper:
  // only its collapse box is the looper's.
  if (pclZone->bAvecFenetresSupport() && pclZone->bClicBoiteRepli(point)) return;
  if (pclZone->bAppuiZoneRupture(point, evenement.wParam, evenement.nMessage)) return;
  if (GetFocus() != pclZone->hGetHwnd()) SetFocus(pclZone->hGetHwnd());
  if (!alive.HasNativeWindow()) return;
  // The release comes back here, over whatever the press put under the pointer: it tells a click on the row.
  if (GetCapture() != pclZone->hGetHwnd()) SetCapture(pclZone->hGetHwnd());
  nLigne = pclZone->nGetLigneAuPoint(point.x, point.y);
  // Beside the rows, the press may start a rubber band.
  if (nLigne < 0) pclZone->bDebuteLasso(point);
  if (nLigne >= 0) {
    CChamp* pclChamp = pclZone->pclGetChampAuPoint(nLigne, point.x, point.y);
    const ox::KeepAlive champ(pclChamp);
    // The control that the live row now shows under the pointer takes the press itself.
    if (pclZone->bClicSurChamp(nLigne, pclChamp, evenement.wParam) && alive.HasNativeWindow() && pclChamp &&
        champ.HasNativeWindow())
      pclZone->TransmetClic(pclChamp, point,
                            evenement.nMessage == WM_LBUTTONDBLCLK ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
  }
}

ox::Handled CControleurZoneRepetee::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !pclZone->hGetHwnd()) return ox::Handled::No;
  const bool bCapture = GetCapture() == pclZone->hGetHwnd();
  const ox::KeepAlive alive(*pclZone);
  if (bDefileParGlisser()) {
    // Only a press that held the rows makes a tap: one on a collapse box took no capture.
    if (!m_clInertie.bActif() && bCapture) Tape(evenement, bCapture);
    if (!alive.HasNativeWindow()) return ox::Handled::Yes;
    // A release that scrolled may keep the rows moving.
    m_clInertie.Lance(POINT{evenement.x, evenement.y});
    if (GetCapture() == pclZone->hGetHwnd()) ReleaseCapture();
    if (alive.HasNativeWindow()) pclZone->SetLignePressee(-1);
    return ox::Handled::Yes;
  }
  // The end of a drop-down's resizing is all that its release does.
  if (pclZone->bRelacheRedimensionDeroulante()) {
    m_bRedimension = 0;
    if (bCapture) ReleaseCapture();
    if (alive.HasNativeWindow()) pclZone->NotifieSouris(WM_LBUTTONUP, evenement.x, evenement.y, evenement);
    return ox::Handled::Yes;
  }
  const int64_t nLigne = pclZone->nGetLigneAuPoint(evenement.x, evenement.y);
  CChamp* pclChamp = nLigne >= 0 ? pclZone->pclGetChampAuPoint(nLigne, evenement.x, evenement.y) : nullptr;
  ArreteMinuterie();
  pclZone->SetLignePressee(-1);
  // The band's outline leaves the screen and its corners are forgotten.
  pclZone->FinLasso();
  if (bCapture) ReleaseCapture();
  if (!alive.HasNativeWindow()) return ox::Handled::Yes;
  // A drag of a grip or an edge ends as any release does: a click on the caret row when it lies under the pointer.
  // A click that stops (the looper lost its window) still ends the grip's drag, so that no half-done resize is left.
  if (!bClicLigne(evenement, pclChamp, bCapture)) {
    pclZone->FinRedimensionRepetition();
    return ox::Handled::Yes;
  }
  // The repetition's grip stands in for the across edge's states: the looper never enters them itself, and the
  // state test is for the table's. The grip's drag ends here, where the across state would be reset.
  if (pclZone->m_nEtatSouris == kEtatBordureAutreTiree || pclZone->bRedimensionEnCours()) {
    pclZone->RedimensionneRepetition(evenement.x, evenement.y);
    pclZone->FinRedimensionRepetition();
    if (pclZone->m_nEtatSouris == kEtatBordureAutreTiree) pclZone->SetCurseur(ox::kTableMouseNone);
  } else if (pclZone->m_nEtatSouris == ox::kTableMouseDraggingRowBorder) {
    // The dragged row keeps the extent that the moves gave it: the rows after it and the bars follow.
    pclZone->SetCurseur(ox::kTableMouseNone);
    pclZone->m_nLigneSouris = -1;
    pclZone->TermineDispositionLignes();
  }
  pclZone->NotifieSouris(WM_LBUTTONUP, evenement.x, evenement.y, evenement);
  return ox::Handled::Yes;
}

void CControleurZoneRepetee::Tape(ox::MouseEvent& evenement, bool bCapture) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const ox::KeepAlive alive(*pclZone);
  const int64_t nLigne = pclZone->nGetLigneAuPoint(evenement.x, evenement.y);
  CChamp* pclChamp = nLigne >= 0 ? pclZone->pclGetChampAuPoint(nLigne, evenement.x, evenement.y) : nullptr;
  const ox::KeepAlive champ(pclChamp);
  // The table's column resize and move states, which a tap might take first, never arise here: a looper has no header.
  // The control under the release takes the input in its row; a row that refuses it ends the click.
  if (nLigne >= 0 && !pclZone->bClicSurChamp(nLigne, pclChamp, evenement.wParam)) return;
  if (!alive.HasNativeWindow()) return;
  bClicLigne(evenement, pclChamp, bCapture);
}

bool CControleurZoneRepetee::bClicLigne(const ox::MouseEvent& evenement, CChamp* pclChamp, bool bArme) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return false;
  // Only a press and release on the caret row, off its break bands, is a click on it.
  const POINT point{evenement.x, evenement.y};
  const int64_t nLigne = pclZone->nGetLigneAuPoint(point.x, point.y);
  if (!bArme || nLigne < 0 || nLigne != pclZone->m_nLigneCurseur || !pclZone->bEstActif() ||
      pclZone->bSurBandeRupture(nLigne, point))
    return true;
  const ox::KeepAlive alive(*pclZone);
  const ox::KeepAlive champ(pclChamp);
  if (!pclZone->bClicPourLaLigne(pclChamp)) return true;
  pclZone->nEnvoieNotification(ox::kEventListSelection);
  return alive.HasNativeWindow();
}

ox::Handled CControleurZoneRepetee::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return ox::Handled::No;
  const ox::KeepAlive alive(*pclZone);
  // The list's handler, as the looper's press has no cells for the table's.
  const ox::Handled nSuite = CControleurListe::OnBoutonDroitEnfonce(evenement);  // NOLINT(bugprone-parent-virtual-call)
  if (alive.HasNativeWindow()) pclZone->NotifieSouris(WM_RBUTTONDOWN, evenement.x, evenement.y, evenement);
  return nSuite;
}

ox::Handled CControleurZoneRepetee::OnBoutonDroitRelache(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return ox::Handled::No;
  const ox::KeepAlive alive(*pclZone);
  const ox::Handled nSuite = CControleurListe::OnBoutonDroitRelache(evenement);  // NOLINT(bugprone-parent-virtual-call)
  if (alive.HasNativeWindow()) pclZone->NotifieSouris(WM_RBUTTONUP, evenement.x, evenement.y, evenement);
  return nSuite;
}

ox::Handled CControleurZoneRepetee::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !pclZone->hGetHwnd()) return ox::Handled::No;
  // While a press drags the rows, the pointer is the rows' only.
  if (bDefileParGlisser() && m_clInertie.Suit(evenement.x, evenement.y)) return ox::Handled::Yes;
  pclZone->MetAJourAscenseurs();
  // A drop-down's grip pressed sizes the drop-down as the pointer moves, as a list's does.
  if (m_bRedimension) return CControleurListe::OnSourisDeplacee(evenement);
  if (pclZone->bRedimensionEnCours()) {
    pclZone->RedimensionneRepetition(evenement.x, evenement.y);
    return ox::Handled::Yes;
  }
  if (pclZone->m_nEtatSouris == ox::kTableMouseDraggingRowBorder) {
    pclZone->RedimensionneLigneGlissee(evenement.x, evenement.y);
    return ox::Handled::Yes;
  }
  if (pclZone->bLassoEnCours()) {
    // The band follows the pointer while the press holds the mouse; a capture lost ends it.
    if (GetCapture() == pclZone->hGetHwnd())
      pclZone->SuitLasso(POINT{evenement.x, evenement.y});
    else
      pclZone->FinLasso();
    return ox::Handled::Yes;
  }
  int64_t nLigne = -1;
  if (pclZone->bRedimensionRepetitionAutorisee() &&
      pclZone->bSurPoigneeRedimension(POINT{evenement.x, evenement.y}, nLigne)) {
    SetCursor(hCurseurPoignee(pclZone->m_bTransposee != 0));
  } else if (!(evenement.wParam & MK_LBUTTON) && pclZone->bLignesRedimensionnables() &&
             pclZone->bSurBordLigne(POINT{evenement.x, evenement.y}, nLigne)) {
    // Over the edge that ends a row along the flow, the row's resizing is offered, only while no button is down.
    pclZone->m_nLigneSouris = nLigne;
    pclZone->SetCurseur(ox::kTableMouseOverRowBorder);
    SetCursor(hCurseurPoignee(pclZone->m_bTransposee == 0));
  } else if (bSuitPoigneeDeroulante(evenement.x, evenement.y)) {
    // Over a drop-down's grip: the press that follows resizes the drop-down.
  } else if (pclZone->m_nEtatSouris == ox::kTableMouseOverRowBorder) {
    pclZone->SetCurseur(ox::kTableMouseNone);
  }
  // The row under the pointer shows the style's hover frame, while no button is down.
  CElementStyleTable* pclStyle = pclZone->pclGetStyleTable();
  if (pclStyle && ox::cadreSurvol(*pclStyle).nGenre == ox::kFrameImage && !(evenement.wParam & MK_LBUTTON))
    pclZone->SetLigneSurvolee(pclZone->nGetLigneAuPoint(evenement.x, evenement.y));
  // The template control under the pointer, which the rows' painting may show as hovered.
  const int64_t nLigneSouris = pclZone->nGetLigneAuPoint(evenement.x, evenement.y);
  pclZone->SetChampSurvole(nLigneSouris >= 0 ? pclZone->pclGetChampAuPoint(nLigneSouris, evenement.x, evenement.y)
                                             : nullptr);
  const ox::KeepAlive alive(*pclZone);
  pclZone->NotifieSouris(WM_MOUSEMOVE, evenement.x, evenement.y, evenement);
  // The mouse leaving the window lets a held row go.
  if (alive.HasNativeWindow()) ox::DemandeSortieSouris(pclZone->hGetHwnd());
  return ox::Handled::Yes;
}

LRESULT CControleurZoneRepetee::OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return 1;
  if (pclZone->m_nLignePressee != -1) pclZone->SetLignePressee(-1);
  return CControleurTable::OnSortieSourisPrive(wParam, lParam);
}

LRESULT CControleurZoneRepetee::nSurCommandeZone(WPARAM wParam, LPARAM lParam) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return 1;
  // A menu's or an accelerator's command: the looper's context-menu commands first.
  if (!lParam && pclZone->bTraiteCommandeMenu(LOWORD(wParam))) return 0;
  return OnCommand(wParam, lParam);
}

ox::Handled CControleurZoneRepetee::OnTaille(ox::SizeEvent& evenement) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return ox::Handled::No;
  // Mirrored, the rows' places count from the right edge, which moved.
  if (pclZone->hGetHwnd() && (GetWindowLongW(pclZone->hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) &&
      pclZone->m_bEnSaisie)
    pclZone->PositionneSupportDefaut(false);
  const ox::KeepAlive alive(*pclZone);
  const ox::Handled nSuite = CControleurTable::OnTaille(evenement);
  if (alive.Continue()) pclZone->AjusteEtendueSupportDefaut();
  return nSuite;
}

ox::Handled CControleurZoneRepetee::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  return OnBoutonGaucheEnfonce(evenement);
}

bool CControleurZoneRepetee::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  // Escape during a drag is the looper's, before the window takes it as its own.
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  // When several repetitions share a line, the arrows go from one to the next (Left and Right) or a line up or down;
  // with Alt, Left and Right scroll, as in a list.
  const UINT nTouche = evenement.nCodeTouche;
  const bool bFleche = nTouche == VK_LEFT || nTouche == VK_RIGHT || nTouche == VK_UP || nTouche == VK_DOWN;
  if (pclZone && bFleche && evenement.nMessageTouche == WM_KEYDOWN && pclZone->bPlusieursParLigne() &&
      !(evenement.lParam & kToucheAlt) && pclZone->bEstActif() && pclZone->nGetNbLignes() > 0 &&
      !pclZone->bRedimensionEnCours()) {
    pclZone->DeplaceAuClavier(nTouche, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    return true;
  }
  // F2, unless the window takes it, puts the input in the caret row's first control: the table's own would edit
  // the cells of the looper's attributes.
  if (pclZone && evenement.nCodeTouche == VK_F2 && evenement.nMessageTouche == WM_KEYDOWN &&
      pclZone->m_nLigneCurseur >= 0 && !pclZone->bRedimensionEnCours()) {
    const ox::KeepAlive alive(*pclZone);
    ox::KeyEvent copie = evenement;
    if (bTraiteToucheParFenetre(copie) || !alive.Continue()) return true;
    pclZone->bEntreSaisieClavier();
    return true;
  }
  if (!pclZone || !pclZone->bRedimensionEnCours() || evenement.nCodeTouche != VK_ESCAPE)
    return CControleurTable::bTraiteToucheAvant(evenement);
  pclZone->AnnuleRedimensionRepetition();
  if (GetCapture() == pclZone->hGetHwnd()) ReleaseCapture();
  return true;
}

bool CChampZoneRepetee::bClicPourLaLigne(CChamp* pclChamp) {
  if (!pclChamp) return true;
  const bool bBouton = pclChamp->nGetTypeChamp() == ox::nIdType(ox::ControlType::Button);
  // The controls that take input from the mouse themselves: the enterable kinds.
  const bool bPrendClics = bChampSaisissable(*pclChamp);
  if (m_nOptionClic) {
    if (!pclChamp->bAFocus() && pclChamp->EtatAffichage().bVisible) return true;
    return !bPrendClics && !bBouton;
  }
  if (!pclChamp->bPeutPrendreFocus()) return true;
  if (bBouton) return false;
  return !bPrendClics;
}

bool CChampZoneRepetee::bSurBandeRupture(int64_t nLigne, POINT point) {
  if (nLigne < 0 || nGetNbNiveauxRupture() <= 0) return false;
  RECT entete{};
  RECT pied{};
  GetRectangleBandeRupture(nLigne, true, entete);
  GetRectangleBandeRupture(nLigne, false, pied);
  return PtInRect(&entete, point) || PtInRect(&pied, point);
}

bool CChampZoneRepetee::bClicBoiteRepli(POINT point) {
  if (!bRupturesRepliables() || m_bTransposee) return false;
  // The box and a box's side around it, as the table takes it.
  const auto bSurBoite = [&](const RECT& zone) {
    RECT boite = rcGetBoiteRepli(zone);
    const int32_t c = boite.right - boite.left;
    InflateRect(&boite, c, c);
    return PtInRect(&boite, point) != FALSE;
  };
  int64_t nLigne = -1;
  int32_t nNiveau = -1;
  // A header pinned at the top of the view covers the rows under it.
  if (bAvecFenetresSupport() && bAEntetesFixes())
    bVisiteEntetesFixes(
        [&](int64_t r, int32_t n, const RECT& zone) {
          if (nLigne < 0 && PtInRect(&zone, point) && bSurBoite(zone)) {
            nLigne = r;
            nNiveau = n;
          }
        },
        ox::kBreakGapWhole, nullptr);
  if (nLigne < 0) {
    // Else the header zone under the point, in its row's band.
    RECT zone{};
    CZoneRupture* pclZone = pclGetZoneRuptureAuPoint(point, nLigne, nNiveau, zone);
    if (!pclZone || !pclZone->bEstEntete() || !bSurBoite(zone)) return false;
    // A control of the zone there wins over the box; with windows per row, the band's own windows take theirs.
    RECT rectChamp{};
    if (!bAvecFenetresSupport() && pclChampZoneAuPoint(*pclZone, nLigne, zone, point, rectChamp)) return false;
  }
  const int64_t nBorne = nGetLigneBorne(nNiveau, nLigne, true);
  const int64_t nPremiere = nBorne >= 0 ? nBorne : nLigne;
  const int64_t nHaut = m_nPremiereLigneVisible;
  const ox::KeepAlive alive(*this);
  // The header's own procedure may refuse the change: the press is the box's all the same.
  if (!bExecuteProcedureZone(nPremiere, nNiveau) || !alive.Continue()) return true;
  bool bReplie = false;
  InverseEtatGroupe(nPremiere, nNiveau, &bReplie);
  if (!alive.Continue()) return true;
  // An expanded group gives its rows back: the current row is drawn again with them.
  if (!bReplie && m_nLigneCurseur >= 0) RedessineLigne(m_nLigneCurseur, 0);
  // A group collapsed from its pinned header keeps that header at the top of the view, where it was clicked. With
  // windows per row the looper keeps it there around every opening and closing of a group.
  if (bReplie && !bAvecFenetresSupport() && nPremiere < nHaut && bLigneMasqueeRupture(nHaut))
    SetPremiereLigneVisible(nPremiere, 0);
  return true;
}

bool CChampZoneRepetee::bDebuteLasso(POINT point) {
  // A looper that may not select several rows now (in edit mode, during entry...) starts no band: it could only empty
  // the selection.
  if (!bMultiSelectionPossible() || m_bLassoZR || !bEstActif() || !hGetHwnd()) return false;
  if (bPlusieursParLigneAvecRuptures()) return false;
  m_ptLassoDebut = m_ptLassoCourant = point;
  m_plgLassoApplique = PlageLasso{};
  m_bLassoZR = 1;
  return true;
}

void CChampZoneRepetee::SuitLasso(POINT point) {
  if (!m_bLassoZR) return;
  m_ptLassoCourant = point;
  ExecuteAction(&CChampListe::SelectionneLasso, 0, 0);
}

void CChampZoneRepetee::FinLasso() {
  // An outline still on the screen is inverted away, whether or not a band is dragged now.
  m_bLassoZR = 0;
  DessineLasso(kLassoEfface);
  m_ptLassoDebut = m_ptLassoCourant = POINT{};
}

int64_t CChampZoneRepetee::nLigneEnPointLasso(int32_t x, int32_t y, bool bExact) {
  const ox::ControlGeometry& g = Geometrie();
  // A band dragged past the sides still covers the rows between its top and bottom.
  const int32_t nX = std::clamp(x, 0, std::max(g.nLargeurClient - 1, 0));
  const int64_t nLigne = nGetLigneAuPoint(nX, std::clamp(y, 0, std::max(g.nHauteurClient, 0)));
  if (nLigne >= 0 || bExact) return bExact ? nGetLigneAuPoint(nX, y) : nLigne;
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  if (lignes.empty()) return -1;
  if (y < lignes.front().second.top) return lignes.front().first;
  int64_t nProche = lignes.front().first;
  for (const auto& [n, rect] : lignes)
    if (rect.top <= y) nProche = std::max(nProche, n);
  return nProche;
}

CZoneRupture* CChampZoneRepetee::pclGetZoneRuptureAuPoint(POINT point, int64_t& nLigne, int32_t& nNiveau, RECT& rect) {
  nNiveau = -1;
  nLigne = nGetLigneAuPoint(point.x, point.y);
  // Off the row's bands no zone is hit: the levels of a collapsed group past its own lie beyond them.
  if (nLigne < 0 || !bSurBandeRupture(nLigne, point)) return nullptr;
  for (int32_t n = 0; n < nGetNbNiveauxRupture(); ++n)
    for (bool bEntete : {true, false}) {
      const RECT rc = rcGetZoneRuptureLigne(nLigne, n, bEntete);
      if (IsRectEmpty(&rc) || !PtInRect(&rc, point)) continue;
      nNiveau = n;
      rect = rc;
      return &pclGetRupture(n)->Zone(bEntete);
    }
  return nullptr;
}

bool CChampZoneRepetee::bAppuiZoneRupture(POINT point, WPARAM nTouches, UINT nMessage) {
  // With windows per row the bands are windows of their own, which take their presses.
  if (nGetNbNiveauxRupture() <= 0 || bAvecFenetresSupport() || m_bTransposee || bEstDeroulanteOuPopup()) return false;
  int64_t nLigne = -1;
  int32_t nNiveau = -1;
  RECT rect{};
  CZoneRupture* pclZone = pclGetZoneRuptureAuPoint(point, nLigne, nNiveau, rect);
  if (!pclZone) return false;
  const ox::KeepAlive alive(*this);
  RECT rectChamp{};
  CChamp* pclChamp = pclChampZoneAuPoint(*pclZone, nLigne, rect, point, rectChamp);
  if (!alive.Continue()) return true;
  const ox::Reference<CChamp> tenu(pclChamp);
  // Where the zone holds no control, a header's collapse box takes the press and the current row stays.
  if (!pclChamp && bClicBoiteRepli(point)) return true;
  // The row changes as a click beside its controls changes it: the control being left is validated first.
  if (nLigne != m_nLigneCurseur && (!bClicSurChamp(nLigne, nullptr, nTouches) || !alive.Continue())) return true;
  if (!pclChamp) return true;
  // The zones' controls come to the row, where the control now stands under the pointer and takes the press.
  PlaceControlesRuptures(nLigne);
  const HWND hChamp = pclChamp->hGetHwnd();
  if (!alive.Continue() || !hChamp || !IsWindow(hChamp) || !IsWindowVisible(hChamp) || !pclChamp->bPeutPrendreFocus())
    return true;
  TransmetSourisZone(hChamp, nMessage == WM_LBUTTONDBLCLK ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, point);
  return true;
}

void CChampZoneRepetee::SetLignePressee(int64_t nLigne) {
  const int64_t nAncienne = std::exchange(m_nLignePressee, nLigne);
  if (nAncienne >= 0 && nAncienne != nLigne) RedessineLigne(nAncienne, kRedessineLignePressee);
  if (nLigne >= 0) RedessineLigne(nLigne, kRedessineLignePressee);
}

void CChampZoneRepetee::NotifieSouris(UINT nMessage, int32_t x, int32_t y, const ox::MouseEvent& evenement) {
  RelaieBulle(nMessage, evenement.wParam, MAKELPARAM(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

void CChampZoneRepetee::ApresInterception(UINT nMessage, WPARAM wParam, LPARAM lParam, bool bTraite) {
  CChampTable::ApresInterception(nMessage, wParam, lParam, bTraite);
  // The press took the mouse; the release that would have let it go never reaches the looper's own handling.
  if (nMessage == WM_LBUTTONUP && bTraite) ReleaseCapture();
}
