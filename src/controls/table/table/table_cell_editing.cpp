// In-place editing of a table's cells: starting it, the column controls opened over the current row, entering and
// leaving a cell with its checks and events, the row move while editing, the end of editing, and the click on a
// cell that starts it.
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list_recent.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_event_answer.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_repeated_controls.h"

namespace {
// Two fonts alike in everything that the control's look shows.
bool bMemePolice(const LOGFONTW& a, const LOGFONTW& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         wcscmp(a.lfFaceName, b.lfFaceName) == 0;
}
// The way of editing that the program asks for: a cell that the program names.
constexpr int32_t kFaconProgramme = 3;
// A stored selection mode of the run-time coding (3 single, 4 multiple, 5 none) in the old one (1, 2, 0).
int32_t nModeAncienCodage(int32_t nMode) {
  switch (nMode) {
    case ox::kTableSelectionSingle:
      return 1;
    case ox::kTableSelectionMultiple:
      return 2;
    case ox::kTableSelectionNone:
      return 0;
    default:
      return nMode;
  }
}
// The kind of input question that a read-only table answers yes to, as an enabled one does.
constexpr int32_t kGenreSaisieTouches = 4;
// The table's editing words (`m_tabEtatSaisie`): the column being opened, and the opening, ending and starting
// flags.
constexpr int32_t kSlotColonneOuverture = 0;
constexpr int32_t kSlotOuverture = 1;
constexpr int32_t kSlotFin = ox::kTableEditSlotEnding;
constexpr int32_t kSlotDemarrage = ox::kTableEditSlotStarting;
// The editing flags (`m_tabDrapeauxSaisie`): the list's row operation running for a move, the row entry running
// for a move that asked for it.
constexpr int32_t kDrapeauDeplacement = 0;
constexpr int32_t kDrapeauEntreeLigne = 1;
// Where a parked column control waits, off every cell.
constexpr int32_t kHorsVue = -2000;
// A row brought into view whole (`CChampListe::AmeneLigneEnVue`).
constexpr uint32_t kVueEntiere = 0x2;
// The column cell-control types that are never edited: labels and the progress bar's own kind.
constexpr int32_t kTypeNonEditable1 = 3;
constexpr int32_t kTypeNonEditable2 = 10;
// The state of a column's control over a read-only cell.
constexpr int32_t kEtatCelluleLectureSeule = ox::kStateGreyed;
// The control state that only a table takes, in which it selects nothing.
constexpr int32_t kEtatTablePropre = 5;

// A notification of a control whose answer is whether the window survived it, the focus stayed where it was and
// the code did not return 0. Given a column, the event raised is the column's own, answered through the table's
// code. The strict reading is the column exit's.
bool bNotifieSansDeplacement(CChamp& champ, CChampTable& table, int32_t nCode, CColonne* pclColonne = nullptr,
                             bool bLectureStricte = false) {
  const HWND hTable = table.hGetHwnd();
  const ox::KeepAlive alive(table);
  const HWND hFocus = GetFocus();
  ox::ReponseEvenement reponse(pclColonne ? static_cast<CChamp&>(table) : champ);
  if (pclColonne)
    pclColonne->DeclencheEvenement(nCode, 0);
  else
    champ.bNotifie(nCode, 0, 0, nullptr);
  reponse.Rend();
  if (!alive.Continue() || !hTable || !IsWindow(hTable)) return false;
  // Code that moved the focus elsewhere refuses the move.
  return GetFocus() == hFocus && (bLectureStricte ? reponse.bAccepteStrict() : reponse.bAccepte());
}

// A control's value that types nothing: none, or an empty text.
bool bValeurSaisieVide(const CValeur& valeur) {
  return valeur.nCode() == 0 || (valeur.bEstChaine() && bValeurTexteVide(valeur));
}
}  // namespace

// ---- Permissions, the effective mode and the events

bool CChampTable::bSaisieAutorisee(int32_t nFacon) {
  if (!hGetHwnd() || bEstInactif() || !CChamp::bSaisieAutorisee()) return false;
  // Planning clicks edit any table; keys and clicks only one that is in edit mode.
  if (nFacon == ox::kTableEditByPlanning) return true;
  return m_bModeEdition != 0;
}

int32_t CChampTable::nGetModeSelectionEffectif() {
  // The table's own state selects nothing.
  if (EtatAffichage().nEtat == kEtatTablePropre) return 0;
  // A table that is loading its rows counts as inactive.
  const bool bChargement = m_nOptionChargement && (nGetEtatChargement() == ox::kTableLoadingRunning ||
                                                   nGetEtatChargement() == ox::kTableLoadingProgressive);
  const bool bInactif = EtatAffichage().nEtat != ox::kStateActive || bChargement;
  if (m_bModeEdition) {
    if (bInactif || bAucuneColonneSaisissable(true, 1)) return ox::kTableEffectiveRowEvents;
    return ox::kTableEffectiveEdit;
  }
  const int32_t nMode = nGetModeSelectionStocke();
  return bInactif ? nModeAncienCodage(nMode) : nMode;
}

int32_t CChampTable::nGetModeSelectionVu() {
  if (EtatAffichage().nEtat == kEtatTablePropre) return 0;
  if (m_bModeEdition)
    return bAucuneColonneSaisissable(true, 1) ? ox::kTableEffectiveRowEvents : ox::kTableEffectiveEdit;
  return nModeAncienCodage(nGetModeSelectionStocke());
}

bool CChampTable::bModeSaisieActif() {
  if (EtatAffichage().nEtat != ox::kStateActive) return false;
  const int32_t nMode = nGetModeSelectionVu();
  return nMode == ox::kTableEffectiveRowEvents || nMode == ox::kTableEffectiveEdit;
}

bool CChampTable::bSaisiePossible(int32_t nGenre, int32_t nArgument) {
  const int32_t nEtat = EtatAffichage().nEtat;
  if (nGenre == kGenreSaisieTouches && (nEtat == ox::kStateActive || nEtat == ox::kStateNoInput)) return true;
  return bModeSaisieActif() && !bAucuneColonneSaisissable(false, nArgument);
}

bool CChampTable::bNotifieEntreeLigne() { return bNotifieSansDeplacement(*this, *this, ox::kEventRowEntry); }

bool CChampTable::bNotifieSortieLigne() {
  const ox::KeepAlive alive(*this);
  const HWND hFocus = GetFocus();
  bNotifie(ox::kEventRowExit, 0, 0, nullptr);
  if (!alive.Continue() || !bAFenetreSysteme()) return false;
  return GetFocus() == hFocus;
}

bool CChampTable::bNotifieEntreeColonne(int32_t nColonne) {
  if (!hGetHwnd() || !bIndiceColonneValide(nColonne)) return true;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  if (!pclChamp) return true;
  // While the entry event runs, the application knows the control's window as the one being entered.
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte) pclContexte->SetFocusEnAttente(pclChamp->hGetHwnd());
  // A container column's entry is the column's own event: its container, the column's content, raises none.
  const bool bAccepte = bNotifieSansDeplacement(*pclChamp, *this, ox::kEventEntry,
                                                pclColonne->pclGetColonneConteneur() ? pclColonne : nullptr);
  if (gpclContexteApplication) gpclContexteApplication->SetFocusEnAttente(nullptr);
  return bAccepte;
}

bool CChampTable::bNotifieSortieColonne(int32_t nColonne) {
  if (m_tabDrapeauxSaisie[kDrapeauEntreeLigne] || !bIndiceColonneValide(nColonne)) return true;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  if (!pclChamp) return true;
  const ox::Reference<CChamp> champ(pclChamp);
  // As its entry, a container column's exit is the column's own event.
  return bNotifieSansDeplacement(*pclChamp, *this, ox::kEventExit,
                                 pclColonne->pclGetColonneConteneur() ? pclColonne : nullptr, true);
}

bool CChampTable::bEvenementEntreeLigne() {
  const ox::KeepAlive alive(*this);
  if (bNotifieEntreeLigne()) return true;
  // A refused row forgets the row that the list was heading for.
  if (alive.Continue()) m_nLigneEnAttente = -1;
  return false;
}

// ---- Which cells are edited

bool CChampTable::bCelluleSaisissable(int64_t nLigne, int32_t nColonne, int32_t nTest) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  const int32_t nType = pclColonne->nGetTypeCellule();
  if (nType == kTypeNonEditable1 || nType == kTypeNonEditable2 || !pclColonne->pclGetChampCellule()) return false;
  if (!pclColonne->bSaisissable(nTest)) return false;
  if (nLigne < 0) return true;
  // A cell whose row or own state keeps the keyboard off is not entered.
  if (bCelluleBloquee(nLigne, nColonne)) return false;
  return !(m_bCellulesFusionnees && bCelluleCouverteHaut(nLigne, nColonne));
}

int32_t CChampTable::nColonneSaisissableVoisine(int64_t nLigne, int32_t nColonne, bool bArriere) {
  int32_t p = nColonne < 0 ? (bArriere ? m_nNbColonnes : -1) : nGetPositionAffichageColonne(nColonne);
  for (p += bArriere ? -1 : 1; p >= 0 && p < m_nNbColonnes; p += bArriere ? -1 : 1) {
    const int32_t c = nGetColonneAffichee(p);
    if (c >= 0 && bCelluleSaisissable(nLigne, c, 3)) return c;
  }
  return -1;
}

CColonne* CChampTable::pclGetColonneEditee() {
  return m_bEnSaisie && bIndiceColonneValide(m_nColonneSaisie) ? m_tabColonnes[m_nColonneSaisie] : nullptr;
}

// ---- Placing the column controls

void CChampTable::CalculeRectangleControle(int64_t nLigne, int32_t nColonne, RECT& rect) {
  const RECT rcRange{kHorsVue, kHorsVue, kHorsVue, kHorsVue};
  // A cell covered by a merge from the left or from above has no control of its own.
  if (m_bCellulesFusionnees && (bCelluleCouverteGauche(nLigne, nColonne) || bCelluleCouverteHaut(nLigne, nColonne))) {
    rect = rcRange;
    return;
  }
  rect = m_bCellulesFusionnees ? rcGetCelluleFusionnee(nLigne, nColonne)
                               : rcGetCellule(nLigne, nGetPositionAffichageColonne(nColonne), nullptr);
  // An expanded row's detail window lies below its cells: the control keeps to the cells. In a row that can have a
  // detail, the first column's control leaves the expand button and its margin free.
  if (!m_bTransposee && nLigne >= 0 && bDetailLigneActif()) {
    const int32_t nDetail = nGetHauteurDetailDeployee(nLigne);
    if (nDetail > 0 && nDetail < rect.bottom - rect.top) rect.bottom -= nDetail;
    if (bLignePeutAvoirDetail(nLigne) && nColonne == nGetPremiereColonneVisible()) {
      const RECT bouton = rcGetBoutonDetail(rect);
      rect.left = std::min(std::max<LONG>(rect.left, bouton.right + (bouton.left - rect.left)), rect.right);
    }
  }
  CColonne& colonne = *m_tabColonnes[nColonne];
  // A column scrolled under the frozen ones is cut at their edge, and parked when nothing of it is left.
  if (!colonne.m_bFigee) {
    const int32_t nFigee = nGetLargeurFigee();
    LONG& nDebut = m_bTransposee ? rect.top : rect.left;
    LONG& nFin = m_bTransposee ? rect.bottom : rect.right;
    if (nFigee > 0 && nDebut < nFigee) {
      nDebut = nFigee;
      if (nFin <= nDebut) {
        rect = rcRange;
        return;
      }
    }
  }
  // The grid lines stay visible beside a control that draws no border of its own.
  if (!colonne.bControleAvecBordure()) {
    if (CElementStyleTable* pclStyle = pclGetStyleTable()) {
      if (ox::bGrilleVerticale(*pclStyle)) --(m_bTransposee ? rect.bottom : rect.right);
      if (ox::bGrilleHorizontale(*pclStyle)) --(m_bTransposee ? rect.right : rect.bottom);
    }
  }
  // A progress planning's control takes the table's whole height.
  if (colonne.nGetTypeCellule() == ox::kTableKindPlanning) {
    RECT client{};
    GetRectClient(client);
    rect.top = 0;
    rect.bottom = client.bottom - client.top;
  }
}

bool CChampTable::bControleColonneRange(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return true;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  if (!pclChamp || !pclChamp->hGetHwnd()) return true;
  RECT rc{};
  GetWindowRect(pclChamp->hGetHwnd(), &rc);
  MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  return rc.left == kHorsVue && rc.top == kHorsVue;
}

bool CChampTable::bControlesRanges() {
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (bCelluleSaisissable(-1, c, 3) && !bControleColonneRange(c)) return false;
  return true;
}

void CChampTable::RangeControles() {
  if (m_pclComboProprietaire) return;
  const RECT rcRange{kHorsVue, kHorsVue, kHorsVue, kHorsVue};
  HDWP hLot = nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    if (!pclChamp || !pclChamp->hGetHwnd() || bControleColonneRange(c)) continue;
    if (bCelluleSaisissable(-1, c, 3) || pclColonne->m_bAfficheHorsSaisie)
      pclColonne->PlaceCellule(&rcRange, nullptr, hLot);
  }
}

void CChampTable::AfficheControleColonne(int64_t nLigne, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  m_tabColonnes[nColonne]->m_bAfficheHorsSaisie = 1;
  RedessineLigne(nLigne, 0);
  if (m_bEnSaisie && nLigne == m_nLigneCurseur) ReplaceControlesEdition(0);
}

void CChampTable::PrepareControleColonne(CColonne* pclColonne, int32_t nColonne) {
  CChamp* pclChamp = pclColonne ? pclColonne->pclGetChampCellule() : nullptr;
  if (!pclChamp || pclColonne->nGetTypeCellule() == ox::kTableKindPlanning || m_nLigneCurseur < 0) return;
  // The control takes the look of the cell it stands over: its effective style's background, font and text colour.
  CCelluleTable* pclCellules = pclGetCellulesLigne(m_nLigneCurseur);
  if (CStyleTexte* pclStyle = pclGetStyleCellule(pclCellules, m_nLigneCurseur, nColonne, false)) {
    uint32_t nFond = pclStyle->nGetCouleurFond();
    // A derived table's lone check box shows the table's background, else its parent's.
    if (bCouleurParDefaut(nFond) && bCaseACocherSeule(nColonne)) {
      nFond = nGetCouleurFond();
      if (CChamp* pclParent = pclGetChampParent(); bCouleurParDefaut(nFond) && pclParent)
        pclParent->GetCouleurFond(nFond);
    }
    CValeur fond;
    fond.SetEntier(static_cast<int32_t>(nFond));
    pclChamp->bSetProprieteParId(Property::BackgroundColour, fond, nullptr);
    // A rich text that the edit holds keeps its own fonts and colours.
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp);
    if (!pclSaisie || !pclSaisie->bEstRTF() || pclSaisie->bEstVide()) {
      LOGFONTW police{};
      pclStyle->police().GetLogFont(police);
      LOGFONTW actuelle{};
      if (!pclChamp->bGetLogFont(actuelle, nullptr) || !bMemePolice(police, actuelle)) {
        pclChamp->SetPolice(police, pclStyle->nGetCouleur());
      } else {
        CValeur texte;
        texte.SetEntier(static_cast<int32_t>(pclStyle->nGetCouleur()));
        pclChamp->bSetProprieteParId(Property::TextColour, texte, nullptr);
      }
    }
    ::nLibereReference(pclStyle);
  }
  // The cell attributes' edit value is handed to no control: no control operation takes one.
  // A read-only cell puts its control in the read-only state, any other in the active one.
  const int32_t nEtat = bCelluleBloquee(m_nLigneCurseur, nColonne) ? kEtatCelluleLectureSeule : ox::kStateActive;
  if (pclChamp->EtatAffichage().nEtat != nEtat) pclChamp->SetEtat(nEtat);
}

void CChampTable::SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux) {
  CChampListe::SetLigneCurseur(nLigne, nDrapeaux);
  // The break zones' controls follow the caret row's groups.
  ReplaceControlesZones();
  if (!m_bEnSaisie) return;
  if (nLigne < 0) {
    if (!(nDrapeaux & ox::kCaretQuiet)) TermineSaisieCellule(0);
    return;
  }
  ReplaceControlesEdition(1);
}

void CChampTable::ReplaceControlesEdition(int32_t nMode) {
  const int32_t nAvant = std::exchange(m_tabEtatLargeurs[ox::kTableWidthSlotGuard], 1);
  const int64_t nLigne = m_nLigneCurseur;
  if (!m_bEnSaisie || nLigne < 0 || !hGetHwnd()) {
    if (!m_bEnSaisie) SetLigneControlesActifs(-1);
    RangeControles();
    m_tabEtatLargeurs[ox::kTableWidthSlotGuard] = nAvant;
    return;
  }
  m_nLigneSaisie = nLigne;
  SetLigneControlesActifs(nLigne);
  RECT client{};
  GetRectClient(client);
  HDWP hLot = nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    if (!pclColonne->pclGetChampCellule()) continue;
    RECT rc{};
    CalculeRectangleControle(nLigne, c, rc);
    RECT visible{};
    // A column out of view, or one whose cells are not edited, keeps its control parked.
    if (!pclColonne->bEstAffichee() || !bCelluleSaisissable(nLigne, c, 1) || !IntersectRect(&visible, &rc, &client)) {
      const RECT rcRange{kHorsVue, kHorsVue, kHorsVue, kHorsVue};
      if (!bControleColonneRange(c)) pclColonne->PlaceCellule(&rcRange, nullptr, hLot);
      continue;
    }
    // The control shows the cell's value when it is placed anew (mode 1) or was parked.
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 0);
    CValeur vide;
    const bool bAvecValeur = nMode != 0 || bControleColonneRange(c);
    pclColonne->PlaceCellule(&rc, bAvecValeur ? (pclValeur ? pclValeur : &vide) : nullptr, hLot);
    PrepareControleColonne(pclColonne, c);
  }
  m_tabEtatLargeurs[ox::kTableWidthSlotGuard] = nAvant;
}

// ---- Starting

bool CChampTable::bDemarreSaisie(int32_t nColonne, int32_t nFacon) {
  if (!bSaisieAutorisee(nFacon)) return false;
  if (m_bEnSaisie) {
    ReplaceControlesEdition(1);
    return true;
  }
  const ox::KeepAlive alive(*this);
  if (!bAvantEdition() || !alive.Continue() || !hGetHwnd()) return false;
  m_bEnSaisie = 1;
  m_tabEtatSaisie[kSlotDemarrage] = 1;
  // A bound table's source stands on the row's record before anything of the row is edited.
  if (!bSynchroniseEnregistrement()) {
    if (alive.Continue()) {
      m_bEnSaisie = 0;
      m_tabEtatSaisie[kSlotDemarrage] = 0;
    }
    return false;
  }
  if (bNotifieEntreeLigne()) {
    if (bEntreSaisieCellule(m_nLigneCurseur, nColonne, nFacon, 0)) {
      m_bEnSaisie = 0;
      m_tabEtatSaisie[kSlotDemarrage] = 0;
      return bOuvreSaisie(nColonne, nFacon);
    }
    if (!alive.Continue() || !hGetHwnd()) return false;
    m_tabEtatSaisie[kSlotDemarrage] = 0;
    // The entry moved the focus onto another column's control: the controls open anyway.
    CChamp* pclFocus = CChamp::pclGetChampParHwnd(GetFocus());
    if (pclFocus && nGetIndiceColonneDuChamp(pclFocus) >= 0) {
      m_bEnSaisie = 0;
      bOuvreSaisie(nColonne, nFacon);
      return false;
    }
    m_bEnSaisie = 0;
    return false;
  }
  if (!alive.Continue() || !hGetHwnd()) return false;
  m_tabEtatSaisie[kSlotDemarrage] = 0;
  CChamp* pclFocus = CChamp::pclGetChampParHwnd(GetFocus());
  const int32_t nFocus = pclFocus == this ? m_nColonneSaisie : pclFocus ? nGetIndiceColonneDuChamp(pclFocus) : -1;
  if (nFocus < 0) {
    m_bEnSaisie = 0;
    return false;
  }
  if (m_bEnSaisie && nFocus == m_nColonneSaisie) return false;
  m_bEnSaisie = 0;
  bOuvreSaisie(nColonne, nFacon);
  return false;
}

bool CChampTable::bOuvreSaisie(int32_t nColonne, int32_t nFacon) {
  if (!bSaisieAutorisee(nFacon)) return false;
  if (m_bEnSaisie) {
    ReplaceControlesEdition(1);
    return true;
  }
  m_bEnSaisie = 1;
  m_tabEtatSaisie[kSlotOuverture] = 1;
  m_tabEtatSaisie[kSlotColonneOuverture] = nColonne;
  // The current row's cells lend the column controls nothing more: what their attribute objects give a control
  // (its colours, font and state) it takes from the cell as it is placed (`PrepareControleColonne`).
  RedessineLigne(m_nLigneCurseur, 0);
  ReplaceControlesEdition(1);
  m_tabEtatSaisie[kSlotOuverture] = 0;
  m_tabEtatSaisie[kSlotColonneOuverture] = -1;
  if (nColonne < 0) {
    m_bEnSaisie = 0;
    return true;
  }
  SetColonneEditee(nColonne, false);
  // A Shift selection needs no anchor cancelled: the list takes its anchor from the selection itself.
  return true;
}

void CChampTable::SetColonneEditee(int32_t nColonne, bool bSansDefilement) {
  if (!bIndiceColonneValide(nColonne)) return;
  if (bControleColonneRange(nColonne)) ReplaceControlesEdition(0);
  if (!bSansDefilement) AfficheColonne(nColonne);
  m_tabColonnes[nColonne]->DonneFocusCellule();
  m_nColonneSaisie = nColonne;
}

// ---- Entering and leaving a cell

namespace {
// The focus is on the control, or on a window inside it (a combo box passes the focus on to its edit part).
bool bFocusSurControle(CChamp* pclChamp) {
  const HWND hChamp = pclChamp ? pclChamp->hGetHwnd() : nullptr;
  const HWND hFocus = GetFocus();
  return hChamp && hFocus && (hFocus == hChamp || IsChild(hChamp, hFocus));
}
}  // namespace

bool CChampTable::bEntreSaisieCellule(int64_t nLigne, int32_t nColonne, int32_t nTest, int32_t nMode) {
  if (nColonne < 0) nColonne = m_nColonneSaisie;
  if (nColonne < 0) nColonne = nColonneSaisissableVoisine(nLigne, -1, false);
  if (nColonne < 0 || !bCelluleSaisissable(nLigne, nColonne, nTest)) return false;
  const ox::KeepAlive alive(*this);
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  const ox::Reference<CChamp> champ(pclChamp);
  const int32_t nPrecedente = std::exchange(m_nColonneSaisie, nColonne);
  // The control must be over its cell before it takes the focus.
  if (m_bEnSaisie && bControleColonneRange(nColonne)) ReplaceControlesEdition(0);
  pclColonne->DonneFocusCellule();
  if (!bFocusSurControle(pclChamp)) {
    m_nColonneSaisie = nPrecedente;
    return false;
  }
  return bAcheveEntreeCellule(nLigne, nColonne, nPrecedente, nMode != 1, false);
}

bool CChampTable::bAcheveEntreeCellule(int64_t nLigne, int32_t nColonne, int32_t nPrecedente, bool bNotifie,
                                       bool bFocusAVenir) {
  if (!bIndiceColonneValide(nColonne)) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CColonne> colonne(m_tabColonnes[nColonne]);
  const ox::Reference<CChamp> champ(colonne->pclGetChampCellule());
  // Entry code may delete columns: the column the editing came from is found again by what it is, not by where it
  // stood (the deletion itself keeps the edited column and the cell entered).
  const auto colonneA = [this](int32_t n) {
    return ox::Reference<CColonne>(bIndiceColonneValide(n) ? m_tabColonnes[n] : nullptr);
  };
  const ox::Reference<CColonne> precedente = colonneA(nPrecedente);
  const bool bAccepte = !bNotifie || bNotifieEntreeColonne(nColonne);
  if (!alive.Continue() || !hGetHwnd()) return false;
  // The column the editing came from may have moved or gone even when the one entered kept its place.
  nPrecedente = precedente ? nGetIndiceColonne(precedente.Get()) : -1;
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne] != colonne.Get()) {
    nColonne = nGetIndiceColonne(colonne.Get());
    // The deletion has kept the edited column's index: the column that the entry code moved the editing to, or the
    // one entered, is edited under its index of now. A deleted column leaves no cell entered. Its deletion ended
    // its editing: an event that refused leaves none edited; one that accepted sends the editing back to the
    // column it came from, if that is left, as the entered column's control cannot have the focus.
    if (nColonne < 0) {
      if (bAccepte) m_nColonneSaisie = nPrecedente;
      return false;
    }
    // A column moved down by the deletion of one before it has its control over the cell where it now stands.
    if (m_bEnSaisie) ReplaceControlesEdition(0);
  }
  CColonne* pclColonne = colonne.Get();
  // The entry code that moved the editing elsewhere and refused leaves it there.
  if (m_nColonneSaisie != nColonne && !bAccepte) return false;
  m_nColonneSaisie = (bFocusAVenir ? bAccepte : bFocusSurControle(champ.Get())) ? nColonne : nPrecedente;
  if (!bAccepte) return false;
  // Another column's rich-text editor hides its selection.
  pclColonne->EffaceSelectionsAutres();
  NoteEntreeCellule(nLigne, nColonne);
  return true;
}

void CChampTable::NoteEntreeCellule(int64_t nLigne, int32_t nColonne) {
  // The cell takes each change of its control at once: Escape puts back what it held when it was entered.
  const CValeur* pclAvant = pclGetValeurCellule(nColonne, nLigne, 0);
  m_celluleEntree.valeur = pclAvant ? *pclAvant : CValeur();
  m_celluleEntree.nLigne = nLigne;
  m_celluleEntree.nColonne = nColonne;
  DebutEdition(nLigne, nColonne);
}

bool CChampTable::bEstCelluleEntree(int64_t nLigne, int32_t nColonne) const {
  return m_celluleEntree.nLigne == nLigne && m_celluleEntree.nColonne == nColonne;
}

bool CChampTable::bValideEditeurColonne(CColonne* pclColonne) {
  if (!pclColonne || pclColonne->nGetTypeCellule() != ox::kColumnKindEdit) return true;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule());
  if (!pclSaisie) return true;
  if (pclSaisie->hGetHwnd() && GetFocus() == pclSaisie->hGetHwnd() && !pclSaisie->bVerifieSaisie()) return false;
  // An edit that keeps its input history closes its pop-up list and records the text entered; then the text typed
  // becomes the edit's value.
  if (pclSaisie->bMemoriseHistorique()) {
    const ox::KeepAlive alive(*this);
    pclSaisie->bFermePopupSiOuverte(ox::kPopupCloseExit);
    if (!alive.Continue()) return false;
    pclSaisie->AjouteHistoriqueSaisie();
  }
  if (pclSaisie->hGetHwnd()) pclSaisie->MajValeurDepuisFenetre();
  return true;
}

bool CChampTable::bValideEditeurs() {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!bCelluleSaisissable(-1, c, 3) || bValideEditeurColonne(m_tabColonnes[c])) continue;
    bEntreSaisieCellule(m_nLigneCurseur, c, 3, 0);
    AfficheColonne(c);
    return false;
  }
  return true;
}

void CChampTable::GetValeurControleCellule(CChamp* pclChamp, CValeur& valeur) {
  if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp); pclSaisie && pclSaisie->bEstChampMotDePasse())
    pclSaisie->GetValeur(valeur);
  else if (pclChamp)
    pclChamp->GetValeurChamp(valeur);
}

void CChampTable::SetValeurControleCellule(CChamp* pclChamp, CValeur& valeur) {
  if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp); pclSaisie && pclSaisie->bEstChampMotDePasse())
    pclSaisie->SetValeur(valeur);
  else if (pclChamp)
    pclChamp->SetValeurChamp(valeur);
}

CChamp* CChampTable::pclChampValeurCellule(CColonne& colonne, int64_t nLigne, int32_t nColonne, CValeur& valeur) {
  auto* pclConteneur = static_cast<CColonneConteneur*>(colonne.pclGetColonneConteneur());
  if (!pclConteneur) {
    CChamp* pclChamp = colonne.pclGetChampCellule();
    if (pclChamp) GetValeurControleCellule(pclChamp, valeur);
    return pclChamp;
  }
  // A container column's cell holds its value child's value, which the child stores as it changes. Only the value
  // child that is typed into still shows its own row: the container's own value is no cell's, and a child without
  // the focus shows whichever row was drawn last.
  CChamp* pclEnfant = pclConteneur->pclGetEnfantValeur();
  // It is read through the property it keeps per row, as it stores it: a toggle button's checked state, not its
  // caption.
  if (pclEnfant && pclEnfant->bAFocus() &&
      pclEnfant->bGetProprieteParId(static_cast<Property>(ox::nProprieteRepetee(pclEnfant)), valeur, nullptr))
    return pclEnfant;
  if (const CValeur* pclCellule = pclGetValeurCellule(nColonne, nLigne, 0)) valeur = *pclCellule;
  return nullptr;
}

bool CChampTable::bQuitteCellule(int64_t nLigne, int32_t nColonne, int32_t /*nReserve*/, bool bEcrit) {
  if (!bIndiceColonneValide(nColonne)) return true;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  if (!pclChamp) return true;
  // A control that runs its own exit is being left already.
  if (pclChamp->bSortieEnCours()) return true;
  if (!bValideEditeurColonne(pclColonne)) return false;
  // The cell takes the control's value before the exit event, which reads it. A value typed into the input row
  // makes it a row first; an input row left empty stays one.
  CValeur valeur;
  CChamp* pclSource = pclChampValeurCellule(*pclColonne, nLigne, nColonne, valeur);
  if (bEstLigneSaisie(nLigne) && !bValeurSaisieVide(valeur)) {
    // The new row is laid out under the editors, which show its empty cells: they get the typed value back.
    nLigne = nCreeLigneSiVide(nLigne);
    if (nLigne >= 0) m_nLigneSaisie = nLigne;
    // A container column's value child takes it back through the property it was read with.
    if (pclSource && pclColonne->pclGetColonneConteneur()) {
      CValeur copie(valeur);
      pclSource->bSetProprieteParId(static_cast<Property>(ox::nProprieteRepetee(pclSource)), copie, nullptr);
    } else {
      // A password edit was read in clear form and takes it back as it is.
      SetValeurControleCellule(pclSource, valeur);
    }
  }
  if (nLigne >= 0 && (nLigne < nGetNbLignes() || bEstLigneEnAjout(nLigne))) {
    // An editor shows a null cell as an empty text: left empty, the cell stays null, as its item in the source.
    const CValeur* pclActuelle = pclGetValeurCellule(nColonne, nLigne, 0);
    if (!(pclActuelle && pclActuelle->bNull() && bValeurSaisieVide(valeur))) SetValeurCellule(nColonne, nLigne, valeur);
    RedessineLigne(nLigne, 0);
  }
  if (!bNotifieSortieColonne(nColonne)) return false;
  const ox::KeepAlive alive(*this);
  if (nGetModeContenu() != 0 && bEcrit) EcritCelluleSource(nLigne, nColonne);
  // A refusal of the engine is reported, and the code that runs then may let the table go.
  if (!alive.Continue()) return false;
  // The cell left with its exit accepted ends its entry, even when its editor stays open over it.
  if (nLigne >= 0) FinEdition(nLigne);
  return true;
}

void CChampTable::EcritCelluleSource(int64_t nLigne, int32_t nColonne) {
  if (!m_bEcritureImmediate || !bIndiceColonneValide(nColonne) || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  if (bEstLigneSaisie(nLigne) || !m_clLiaison.bEstLiee() || nLigne != nGetLigneEnCoursValide()) return;
  // The row of the cell goes to its record at once; a refusal of the engine is reported about the table.
  CXError erreur;
  if (!EnregistreLigne(ox::kWriteRowModify, false, &erreur)) ::SignaleErreur(this, false, erreur);
}

// ---- Moving to another row, ending

bool CChampTable::bQuitteLigne(int64_t nLigne, int64_t nCible) {
  if (!m_bEnSaisie || nLigne < 0) return true;
  const ox::KeepAlive alive(*this);
  if (!bQuitteCellule(nLigne, m_nColonneSaisie, 0, true)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  // The row that is left runs its checks and its exit event.
  if (!bValideSortieLigne(nCible, true)) return false;
  return alive.Continue() && hGetHwnd();
}

bool CChampTable::bChangeLigneEnSaisie(int64_t nCible, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  if (m_bEnSaisie && !(nDrapeaux & ox::kTableMoveNoCellChecks)) {
    // A row past the last (the input row aside) is refused before any event runs.
    if (nCible >= nGetNbLignesTotal()) return false;
    if (!bQuitteLigne(m_nLigneCurseur, nCible)) return false;
  }
  if (!m_bEnSaisie && m_bModeEdition && nGetModeSelectionEffectif() == ox::kTableEffectiveRowEvents &&
      !(nDrapeaux & ox::kTableMoveNoRowExit) && m_nLigneCurseur >= 0) {
    if (!bNotifieSortieLigne()) return false;
  }
  m_tabDrapeauxSaisie[kDrapeauDeplacement] = 1;
  SelectionneEtAffiche(nCible);
  m_tabDrapeauxSaisie[kDrapeauDeplacement] = 0;
  if (!alive.Continue() || !hGetHwnd()) return false;
  if (m_bEnSaisie) {
    ReplaceControlesEdition(1);
    m_tabDrapeauxSaisie[kDrapeauEntreeLigne] = (nDrapeaux & ox::kTableMoveNoCellChecks) ? 1 : 0;
    const bool bAccepte = bEvenementEntreeLigne();
    m_tabDrapeauxSaisie[kDrapeauEntreeLigne] = 0;
    if (!alive.Continue() || !hGetHwnd()) return false;
    if (!bAccepte) {
      if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) {
        if (bIndiceColonneValide(m_nColonneSaisie)) bEntreSaisieCellule(m_nLigneCurseur, m_nColonneSaisie, 3, 0);
        return false;
      }
      TermineSaisieCellule(0);
    }
    if (!(nDrapeaux & ox::kTableMoveNoReentry)) {
      const int32_t nColonne = m_bEnSaisie ? m_nColonneSaisie : -1;
      if (!m_bEnSaisie) return bDemarreSaisie(nColonneSaisissableVoisine(m_nLigneCurseur, -1, false), 1);
      if (!bEntreSaisieCellule(m_nLigneCurseur, nColonne, 3, 0)) return false;
    }
  } else if (m_bModeEdition && nGetModeSelectionEffectif() == ox::kTableEffectiveRowEvents) {
    bNotifieEntreeLigne();
  }
  return true;
}

void CChampTable::TermineSaisieCellule(int32_t nMode) {
  // Giving back the focus and clearing the selection run the control's code, which may let the table go.
  const ox::KeepAlive alive(*this);
  FermeSaisieEntete();
  if (!m_bEnSaisie) return;
  m_bEnSaisie = 0;
  m_tabEtatSaisie[kSlotFin] = 1;
  const int64_t nLigne = m_nLigneSaisie >= 0 ? m_nLigneSaisie : m_nLigneCurseur;
  m_nColonneSaisie = -1;
  // A control that had the focus (a combo box's in its edit part) gives it back to the table, which keeps the
  // keyboard.
  const HWND hFocus = GetFocus();
  bool bFocusDansColonne = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
    const HWND hChamp = pclChamp ? pclChamp->hGetHwnd() : nullptr;
    if (hChamp && hFocus && (hChamp == hFocus || IsChild(hChamp, hFocus))) bFocusDansColonne = true;
  }
  RangeControles();
  m_nLigneSaisie = -1;
  if (bFocusDansColonne && hGetHwnd()) SetFocus(hGetHwnd());
  // An edit-mode table shows no selection once it stops editing.
  if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) DeselectionneTout();
  if (!alive.Continue()) return;
  if (nLigne >= 0) RedessineLigne(nLigne, 0);
  if (nMode != 1 && hGetHwnd()) {
    InvalidateRect(hGetHwnd(), nullptr, FALSE);
    MetAJourAscenseurs();
  }
  m_tabEtatSaisie[kSlotFin] = 0;
  // What the row's cell took from its control is the entry's end (a cancelled entry has given its value back).
  if (nLigne >= 0) FinEdition(nLigne);
}

// ---- The click on a cell

bool CChampTable::bValideSortieSansEditeur(int64_t nCible) {
  // A table edited in place leaves its current row through the row's checks and exit event even when no editor is
  // open on it (the program began the row, or the editing was closed): a row without its record, or one that is
  // written as it is left, goes to its source first. This holds whether or not an editor could open on the table:
  // a table whose cells can be edited and whose editor was closed would otherwise leave such a row unwritten. An open
  // editor leaves the row with its cell.
  if (!m_bModeEdition || m_bEnSaisie || m_nLigneCurseur < 0 || nCible < 0 || nCible == m_nLigneCurseur ||
      nCible >= nGetNbLignesTotal())
    return true;
  const ox::KeepAlive alive(*this);
  return bValideSortieLigne(nCible, true) && alive.Continue() && hGetHwnd();
}

bool CChampTable::bValideSortieAvantTouche(uint32_t nTouche, bool bCtrl) {
  // The row that a navigation key takes the current row to, found as the key's own move finds it: the list's steps
  // with the keyboard's flags (past the rows that the keyboard does not reach, never onto the blank input row), and
  // for the page keys the top or bottom row of the view, a page further only from there. A key that would leave the
  // current row where it is leaves nothing; the target row is the one whose height is fitted after.
  if (!m_bModeEdition || m_bEnSaisie || m_nLigneCurseur < 0) return true;
  const int64_t r = m_nLigneCurseur;
  const int64_t nNombre = nGetNbLignes();
  if (nNombre <= 0) return true;
  // A table that moves its one selected cell goes to the row that the cell's own move reaches.
  if (bSelectionCellules() && m_tabCellulesSelectionnees.nNombre() == 1) {
    const int64_t nCible = nLigneCelluleClavier(m_tabCellulesSelectionnees[0].nLigne, nTouche, bCtrl);
    if (nCible < 0 || nCible > nGetDerniereLigne() || nCible == r) return true;
    return bValideSortieSansEditeur(nCible);
  }
  // An inactive table's keys only scroll it.
  if (!bEstActif()) return true;
  int64_t nCible = -1;
  switch (nTouche) {
    case VK_UP:
      nCible = r == 0 ? -1 : nLignePrecedente(r, nDrapeauxPas(ox::kNavigationKeyboardSteps, true));
      break;
    case VK_DOWN:
      nCible = bEstDerniereLigne(r) ? -1 : nLigneSuivante(r, nDrapeauxPas(ox::kNavigationKeyboardSteps));
      break;
    case VK_PRIOR:
    case VK_NEXT:
      nCible = nLigneCiblePage(nTouche == VK_NEXT);
      break;
    case VK_HOME:
      nCible = nLigneSuivante(-1, nDrapeauxPas(ox::kNavigationKeyboardSteps));
      break;
    case VK_END:
      nCible = nLignePrecedente(nNombre, nDrapeauxPas(ox::kNavigationKeyboardSteps, true));
      break;
    default:
      return true;
  }
  if (nCible < 0 || nCible >= nNombre || nCible == r) return true;
  return bValideSortieSansEditeur(nCible);
}

int64_t CChampTable::nLigneCiblePage(bool bSuivante) {
  const int64_t r = m_nLigneCurseur;
  // The move first brings the current row whole into view, and takes the view's edge row as it then stands.
  AmeneLigneEnVue(r, kVueEntiere);
  constexpr uint32_t kPas = ox::kNavigationKeyboardSteps;
  if (!bSuivante) {
    // Without a row count a page up only scrolls the records, the caret staying; only where it cannot scroll does
    // the caret go to the first row.
    if (bParcoursSansFinActif()) return bPageHautSansFinPossible() ? r : 0;
    // On the recent-selection band, or from the first row, a page up goes to the top of the band: no row is left.
    if (nNbEntreesHistorique() > 0 && (nGetEntreeHistoriqueCourante() >= 0 || r == 0)) return r;
    const int64_t nHaut = nLigneHautVue(kPas);
    if (r > nHaut) return nHaut;
    // From the top row, a page up: the view's first row goes back by a page, the view at the top staying.
    if (bEstEnHaut()) return nHaut;
    return nLigneHautVue(kPas, std::max<int64_t>(m_nPremiereLigneVisible - nGetPasPageHaut(), 0));
  }
  // From an entry of the recent-selection band, a page down goes to the last row in view.
  if (nGetEntreeHistoriqueCourante() >= 0) return nGetDerniereLigneVisible();
  // Without a row count a page down only scrolls the records; where it cannot, the caret goes to the last row in view.
  if (bParcoursSansFinActif()) return nGetPasPageBas() > 0 ? r : nGetDerniereLigneVisible();
  const int64_t nBas = nLigneBasVue(kPas);
  if (nBas < 0 || nBas > r) return nBas;
  if (bEstEnBas()) return nBas;
  // From the bottom row, a page down. A view that cannot move leaves the caret there; a page that would show the last
  // row puts it at the bottom (the list's own test, on the layout it keeps); any other page is laid out from its new
  // first row, whose rows may be taller or shorter than this one's.
  const int32_t p = nGetPasPageBas();
  if (p <= 0) return nBas;
  const int64_t nFin = nGetNbLignesTotal() - 1;
  if (nDerniereLigneVisibleDepuis(m_nPremiereLigneVisible + p, true) + 1 >= nGetNbLignes())
    return nLigneBasVue(kPas, nFin);
  return nLigneBasVue(kPas, std::min<int64_t>(nDerniereLigneApresPageBas(p), nFin));
}

bool CChampTable::bPageHautSansFinPossible() {
  // The scroll of a page up without a row count fails only on an empty step, or on a step of one row onto the extra
  // first row when the list is already on it and the band has nothing above.
  const int32_t p = nGetPasPageHaut();
  if (p <= 0) return false;
  if (p == 1 && bLigneSupplementaireAffichee() && m_nPremiereLigneVisible - 1 <= 0) {
    if (bAHistoriqueSelection() && m_pclHistoriqueSelection->m_nPremiereAffichee > 0) return true;
    return m_nPremiereLigneVisible != 0;
  }
  return true;
}

int64_t CChampTable::nDerniereLigneApresPageBas(int32_t p) {
  // The page moves as the list moves it: the band's entries still shown at the top scroll out first, and the first
  // row takes the rest of the step.
  int64_t nPremiere = m_nPremiereLigneVisible + p;
  const bool bBande = bHistoriqueSelectionAffichee();
  const int32_t nBandeAvant = bBande ? m_pclHistoriqueSelection->m_nPremiereAffichee : 0;
  int32_t nBandeApres = nBandeAvant;
  if (bBande) {
    const int32_t nEntrees = m_pclHistoriqueSelection->nGetNbEntrees();
    nBandeApres = static_cast<int32_t>(std::min<int64_t>(int64_t{nBandeAvant} + p, nEntrees));
    nPremiere = m_nPremiereLigneVisible + std::max<int64_t>(int64_t{p} - (nEntrees - nBandeAvant), 0);
  }
  // The new view's rows, laid out from its first row over the client height (the pixel offset is cancelled by the
  // move), then its last row measured on that layout as the list measures it. Nothing is loaded from a bound source
  // here: the rows beyond those read are laid out as absent, and the exit runs before the page moves.
  RECT client{};
  GetRectClient(client);
  int32_t nAffichees = 0;
  int32_t nPage = 0;
  bool bPartielle = false;
  CalculeLignesVisibles(client.bottom - client.top - m_nDecalagePixels, nPremiere, nAffichees, nPage, bPartielle, true);
  const int32_t nAfficheesAvant = m_nNbLignesAffichees;
  const int32_t nPageAvant = m_nNbLignesPage;
  const int32_t bPartielleAvant = m_bDerniereLignePartielle;
  m_nNbLignesAffichees = nAffichees;
  m_nNbLignesPage = nPage;
  m_bDerniereLignePartielle = bPartielle ? 1 : 0;
  if (bBande) m_pclHistoriqueSelection->m_nPremiereAffichee = nBandeApres;
  const int64_t nDerniere = nDerniereLigneVisibleDepuis(nPremiere, false);
  m_nNbLignesAffichees = nAfficheesAvant;
  m_nNbLignesPage = nPageAvant;
  m_bDerniereLignePartielle = bPartielleAvant;
  if (bBande) m_pclHistoriqueSelection->m_nPremiereAffichee = nBandeAvant;
  return nDerniere;
}

bool CChampTable::bClicCellule(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement) {
  if (!CChamp::bSaisieAutorisee()) return false;
  const ox::KeepAlive alive(*this);
  const int32_t nMode = nGetModeSelectionEffectif();
  const bool bDemarrable = !m_bEnSaisie && nColonne >= 0 && bCelluleSaisissable(nLigne, nColonne, 2) &&
                           bSaisieAutorisee(ox::kTableEditByClick);
  if (m_bEnSaisie) {
    if (nMode == ox::kTableEffectiveEdit) {
      if (nLigne < 0) {
        if (bEvenementEntreeLigne() && alive.Continue()) bEntreSaisieCellule(m_nLigneCurseur, m_nColonneSaisie, 3, 0);
        return false;
      }
      if (nLigne != m_nLigneCurseur) {
        if (!bChangeLigneEnSaisie(nLigne, ox::kTableMoveNoReentry)) return false;
        if (!alive.Continue() || !hGetHwnd()) return false;
      } else if (nColonne != m_nColonneSaisie) {
        if (!bQuitteCellule(m_nLigneCurseur, m_nColonneSaisie, 0, true)) return false;
        if (!alive.Continue() || !hGetHwnd()) return false;
      }
      const int32_t nCible = nColonne >= 0 && bCelluleSaisissable(nLigne, nColonne, 1)
                                 ? nColonne
                                 : (bCelluleSaisissable(nLigne, m_nColonneSaisie, 1)
                                        ? m_nColonneSaisie
                                        : nColonneSaisissableVoisine(nLigne, m_nColonneSaisie, false));
      if (nCible >= 0) bEntreSaisieCellule(m_nLigneCurseur, nCible, 2, 0);
      if (nCible >= 0) AfficheColonne(nCible);
      // The press on a combo cell's arrow opens its list, as it does when it starts the editing.
      if (nCible == nColonne && alive.Continue() && hGetHwnd() && m_bEnSaisie && m_nColonneSaisie == nColonne)
        OuvreComboCellule(nLigne, nColonne, evenement.x, evenement.y);
      return true;
    }
    if (!bQuitteCellule(m_nLigneCurseur, m_nColonneSaisie, 0, true)) return false;
    TermineSaisieCellule(0);
    if (!alive.Continue() || !hGetHwnd()) return false;
    return true;
  }
  // A press on a row that was selected already offers a drag and leaves the caret where it was: the clicked row (the
  // input row too) becomes the current one before its cell is edited.
  if (nLigne >= 0 && nLigne < nGetNbLignesTotal() && m_nLigneCurseur != nLigne) {
    if (!bValideSortieSansEditeur(nLigne) || !alive.Continue()) return false;
    SelectionneEtAffiche(nLigne);
    if (!alive.Continue() || !hGetHwnd()) return false;
  }
  if (nMode == ox::kTableEffectiveEdit && bSaisieAutorisee(ox::kTableEditByClick) && nLigne >= 0) {
    const int32_t nCible = nColonne < 0 ? nColonneSaisissableVoisine(m_nLigneCurseur, -1, false) : nColonne;
    if (!bDemarreSaisie(nCible, ox::kTableEditByClick)) return false;
    if (nCible == nColonne && alive.Continue() && hGetHwnd())
      OuvreComboCellule(nLigne, nColonne, evenement.x, evenement.y);
    return true;
  }
  if (bDemarrable && nLigne >= 0 && bDemarreSaisie(nColonne, ox::kTableEditByClick) && alive.Continue()) {
    // A press on a combo cell's arrow opens its list; in mode 3 the press goes on to the cell's edit.
    OuvreComboCellule(nLigne, nColonne, evenement.x, evenement.y);
    if (alive.Continue() && nMode == ox::kTableEffectiveRowEvents)
      TransmetClicSaisieCellule(nColonne, evenement.x, evenement.y, 0);
  }
  return true;
}

// ---- Editing a cell that the program names

bool CChampTable::bSaisitCellule(int64_t nLigne, int32_t nColonne) {
  if (!bPeutPrendreFocus() || !bSaisieAutorisee(kFaconProgramme)) return false;
  if (nLigne < 0 || nLigne >= nGetNbLignes() || !bIndiceColonneValide(nColonne)) return false;
  const ox::KeepAlive alive(*this);
  // A row inside a folded group is shown first: its groups open.
  DeplieLigne(nLigne);
  if (!alive.Continue() || !hGetHwnd()) return false;
  if (bLigneAvecAttributs(nLigne)) return false;
  SelectionneEtAffiche(nLigne);
  if (!alive.Continue() || !hGetHwnd()) return false;
  RedessineLigne(m_nLigneCurseur, 0);
  if (!bEntreSaisieCellule(nLigne, nColonne, kFaconProgramme, 1)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  m_bEnSaisie = 0;
  return bOuvreSaisie(nColonne, kFaconProgramme) && m_bEnSaisie;
}
