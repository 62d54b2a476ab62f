// The table's controller: its message map over the list's, the table's private messages and the column requests
// of other threads, the deferred row layout, the keys and characters, the commands, the focus, the scroll bars,
// the size, move and position changes, the non-client hit test and the non-client mouse messages.
#include "controls/table/table/table_controller.h"

#include <windowsx.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/interface_thread.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/base/window_paint_host.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "draw/timers/timer.h"
#include "windows/window/window.h"

namespace {
// Alt is down in a key message's lParam.
constexpr LPARAM kKeyAltDown = 1 << 29;
// The modifier bits of a character offered to the window's shortcuts.
constexpr WPARAM kShortcutShift = 0x10000000;
constexpr WPARAM kShortcutCtrl = 0x20000000;
constexpr WPARAM kShortcutAlt = 0x40000000;
// The edit notification that a column's control took the focus.
constexpr WORD kNotificationFocusTaken = EN_SETFOCUS;

// Whether the table's window is busy: the user moves or sizes it, or it closes.
bool bFenetreOccupee(CChampTable& table) {
  ox::WindowPaintHost* pclFenetre = table.pclGetHotePeintureMere();
  return pclFenetre && pclFenetre->bEstOccupee();
}
}  // namespace

CControleurTable::CControleurTable(CChampTable* pclTable) : CControleurListe(pclTable) {}

CControleurTable::~CControleurTable() { delete m_pclMinuterieDisposition; }

CChampTable* CControleurTable::pclGetTable() const { return static_cast<CChampTable*>(pclGetListe()); }

const CControleur::Carte& CControleurTable::CarteMessages() const {
  static const Carte carte(CControleurListe::CarteMessages(),
                           {
                               Entree(ox::kMessageTableSortOnColumn, &CControleurTable::OnTriTitre),
                               Entree(ox::kMessageTableColumnWidth, &CControleurTable::OnRedimensionneColonne),
                               Entree(ox::kMessageTableTotalsDue, &CControleurTable::OnTotauxARecalculer),
                               Entree(ox::kMessageTableDeleteColumn, &CControleurTable::OnSupprimeColonne),
                               Entree(ox::kMessageTableAddColumn, &CControleurTable::OnAjouteColonne),
                               Entree(ox::kMessageTableDeferredLayout, &CControleurTable::OnDispositionDifferee),
                               Entree(WM_NCCREATE, &CControleurTable::nSurCreationNonClient),
                               Entree(WM_NCHITTEST, &CControleurTable::nSurTestZone),
                               Entree(WM_WINDOWPOSCHANGING, &CControleurTable::nSurChangementPosition),
                               Entree(WM_NCLBUTTONDOWN, &CControleurTable::nSurBoutonGaucheEnfonceNonClient),
                               Entree(WM_NCLBUTTONUP, &CControleurTable::nSurBoutonGaucheRelacheNonClient),
                               Entree(WM_NCRBUTTONUP, &CControleurTable::nSurBoutonDroitRelacheNonClient),
                               Entree(WM_NCMOUSEMOVE, &CControleurTable::nSurDeplacementSourisNonClient),
                               Entree(WM_NCLBUTTONDBLCLK, &CControleurTable::nSurDoubleClicGaucheNonClient),
                               Entree(WM_VSCROLL, &CControleurTable::nSurDefilementVertical),
                               Entree(WM_HSCROLL, &CControleurTable::nSurDefilementHorizontal),
                               Entree(WM_CHAR, &CControleurTable::nSurCaractere),
                               Entree(WM_COMMAND, &CControleurTable::nSurCommande),
                               Entree(WM_MENUCOMMAND, &CControleurTable::nSurCommandeParPosition),
                           });
  return carte;
}

// ---- The table's private messages

LRESULT CControleurTable::OnTriTitre(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  const int32_t nColonne = static_cast<int32_t>(wParam) - 1;
  if (pclTable->bIndiceColonneValide(nColonne)) pclTable->bTrieSurColonne(nColonne, lParam != 0);
  return 0;
}

LRESULT CControleurTable::OnRedimensionneColonne(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  // The border's display position, below the count: a value equal to the count names no column.
  const auto nPosition = static_cast<int32_t>(lParam);
  if (nPosition < 0 || nPosition >= pclTable->nGetNbColonnes()) return 0;
  const int32_t nColonne = pclTable->nGetColonneAffichee(nPosition);
  if (nColonne < 0) return 0;
  const int32_t nLargeur = std::max(static_cast<int32_t>(wParam), pclTable->nDpiDepuis96(ox::kTableColumnWidthDragMin));
  pclTable->SetLargeurColonne(nColonne, nLargeur);
  // No event tells the application of a width dragged: it reads the column's width when it needs it.
  return 0;
}

LRESULT CControleurTable::OnTotauxARecalculer(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  // The next change of a row may post the message again.
  pclTable->m_rafraichissement.bTotauxEnAttente = 0;
  if (!pclTable->bAUnTotalCalcule() || !pclTable->m_bTotauxPerimes) return 0;
  pclTable->RecalculeTotaux();
  return 1;
}

// Another thread's column requests: a controller without its table takes nothing.
LRESULT CControleurTable::OnSupprimeColonne(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->TraiteDemandeColonne(ox::kMessageTableDeleteColumn, wParam, lParam) : 1;
}

LRESULT CControleurTable::OnAjouteColonne(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->TraiteDemandeColonne(ox::kMessageTableAddColumn, wParam, lParam) : 1;
}

// ---- The deferred row layout

LRESULT CControleurTable::OnDispositionDifferee(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  // While the window is busy (the user moves or sizes it) the step waits on the timer, every 250 ms.
  if (!bFenetreOccupee(*pclTable)) {
    EtapeDispositionDifferee(0);
    return 0;
  }
  if (!m_pclMinuterieDisposition) m_pclMinuterieDisposition = new CMinuterie;
  m_pclMinuterieDisposition->hFenetre = hGetHwnd();
  m_pclMinuterieDisposition->pclCible = this;
  m_pclMinuterieDisposition->pfnFonction = static_cast<FonctionMinuterie>(&CControleurTable::EtapeDispositionDifferee);
  m_pclMinuterieDisposition->Demarre(ox::kTableDeferredLayoutPeriod);
  return 0;
}

void CControleurTable::EtapeDispositionDifferee(uintptr_t /*nArgument*/) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || bFenetreOccupee(*pclTable)) return;
  pclTable->TermineDispositionLignes();
  if (m_pclMinuterieDisposition) m_pclMinuterieDisposition->Arrete();
}

// ---- Keys and characters

bool CControleurTable::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return false;
  if (evenement.nMessageTouche != WM_KEYDOWN && evenement.nMessageTouche != WM_SYSKEYDOWN) return false;
  if ((evenement.lParam & kKeyAltDown) && evenement.nCodeTouche == VK_F4) {
    // A window embedded in a child window leaves Alt+F4 to the table; any other closes through the system.
    CFenetre* pclFenetre = pclTable->pclGetFenetreMere();
    if (!pclFenetre || pclFenetre->bVeutTouche(VK_F4, evenement.lParam)) {
      nProcDefaut(WM_SYSKEYDOWN, evenement.wParam, evenement.lParam);
      return true;
    }
  }
  const ox::KeepAlive alive(*pclTable);
  // The table's keyboard operation takes a copy: every other key is the table's, which offers it to its window
  // first.
  ox::KeyEvent copie = evenement;
  // Enter and F2 edit the current row from its first editable column. Enter does so before the window sees it,
  // unless the only editable columns are check boxes: then the window (its default button) takes it first.
  const bool bEditeLigne = pclTable->bSaisieAutorisee(ox::kTableEditByKeys) && pclTable->m_nLigneCurseur >= 0;
  bool bOfferte = false;
  if (evenement.nCodeTouche == VK_RETURN && pclTable->bAucuneColonneSaisissable(true, ox::kTableEditByKeys)) {
    if (bTraiteToucheParFenetre(copie) || !alive.Continue()) return true;
    bOfferte = true;
  }
  if (!(evenement.nCodeTouche == VK_RETURN && bEditeLigne) && !bOfferte &&
      (bTraiteToucheParFenetre(copie) || !alive.Continue()))
    return true;
  if ((evenement.nCodeTouche == VK_RETURN || evenement.nCodeTouche == VK_F2) && bEditeLigne) {
    pclTable->bDemarreSaisie(pclTable->nColonneSaisissableVoisine(pclTable->m_nLigneCurseur, -1, false), 1);
    return true;
  }
  // Space toggles the first editable check box of the first selected row.
  if (evenement.nCodeTouche == VK_SPACE && pclTable->bSaisieAutorisee(ox::kTableEditByKeys) && !pclTable->m_bEnSaisie) {
    const int32_t nColonne = pclTable->nGetPremiereColonneInterrupteur();
    const int64_t nLigne = pclTable->nGetLigneSelectionnee(0);
    if (nColonne >= 0 && nLigne >= 0 && !pclTable->bCelluleInactive(nLigne, nColonne)) {
      pclTable->BasculeCaseACocher(nLigne, nColonne, ox::MouseEvent{}, 0);
      return true;
    }
  }
  // Ctrl with the keypad's plus fits the widths of the columns that take part in fits to their contents.
  if (evenement.nCodeTouche == VK_ADD && (GetKeyState(VK_CONTROL) & 0x8000)) {
    pclTable->AjusteLargeursColonnes(false, true);
    return true;
  }
  // Escape during a row's resizing, when the window left it, gives the row back its height.
  if (evenement.nCodeTouche == VK_ESCAPE && pclTable->m_nEtatSouris == ox::kTableMouseDraggingRowBorder) {
    pclTable->AnnuleRedimensionnementLigne();
    return true;
  }
  // An edit-mode table whose editor is closed leaves its current row through the row's checks, exit code and write
  // before a key moves it; a refusal keeps the user on the row. With Alt the list moves the row just the same (only
  // Alt with Left and Right scrolls), so those keys are checked too.
  if ((evenement.nMessageTouche == WM_KEYDOWN || evenement.nMessageTouche == WM_SYSKEYDOWN) &&
      (!pclTable->bValideSortieAvantTouche(evenement.nCodeTouche, (GetKeyState(VK_CONTROL) & 0x8000) != 0) ||
       !alive.Continue()))
    return true;
  // A table that selects cells moves its one selected cell with the arrows and the page keys.
  if (pclTable->bSelectionCellules() && pclTable->m_tabCellulesSelectionnees.nNombre() == 1 &&
      (pclTable->bDeplaceCelluleClavier(copie) || !alive.Continue()))
    return true;
  // Ctrl+0, on the keypad or not, takes the zoom back to 100 percent.
  if ((evenement.nCodeTouche == VK_NUMPAD0 || evenement.nCodeTouche == '0') && (GetKeyState(VK_CONTROL) & 0x8000)) {
    pclTable->ReinitialiseZoom();
    return true;
  }
  // A tree table opens, closes and climbs its branches with its own keys.
  if (pclTable->bToucheArbre(copie) || !alive.Continue()) return true;
  const ox::Handled nListe = CControleurListe::OnToucheEnfoncee(copie);
  // A system key that the list leaves (Alt with a letter opens the window's menu) goes on to the system, once.
  if (evenement.nMessageTouche == WM_SYSKEYDOWN && nListe == ox::Handled::No && alive.Continue())
    nProcDefaut(WM_SYSKEYDOWN, evenement.wParam, evenement.lParam);
  return true;
}

LRESULT CControleurTable::nSurCaractere(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  const auto c = static_cast<wchar_t>(wParam);
  if (c == L'\r' || !IsCharAlphaNumericW(c)) return 0;
  if (ox::WindowInput* pclFenetre = pclTable->pclGetSaisieFenetreMere()) {
    WPARAM nTouche = reinterpret_cast<WPARAM>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(c))));
    if (GetKeyState(VK_SHIFT) & 0x8000) nTouche |= kShortcutShift;
    if (GetKeyState(VK_CONTROL) & 0x8000) nTouche |= kShortcutCtrl;
    if (lParam & kKeyAltDown) nTouche |= kShortcutAlt;
    const ox::KeepAlive alive(*pclTable);
    if (pclFenetre->bTraiteRaccourci(nTouche, lParam) || !alive.Continue()) return 0;
  }
  pclTable->nRechercheFrappe(c);
  return 0;
}

// ---- Commands

LRESULT CControleurTable::nSurCommande(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  const auto hExpediteur = reinterpret_cast<HWND>(lParam);
  if (!hExpediteur) {
    // A menu's or an accelerator's command is the table's first: its automatic commands, and while a cell is
    // edited the edited column's control's.
    const ox::KeepAlive alive(*pclTable);
    if (pclTable->bTraiteCommandeMenu(LOWORD(wParam)) || !alive.Continue()) return 0;
    return OnCommand(wParam, lParam);
  }
  if (pclTable->m_pclChampEntete && pclTable->m_pclChampEntete->hGetHwnd() == hExpediteur)
    return OnCommand(wParam, lParam);
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    CChamp* pclCellule = pclTable->pclGetColonne(c)->pclGetChampCellule();
    if (!pclCellule || !pclCellule->bEstFenetreDe(hExpediteur)) continue;
    const LRESULT lResultat = OnCommand(wParam, lParam);
    if (HIWORD(wParam) == kNotificationFocusTaken) pclTable->m_nColonneSaisie = c;
    return lResultat;
  }
  return 0;
}

// ---- Focus, scroll bars, timer, the pointer leaving

ox::Handled CControleurTable::OnFocusRecu(ox::StateEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::Handled nSuite = CControleurListe::OnFocusRecu(evenement);
  if (pclTable->bEstActif() && pclTable->m_nLigneCurseur >= 0) pclTable->RedessineLigne(pclTable->m_nLigneCurseur, 0);
  return nSuite;
}

ox::Handled CControleurTable::OnFocusPerdu(ox::StateEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::Handled nSuite = CControleurListe::OnFocusPerdu(evenement);
  if (pclTable->m_nLigneCurseur >= 0) pclTable->RedessineLigne(pclTable->m_nLigneCurseur, 0);
  return nSuite;
}

LRESULT CControleurTable::nSurDefilementVertical(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  if (!pclTable->m_bTransposee) return OnDefilementVertical(wParam, lParam);
  pclTable->DefileColonnesTransposees(LOWORD(wParam), static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurTable::nSurDefilementHorizontal(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  if (!pclTable->m_bTransposee) {
    // The title control stands over a title that the scrolling moves.
    pclTable->FermeSaisieEntete();
    pclTable->CalculeDefilementHorizontal();
    OnDefilementHorizontal(wParam, lParam);
    return 0;
  }
  pclTable->DefileLignesTransposees(LOWORD(wParam), static_cast<int32_t>(wParam));
  return 0;
}

ox::Handled CControleurTable::OnMinuterie(ox::StateEvent& evenement) {
  if (!pclGetTable()) return ox::Handled::No;
  // The row-detail hover timer has a callback of its own and never reaches here.
  return CControleurListe::OnMinuterie(evenement);
}

LRESULT CControleurTable::OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  if (pclTable->m_nEtatSouris == ox::kTableMouseHeaderHot) pclTable->SetCurseur(ox::kTableMouseNone);
  // No cell is under the pointer any more: coming back over the same cell counts as a new hover.
  pclTable->SetCelluleSurvolee(-1, -1);
  pclTable->OublieCelluleChaude();
  CColonneConteneur::OublieSourisTable(*pclTable);
  return CControleurListe::OnSortieSourisPrive(wParam, lParam);
}

bool CControleurTable::bCurseurEnPoint(int32_t x, int32_t y) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return false;
  // TODO(containers): over a column, a host of the table that keeps a controller of its own for its controls sets
  // the cursor through that controller's cursor query. Waits on that host: no control keeps such a controller, and
  // nothing says which control it is or how the table reaches it. Meanwhile the table's own cursors, set from its
  // mouse mode, hold.
  (void)x;
  (void)y;
  return false;
}

// ---- Size, move, position

ox::Handled CControleurTable::OnTaille(ox::SizeEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  const ox::Handled nSuite = CControleurListe::OnTaille(evenement);
  // A table that shows its first row and holds two, its blank input row and the row being added counted, fits the
  // second one to its content.
  if (pclTable->m_nPremiereLigneVisible == 0 && pclTable->nGetNbLignesTotal() == 2)
    pclTable->AjusteHauteurLigne(1, ox::kTableRowHeightKeepControls, -1);
  return nSuite;
}

ox::Handled CControleurTable::OnDeplacement(ox::SizeEvent& evenement) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return ox::Handled::No;
  // The title control lies in the parent, where it would stay behind the table that moves.
  pclTable->FermeSaisieEntete();
  return CControleurListe::OnDeplacement(evenement);
}

LRESULT CControleurTable::nSurChangementPosition(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  // A table that its container places leaves the change to it, as any control does.
  if (pclTable->Geometrie().nDrapeauxPlacement & ox::kPlacedByContainer) return 0;
  // A table being hidden takes its title control with it.
  if (const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
      pPosition && (pPosition->flags & SWP_HIDEWINDOW))
    pclTable->FermeSaisieEntete();
  return OnPositionEnChangement(wParam, lParam);
}

LRESULT CControleurTable::nSurCreationNonClient(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  // Each column parks its cell control on the new window; the hidden columns that this adds need nothing more.
  for (int32_t c = 0, n = pclTable->nGetNbColonnes(); c < n; ++c) pclTable->pclGetColonne(c)->MetAJourCellule();
  // The break zones' controls join the new window, parked until a row places them.
  pclTable->CreeFenetresZones();
  // Each cell control lays out its parts again for the size and style that it was given.
  for (int32_t c = 0, n = pclTable->nGetNbColonnes(); c < n; ++c)
    if (CChamp* pclChamp = pclTable->pclGetColonne(c)->pclGetChampCellule()) pclChamp->ActualisePlacement();
  // The totals are computed for the rows that the table holds when it gets its window.
  if (pclTable->m_bTotauxActifs) {
    pclTable->m_bTotauxPerimes = 1;
    pclTable->RecalculeTotaux();
  }
  // The band's height is known before the system first lays out the frame, which makes room for it.
  pclTable->MajHauteurEntete(false);
  return OnProcDefaut(wParam, lParam);
}

// ---- The non-client hit test and mouse messages

int32_t CControleurTable::nZoneEnPointEcran(CChampTable& table, LPARAM lParam, POINT& point, int32_t& nColonne) {
  point = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  table.EcranVersClient(point);
  nColonne = -1;
  return nZoneEnPoint(table, point.x, point.y, nColonne);
}

LRESULT CControleurTable::nSurTestZone(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  if (ox::bEstThreadInterface() || pclTable->bAccepteSaisieContexte()) return HTTRANSPARENT;
  // Over the title that holds the open title control, the control takes the mouse.
  if (pclTable->bSaisieEnteteAffichee()) {
    POINT point{};
    int32_t nColonne = -1;
    if (nZoneEnPointEcran(*pclTable, lParam, point, nColonne) == ox::kTableZoneTitle &&
        nColonne == pclTable->m_saisieEntete.nColonne)
      return HTTRANSPARENT;
  }
  return OnTestZone(wParam, lParam);
}

LRESULT CControleurTable::nSurBoutonGaucheEnfonceNonClient(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  const ox::KeepAlive alive(*pclTable);
  POINT point{};
  int32_t nColonne = -1;
  const int32_t nZone = nZoneEnPointEcran(*pclTable, lParam, point, nColonne);
  if (pclTable->bBoutonGaucheEnfonceEntete(nZone, nColonne, point.x, point.y)) return 0;
  if (!alive.Continue()) return 0;
  // The header's press handling draws what it changes itself: no further refresh follows the list's handling.
  OnNcLButtonDown(wParam, lParam);
  return 0;
}

LRESULT CControleurTable::nSurBoutonGaucheRelacheNonClient(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  if (!pclTable->bEstDeroulanteOuPopup()) ReleaseCapture();
  if (pclTable->m_nEtatSouris == ox::kTableMouseDraggingColumnBorder) {
    pclTable->SetCurseur(ox::kTableMouseNone);
    return 0;
  }
  return nProcDefaut(WM_NCLBUTTONUP, wParam, lParam);
}

LRESULT CControleurTable::nSurDeplacementSourisNonClient(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  POINT point{};
  int32_t nColonne = -1;
  const int32_t nZone = nZoneEnPointEcran(*pclTable, lParam, point, nColonne);
  if (pclTable->bSourisDeplaceeTitrePresse(point.x, point.y)) return 0;
  const ox::KeepAlive alive(*pclTable);
  pclTable->SourisDeplaceeEntete(nZone, nColonne, static_cast<uint32_t>(wParam), GET_X_LPARAM(lParam),
                                 GET_Y_LPARAM(lParam));
  if (!alive.Continue()) return 0;
  return OnNcMouseMove(wParam, lParam);
}

LRESULT CControleurTable::nSurDoubleClicGaucheNonClient(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  POINT point{};
  int32_t nColonne = -1;
  const int32_t nZone = nZoneEnPointEcran(*pclTable, lParam, point, nColonne);
  if (pclTable->bDoubleClicEntete(nZone, nColonne, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 0;
  return OnNcLButtonDblClk(wParam, lParam);
}

LRESULT CControleurTable::nSurBoutonDroitRelacheNonClient(WPARAM /*wParam*/, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  POINT point{};
  int32_t nColonne = -1;
  int32_t nZone = nZoneEnPointEcran(*pclTable, lParam, point, nColonne);
  // Beside the titles, the band's menu is the one of the title at its start.
  if (nZone == ox::kTableZoneNone && point.x < pclTable->Geometrie().nLargeurClient)
    nZone = nZoneEnPoint(*pclTable, 1, point.y, nColonne);
  pclTable->BoutonDroitRelacheEntete(nZone, nColonne, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  return 0;
}

LRESULT CControleurTable::nSurCommandeParPosition(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return 1;
  pclTable->bTraiteCommandeParPosition(reinterpret_cast<HMENU>(lParam), static_cast<int32_t>(wParam));
  return 0;
}
