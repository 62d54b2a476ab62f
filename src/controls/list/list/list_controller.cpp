// The list controller: the mouse protocol of the rows, the automatic scrolling of a drag beyond them, the wheel, the
// keys and characters, the scroll bars, the owner-drawn items and the calls that other threads send to the list.
#include "controls/list/list/list_controller.h"

#include <windowsx.h>

#include <stdlib.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"

namespace {
// The wheel's lines when the system's setting cannot be read.
constexpr UINT kWheelLinesWithoutSetting = 3;
// The answer of a private message that the list does not serve, and of one that it does.
constexpr LRESULT kNotServed = 0;
// The current row query of the native list protocol.
constexpr UINT kMessageCurrentRow = CB_GETCURSEL;
// The colour request of a native list's window.
constexpr UINT kMessageListColour = WM_CTLCOLORLISTBOX;
// The calls that other threads send to the list's window: add a row, delete one, set a row's text, delete every row.
constexpr UINT kMessageAjoutLigne = 0x74D;
constexpr UINT kMessageSuppressionLigne = 0x764;
constexpr UINT kMessageTexteLigne = 0x76B;
constexpr UINT kMessageSuppressionTout = 0x770;
// Deleting a row: the plain mode.
constexpr int32_t kDeleteRowPlain = 0;
// Drawing an owner-drawn row: the whole item.
constexpr UINT kDrawWholeItem = ODA_DRAWENTIRE;
// The scroll animation of a wheel turn.
constexpr int32_t kAnimationWheel = 2;
// The horizontal scroll of a line, in pixels.
constexpr int32_t kHorizontalLine = 10;
// Directions of the automatic scrolling.
constexpr int32_t kAutoScrollDown = 0;
constexpr int32_t kAutoScrollUp = 1;

// A right press or release that a drop-down hands to its owner: the point moves from the list's window to the
// target's, and the target's controller takes the button as if it had been pressed there.
void RenvoieBoutonDroit(HWND hListe, CChamp& cible, const ox::MouseEvent& evenement) {
  CControleur* pclControleur = cible.pclGetControleur();
  const HWND hCible = cible.hGetHwnd();
  if (!pclControleur || !hCible) return;
  POINT point{evenement.x, evenement.y};
  MapWindowPoints(hListe, hCible, &point, 1);
  ox::MouseEvent copie = evenement;
  copie.x = point.x;
  copie.y = point.y;
  copie.lParam = MAKELPARAM(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
  if (copie.bEstRelachement())
    pclControleur->OnBoutonDroitRelache(copie);
  else
    pclControleur->OnBoutonDroitEnfonce(copie);
}
}  // namespace

CControleurListe::CControleurListe(CChampListe* pclListe) : CControleurStandard(pclListe) {
  // A pan of the rows scrolls the list.
  m_clInertie.SetCible(pclListe);
}

CChampListe* CControleurListe::pclGetListe() const { return static_cast<CChampListe*>(pclGetChamp()); }

const CControleur::Carte& CControleurListe::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_CHAR, &CControleurListe::OnCaractere),
                               Entree(WM_CAPTURECHANGED, &CControleurListe::OnCaptureChangee),
                               Entree(WM_VSCROLL, &CControleurListe::OnDefilementVertical),
                               Entree(WM_HSCROLL, &CControleurListe::OnDefilementHorizontal),
                               Entree(kMessageListColour, &CControleurListe::OnCouleurListe),
                               Entree(kMessageCurrentRow, &CControleurListe::OnLigneEnCours),
                               Entree(ox::kMessageListThumbTrack, &CControleurListe::OnSuiviPouce),
                               Entree(ox::kMessageReflectDrawItem, &CControleurListe::OnDessineElement),
                               Entree(ox::kMessageReflectMeasureItem, &CControleurListe::OnMesureElement),
                               Entree(kMessageAjoutLigne, &CControleurListe::OnAjouteLigneThread),
                               Entree(kMessageSuppressionLigne, &CControleurListe::OnSupprimeLigneThread),
                               Entree(kMessageTexteLigne, &CControleurListe::OnTexteLigneThread),
                               Entree(kMessageSuppressionTout, &CControleurListe::OnSupprimeToutThread),
                               Entree(ox::kMessageListScrollRangeUpdate, &CControleurListe::OnMajAscenseurVertical),
                               Entree(WM_NCHITTEST, &CControleurListe::OnTestZone),
                               Entree(WM_NCLBUTTONUP, &CControleurListe::OnNcBoutonGaucheRelache),
                               Entree(WM_NCLBUTTONDBLCLK, &CControleurListe::OnNcDoubleClic),
                               Entree(WM_WINDOWPOSCHANGING, &CControleurListe::OnPositionEnChangement),
                               Entree(WM_WINDOWPOSCHANGED, &CControleurListe::OnPositionChangee),
                               Entree(WM_ACTIVATEAPP, &CControleurListe::OnActivationApplication),
                               Entree(WM_ACTIVATE, &CControleurListe::OnActivation),
                           });
  return carte;
}

// ---- The left button

ox::Handled CControleurListe::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  const ox::KeepAlive alive(*pclListe);
  if (!pclListe->CChamp::bEstActif() && !pclListe->bEstSansSaisie()) return ox::Handled::Yes;
  const HWND hWnd = pclListe->hGetHwnd();
  if (pclListe->bDefilementPixelForce()) {
    SetCapture(hWnd);
    m_clInertie.Commence(evenement.x, evenement.y);
    const int64_t nLigne = pclListe->nGetLigneEnPoint(evenement.x, evenement.y);
    if (pclListe->bSelectionParSuivi() && nLigne >= 0 && !pclListe->m_bMultiSelection) {
      pclListe->SelectionneLigne(nLigne);
      if (hWnd) UpdateWindow(hWnd);
    }
    return ox::Handled::Yes;
  }
  if (pclListe->bEstDeroulanteOuPopup()) {
    // A pop-up list holds the mouse while it shows: a press outside it closes it.
    const POINT point{evenement.x, evenement.y};
    if (bCommenceRedimensionEnPoint(point.x, point.y)) return ox::Handled::Yes;
    // A press on the frame goes to its scroll bars or its grip.
    if (bRenvoieNonClient(WM_NCLBUTTONDOWN, evenement.wParam, point.x, point.y)) return ox::Handled::Yes;
    // A press outside closes the owner's drop-down or pop-up.
    pclListe->ClicBoutonEnfonce(evenement);
    return ox::Handled::Yes;
  }
  m_bDansClic = 1;
  ApresClic(evenement);
  if (alive.HasNativeWindow()) m_bDansClic = 0;
  return ox::Handled::Yes;
}

void CControleurListe::ApresClic(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return;
  const ox::KeepAlive alive(*pclListe);
  if (pclListe->bEstActif()) {
    // The press was refused, or its selection's code took the list away.
    if (!pclListe->bClicLigne(evenement, false)) return;
  } else if (TransmetBoutonGauche(evenement) == ox::Handled::No) {
    return;
  }
  if (!alive.HasNativeWindow()) return;
  // A press whose button is up already (a click that the list's code held up) still gives the list the focus.
  if (!(GetKeyState(VK_LBUTTON) & 0x8000) && !pclListe->bAFocus())
    pclListe->DonneFocus(ox::kFocusReasonFunction, nullptr);
}

ox::Handled CControleurListe::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  const ox::KeepAlive alive(*pclListe);
  const HWND hWnd = pclListe->hGetHwnd();
  if (pclListe->bSelectionParSuivi()) {
    const int64_t nEnCours = pclListe->nGetLigneEnCours();
    if (nEnCours >= 0) {
      pclListe->RedessineLigne(nEnCours, 0);
      if (hWnd) UpdateWindow(hWnd);
    }
  }
  if (pclListe->bDefilementPixelForce()) {
    if (!m_clInertie.bActif()) pclListe->bClicLigne(evenement, false);
    if (!alive.HasNativeWindow()) return ox::Handled::Yes;
    m_clInertie.Lance(POINT{evenement.x, evenement.y});
    if (bACapture()) LibereCapture();
    return ox::Handled::Yes;
  }
  ArreteMinuterie();
  pclListe->ArreteSuivi(0);
  if (m_bRedimension) {
    m_bRedimension = 0;
    return ox::Handled::Yes;
  }
  if (pclListe->bEstDeroulanteOuPopup() &&
      bRenvoieNonClient(WM_NCLBUTTONUP, evenement.wParam, evenement.x, evenement.y))
    return ox::Handled::Yes;
  // A release on a row of an edit's pop-up list chooses it: the list closes, which puts a history row into the
  // edit, and the edit hears of the choice, which applies a path proposal.
  if (CChampSaisie* pclSaisie = pclListe->m_pclSaisieProprietaire) {
    const int64_t nLigne = pclListe->nGetLigneEnPoint(evenement.x, evenement.y);
    if (nLigne >= 0) {
      pclListe->SelectionneLigne(nLigne);
      pclListe->SetLigneCurseur(nLigne, 0);
      const ox::KeepAlive garde(*pclSaisie);
      pclSaisie->FermePopup(ox::kPopupCloseChoice);
      if (!garde.ObjectGone() && alive.HasNativeWindow() && pclSaisie->m_pclPopup == pclListe)
        pclSaisie->ChoisitLignePopup(pclListe, true);
    }
    return ox::Handled::Yes;
  }
  if (pclListe->m_pclComboProprietaire) {
    pclListe->bClicBoutonRelache(evenement);
    return ox::Handled::Yes;
  }
  LibereCapture();
  return ox::Handled::Yes;
}

LRESULT CControleurListe::OnCaptureChangee(WPARAM wParam, LPARAM lParam) {
  if (CChampListe* pclListe = pclGetListe(); pclListe && !bACapture()) pclListe->ArreteSuivi(0);
  return nProcDefaut(WM_CAPTURECHANGED, wParam, lParam);
}

ox::Handled CControleurListe::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  if (pclListe->m_bBullesLignes) {
    pclListe->MontreBulleLigne(L"");
    pclListe->m_nLigneBulle = -1;
  }
  // Held by a drop-down list, a double click on its frame goes to the frame's scroll bars.
  if (const HWND hWnd = pclListe->hGetHwnd(); hWnd && pclListe->bEstDeroulanteOuPopup() && bACapture()) {
    POINT ecran{evenement.x, evenement.y};
    ClientToScreen(hWnd, &ecran);
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    if (nZoneSouris(POINT{ecran.x - fenetre.left, ecran.y - fenetre.top}) != ox::kListZoneNone) {
      OnNcDoubleClic(evenement.wParam, MAKELPARAM(static_cast<int16_t>(ecran.x), static_cast<int16_t>(ecran.y)));
      return ox::Handled::Yes;
    }
  }
  // The focus left the list between the two presses (the keyboard moved it on): the second press is a first one
  // for the list, which takes the focus and the row as a press does.
  if (!pclListe->m_pclComboProprietaire && pclListe->bPeutPrendreFocus() && !pclListe->bAFocus())
    return OnBoutonGaucheEnfonce(evenement);
  if (pclListe->CChamp::bEstActif() || pclListe->bEstSansSaisie()) pclListe->DoubleClic(evenement.x, evenement.y);
  return ox::Handled::Yes;
}

// ---- The right button

ox::Handled CControleurListe::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  if (pclListe->bEstInactif()) return ox::Handled::Yes;
  if (pclListe->bEstDeroulanteOuPopup()) {
    const ox::KeepAlive alive(*pclListe);
    const HWND hWnd = pclListe->hGetHwnd();
    if (CChampSaisie* pclSaisie = pclListe->m_pclSaisieProprietaire) {
      const ox::KeepAlive garde(*pclSaisie);
      pclSaisie->FermePopup(ox::kPopupCloseOutside);
      if (!garde.ObjectGone()) RenvoieBoutonDroit(hWnd, *pclSaisie, evenement);
      return ox::Handled::Yes;
    }
    CChampCombo* pclCombo = pclListe->m_pclComboProprietaire;
    RECT client{};
    if (hWnd) ::GetClientRect(hWnd, &client);
    // A press on the rows is the list's own: the system's handling of the button.
    if (!pclCombo || PtInRect(&client, POINT{evenement.x, evenement.y})) return ox::Handled::No;
    const ox::KeepAlive garde(*pclCombo);
    pclCombo->FermeListeDeroulante(ox::kComboReasonKeyboard);
    if (garde.ObjectGone()) return ox::Handled::Yes;
    CChamp* pclCible = pclCombo->pclGetSaisie() && pclCombo->pclGetSaisie()->hGetHwnd()
                           ? static_cast<CChamp*>(pclCombo->pclGetSaisie())
                           : static_cast<CChamp*>(pclCombo);
    RenvoieBoutonDroit(hWnd, *pclCible, evenement);
    return ox::Handled::Yes;
  }
  const ox::KeepAlive alive(*pclListe);
  if (!pclListe->bSelectionneAvantMenu(evenement) || !alive.HasNativeWindow()) return ox::Handled::Yes;
  return CControleurStandard::OnBoutonDroitEnfonce(evenement);
}

ox::Handled CControleurListe::OnBoutonDroitRelache(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  CChampCombo* pclCombo = pclListe ? pclListe->m_pclComboProprietaire : nullptr;
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!pclCombo || !hWnd) return ox::Handled::No;
  RECT client{};
  ::GetClientRect(hWnd, &client);
  if (!PtInRect(&client, POINT{evenement.x, evenement.y})) return ox::Handled::No;
  RenvoieBoutonDroit(hWnd, *pclCombo, evenement);
  return ox::Handled::Yes;
}

// ---- The mouse moving

ox::Handled CControleurListe::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  const bool bGlisse = (evenement.wParam & MK_LBUTTON) && bACapture();
  if (pclListe->bDefilementPixelForce() && m_clInertie.Suit(evenement.x, evenement.y)) return ox::Handled::Yes;
  pclListe->MetAJourAscenseurs();
  if (m_bRedimension) {
    if (bGlisse)
      Redimensionne(evenement.x, evenement.y);
    else
      m_bRedimension = 0;
    bCurseurEnPoint(evenement.x, evenement.y);
    return ox::Handled::Yes;
  }
  // A combo's drop-down selects the row under the mouse as it passes over it, once per row; not before the pointer
  // has moved since the drop-down showed, so that it opens on the chosen row wherever the pointer rests.
  if (pclListe->m_pclComboProprietaire) {
    if (bRenvoieNonClient(WM_NCMOUSEMOVE, evenement.wParam, evenement.x, evenement.y)) return ox::Handled::Yes;
    bCurseurEnPoint(evenement.x, evenement.y);
    if (pclListe->bPointeurAuRepos(evenement.x, evenement.y)) return ox::Handled::Yes;
    RECT client{};
    if (HWND hWnd = pclListe->hGetHwnd()) ::GetClientRect(hWnd, &client);
    const int64_t nLigne =
        PtInRect(&client, POINT{evenement.x, evenement.y}) ? pclListe->nGetLigneEnPoint(evenement.x, evenement.y) : -1;
    if (nLigne >= 0 && !(nLigne == pclListe->m_nLigneSuivie && pclListe->bEstLigneSelectionnee(nLigne))) {
      pclListe->m_nLigneSuivie = nLigne;
      pclListe->SelectionneLigne(nLigne);
      pclListe->SetLigneCurseur(nLigne, 0);
    }
    return ox::Handled::Yes;
  }
  // A list box without a tooltip text of its own shows the whole text of a cut row under the mouse.
  if (pclListe->m_bBullesLignes && !pclListe->pszGetBulle()[0] && bEstDeType(pclListe, ox::ControlType::ListBox)) {
    const int64_t nLigne = pclListe->nGetLigneEnPoint(evenement.x, evenement.y);
    if (nLigne >= 0) {
      pclListe->BulleLigneTronquee(nLigne);
    } else if (pclListe->m_nLigneBulle != -1) {
      pclListe->MontreBulleLigne(L"");
      pclListe->m_nLigneBulle = -1;
    }
  }
  // The least of the list's own mouse-move handling: a drag beyond the rows scrolls them.
  if (bGlisse) {
    pclListe->m_ptClicCourant = POINT{evenement.x, evenement.y};
    DemarreDefilementAuto(evenement.x, evenement.y);
  }
  if (const HWND hWnd = hGetHwnd()) ox::DemandeSortieSouris(hWnd);
  return ox::Handled::Yes;
}

// ---- The automatic scrolling of a drag

int32_t CControleurListe::nPeriodeDefilementAuto(int32_t nDistance) {
  if (nDistance <= 0) return ox::kListAutoScrollSlowest;
  return std::clamp(ox::kListAutoScrollSpan / nDistance, ox::kListAutoScrollFastest, ox::kListAutoScrollSlowest);
}

void CControleurListe::DemarreDefilementAuto(int32_t x, int32_t y) {
  (void)x;
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return;
  RECT client{};
  GetRectClient(client);
  const int32_t nHauteur = client.bottom - client.top;
  int32_t nDistance = 0;
  if (y > nHauteur && !pclListe->bEstEnBas()) {
    nDistance = y - nHauteur;
    m_nSensDefilement = kAutoScrollDown;
  } else {
    // Above a drop-down or pop-up list lies its owner: the mouse over the owner's own area does not scroll.
    int32_t nHaut = 0;
    if (pclListe->bEstDeroulanteOuPopup()) {
      CChamp* pclProprietaire = pclListe->m_pclComboProprietaire
                                    ? static_cast<CChamp*>(pclListe->m_pclComboProprietaire)
                                    : static_cast<CChamp*>(pclListe->m_pclSaisieProprietaire);
      RECT proprietaire{}, fenetre{};
      POINT origine{};
      const HWND hListe = pclListe->hGetHwnd();
      if (pclProprietaire && pclProprietaire->hGetHwnd() && hListe &&
          GetWindowRect(pclProprietaire->hGetHwnd(), &proprietaire) && GetWindowRect(hListe, &fenetre) &&
          ClientToScreen(hListe, &origine))
        nHaut = -((proprietaire.bottom - proprietaire.top) + (origine.y - fenetre.top));
    }
    if (y < nHaut && pclListe->m_nPremiereLigneVisible > 0) {
      // Measured from that top, as a drag below is measured from the bottom of the rows.
      nDistance = nHaut - y;
      m_nSensDefilement = kAutoScrollUp;
    } else {
      ArreteMinuterie();
      return;
    }
  }
  RelanceMinuterie(nDistance);
}

void CControleurListe::RelanceMinuterie(int32_t nDistance) {
  const UINT nPeriode = static_cast<UINT>(nPeriodeDefilementAuto(nDistance));
  if (m_bMinuterieActive && m_nPeriode == nPeriode) return;
  ArreteMinuterie();
  m_nPeriode = nPeriode;
  LanceMinuterie();
}

void CControleurListe::LanceMinuterie() {
  if (m_bMinuterieActive) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  m_nIdMinuterie = SetTimer(hWnd, ox::kListAutoScrollTimer, m_nPeriode, nullptr);
  m_bMinuterieActive = m_nIdMinuterie != 0;
}

void CControleurListe::ArreteMinuterie() {
  if (!m_bMinuterieActive) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, m_nIdMinuterie);
  m_bMinuterieActive = 0;
  m_nIdMinuterie = 0;
}

ox::Handled CControleurListe::OnMinuterie(ox::StateEvent& evenement) {
  if (static_cast<UINT_PTR>(evenement.nValeur) != ox::kListAutoScrollTimer) return ox::Handled::No;
  Minuterie(ox::kListAutoScrollTimer);
  return ox::Handled::Yes;
}

void CControleurListe::Minuterie(UINT_PTR nIdentifiant) {
  CChampListe* pclListe = pclGetListe();
  if (nIdentifiant != ox::kListAutoScrollTimer || !pclListe) return;
  // A range selection that lets messages through while it walks the rows must not be stepped into.
  if (pclListe->m_bRemplissageEnCours) return;
  if ((GetKeyState(VK_LBUTTON) & 0x8000) && bACapture()) {
    pclListe->PasDefilementAuto(m_nSensDefilement, (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0);
    return;
  }
  ArreteMinuterie();
}

// ---- The resizing of a drop-down list

int32_t CControleurListe::nZoneDeroulante(POINT point) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !pclListe->bEstEnPopup()) return ox::kListZoneNone;
  const ox::ControlGeometry& geometrie = pclListe->Geometrie();
  const int32_t g = pclListe->nDpiDepuis96(ox::kListGripSize);
  // The point is measured from the window's left edge on the screen; a window laid out right to left draws its
  // grip at the bottom-left, where its logical right is.
  if (pclListe->bEstDroiteAGauche()) point.x = geometrie.nLargeur - 1 - point.x;
  if (point.x >= geometrie.nLargeur - g && point.y >= geometrie.nHauteur - g && point.x < geometrie.nLargeur &&
      point.y < geometrie.nHauteur)
    return ox::kListZoneGrip;
  const CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
  const int32_t nBordure =
      pclStyle ? std::max(int32_t{1}, int32_t(const_cast<CElementStyleListe*>(pclStyle)->cadre().nEpaisseurEtat())) : 1;
  if (point.y >= geometrie.nHauteur - nBordure && point.y < geometrie.nHauteur) return ox::kListZoneBottom;
  return ox::kListZoneNone;
}

bool CControleurListe::bCurseurEnPoint(int32_t x, int32_t y) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd || !pclListe->bEstDeroulanteOuPopup()) return false;
  int32_t nZone = m_nZoneRedimension;
  if (!m_bRedimension) {
    // The zones are measured on the window, the point comes in client coordinates.
    POINT fenetre{x, y};
    MapWindowPoints(hWnd, nullptr, &fenetre, 1);
    RECT rectFenetre{};
    GetWindowRect(hWnd, &rectFenetre);
    nZone = nZoneDeroulante(POINT{fenetre.x - rectFenetre.left, fenetre.y - rectFenetre.top});
  }
  const wchar_t* pszCurseur = IDC_ARROW;
  if (nZone == ox::kListZoneBottom)
    pszCurseur = IDC_SIZENS;
  else if (nZone == ox::kListZoneGrip)
    pszCurseur = pclListe->bEstDroiteAGauche() ? IDC_SIZENESW : IDC_SIZENWSE;
  SetCursor(LoadCursorW(nullptr, pszCurseur));
  return true;
}

bool CControleurListe::bCommenceRedimensionEnPoint(int32_t x, int32_t y) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd) return false;
  POINT fenetre{x, y};
  MapWindowPoints(hWnd, nullptr, &fenetre, 1);
  RECT rectFenetre{};
  GetWindowRect(hWnd, &rectFenetre);
  fenetre.x -= rectFenetre.left;
  fenetre.y -= rectFenetre.top;
  const int32_t nZone = nZoneDeroulante(fenetre);
  if (nZone == ox::kListZoneNone) return false;
  CommenceRedimension(nZone, fenetre);
  return true;
}

void CControleurListe::CommenceRedimension(int32_t nZone, POINT point) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd || !pclListe->bEstEnPopup()) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  m_bRedimension = 1;
  m_nZoneRedimension = nZone;
  m_ptDebutRedimension = POINT{fenetre.left + point.x, fenetre.top + point.y};
  m_szDebutRedimension = SIZE{fenetre.right - fenetre.left, fenetre.bottom - fenetre.top};
  // The combo learns that the user sizes its drop-down, from the size it has now.
  if (CChampCombo* pclCombo = pclListe->m_pclComboProprietaire) {
    pclCombo->m_tailleListe.bTailleListeModifiee = 1;
    pclCombo->m_tailleListe.nLargeurListeUtilisateur = m_szDebutRedimension.cx;
    pclCombo->m_tailleListe.nHauteurListeUtilisateur = m_szDebutRedimension.cy;
  }
  SetCapture(hWnd);
}

void CControleurListe::Redimensionne(int32_t x, int32_t y) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd) return;
  POINT ecran{x, y};
  ClientToScreen(hWnd, &ecran);
  const int32_t nMin = pclListe->nDpiDepuis96(ox::kListGripSize) * 2;
  int32_t nLargeur = m_szDebutRedimension.cx;
  if (m_nZoneRedimension == ox::kListZoneGrip) {
    const int32_t dx = ecran.x - m_ptDebutRedimension.x;
    nLargeur = std::max(nMin, int32_t(m_szDebutRedimension.cx + (pclListe->bEstDroiteAGauche() ? -dx : dx)));
  }
  // Never narrower than the field that owns the drop-down, nor smaller than the control's least size.
  CChamp* pclProprietaire = pclListe->m_pclComboProprietaire ? static_cast<CChamp*>(pclListe->m_pclComboProprietaire)
                                                             : static_cast<CChamp*>(pclListe->m_pclSaisieProprietaire);
  RECT proprietaire{};
  if (m_nZoneRedimension == ox::kListZoneGrip) {
    nLargeur = std::max(nLargeur, pclListe->nGetLargeurMin());
    if (pclProprietaire && pclProprietaire->hGetHwnd() && GetWindowRect(pclProprietaire->hGetHwnd(), &proprietaire))
      nLargeur = std::max(nLargeur, int32_t(proprietaire.right - proprietaire.left));
  }
  const int32_t nHauteurMin = std::max(nMin, pclListe->nGetHauteurMin());
  int32_t nHauteur = std::max(nHauteurMin, int32_t(m_szDebutRedimension.cy + ecran.y - m_ptDebutRedimension.y));
  if (m_bHauteurBloquee) nHauteur = m_szDebutRedimension.cy;
  // A height that holds every row shrinks to the rows: no empty band below the last one.
  RECT fenetreAvant{}, client{};
  GetWindowRect(hWnd, &fenetreAvant);
  ::GetClientRect(hWnd, &client);
  // The frame, and the room that the grip keeps under rows that all show, as when the drop-down opened.
  const int32_t nCadre =
      (fenetreAvant.bottom - fenetreAvant.top) - (client.bottom - client.top) + pclListe->nHauteurReserveePoignee();
  if (int64_t nLignes = 0; !m_bHauteurBloquee && pclListe->bHauteurLignesSiToutesTiennent(nHauteur - nCadre, nLignes))
    nHauteur = std::max(nHauteurMin, int32_t(std::min<int64_t>(nLignes + nCadre, nHauteur)));
  pclListe->m_nLargeurUtilisateur = nLargeur;
  pclListe->m_nHauteurUtilisateur = nHauteur;
  // An edit's pop-up list tells its edit the size that the user gave it, which the edit remembers.
  if (CChampSaisie* pclSaisie = pclListe->m_pclSaisieProprietaire) {
    pclSaisie->m_bPopupRedimensionne = true;
    pclSaisie->m_nLargeurDD = nLargeur;
    pclSaisie->m_nHauteurDD = nHauteur;
  }
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  // Right to left, the grip is at the bottom-left: the list keeps its right edge and grows towards the pointer.
  const bool bGardeDroite = m_nZoneRedimension == ox::kListZoneGrip && pclListe->bEstDroiteAGauche();
  const LONG nGauche = bGardeDroite ? fenetre.right - nLargeur : fenetre.left;
  pclListe->m_rcDeroulante = RECT{nGauche, fenetre.top, nGauche + nLargeur, fenetre.top + nHauteur};
  if (bGardeDroite) {
    // A drop-down's parent is the desktop, but its place is given in its parent's client coordinates.
    POINT coinHaut{nGauche, fenetre.top};
    if (const HWND hParent = GetAncestor(hWnd, GA_PARENT)) MapWindowPoints(nullptr, hParent, &coinHaut, 1);
    SetWindowPos(hWnd, nullptr, coinHaut.x, coinHaut.y, nLargeur, nHauteur, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(hWnd, nullptr, 0, 0, nLargeur, nHauteur, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A themed frame is drawn by the theme at the new size: the whole control is drawn again at once.
  if (pclListe->bThemeActif()) pclListe->InvalideTout(ox::kUpdateWhole);
  UpdateWindow(hWnd);
}

// ---- The wheel

int32_t CControleurListe::nPasMolette(int32_t nDelta, int32_t nLignesSysteme, int32_t& nReste) {
  // A turn the other way forgets what the turns before it left.
  if ((nReste > 0 && nDelta < 0) || (nReste < 0 && nDelta > 0)) nReste = 0;
  nReste += nDelta * nLignesSysteme;
  const int32_t nPas = nReste / WHEEL_DELTA;
  nReste -= nPas * WHEEL_DELTA;
  return nPas;
}

ox::Handled CControleurListe::OnMolette(ox::WheelEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  pclListe->SetBulle(L"", 0);
  if (pclListe->nGetNbLignes() == 0) return ox::Handled::Yes;
  int32_t nPas = evenement.nLignes;
  if (!evenement.bParPage) {
    UINT nLignesSysteme = 0;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLignesSysteme, 0))
      nLignesSysteme = kWheelLinesWithoutSetting;
    nPas = nPasMolette(evenement.nDelta, static_cast<int32_t>(nLignesSysteme), m_nResteMolette);
  }
  if (nPas == 0) return ox::Handled::Yes;
  const bool bHaut = nPas > 0;
  const int32_t nFois = abs(nPas);
  if (pclListe->bParcoursSansFinActif()) {
    const int32_t nCode =
        bHaut ? (evenement.bParPage ? SB_PAGEUP : SB_LINEUP) : (evenement.bParPage ? SB_PAGEDOWN : SB_LINEDOWN);
    for (int32_t i = 0; i < nFois; ++i) pclListe->GereAscenseurSansFin(nCode, 0);
    return ox::Handled::Yes;
  }
  const bool bAnime = pclListe->bPrepareAnimation(kAnimationWheel);
  if (pclListe->bLignesHautes()) {
    pclListe->DefileLigne(bHaut);
  } else {
    const ox::KeepAlive alive(*pclListe);
    if (!bAnime) pclListe->SetRedessinBloque(true);
    for (int32_t i = 0; i < nFois; ++i) {
      if (bHaut) {
        if (evenement.bParPage)
          pclListe->bDefilePageHaut(0);
        else
          pclListe->DefileHaut(0);
      } else if (evenement.bParPage) {
        pclListe->bDefilePageBas(0);
      } else {
        pclListe->DefileBas(0);
      }
    }
    if (!alive.Continue()) return ox::Handled::Yes;
    if (!bAnime) {
      pclListe->SetRedessinBloque(false);
      pclListe->MetAJourFenetre();
    }
  }
  if (bAnime) pclListe->JoueAnimationDeplacement(0);
  pclListe->RedessineAscenseurVisible(ox::kScrollBarVertical);
  return ox::Handled::Yes;
}

// ---- Keys and characters

ox::Handled CControleurListe::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  if (evenement.nMessageTouche != WM_KEYDOWN && evenement.nMessageTouche != WM_SYSKEYDOWN) return ox::Handled::No;
  pclListe->GereToucheEnfoncee(evenement);
  // The keys are the list's: the system list under it would move its own caret and selection again. With Alt, only
  // the horizontal scroll keys are taken, so that the system keys (the menu, closing the window) still work.
  if (evenement.nMessageTouche == WM_SYSKEYDOWN && evenement.nCodeTouche != VK_LEFT &&
      evenement.nCodeTouche != VK_RIGHT)
    return ox::Handled::No;
  return ox::Handled::Yes;
}

// ---- Size and position

ox::Handled CControleurListe::OnTaille(ox::SizeEvent& evenement) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::Handled::No;
  if (evenement.lParam == 0) return ox::Handled::Yes;
  const HWND hWnd = hGetHwnd();
  // With themes the frame is drawn by the theme: the rows are laid out in the client rectangle itself.
  const bool bTheme = hWnd && pclListe->bThemeActif() && !pclListe->bEstDeroulanteOuPopup();
  if (bTheme) {
    RECT client{};
    ::GetClientRect(hWnd, &client);
    evenement.lParam = MAKELPARAM(client.right - client.left, client.bottom - client.top);
    evenement.nPremier = static_cast<int16_t>(client.right - client.left);
    evenement.nSecond = static_cast<int16_t>(client.bottom - client.top);
  }
  const ox::Handled nSuite = CControleurStandard::OnTaille(evenement);
  if (bTheme && IsWindow(hWnd)) {
    // Removing the region moves nothing: the position change that it brings is not handled again.
    m_bRetraitRegion = 1;
    SetWindowRgn(hWnd, nullptr, FALSE);
    m_bRetraitRegion = 0;
  }
  return nSuite;
}

LRESULT CControleurListe::OnPositionEnChangement(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  // The window moves, resizes or changes parent: whether it ends at its parent's client corner is asked again.
  if (pclListe) pclListe->OublieCoinFenetreMere();
  if (m_bRetraitRegion) return 0;
  // A combo's drop-down keeps the rectangle that its combo gave it, wherever the system would put it.
  if (auto* pPosition = reinterpret_cast<WINDOWPOS*>(lParam);
      pPosition && pclListe && pclListe->m_pclComboProprietaire && !IsRectEmpty(&pclListe->m_rcDeroulante)) {
    const RECT& rc = pclListe->m_rcDeroulante;
    pPosition->x = rc.left;
    pPosition->y = rc.top;
    pPosition->cx = rc.right - rc.left;
    pPosition->cy = rc.bottom - rc.top;
    pPosition->flags &= ~UINT(SWP_NOMOVE | SWP_NOSIZE);
  }
  return CControleurStandard::OnWindowPosChanging(wParam, lParam);
}

LRESULT CControleurListe::OnPositionChangee(WPARAM wParam, LPARAM lParam) {
  // Asked during the change, the corner test saw the window's old place.
  if (CChampListe* pclListe = pclGetListe()) pclListe->OublieCoinFenetreMere();
  return OnWindowPosChanged(wParam, lParam);
}

LRESULT CControleurListe::OnCaractere(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  // Space toggles the caret row (a key command): it starts and continues no search.
  if (pclListe && wParam != L'\r' && wParam != L' ') pclListe->nRechercheFrappe(static_cast<wchar_t>(wParam));
  return 0;
}

// ---- Scroll bars

LRESULT CControleurListe::OnDefilementVertical(WPARAM wParam, LPARAM /*lParam*/) {
  if (CChampListe* pclListe = pclGetListe())
    pclListe->GereAscenseurVertical(LOWORD(wParam), static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurListe::OnDefilementHorizontal(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return 1;
  RECT client{};
  GetRectClient(client);
  if (!pclListe->bContenuDepasse(client.right - client.left)) return 0;
  if (pclListe->bMultiColonne()) {
    pclListe->GereAscenseurColonnes(LOWORD(wParam), static_cast<int32_t>(wParam));
    return 0;
  }
  const int32_t nLargeurMax = pclListe->m_nLargeurDefilable - pclListe->m_nLargeurVisibleH;
  int32_t p = pclListe->m_nPositionHorizontale;
  if (pclListe->bEstDroiteAGauche()) p = nLargeurMax - p;
  const int32_t nPage = pclListe->nGetPageHorizontale();
  switch (LOWORD(wParam)) {
    case SB_LINELEFT:
      p -= kHorizontalLine;
      break;
    case SB_LINERIGHT:
      p += kHorizontalLine;
      break;
    case SB_PAGELEFT:
      p -= nPage;
      break;
    case SB_PAGERIGHT:
      p += nPage;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      p = pclListe->nPositionDepuisPouceHorizontal(static_cast<int32_t>(wParam));
      break;
    case SB_LEFT:
      p = 0;
      break;
    case SB_RIGHT:
      p = nLargeurMax;
      break;
    case SB_ENDSCROLL:
      pclListe->MetAJourAscenseurHorizontal();
      return 0;
    default:
      return 0;
  }
  pclListe->SetPositionHorizontale(p);
  return 0;
}

// ---- The colour request and the current row

HBRUSH CControleurListe::hGetBrosseFond() {
  CChampListe* pclListe = pclGetListe();
  CPeintreListe* pclPeintre = pclListe ? pclListe->pclGetPeintre() : nullptr;
  if (!pclPeintre) return nullptr;
  pclPeintre->CreeBrosseFond();
  return pclPeintre->hGetBrosseFond();
}

LRESULT CControleurListe::OnCouleurListe(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return reinterpret_cast<LRESULT>(hGetBrosseFond());
}

LRESULT CControleurListe::OnSuiviPouce(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return 0;
  // The rows follow the thumb first, the window around them included, so that the tip stands beside what they
  // show.
  if (const HWND hWnd = pclListe->hGetHwnd())
    if (const HWND hParent = GetParent(hWnd)) UpdateWindow(hParent);
  pclListe->MetAJourFenetre();
  pclListe->AfficheBulleDefilement(pclListe->m_nLigneSousPouce, wParam != 0);
  return 0;
}

LRESULT CControleurListe::OnLigneEnCours(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  return pclListe ? static_cast<LRESULT>(static_cast<int32_t>(pclListe->nGetLigneEnCoursValide())) : 1;
}

// ---- Owner-drawn items

LRESULT CControleurListe::DessineElement(const DRAWITEMSTRUCT& element) {
  CChampListe* pclListe = pclGetListe();
  const int64_t nLigne = static_cast<int32_t>(element.itemData);
  if (!pclListe || element.itemAction != kDrawWholeItem || nLigne < 0) return 0;
  if (RectVisible(element.hDC, &element.rcItem)) {
    if (CPeintreListe* pclPeintre = pclListe->pclGetPeintre()) {
      CContexteDessin contexte(element.hDC, POINT{0, 0}, 0);
      pclPeintre->DessineLigne(nLigne, contexte, element.rcItem.left, element.rcItem.top, false);
    }
  }
  return 1;
}

LRESULT CControleurListe::MesureElement(MEASUREITEMSTRUCT& element) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || element.itemData == static_cast<ULONG_PTR>(-1)) return 0;
  element.itemHeight = static_cast<UINT>(pclListe->nHauteurLigne(pclListe->m_nPremiereLigneVisible + element.itemID));
  return 1;
}

LRESULT CControleurListe::OnDessineElement(WPARAM /*wParam*/, LPARAM lParam) {
  // The item's record comes only with the library's own reflection of the system's message: any other sender's
  // address may point anywhere.
  const auto* pElement = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (!pElement || !ox::bRequeteEnregistree(ox::kMessageReflectDrawItem, pElement)) return 0;
  return DessineElement(*pElement);
}

LRESULT CControleurListe::OnMesureElement(WPARAM /*wParam*/, LPARAM lParam) {
  auto* pElement = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
  if (!pElement || !ox::bRequeteEnregistree(ox::kMessageReflectMeasureItem, pElement)) return 0;
  return MesureElement(*pElement);
}

// ---- Calls from other threads
//
// Another thread changes the rows only by sending these messages to the list's window, so that the change runs on
// the window's thread while the sender waits. The texts they carry are addresses in the sender's memory, and the
// messages reach the window from any sender, another program's included: the list serves only the requests that
// the library itself is sending (`ox::nEnvoieRequete`), and ignores the rest.

LRESULT CControleurListe::OnAjouteLigneThread(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const auto* pszTexte = reinterpret_cast<const wchar_t*>(wParam);
  if (!pclListe || !pszTexte || !ox::bRequeteEnregistree(kMessageAjoutLigne, pszTexte)) return kNotServed;
  return static_cast<LRESULT>(pclListe->nAjoute(pszTexte, static_cast<uint32_t>(lParam)));
}

LRESULT CControleurListe::OnSupprimeLigneThread(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !wParam || !ox::bRequeteEnregistree(kMessageSuppressionLigne, reinterpret_cast<const void*>(wParam)))
    return kNotServed;
  pclListe->SupprimeLigne(static_cast<int32_t>(lParam), kDeleteRowPlain);
  return kNotServed;
}

LRESULT CControleurListe::OnTexteLigneThread(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const auto* pszTexte = reinterpret_cast<const wchar_t*>(lParam);
  if (!pclListe || !pszTexte || !ox::bRequeteEnregistree(kMessageTexteLigne, pszTexte)) return kNotServed;
  pclListe->SetTexteLigne(static_cast<int32_t>(wParam), pszTexte);
  return kNotServed;
}

LRESULT CControleurListe::OnSupprimeToutThread(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  if (pclListe && reinterpret_cast<CChampListe*>(wParam) == pclListe) pclListe->SupprimeTout();
  return kNotServed;
}

LRESULT CControleurListe::OnMajAscenseurVertical(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (CChampListe* pclListe = pclGetListe()) {
    pclListe->AppliqueSynchroListeNative();
    pclListe->AppliqueMajAscenseurVertical();
  }
  return kNotServed;
}

// ---- The frame, the activation, the mouse leaving and touch

bool CControleurListe::bRenvoieNonClient(UINT nMessage, WPARAM nTouches, int32_t x, int32_t y) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd) return true;
  RECT client{};
  ::GetClientRect(hWnd, &client);
  POINT ecran{x, y};
  const bool bDansClient = PtInRect(&client, ecran) != FALSE;
  ClientToScreen(hWnd, &ecran);
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  if (!PtInRect(&fenetre, ecran)) return false;
  // The list's own bars lie over its client area: a point on one of them belongs to the frame as well.
  if (bDansClient && pclListe->nTestBarres(POINT{ecran.x - fenetre.left, ecran.y - fenetre.top}) == 0) return false;
  SendMessageW(hWnd, nMessage, nTouches, MAKELPARAM(static_cast<int16_t>(ecran.x), static_cast<int16_t>(ecran.y)));
  return true;
}

int32_t CControleurListe::nZoneSouris(POINT fenetre) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd) return ox::kListZoneNone;
  if (const int32_t nZone = nZoneDeroulante(fenetre); nZone != ox::kListZoneNone) return nZone;
  RECT rectFenetre{};
  GetWindowRect(hWnd, &rectFenetre);
  POINT ecran{rectFenetre.left + fenetre.x, rectFenetre.top + fenetre.y};
  POINT point = ecran;
  ScreenToClient(hWnd, &point);
  RECT client{};
  ::GetClientRect(hWnd, &client);
  // The list's scroll-bar objects, over its client area, or the window's own bars where they stand for them.
  LRESULT nCode = pclListe->nTestBarres(fenetre);
  if (nCode == 0 && PtInRect(&client, point)) return ox::kListZoneNone;
  if (nCode == 0)
    nCode = nProcDefaut(WM_NCHITTEST, 0, MAKELPARAM(static_cast<int16_t>(ecran.x), static_cast<int16_t>(ecran.y)));
  if (nCode == HTHSCROLL) return ox::kListZoneHorizontalBar;
  if (nCode == HTVSCROLL) return ox::kListZoneVerticalBar;
  return ox::kListZoneNone;
}

void CControleurListe::TransmetBarre(int32_t nZone, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd) return;
  const ox::KeepAlive alive(*pclListe);
  const bool bVerticale = nZone == ox::kListZoneVerticalBar;
  CChamp* pclBarre = pclListe->pclGetBarreDefilement(bVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
  if (const HWND hBarre = pclBarre ? pclBarre->hGetHwnd() : nullptr) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(hBarre, &point);
    const UINT nClient = nMessage == WM_NCLBUTTONDOWN     ? WM_LBUTTONDOWN
                         : nMessage == WM_NCLBUTTONUP     ? WM_LBUTTONUP
                         : nMessage == WM_NCLBUTTONDBLCLK ? WM_LBUTTONDBLCLK
                                                          : WM_MOUSEMOVE;
    SendMessageW(hBarre, nClient, wParam, MAKELPARAM(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)));
    if (nClient != WM_LBUTTONUP && nClient != WM_MOUSEMOVE && !alive.ObjectGone()) pclBarre->Invalide(nullptr, 0);
    return;
  }
  if (nMessage == WM_NCMOUSEMOVE || nMessage == WM_NCLBUTTONUP) return;
  // The system tracks its own bar until the button is up, scrolling the list as the thumb moves; the list shown
  // still holds the mouse then.
  nProcDefaut(nMessage, bVerticale ? HTVSCROLL : HTHSCROLL, lParam);
  if (alive.HasNativeWindow() && IsWindowVisible(hWnd) && GetCapture() != hWnd) SetCapture(hWnd);
}

LRESULT CControleurListe::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd || !pclListe->bEstDeroulanteOuPopup()) return CControleurStandard::OnNcLButtonDown(wParam, lParam);
  RECT rectFenetre{};
  GetWindowRect(hWnd, &rectFenetre);
  const POINT fenetre{GET_X_LPARAM(lParam) - rectFenetre.left, GET_Y_LPARAM(lParam) - rectFenetre.top};
  const int32_t nZone = nZoneSouris(fenetre);
  if (nZone == ox::kListZoneVerticalBar || nZone == ox::kListZoneHorizontalBar)
    TransmetBarre(nZone, WM_NCLBUTTONDOWN, wParam, lParam);
  else if (nZone == ox::kListZoneGrip || nZone == ox::kListZoneBottom)
    CommenceRedimension(nZone, fenetre);
  return 0;
}

LRESULT CControleurListe::OnNcBoutonGaucheRelache(WPARAM wParam, LPARAM lParam) {
  return nTransmetBarreSurCadre(WM_NCLBUTTONUP, wParam, lParam);
}

LRESULT CControleurListe::OnNcDoubleClic(WPARAM wParam, LPARAM lParam) {
  return nTransmetBarreSurCadre(WM_NCLBUTTONDBLCLK, wParam, lParam);
}

LRESULT CControleurListe::nTransmetBarreSurCadre(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd || !pclListe->bEstDeroulanteOuPopup()) return nProcDefaut(nMessage, wParam, lParam);
  RECT rectFenetre{};
  GetWindowRect(hWnd, &rectFenetre);
  const int32_t nZone =
      nZoneSouris(POINT{GET_X_LPARAM(lParam) - rectFenetre.left, GET_Y_LPARAM(lParam) - rectFenetre.top});
  if (nZone == ox::kListZoneVerticalBar || nZone == ox::kListZoneHorizontalBar)
    TransmetBarre(nZone, nMessage, wParam, lParam);
  return 0;
}

LRESULT CControleurListe::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = pclListe ? pclListe->hGetHwnd() : nullptr;
  if (!hWnd || !pclListe->bEstDeroulanteOuPopup()) return CControleurStandard::OnNcMouseMove(wParam, lParam);
  RECT rectFenetre{};
  GetWindowRect(hWnd, &rectFenetre);
  const POINT ecran{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // Off the rows, no row is hot.
  if (pclListe->m_nLigneSurvolee >= 0) pclListe->SetLigneSurvolee(-1);
  const int32_t nZone = nZoneSouris(POINT{ecran.x - rectFenetre.left, ecran.y - rectFenetre.top});
  if (nZone == ox::kListZoneVerticalBar || nZone == ox::kListZoneHorizontalBar) {
    TransmetBarre(nZone, WM_NCMOUSEMOVE, wParam, lParam);
    return 0;
  }
  POINT point = ecran;
  ScreenToClient(hWnd, &point);
  // The cursor of the area: the arrow, or the sizing ones over the grip and the bottom edge.
  bCurseurEnPoint(point.x, point.y);
  // A drag over the frame scrolls the rows as one beyond them does.
  if (wParam & MK_LBUTTON) DemarreDefilementAuto(point.x, point.y);
  return CControleurStandard::OnNcMouseMove(wParam, lParam);
}

LRESULT CControleurListe::OnActivationApplication(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  if (pclListe && pclListe->bEstDeroulanteOuPopup() && wParam == FALSE)
    pclListe->FermeListeProprietaire(ox::kComboReasonFrame);
  return 0;
}

LRESULT CControleurListe::OnActivation(WPARAM wParam, LPARAM /*lParam*/) {
  CChampListe* pclListe = pclGetListe();
  if (pclListe && pclListe->bEstDeroulanteOuPopup() && LOWORD(wParam) == WA_INACTIVE)
    pclListe->FermeListeProprietaire(ox::kComboReasonCode);
  return 0;
}

LRESULT CControleurListe::OnTestZone(WPARAM wParam, LPARAM lParam) {
  const LRESULT nCode = OnNcHitTest(wParam, lParam);
  const HWND hWnd = hGetHwnd();
  if (!pclGetListe() || !hWnd || nCode == HTTRANSPARENT) return nCode;
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hWnd, &point);
  RECT client{};
  ::GetClientRect(hWnd, &client);
  if (PtInRect(&client, point)) return HTCLIENT;
  // The system's client answer for a point of the frame, or none: the list's border.
  if (nCode == HTCLIENT || nCode == HTNOWHERE) return HTBORDER;
  return nCode;
}

LRESULT CControleurListe::OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return 0;
  const ox::KeepAlive alive(*pclListe);
  CControleurStandard::OnSortieSourisPrive(wParam, lParam);
  if (!alive.HasNativeWindow()) return 0;
  const HWND hWnd = pclListe->hGetHwnd();
  POINT curseur{};
  RECT fenetre{};
  if (GetCursorPos(&curseur) && GetWindowRect(hWnd, &fenetre) && !PtInRect(&fenetre, curseur))
    pclListe->SetBulle(L"", 0);
  if (pclListe->m_nLigneSurvolee >= 0) pclListe->SetLigneSurvolee(-1);
  // A drop-down or pop-up list that lost the mouse to another window closes: the user went elsewhere. The
  // system's combo box lets the capture go as the mouse enters its drop-down and leaves it nowhere: that, and the
  // owner's own capture while its button is held, keep the list open.
  if (pclListe->bEstDeroulanteOuPopup()) {
    const HWND hCapture = GetCapture();
    CChamp* pclProprietaire = pclListe->m_pclComboProprietaire
                                  ? static_cast<CChamp*>(pclListe->m_pclComboProprietaire)
                                  : static_cast<CChamp*>(pclListe->m_pclSaisieProprietaire);
    const HWND hProprietaire = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
    if (!hCapture || hCapture == hWnd || GetParent(hCapture) == hWnd || hCapture == hProprietaire) return 0;
    pclListe->FermeListeProprietaire(ox::kComboReasonFocusLost);
  }
  return 0;
}

namespace {
// A digitizer that is ready for input (SM_DIGITIZER, NID_READY).
constexpr int kMetricDigitizer = 94;
constexpr int kDigitizerReady = 0x80;
// The window property through which the pen service would turn a list's presses into gestures.
constexpr wchar_t kPenServiceProperty[] = L"MicrosoftTabletPenServiceProperty";
using PfnRegisterTouchWindow = BOOL(WINAPI*)(HWND, ULONG);
}  // namespace

void CControleurListe::OnInitialisation() {
  CControleurStandard::OnInitialisation();
  CChampListe* pclListe = pclGetListe();
  const HWND hWnd = hGetHwnd();
  if (!pclListe || !hWnd || !(GetSystemMetrics(kMetricDigitizer) & kDigitizerReady)) return;
  // Touch input comes to the lists that pan their rows; older systems have none, looked up by name.
  if (pclListe->bDefilementPixelForce()) {
    if (const HMODULE hUser = GetModuleHandleW(L"User32.dll")) {
      if (const auto pfnInscrit = reinterpret_cast<PfnRegisterTouchWindow>(
              reinterpret_cast<void*>(GetProcAddress(hUser, "RegisterTouchWindow"))))
        pfnInscrit(hWnd, 0);
    }
  }
  if (GlobalAddAtomW(kPenServiceProperty) != 0) RemovePropW(hWnd, kPenServiceProperty);
}
