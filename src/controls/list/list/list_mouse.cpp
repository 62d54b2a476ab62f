// The mouse's selection of rows: the press on a list, the rules of Ctrl, Shift and the toggling option, and the
// small selection actions that the mouse, the keyboard and the derived controls run through the action runner.
#include <stdlib.h>

#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"

namespace {
// The caret modes of the selection actions: a plain click's, and the one that forces the update on the same row.
constexpr uint32_t kCaretOfClick = 0x112;
constexpr uint32_t kCaretWithoutSelection = 0x12;
// Options of the single-row action of a press: no stopwatch of the runner (the press has its own), and the low
// bits that the table's own selection reads: the control already had the focus, or not and the row is the caret.
constexpr uint32_t kPressOptions = ox::kActionUntimed | 0x1;
constexpr uint32_t kPressOptionsFocusTaken = ox::kActionUntimed | 0x5;
// The range selection skips the rows whose first attribute bit is set, and walks down or up as needed.
constexpr uint32_t kRangeSkipAttributes = 0xC0;
// The stopwatch of a press: the selection event of the list's category.
constexpr int32_t kPressCategory = 5;
// A Shift click of a bound list over more rows than this asks first.
constexpr int64_t kLargeRangeRows = 500;
// The runtime's question of a large range: "%1 rows will be selected. Continue?"
constexpr uint32_t kMessageLargeSelection = 4319;
// The focus reason of a mouse press.
constexpr int32_t kFocusReasonPress = ox::kFocusReasonFunction;
// Reloading a bound list that is not ready.
constexpr uint32_t kReloadFromSource = 1;
// The types whose greyed form still takes clicks when their own option says so: the table, the looper and the
// hierarchical table.
constexpr int32_t kTypeTable = 9;
constexpr int32_t kTypeLooper = 30;
constexpr int32_t kTypeTreeTable = 35;

// The first and the last selected row: the anchors of Shift and of Shift+Ctrl ranges.
int64_t nPremiereSelection(const CListeChainee<int64_t>& liste) {
  return *static_cast<int64_t*>(liste.pPremier()->pElement());
}
int64_t nDerniereSelection(const CListeChainee<int64_t>& liste) {
  return *static_cast<int64_t*>(liste.pDernier()->pElement());
}

bool bShift(const ox::MouseEvent& evenement) { return (evenement.wParam & MK_SHIFT) != 0; }
bool bCtrl(const ox::MouseEvent& evenement) { return (evenement.wParam & MK_CONTROL) != 0; }
}  // namespace

bool CChampListe::bEstActif() {
  if (CChamp::bEstActif()) return true;
  const int32_t nType = nGetType();
  return bEstSansSaisie() && (nType == kTypeTable || nType == kTypeLooper || nType == kTypeTreeTable) &&
         bGriseCliquable();
}

bool CChampListe::bGriseCliquable() { return false; }

bool CChampListe::bQuestionGrandeSelection(int64_t nLignes) {
  CChaine sTexte;
  // The count goes as its digits: a 64-bit number is wider than a message argument on 32-bit Windows.
  const std::wstring sLignes = std::to_wstring(nLignes);
  if (!bFormateMessageHote(&gstDescripteurModule, kMessageLargeSelection, &sTexte, sLignes.c_str())) return false;
  return bDemandeOuvrirFichier(gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr,
                               sTexte.pszOuVide());
}

// ---- The press

bool CChampListe::bPrendFocusAuClic() {
  if (!bPeutPrendreFocus() || m_pclComboProprietaire || bAFocus()) return true;
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  return DonneFocus(kFocusReasonPress, nullptr) && alive.Continue() && IsWindow(hWnd);
}

bool CChampListe::bClicLigne(const ox::MouseEvent& evenement, bool bSansMulti) {
  const int32_t x = evenement.x;
  const int32_t y = evenement.y;
  const bool bAvaitFocus = bAFocus();
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  if (!bPrendFocusAuClic()) return false;
  if (GetKeyState(VK_LBUTTON) & 0x8000) SetCapture(hWnd);
  m_ptDebutClic = m_ptClicCourant = POINT{x, y};
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  m_nLigneClic = nLigne;
  if (nLigne < 0 || bLigneAvecAttributs(nLigne)) return true;
  if (m_nModeContenu == ox::kListRowsBound && !m_clLiaison.bFinAtteinte() && m_clLiaison.nGetHauteur() == 0) {
    const int64_t nPremiere = m_nPremiereLigneVisible;
    RafraichitDepuisSource(kReloadFromSource);
    if (nPremiere != 0) return true;
  }
  const bool bEtaitSelectionnee = bEstLigneSelectionnee(nLigne);
  if (bEtaitSelectionnee) {
    if (bOffreGlisser()) return false;
    if (!bMultiSelectionPossible() && m_nLigneCurseur == nLigne && bAvaitFocus && !bSelectionParSuivi()) return true;
  }
  if (bMultiSelectionPossible() && !bSansMulti) {
    SelectionEtendue(nLigne, evenement);
    if (!IsWindow(hWnd)) return false;
  } else {
    CChronoAction chrono;
    chrono.nCodeAction = ox::kEventListSelection;
    chrono.nCodeSecond = kPressCategory;
    chrono.Demarre(this);
    if (bSelectionParSuivi()) SetLigneSuivie(nLigne);
    const uint32_t nOptions = !bAvaitFocus && nLigne == m_nLigneCurseur ? kPressOptionsFocusTaken : kPressOptions;
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, nOptions);
    chrono.Arrete();
    if (!IsWindow(hWnd)) return false;
  }
  if (!bEtaitSelectionnee && bOffreGlisser()) return false;
  return true;
}

bool CChampListe::bOffreGlisser() {
  // The press becomes a drag of the selection once the mouse leaves its square or the button is held long enough.
  return bDemarreGlisser(m_ptDebutClic);
}

void CChampListe::SelectionEtendue(int64_t nLigne, const ox::MouseEvent& evenement) {
  if (!bShift(evenement)) {
    bool bAvecCtrl = bCtrl(evenement);
    if (m_bBasculeSelection) {
      m_bBasculeSelectionne = !bEstLigneSelectionnee(nLigne);
      bAvecCtrl = true;
    }
    ActionListe pfnAction = &CChampListe::SelectionneSeule;
    if (bAvecCtrl) {
      SetLigneCurseur(nLigne, 0);
      pfnAction = &CChampListe::BasculeLigne;
    } else {
      SetLigneSuivie(nLigne);
    }
    ExecuteAction(pfnAction, nLigne, 0);
    return;
  }
  const bool bAvecCtrl = bCtrl(evenement);
  int64_t nEcart = 0;
  if (!(m_lstSelection.nNombre() == 0)) {
    const int64_t nAncre = bAvecCtrl ? m_nLigneCurseur : nPremiereSelection(m_lstSelection);
    nEcart = llabs(nAncre - nLigne);
  }
  const bool bLiee = m_nModeContenu == ox::kListRowsBound;
  bool bSablier = false;
  if (bLiee && nEcart > kLargeRangeRows) {
    if (!bQuestionGrandeSelection(nEcart)) return;
    if (gpclContexteApplication) gpclContexteApplication->DebutSablier();
    bSablier = true;
  }
  if (bLiee && !(m_lstSelection.nNombre() == 0) && !bAvecCtrl) PlaceSourceSurLigne(nPremiereSelection(m_lstSelection));
  SetLigneCurseur(nLigne, 0);
  SetLigneSuivie(nLigne);
  ExecuteAction(bAvecCtrl ? &CChampListe::EtendIntervalle : &CChampListe::SelectionneIntervalle, nLigne, 0);
  if (bSablier && gpclContexteApplication) gpclContexteApplication->FinSablier();
}

// ---- The selection actions

void CChampListe::SelectionneSeule(int64_t nLigne) {
  if (bLigneAvecAttributs(nLigne)) return;
  SelectionneLigne(nLigne);
  SetLigneCurseur(nLigne, kCaretOfClick);
}

void CChampListe::SelectionneIntervalle(int64_t nLigne) {
  if ((m_lstSelection.nNombre() == 0)) return;
  const int64_t nAncre = nPremiereSelection(m_lstSelection);
  DeselectionneTout();
  SelectionnePlage(nAncre, nLigne, kRangeSkipAttributes);
}

void CChampListe::EtendIntervalle(int64_t nLigne) {
  if ((m_lstSelection.nNombre() == 0)) return;
  const int64_t nDerniere = nDerniereSelection(m_lstSelection);
  if (nDerniere <= nLigne) {
    for (int64_t i = nDerniere; i <= nLigne; ++i)
      if (bEstLigneSelectionnee(i)) DeselectionneLigne(i);
  }
  SelectionnePlage(nDerniere, nLigne, kRangeSkipAttributes);
}

void CChampListe::BasculeLigne(int64_t nLigne) {
  if (bEstLigneSelectionnee(nLigne))
    DeselectionneLigne(nLigne);
  else
    AjouteSelection(nLigne);
}

void CChampListe::SelectionneEtAffiche(int64_t nLigne) {
  SelectionneLigne(nLigne);
  SetLigneCurseur(nLigne, ox::kCaretForce);
}

void CChampListe::AjouteEtAffiche(int64_t nLigne) {
  AjouteSelection(nLigne);
  SetLigneCurseur(nLigne, ox::kCaretForce);
}

void CChampListe::PlaceCurseurSansSelection(int64_t nLigne) {
  if (bLigneAvecAttributs(nLigne)) return;
  SetLigneCurseur(nLigne, kCaretWithoutSelection);
}

// ---- The change notification

void CChampListe::NotifieModification() {
  m_bModificationNotifiee = 1;
  if (m_pclComboProprietaire) {
    if (m_nModeContenu != ox::kListRowsBound) nEnvoieNotification(ox::kEventListModified);
    return;
  }
  const ox::KeepAlive alive(*this);
  m_bEnNotification = 1;
  nEnvoieNotification(ox::kEventListModified);
  if (!alive.ObjectGone()) m_bEnNotification = 0;
}
