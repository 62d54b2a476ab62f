// The keyboard of a list: the key-down dispatcher, the clipboard keys, the navigation actions that move the caret
// and then fix the selection, and the type-ahead search of typed characters.
#include <stdlib.h>
#include <wctype.h>

#include "bridge/context/application_context.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "core/system/clock.h"

namespace {
// Scroll codes of the keyboard's moves on an inactive list, and of the horizontal scroll commands.
constexpr int32_t kAnimationDown = 0;
constexpr int32_t kAnimationUp = 1;
constexpr int32_t kAnimationPageDown = 3;
constexpr WPARAM kHorizontalLineLeft = SB_LINELEFT;
constexpr WPARAM kHorizontalLineRight = SB_LINERIGHT;
constexpr WPARAM kHorizontalPageLeft = SB_PAGELEFT;
constexpr WPARAM kHorizontalPageRight = SB_PAGERIGHT;
// Bit 29 of a key message's lParam: Alt is held.
constexpr LPARAM kKeyAltHeld = 1 << 29;
// The keyboard options word: Delete deletes the selected rows, Ctrl+C copies them, Ctrl+X cuts them.
constexpr int32_t kKeysDelete = 0x1;
constexpr int32_t kKeysCopy = 0x2;
constexpr int32_t kKeysCut = 0x4;
// The range selections of the keyboard skip rows whose first attribute bit is set.
constexpr uint32_t kRangeSkipAttributes = 0xC0;
// A bound list asks before selecting more rows than this.
constexpr int64_t kLargeRangeRows = 500;
// The argument of the column action that moves right; the row actions' argument that moves up.
constexpr int64_t kColumnRight = 1;
constexpr int64_t kRowUp = 1;
// The pause after which typing starts a new search.
constexpr uint64_t kTypingPause = 1000;
// The searches of the type-ahead: a row that begins with the text, after the current row or from the first.
// The typed key's searches find the row; it is selected once the row may be left.
constexpr uint32_t kTypeAheadFromStart = 0x0A | ox::kSearchNoSelect;
constexpr uint32_t kTypeAheadAfterCurrent = 0x2A | ox::kSearchNoSelect;

bool bToucheAsynchrone(int nTouche) { return (GetAsyncKeyState(nTouche) & 0x8000) != 0; }
}  // namespace

bool CChampListe::bDispositionHorizontale() { return false; }

int32_t CChampListe::nLongueurClientLignes(const RECT& client) {
  return bDispositionHorizontale() ? client.right - client.left : client.bottom - client.top;
}

bool CChampListe::bBarreLignesNecessaire(int32_t nLongueur) {
  return bDispositionHorizontale() ? bAscenseurHorizontalNecessaire(nLongueur)
                                   : bAscenseurVerticalNecessaire(nLongueur);
}

// ---- The dispatcher

int32_t CChampListe::nLargeurClient() {
  RECT client{};
  if (const HWND hWnd = hGetHwnd()) ::GetClientRect(hWnd, &client);
  return client.right - client.left;
}

void CChampListe::GereToucheEnfoncee(const ox::KeyEvent& evenement) {
  UINT nTouche = evenement.nCodeTouche;
  const bool bCtrl = bToucheAsynchrone(VK_CONTROL);
  if (bGereTouchePressePapier(nTouche)) return;
  if (evenement.lParam & kKeyAltHeld) {
    if (nTouche == VK_RIGHT || nTouche == VK_LEFT) {
      TransmetDefilementHorizontal(nTouche == VK_RIGHT ? kHorizontalPageRight : kHorizontalPageLeft, 0);
      return;
    }
  }
  if (nGetNbLignes() <= 0) return;
  MetAJourFenetre();
  if (bEstDroiteAGauche() && (nTouche == VK_LEFT || nTouche == VK_RIGHT))
    nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  if (bDispositionHorizontale()) {
    if (nTouche == VK_LEFT) nTouche = VK_UP;
    if (nTouche == VK_RIGHT) nTouche = VK_DOWN;
  }
  const bool bActif = bEstActif();
  const bool bMulti = bMultiSelectionPossible();
  switch (nTouche) {
    case VK_DOWN:
      if (bActif)
        ExecuteAction(&CChampListe::ActionLigneSuivante, 1, 0);
      else
        bDefileLigneSuivante(kAnimationDown);
      break;
    case VK_UP:
      if (bActif)
        ExecuteAction(&CChampListe::ActionLignePrecedente, 1, 0);
      else
        DefileHaut(kAnimationUp);
      break;
    case VK_NEXT:
      if (bActif)
        ExecuteAction(&CChampListe::ActionPageSuivante, 1, 0);
      else
        bDefilePageBas(kAnimationPageDown);
      break;
    case VK_PRIOR:
      if (bActif)
        ExecuteAction(&CChampListe::ActionPagePrecedente, 1, 0);
      else
        bDefilePageHaut(kAnimationUp);
      break;
    case VK_HOME:
      if (bActif)
        ExecuteAction(&CChampListe::ActionPremiereLigne, 0, 0);
      else
        DefileDebut();
      break;
    case VK_END:
      if (bActif)
        ExecuteAction(&CChampListe::ActionDerniereLigne, 0, 0);
      else
        DefileFin(true, true);
      break;
    case VK_SPACE:
      if (bMulti && m_nLigneCurseur >= 0) ExecuteAction(&CChampListe::BasculeLigne, m_nLigneCurseur, 0);
      break;
    case VK_ESCAPE:
      if (bEstDeroulanteOuPopup()) FermeListeProprietaire(ox::kPopupCloseEscape);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      if (bMultiColonne())
        ExecuteAction(&CChampListe::ActionDeplaceColonne, nTouche == VK_RIGHT ? kColumnRight : -1, 0);
      if (bCtrl && bAscenseurHorizontalNecessaire(nLargeurClient()))
        TransmetDefilementHorizontal(nTouche == VK_RIGHT ? kHorizontalLineRight : kHorizontalLineLeft, 0);
      break;
    case 'A':
      if (bCtrl && bMulti) ExecuteAction(&CChampListe::ActionSelectionneTout, 0, 0);
      break;
    default:
      break;
  }
}

bool CChampListe::bGereTouchePressePapier(UINT nTouche) {
  if (nTouche == VK_DELETE && (m_nOptionsPressePapier & kKeysDelete)) {
    if (m_nModeContenu != ox::kListRowsInMemory) return false;
    SupprimeSelection(true);
    return true;
  }
  if (!(GetKeyState(VK_CONTROL) & 0x8000)) return false;
  if (nTouche == 'C') {
    if (!(m_nOptionsPressePapier & kKeysCopy)) return false;
    CopieSelection();
    return true;
  }
  if (nTouche == 'X') {
    if (!(m_nOptionsPressePapier & kKeysCut) || m_nModeContenu != ox::kListRowsInMemory) return false;
    CopieSelection();
    SupprimeSelection(true);
    return true;
  }
  return false;
}

// ---- The selection that follows the caret

void CChampListe::AppliqueSelectionCurseur() {
  if (nGetNbLignes() <= 0 || m_nLigneCurseur < 0) return;
  // While the recent-selection band holds the caret, the row of its current entry is taken instead.
  int64_t nLigne = m_nLigneCurseur;
  if (const int32_t nEntree = nGetEntreeHistoriqueCourante(); nEntree >= 0 && nEntree < nNbEntreesHistorique())
    nLigne = m_pclHistoriqueSelection->nGetEntree(nEntree);
  if (!bMultiSelectionPossible()) {
    SelectionneLigne(nLigne);
    return;
  }
  if (bToucheAsynchrone(VK_SHIFT)) {
    const int32_t nSelection = m_lstSelection.nNombre();
    int64_t nAncre = nLigne;
    int64_t n = 0;
    if (nSelection > 0) {
      nAncre = *static_cast<int64_t*>(m_lstSelection.pPremier()->pElement());
      n = abs(static_cast<int32_t>(nAncre) - static_cast<int32_t>(nLigne) - nSelection);
    }
    bool bSablier = false;
    if (m_nModeContenu == ox::kListRowsBound && n > kLargeRangeRows) {
      if (!bQuestionGrandeSelection(n)) return;
      if (gpclContexteApplication) gpclContexteApplication->DebutSablier();
      bSablier = true;
    }
    DeselectionneTout();
    SelectionnePlage(nAncre, nLigne, kRangeSkipAttributes);
    if (bSablier && gpclContexteApplication) gpclContexteApplication->FinSablier();
    return;
  }
  if (bToucheAsynchrone(VK_CONTROL)) return;
  DeselectionneTout();
  AjouteSelection(nLigne);
}

// ---- The navigation actions

void CChampListe::ReinitialiseDecalageApresMouvement() {
  if (!bDefilementPixelActif() || m_nLigneCurseur != m_nPremiereLigneVisible || m_nDecalagePixels == 0) return;
  SetDecalagePixel(0, true);
  ApresDefilement();
}

void CChampListe::ActionDeplaceColonne(int64_t nArgument) {
  ColonneSuivante(nArgument == kColumnRight);
  AppliqueSelectionCurseur();
}

void CChampListe::ActionDeplaceLigne(int64_t nArgument) {
  if (m_nLigneCurseur < 0)
    PremiereLigne(0);
  else if (nArgument == kRowUp)
    LignePrecedente(ox::kNavigationKeyboard);
  else
    LigneSuivante(ox::kNavigationKeyboard);
  AppliqueSelectionCurseur();
}

void CChampListe::ActionDeplaceNLignes(int64_t nArgument) {
  if (m_nLigneCurseur < 0) {
    PremiereLigne(0);
  } else {
    for (int64_t i = 0; i < nArgument; ++i) LigneSuivante(ox::kNavigationKeyboardSteps);
    for (int64_t i = 0; i < -nArgument; ++i) LignePrecedente(ox::kNavigationKeyboardSteps);
  }
  AppliqueSelectionCurseur();
}

void CChampListe::ActionLigneSuivante(int64_t nArgument) {
  const bool bAnime = bPrepareAnimation(static_cast<int32_t>(nArgument));
  LigneSuivante(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::ActionLignePrecedente(int64_t nArgument) {
  const bool bAnime = bPrepareAnimation(static_cast<int32_t>(nArgument));
  LignePrecedente(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
  ReinitialiseDecalageApresMouvement();
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::ActionPagePrecedente(int64_t nArgument) {
  const bool bAnime = bPrepareAnimation(static_cast<int32_t>(nArgument));
  PagePrecedente(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
  ReinitialiseDecalageApresMouvement();
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::ActionPageSuivante(int64_t nArgument) {
  const bool bAnime = bPrepareAnimation(static_cast<int32_t>(nArgument));
  PageSuivante(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::ActionPremiereLigne(int64_t /*nArgument*/) {
  PremiereLigne(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
  ReinitialiseDecalageApresMouvement();
}

void CChampListe::ActionDerniereLigne(int64_t /*nArgument*/) {
  DerniereLigne(ox::kNavigationKeyboardSteps);
  AppliqueSelectionCurseur();
}

void CChampListe::ActionSelectionneTout(int64_t /*nArgument*/) {
  const int64_t n = nGetNbLignes();
  bool bSablier = false;
  if (m_nModeContenu == ox::kListRowsBound && bMultiSelectionPossible() && n > kLargeRangeRows) {
    if (!bQuestionGrandeSelection(n)) return;
    if (gpclContexteApplication) gpclContexteApplication->DebutSablier();
    bSablier = true;
  }
  SelectionneTout(kRangeSkipAttributes);
  if (bSablier && gpclContexteApplication) gpclContexteApplication->FinSablier();
}

// ---- Type-ahead

int64_t CChampListe::nRechercheFrappe(wchar_t c) {
  const uint64_t nMaintenant = ox::Horloge().TickCount();
  if (static_cast<uint32_t>(static_cast<uint32_t>(nMaintenant) - m_nTopDerniereFrappe) > kTypingPause) {
    m_sRechercheFrappe.Vide();
    m_sFrappes.Vide();
  }
  CChaine sTexte(m_sRechercheFrappe.pszOuVide());
  m_sFrappes.AjouteCaractere(c);
  int64_t nLigne = -1;
  if (sTexte.nLongueur() == 1 && towlower(sTexte.pszOuVide()[0]) == towlower(c) &&
      m_nModeContenu != ox::kListRowsBound) {
    nLigne = nChercheDebutTexte(sTexte.psz(), 0, kTypeAheadAfterCurrent);
    // Past the last row that begins with the letter, the letter starts again from the first row.
    if (nLigne < 0) nLigne = nChercheDebutTexte(sTexte.psz(), 0, kTypeAheadFromStart);
  } else {
    sTexte.AjouteCaractere(c);
    nLigne = nChercheDebutTexte(sTexte.psz(), 0, kTypeAheadFromStart);
  }
  if (nLigne < 0 && !m_sFrappes.bEgalChaine(sTexte)) {
    nLigne = nChercheDebutTexte(m_sFrappes.psz(), 0, kTypeAheadFromStart);
    if (nLigne >= 0) sTexte = m_sFrappes;
  }
  m_nTopDerniereFrappe = static_cast<uint32_t>(nMaintenant);
  if (nLigne < 0) {
    m_sRechercheFrappe.Vide();
    return -1;
  }
  const ox::KeepAlive alive(*this);
  if (!bAccepteLigneFrappe(nLigne) || !alive.Continue()) {
    m_sRechercheFrappe.Vide();
    return -1;
  }
  SelectionneEtMontre(nLigne);
  if (!alive.Continue()) return -1;
  CChaine sAffiche;
  GetTexteAfficheLigne(nLigne, sAffiche);
  m_sRechercheFrappe.Vide();
  m_sRechercheFrappe.AjouteN(sAffiche.pszOuVide(), std::min(sTexte.nLongueur(), sAffiche.nLongueur()));
  if (!bNotifieSelection()) return -1;
  return nLigne;
}
