// CControleurCombo: the combo box's messages turned into combo actions.
#include "controls/list/combo/combo_controller.h"

#include <windowsx.h>

#include <wchar.h>

#include <algorithm>

#include <ox220obj/private_messages.h>

#include "controls/base/control_geometry.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"

namespace {
// The least size that a moved combo keeps.
constexpr int32_t kHauteurMin = 2;
}  // namespace

CControleur* CChampCombo::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurCombo(this);
}

CControleurCombo::CControleurCombo(CChampCombo* pclCombo) : CControleurStandard(pclCombo) {}

CControleurCombo::~CControleurCombo() = default;

CChampCombo* CControleurCombo::pclCombo() const { return static_cast<CChampCombo*>(pclGetChamp()); }

const CControleur::Carte& CControleurCombo::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurCombo::OnHitTest),
                               Entree(WM_WINDOWPOSCHANGING, &CControleurCombo::OnPositionEnCours),
                               Entree(WM_MOUSEACTIVATE, &CControleurCombo::OnActivationSouris),
                               Entree(WM_NCLBUTTONUP, &CControleurCombo::OnNcLButtonUp),
                               Entree(WM_NCLBUTTONDBLCLK, &CControleurCombo::OnNcLButtonDown),
                               Entree(WM_CHAR, &CControleurCombo::OnCaractere),
                               Entree(WM_KEYDOWN, &CControleurCombo::OnTouche),
                               Entree(WM_KEYUP, &CControleurCombo::OnTouche),
                               Entree(WM_SYSKEYDOWN, &CControleurCombo::OnTouche),
                               Entree(WM_COMMAND, &CControleurCombo::OnCommande),
                               Entree(CB_GETCURSEL, &CControleurCombo::OnGetCurSel),
                               Entree(CB_GETLBTEXT, &CControleurCombo::OnGetLbText),
                               Entree(CB_GETLBTEXTLEN, &CControleurCombo::OnGetLbTextLen),
                               Entree(CB_SHOWDROPDOWN, &CControleurCombo::OnShowDropDown),
                               Entree(CB_GETDROPPEDSTATE, &CControleurCombo::OnGetDroppedState),
                               Entree(ox::kMessageReflectCommand, &CControleurCombo::OnNotificationListe),
                               Entree(WM_SETFONT, &CControleurCombo::OnPlacementSysteme),
                               Entree(CB_SETITEMHEIGHT, &CControleurCombo::OnPlacementSysteme),
                           });
  return carte;
}

// ---- The mouse

ox::Handled CControleurCombo::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo || !pclCombo->bSaisieAutorisee() || pclCombo->m_pclSaisie) return TransmetBoutonGauche(evenement);
  const ox::KeepAlive alive(*pclCombo);
  if (pclCombo->bListeOuverte()) {
    pclCombo->FermeListeDeroulante(ox::kComboReasonMouse);
    return ox::Handled::Yes;
  }
  pclCombo->OuvreListeDeroulante(ox::kComboReasonMouse);
  return ox::Handled::Yes;
}

ox::Handled CControleurCombo::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo || !pclCombo->bSaisieAutorisee()) return ox::Handled::Yes;
  if (pclCombo->bAFocus() || pclCombo->DonneFocus(ox::kFocusReasonHolder, nullptr))
    nProcDefaut(WM_LBUTTONDBLCLK, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurCombo::OnMolette(ox::WheelEvent& evenement) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return ox::Handled::No;
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  // The open drop-down scrolls its rows.
  if (pclCombo->bListeOuverte()) {
    const HWND hListe = pclCombo->m_pclListe ? pclCombo->m_pclListe->hGetHwnd() : nullptr;
    if (!hListe || pclCombo->bAPopup()) return ox::Handled::No;
    SendMessageW(hListe, WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
    return ox::Handled::Yes;
  }
  // Closed, the wheel is for the control under the mouse: another control of the window takes it, and over the
  // combo the system's combo steps the chosen row through the combo's own keys.
  POINT curseur{};
  GetCursorPos(&curseur);
  CChamp* pclSous = pclCombo->pclGetChampFenetreMere() ? CChamp::pclGetChampParHwnd(WindowFromPoint(curseur)) : nullptr;
  if (pclSous && pclSous != pclCombo && pclSous != pclCombo->m_pclSaisie) {
    if (CControleur* pclControleur = pclSous->pclGetControleur()) {
      pclControleur->OnMouseWheel(evenement.wParam, evenement.lParam);
      return ox::Handled::Yes;
    }
  }
  nProcDefaut(WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurCombo::OnSourisDeplacee(ox::MouseEvent&) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return ox::Handled::No;
  const ox::KeepAlive alive(*pclCombo);
  SurvolDebut();
  if (alive.HasNativeWindow() && pclCombo->bSourisDessus()) pclCombo->SetSurvol(true);
  return ox::Handled::No;
}

ox::Handled CControleurCombo::OnSourisSortie() {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return CControleurStandard::OnSourisSortie();
  const ox::KeepAlive alive(*pclCombo);
  const ox::Handled traite = CControleurStandard::OnSourisSortie();
  if (alive.HasNativeWindow()) pclCombo->SetSurvol(false);
  return traite;
}

LRESULT CControleurCombo::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo || !pclCombo->bSaisieAutorisee()) return 0;
  const HWND hWnd = pclCombo->hGetHwnd();
  if (!hWnd) return 0;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  const POINT point{GET_X_LPARAM(lParam) - fenetre.left, GET_Y_LPARAM(lParam) - fenetre.top};
  RECT bouton{};
  pclCombo->GetRectBouton(bouton);
  if (!PtInRect(&bouton, point)) return nProcDefaut(nMessageCourant(), wParam, lParam);
  const ox::KeepAlive alive(*pclCombo);
  if (pclCombo->bListeOuverte()) {
    pclCombo->FermeListeDeroulante(ox::kComboReasonMouse);
    return 0;
  }
  pclCombo->SetBoutonEnfonce(true);
  if (!pclCombo->bAFocus() && !pclCombo->DonneFocus(ox::kFocusReasonFunction, nullptr)) {
    if (alive.HasNativeWindow()) pclCombo->SetBoutonEnfonce(false);
    return 0;
  }
  if (alive.HasNativeWindow()) pclCombo->OuvreListeDeroulante(ox::kComboReasonMouse);
  return 0;
}

LRESULT CControleurCombo::OnNcLButtonUp(WPARAM, LPARAM) {
  if (CChampCombo* pclCombo = this->pclCombo()) pclCombo->SetBoutonEnfonce(false);
  return 0;
}

LRESULT CControleurCombo::OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (pclCombo && !pclCombo->bListeOuverte()) pclCombo->SetBoutonEnfonce(false);
  return CControleurStandard::OnSortieSourisPrive(wParam, lParam);
}

LRESULT CControleurCombo::OnHitTest(WPARAM wParam, LPARAM lParam) {
  // A combo that lets the mouse through stays transparent; elsewhere the button, outside the client area, is its
  // border.
  const LRESULT nCode = CControleurStandard::OnNcHitTest(wParam, lParam);
  return nCode == HTNOWHERE ? HTBORDER : nCode;
}

LRESULT CControleurCombo::OnActivationSouris(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  const bool bOuverte = pclCombo && pclCombo->m_deroulement.bListeOuverte;
  const LRESULT nDefaut = nProcDefaut(WM_MOUSEACTIVATE, wParam, lParam);
  const DWORD t = GetTickCount();
  if (m_nDerniereActivation != 0 && m_bOuverteALActivation &&
      t - m_nDerniereActivation < ox::kComboActivationInterval) {
    m_nDerniereActivation = 0;
    m_bOuverteALActivation = 0;
    return MA_NOACTIVATE;
  }
  m_nDerniereActivation = t;
  m_bOuverteALActivation = bOuverte ? 1 : 0;
  return bOuverte ? MA_NOACTIVATE : nDefaut;
}

// ---- Moves and focus

ox::Handled CControleurCombo::OnDeplacement(ox::SizeEvent& evenement) {
  if (CChampCombo* pclCombo = this->pclCombo(); pclCombo && pclCombo->bListeOuverte())
    pclCombo->FermeListeDeroulante(ox::kComboReasonCode);
  return CControleurStandard::OnDeplacement(evenement);
}

LRESULT CControleurCombo::OnPositionEnCours(WPARAM wParam, LPARAM lParam) {
  auto* pPosition = reinterpret_cast<WINDOWPOS*>(lParam);
  CChampCombo* pclCombo = this->pclCombo();
  // A combo that its container places takes the place it is given: the base leaves the move alone.
  const bool bPlaceParConteneur = pclCombo && (pclCombo->Geometrie().nDrapeauxPlacement & ox::kPlacedByContainer);
  // Otherwise it keeps its own height whatever height it is given, within its limits and its frame's least inside.
  if (pPosition && pclCombo && !bPlaceParConteneur && !(pPosition->flags & SWP_NOSIZE)) {
    RECT rect{pPosition->x, pPosition->y, pPosition->x + std::max(0, pPosition->cx),
              pPosition->y + std::max(kHauteurMin, pclCombo->Geometrie().nHauteur)};
    pclCombo->LimiteRectangle(rect);
    pPosition->x = rect.left;
    pPosition->y = rect.top;
    pPosition->cx = rect.right - rect.left;
    pPosition->cy = rect.bottom - rect.top;
  }
  return CControleurStandard::OnWindowPosChanging(wParam, lParam);
}

LRESULT CControleurCombo::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return CControleurStandard::OnKillFocus(wParam, lParam);
  const ox::KeepAlive alive(*pclCombo);
  LRESULT lResultat = 0;
  pclCombo->bPreTraiteMessage(pclCombo->hGetHwnd(), WM_KILLFOCUS, wParam, lParam, lResultat);
  if (!alive.HasNativeWindow()) return 0;
  return CControleurStandard::OnKillFocus(wParam, lParam);
}

// ---- The keyboard

bool CControleurCombo::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  if (evenement.nMessage != WM_SYSKEYDOWN) return false;
  CChampCombo* pclCombo = this->pclCombo();
  return pclCombo && pclCombo->SurTouche(evenement.wParam, evenement.lParam, 0) != 0;
}

LRESULT CControleurCombo::OnTouche(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  const UINT nMessage = nMessageCourant();
  if (!pclCombo) return nProcDefaut(nMessage, wParam, lParam);
  LRESULT lResultat = 0;
  if (nMessage == WM_SYSKEYDOWN) {
    // The window's shortcuts come before the combo's own Alt keys.
    const ox::KeepAlive alive(*pclCombo);
    ox::KeyEvent evenement = ox::EvenementTouche(WM_SYSKEYDOWN, wParam, lParam);
    if (bTraiteToucheParFenetre(evenement) || !alive.HasNativeWindow()) return 0;
    if ((wParam == VK_DOWN || wParam == VK_UP) && pclCombo->SurTouche(wParam, lParam, 0) != 0) return 0;
    return nProcDefaut(nMessage, wParam, lParam);
  }
  const ox::KeepAlive alive(*pclCombo);
  if (pclCombo->bPreTraiteMessage(pclCombo->hGetHwnd(), nMessage, wParam, lParam, lResultat)) return lResultat;
  if (nMessage == WM_KEYDOWN && !pclCombo->m_pclSaisie) {
    // The keys that the combo leaves are its window's (its shortcuts, Tab, Enter and Escape for its buttons), as
    // they are from an edit part; the system's own combo keys would move its selection behind the library's back.
    ox::KeyEvent evenement = ox::EvenementTouche(WM_KEYDOWN, wParam, lParam);
    if (alive.HasNativeWindow()) bTraiteToucheParFenetre(evenement);
    return 0;
  }
  return nProcDefaut(nMessage, wParam, lParam);
}

LRESULT CControleurCombo::OnCaractere(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return 0;
  LRESULT lResultat = 0;
  if (pclCombo->bPreTraiteMessage(pclCombo->hGetHwnd(), WM_CHAR, wParam, lParam, lResultat)) return lResultat;
  if (!pclCombo->bSaisieAutorisee() || pclCombo->m_pclSaisie || wParam < L' ' || !pclCombo->m_pclListe) return 0;
  const wchar_t szTexte[2] = {static_cast<wchar_t>(wParam), 0};
  if (pclCombo->nChercheDebut(szTexte) >= 0)
    pclCombo->SurChangementSelection(pclCombo->m_pclListe, ox::kComboReasonKeyboard);
  return 0;
}

LRESULT CControleurCombo::OnCommande(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  const HWND hSaisie = pclCombo && pclCombo->m_pclSaisie ? pclCombo->m_pclSaisie->hGetHwnd() : nullptr;
  // The edit part's text changed: the combo follows it; the system's combo is not told, it would search its own
  // list.
  if (hSaisie && reinterpret_cast<HWND>(lParam) == hSaisie && HIWORD(wParam) == EN_CHANGE) {
    SendMessageW(hSaisie, ox::kMessageReflectCommand, wParam, lParam);
    pclCombo->SurModificationSaisie(pclCombo->m_pclSaisie);
    return 0;
  }
  return nProcDefaut(WM_COMMAND, wParam, lParam);
}

// ---- The standard queries

LRESULT CControleurCombo::OnGetCurSel(WPARAM, LPARAM) {
  CChampCombo* pclCombo = this->pclCombo();
  return pclCombo && pclCombo->m_pclListe ? LRESULT(pclCombo->m_pclListe->nGetLigneEnCours()) : 0;
}

LRESULT CControleurCombo::OnGetLbText(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  auto* pszTampon = reinterpret_cast<wchar_t*>(lParam);
  if (!pszTampon || !pclCombo || !pclCombo->m_pclListe) return CB_ERR;
  if (!pclCombo->m_pclListe->bVerifieIndiceLigne(int64_t(wParam), 0, nullptr)) return CB_ERR;
  CChaine sTexte;
  pclCombo->GetTexteAfficheLigne(int64_t(wParam), sTexte);
  wcscpy(pszTampon, sTexte.pszOuVide());
  return LRESULT(sTexte.nLongueur());
}

LRESULT CControleurCombo::OnGetLbTextLen(WPARAM wParam, LPARAM) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo || !pclCombo->m_pclListe) return CB_ERR;
  if (!pclCombo->m_pclListe->bVerifieIndiceLigne(int64_t(wParam), 0, nullptr)) return CB_ERR;
  CChaine sTexte;
  pclCombo->GetTexteAfficheLigne(int64_t(wParam), sTexte);
  return LRESULT(sTexte.nLongueur());
}

LRESULT CControleurCombo::OnShowDropDown(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return nProcDefaut(CB_SHOWDROPDOWN, wParam, lParam);
  if (!pclCombo->bAPopup()) {
    if (wParam && pclCombo->m_pclListe) {
      pclCombo->m_pclListe->ReporteSelectionDansCombo();
      pclCombo->PlaceListe();
    }
    return nProcDefaut(CB_SHOWDROPDOWN, wParam, lParam);
  }
  pclCombo->AfficheListe(wParam != 0);
  return 0;
}

LRESULT CControleurCombo::OnGetDroppedState(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  if (pclCombo && pclCombo->bAPopup()) return pclCombo->m_deroulement.bListeOuverte;
  return nProcDefaut(CB_GETDROPPEDSTATE, wParam, lParam);
}

LRESULT CControleurCombo::OnNotificationListe(WPARAM wParam, LPARAM) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return 0;
  switch (HIWORD(wParam)) {
    case ox::kComboDroppedDown: {
      pclCombo->m_deroulement.bListeOuverte = 1;
      if (pclCombo->m_deroulement.bListeAPreparer && pclCombo->m_pclListe) {
        pclCombo->m_deroulement.bListeAPreparer = 0;
        pclCombo->m_pclListe->CalculeLargeurMax();
      }
      CChampListe* pclListe = pclCombo->m_pclListe;
      if (!pclCombo->bAPopup() && pclListe && pclListe->hGetHwnd()) {
        pclListe->ReporteSelectionDansCombo();
        const int64_t nLigne = pclCombo->m_ligne.nLigneCourante;
        if (nLigne >= 0) {
          pclListe->SelectionneLigne(nLigne);
          pclListe->SetLigneCurseur(nLigne, 0);
        }
        pclListe->m_nLigneSuivie = -1;
        // The drop-down holds the mouse while it shows: a press outside it closes it.
        pclListe->AfficheDeroulante();
        // Shown, it learns whether its rows need its scroll bar (a closed one has no rows to show).
        pclListe->Rafraichit();
        // Then the chosen row comes into view, in the room that the bar leaves the rows: with the bar shown, the size
        // grip stands at its end and the rows go down to the bottom.
        if (nLigne >= 0 && pclListe->hGetHwnd()) {
          const int64_t nPremiereAvant = pclListe->m_nPremiereLigneVisible;
          const int32_t nDecalageAvant = pclListe->m_nDecalagePixels;
          // A list that still loads its rows block by block shows the chosen row with a few rows of its block
          // above it.
          if (pclListe->bChargementProgressif() && !pclListe->bLigneVisible(nLigne)) {
            const int64_t nMarge =
                std::min<int64_t>(ox::kComboLoadingMargin, std::max(pclListe->m_clLiaison.nGetTailleBloc(), 0));
            pclListe->SetPremiereLigneVisible(std::max<int64_t>(nLigne - nMarge, 0), 0);
          } else {
            // The drop-down opens with its chosen row in view, however far down the rows it lies.
            pclListe->MontreLigneCurseur();
          }
          // A list that scrolls by pixels may move only its offset, which decides its bar's need too.
          if (pclListe->m_nPremiereLigneVisible != nPremiereAvant || pclListe->m_nDecalagePixels != nDecalageAvant)
            pclListe->Rafraichit();
        }
      }
      pclCombo->GetValeur(pclCombo->m_deroulement.clValeurSaisie);
      return pclCombo->bAPopup() ? 1 : 0;
    }
    case ox::kComboClosedUp:
      pclCombo->m_deroulement.bListeOuverte = 0;
      return 0;
    default:
      return 0;
  }
}

// ---- The system's own layout

// The combo's own size handling: the base handling, then its edit part laid out in the room that the combo leaves.
ox::Handled CControleurCombo::OnTaille(ox::SizeEvent& evenement) {
  CChampCombo* pclCombo = this->pclCombo();
  if (!pclCombo) return ox::Handled::No;
  pclCombo->nSurTaille(evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

// The system combo lays its edit child out again by its own button's width when its font or its field's height
// changes: the edit part goes back to the room that the combo leaves it.
LRESULT CControleurCombo::OnPlacementSysteme(WPARAM wParam, LPARAM lParam) {
  CChampCombo* pclCombo = this->pclCombo();
  const UINT nMessage = nMessageCourant();
  const ox::KeepAlive alive(pclCombo);
  const LRESULT lResultat = nProcDefaut(nMessage, wParam, lParam);
  if (!alive.HasNativeWindow()) return lResultat;
  if (pclCombo && pclCombo->bEstSaisissable()) pclCombo->PlaceChampSaisie();
  return lResultat;
}
