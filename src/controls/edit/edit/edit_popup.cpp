// The edit's pop-up list: a list box of the drop-down kind, owned by the edit, that floats under it and offers its
// earlier inputs filtered by what is typed (or the proposals of the path completion), and the size it is given.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/completion/path_completion.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/list/list/drop_down_history.h"
#include "controls/list/list/list.h"
#include "core/colours/colour.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_caption.h"

namespace {

// The list's height when it is made, and the room its rows are measured in, at 96 dpi.
constexpr int32_t kHauteurPopup96 = 200;
// The frame kinds of the drop-down list: its outer frame and the plain frame around its rows.
constexpr int32_t kCadrePopupExterieur = 2, kCadrePopupInterieur = 1;
constexpr int32_t kLargeurMesure96 = 1024;
// The list never grows taller than this, at 96 dpi.
constexpr int32_t kHauteurPopupMax96 = 200;
// The longest row text that a choice takes.
constexpr int32_t kTexteLigneMax = 4096;
// The border that the width measured from the rows gets on each side.
constexpr int32_t kBordureMesure = 2;
// `nAjouteLignePopup`: the open list is not placed again.
constexpr uint32_t kAjoutSansPlacement = 0x1;

// The searches that pick the current row while typing: the whole text in its case, then its start in its case,
// then its start in any case.
constexpr uint32_t kRecherchesPopup[] = {ox::kSearchWhole | ox::kSearchExactCase, ox::kSearchExactCase, 0};

}  // namespace

// ---- Making and releasing the list

CChampListe* CChampSaisie::CreePopup() {
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampListe::hrCree(&pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return nullptr;
  }
  auto* pclListe = static_cast<CChampListe*>(pclObjet);
  pclListe->m_pclSaisieProprietaire = this;
  // The rows of a pop-up list are chosen one at a time, and never dragged.
  pclListe->m_bMultiSelection = 0;
  CopieStylePopup(pclListe);
  pclListe->SetTailleDpi(nGetLargeurPopup(0), nDpiDepuis96(kHauteurPopup96));
  if (!pclListe->bCreeFenetreSimple(GetDesktopWindow(), 0)) {
    pclListe->m_pclSaisieProprietaire = nullptr;
    pclListe->nLibereReference();
    return nullptr;
  }
  m_pclPopup = pclListe;
  PositionnePopup(0);
  return pclListe;
}

void CChampSaisie::LiberePopup() {
  CChampListe* pclListe = std::exchange(m_pclPopup, nullptr);
  m_bPopupOuvert = false;
  if (!pclListe) return;
  pclListe->m_pclSaisieProprietaire = nullptr;
  pclListe->DetruitFenetre();
  pclListe->nLibereReference();
}

CChampListe* CChampSaisie::pclGetPopup() { return m_pclPopup ? m_pclPopup : CreePopup(); }

int64_t CChampSaisie::nAjouteLignePopup(const wchar_t* pszTexte, uint32_t nDrapeaux) {
  CChampListe* pclListe = pclGetPopup();
  if (!pclListe) return -1;
  const int64_t nLigne = pclListe->AjouteLigne(pszTexte ? pszTexte : L"");
  if (m_bPopupOuvert && !(nDrapeaux & kAjoutSansPlacement)) PositionnePopup(0);
  return nLigne;
}

void CChampSaisie::CopieStylePopup(CChampListe* pclListe) {
  if (!pclListe) return;
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  CElementStyleListe* pclStyleListe = pclListe->pclGetStyleListe();
  uint32_t nFond = ox::kCouleurDefaut;
  nGetCouleurFond(nFond);
  if (pclStyleListe) {
    // The states of the edit's frame; an outer frame without its caption in the frame colour around an inner
    // frame of the plain kind.
    if (pclStyle) pclStyleListe->etats.Copie(pclStyle->etats);
    CCadreLibelle& cadre = pclStyleListe->cadre();
    cadre.bLibelleVisible = 0;
    cadre.SetGenre(kCadrePopupExterieur);
    // The library holds no frame colour of the application's own: the system's window frame colour stands in.
    cadre.SetCouleur(GetSysColor(COLOR_WINDOWFRAME));
    pclStyleListe->cadreLigne.SetGenre(kCadrePopupInterieur);
    // The edit's background becomes the list's own (under the last row), the row frame's and the background of the
    // list's text styles: its caption's and its rows'. A list floating over the desktop has no window whose colour
    // its own background could show, so there alone an edit without a colour of its own gives the system's window
    // colour, as the edit's own window shows; the other colours keep the edit's default.
    cadre.nCouleurFond = bCouleurParDefaut(nFond) ? ox::kCouleurFondFenetre : nFond;
    cadre.styleLibelle.SetCouleurFond(nFond);
    pclStyleListe->cadreLigne.nCouleurFond = nFond;
    pclListe->SetCouleurFond(nFond);
  }
  // Both text styles of the rows take the edit's font, the rows its text colour, the selected rows the
  // selection's text colour; the list takes the edit's alignment and line height.
  if (pclStyle) {
    LOGFONTW police{};
    pclStyle->police.GetLogFont(police);
    pclListe->SetPolice(police, pclStyle->police.nGetCouleur());
  }
  if (pclStyleListe) pclStyleListe->ligne.styleSecond.SetCouleur(ox::kCouleurTexteSelection);
  CValeur cadrage(static_cast<int32_t>(m_eCadrage));
  pclListe->bSetProprieteParId(Property::HorizontalAlignment, cadrage, nullptr);
  const int32_t nHauteur = nGetHauteurLigne();
  if (nHauteur > 0) pclListe->SetHauteurLigneDefaut96(MulDiv(nHauteur, 96, std::max(nGetDpi(1), 1)));
}

// ---- Size and place

int32_t CChampSaisie::nGetLargeur() {
  if (const HWND hWnd = hGetHwnd()) {
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    return rect.right - rect.left;
  }
  return Geometrie().nLargeur;
}

int32_t CChampSaisie::nGetLargeurPopup(uint32_t nDrapeauxTaille) {
  if (m_bTailleDD) return std::max(m_nLargeurDD, nGetLargeur());
  if ((nDrapeauxTaille & ox::kPopupSizeToContent) && m_pclPopup) {
    SIZE taille{};
    if (m_pclPopup->bGetTailleIdeale(taille, nDpiDepuis96(kHauteurPopup96)))
      return GetSystemMetrics(SM_CXVSCROLL) + std::min<int32_t>(taille.cx, nDpiDepuis96(kLargeurMesure96)) +
             kBordureMesure;
  }
  return nGetLargeur();
}

int32_t CChampSaisie::nGetHauteurPopup() {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return 0;
  // The rows' height follows the screen's DPI, and so does the limit.
  const int32_t nHauteurMax = nDpiDepuis96(kHauteurPopupMax96);
  SIZE taille{};
  int32_t nHauteur = 0;
  if (pclListe->bGetTailleIdeale(taille, nHauteurMax))
    nHauteur = taille.cy;
  else
    nHauteur = static_cast<int32_t>(std::min<int64_t>(pclListe->nHauteurLignes(0, -1, 0), nHauteurMax));
  // What the list's frame adds around its rows.
  if (const HWND hListe = pclListe->hGetHwnd()) {
    RECT fenetre{}, client{};
    GetWindowRect(hListe, &fenetre);
    GetClientRect(hListe, &client);
    nHauteur += (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
  }
  // The room the list keeps under its rows for its grip.
  nHauteur += pclListe->nHauteurReserveePoignee();
  return std::min(nHauteur, nHauteurMax);
}

void CChampSaisie::PositionnePopup(uint32_t nDrapeauxTaille) {
  CChampListe* pclListe = m_pclPopup;
  const HWND hWnd = hGetHwnd();
  if (!pclListe || !hWnd) return;
  int32_t nLargeur = nGetLargeurPopup(nDrapeauxTaille);
  int32_t nHauteur = nGetHauteurPopup();
  // A list that the user sized by its grip keeps that size, never lower than its rows.
  if (SIZE taille{}; (!m_bTailleDD || m_bPopupRedimensionne) && pclListe->bGetTailleUtilisateur(taille)) {
    nLargeur = taille.cx;
    nHauteur = std::max<int32_t>(nHauteur, taille.cy);
  }
  RECT saisie{};
  GetWindowRect(hWnd, &saisie);
  const RECT rect = ox::CalculePositionDeroulante(saisie, SIZE{nLargeur, nHauteur});
  const HWND hListe = pclListe->hGetHwnd();
  if (!hListe) return;
  SetWindowPos(hListe, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  pclListe->MemoriseOrigineFenetre();
  pclListe->SetTaille(rect.right - rect.left, rect.bottom - rect.top);
  pclListe->Rafraichit();
  pclListe->ActualisePlacement();
}

// ---- Opening, filling and closing

void CChampSaisie::OuvrePopup(bool bTailleAuContenu) {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return;
  m_bPopupOuvert = true;
  PositionnePopup(bTailleAuContenu ? ox::kPopupSizeToContent : 0);
  pclListe->AfficheDeroulante();
  // Shown, it learns whether its rows need its scroll bar (a closed one has no rows to show).
  pclListe->Rafraichit();
}

void CChampSaisie::OuvrePopupHistorique() {
  RemplitPopupHistorique(0);
  if (m_pclPopup && m_pclPopup->nGetNbLignes() > 0) OuvrePopup(false);
}

void CChampSaisie::RemplitPopupHistorique(int32_t nMode) {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return;
  pclListe->SupprimeTout();
  CChaine sTexte;
  if (nMode == ox::kPopupFillMatching) GetTexteFenetre(sTexte, 0);
  const int32_t nLongueur = sTexte.nLongueur();
  for (const std::wstring& entree : ox::EntreesHistorique(m_pszHistorique)) {
    // An entry shorter than the text cannot begin with it; an empty text takes every entry.
    if (nMode == ox::kPopupFillMatching && nLongueur > 0 &&
        (static_cast<int32_t>(entree.size()) < nLongueur ||
         CompareStringOrdinal(entree.c_str(), nLongueur, sTexte.psz(), nLongueur, TRUE) != CSTR_EQUAL))
      continue;
    pclListe->nAjouteTexte(entree.c_str(), 0);
  }
  pclListe->Rafraichit();
}

bool CChampSaisie::bFermePopupSiOuverte(int32_t nRaison) {
  if (!m_bPopupOuvert) return false;
  FermePopup(nRaison);
  return true;
}

void CChampSaisie::FermePopup(int32_t nRaison) {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return;
  const ox::KeepAlive alive(*this);
  if ((nRaison == ox::kPopupCloseChoice || nRaison == ox::kPopupCloseEnter) && !bCompletionCheminActive()) {
    if (bAppliqueLignePopup(nRaison != ox::kPopupCloseChoice)) {
      nEnvoieNotification(ox::kEventPopupRowChosen);
      if (!alive.Continue() || m_pclPopup != pclListe) return;
    }
  }
  m_bPopupOuvert = false;
  const HWND hListe = pclListe->hGetHwnd();
  if (!hListe) return;
  if (GetCapture() == hListe) ReleaseCapture();
  SetWindowPos(hListe, nullptr, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

// ---- Choosing a row

bool CChampSaisie::bAppliqueLignePopup(bool bNotifieEcouteur) {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return false;
  const int64_t nLigne = pclListe->nGetLigneEnCoursValide();
  if (nLigne < 0) return false;
  CChaine sTexte;
  pclListe->GetTexteAfficheLigne(nLigne, sTexte);
  sTexte.Tronque(kTexteLigneMax);
  if (m_pclEcouteurSaisie) {
    // TODO(sheet): the spreadsheet's input listener receives the row's text when bNotifieEcouteur is set.
    (void)bNotifieEcouteur;
    return true;
  }
  // The change that the row makes does not filter the list again.
  const bool bApplique = std::exchange(m_bRemplissageDepuisListe, true);
  const ox::KeepAlive alive(*this);
  SetTexteFenetre(sTexte.pszOuVide());
  MajValeurDepuisFenetre();
  SetSelection(sTexte.nLongueur(), -1, true);
  OnModification(true, 0, nullptr, nullptr, -1);
  if (alive.Continue()) m_bRemplissageDepuisListe = bApplique;
  return true;
}

void CChampSaisie::ChoisitLignePopup(CChampListe* pclListe, bool bDepuisClavier) {
  if (!pclListe) return;
  const ox::KeepAlive alive(*this);
  const bool bApplique = std::exchange(m_bRemplissageDepuisListe, true);
  const int64_t nLigne = pclListe->nGetLigneEnCoursValide();
  if (nLigne >= 0) {
    CChaine sTexte;
    pclListe->GetTexteAfficheLigne(nLigne, sTexte);
    sTexte.Tronque(kTexteLigneMax);
    if (bCompletionCheminActive()) {
      m_pclCompletion->ChoisitProposition(sTexte);
      if (alive.Continue()) OnModification(true, 0, nullptr, nullptr, -1);
    } else if (!bDepuisClavier) {
      // Enter applied the row already, as the list closed.
      bAppliqueLignePopup(true);
    }
  }
  if (alive.Continue()) m_bRemplissageDepuisListe = bApplique;
}

// ---- While typing

void CChampSaisie::ActualisePopupSaisie() {
  if (m_bSansPopup) return;
  if (bCompletionCheminActive()) {
    if (!m_bRemplissageDepuisListe) m_pclCompletion->Complete();
    return;
  }
  if (m_bRemplissageDepuisListe) return;
  CChaine sTexte;
  // The history's list follows the text; an edit without history has no list, and only its completion follows.
  if (CChampListe* pclListe = m_pclPopup) {
    RemplitPopupHistorique(ox::kPopupFillMatching);
    GetTexteFenetre(sTexte, 0);
    int64_t nLigne = -1;
    for (const uint32_t nOptions : kRecherchesPopup) {
      nLigne = pclListe->nChercheTexte(sTexte.pszOuVide(), nOptions, 0);
      if (nLigne >= 0) break;
    }
    if (nLigne >= 0) {
      pclListe->SelectionneLigne(nLigne);
      pclListe->SetLigneCurseur(nLigne, 0);
      if (!m_bPopupOuvert)
        OuvrePopup(false);
      else
        PositionnePopup(0);
    } else if (m_bPopupOuvert) {
      FermePopup(ox::kPopupCloseNoMatch);
    }
  }
  // The text typed for the completion from the bound file follows the change; a shorter text puts it back.
  if ((m_bCompletionFichierActive && bPrepareCompletionFichier()) || bEstEditeurDeTable() ||
      pclGetTableSaisieEntete()) {
    GetTexteFenetre(sTexte, 0);
    const bool bRaccourci = !m_szTexteCompletion.bVide() && sTexte.nLongueur() < m_szTexteCompletion.nLongueur();
    MajSaisieTapee(sTexte, sTexte);
    if (bRaccourci) RestaureSaisieTapee();
  }
}

bool CChampSaisie::bCompletionCheminActive() {
  return m_pclCompletion && m_bCompletionChemin && m_eTypeSaisie == ox::kEditText && !m_bMultiligne &&
         !m_bCompletionFichierActive;
}
