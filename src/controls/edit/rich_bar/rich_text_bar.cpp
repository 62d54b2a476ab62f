/*
 * Opens, places and closes a window's formatting bar, made of a button control from a replaceable
 * factory and a floating popup that hosts it. Attache makes a control current and goes through
 * Affiche, which opens both objects, has CalculeRect place them and tells the button control which
 * edit it serves. Masque destroys both but remembers the current control, so the bar can be
 * attached again, while Detache forgets it as well. In edit time the popup stays hidden and the
 * Dessine methods paint the same button control into a given device context. The functions at the
 * end accept a null bar.
 */
#include "controls/edit/rich_bar/rich_text_bar.h"

#include <algorithm>
#include <utility>

#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/rich_bar/rich_text_bar_control.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"

namespace {
constexpr wchar_t kProcedureChangeChamp[] = L"_onChangeChampEnCours";
constexpr wchar_t kBoutonAlignGauche[] = L"BTN_AlignGauche";
constexpr wchar_t kBoutonAlignDroite[] = L"BTN_AlignDroite";
constexpr wchar_t kBoutonJustifie[] = L"BTN_AlignJustifié";
constexpr wchar_t kBoutonImageHtml[] = L"BTN_InsereImageHtml";

// Shared by all bars and never null, since SetFabriqueControle replaces null with the default
// factory.
CFenBarreRTF::FabriqueControle gpfnFabrique = &ox::pclCreeControleBarreRTF;

// The type number is checked before the cast; a control of another type gives null, which callers
// treat as having no edit settings.
CChampSaisie* pclEditDe(CChamp* pclChamp) {
  return pclChamp && pclChamp->nGetTypeChamp() == ox::kEditType ? static_cast<CChampSaisie*>(pclChamp) : nullptr;
}
}  // namespace

// With the anchor at (500, 300), a margin of 4 and a size of 408 by 50, the bar spans 248 to 298
// vertically and 496 to 904 horizontally.
RECT ox::RectBarreRTF(const PlacementBarreRTF& p) {
  RECT rect{};
  rect.top = p.ancre.y - p.taille.cy - kEcartBarreRTF;
  rect.bottom = rect.top + p.taille.cy;
  if (p.bDroiteAGauche) {
    rect.right = p.ancre.x - p.nMarge;
    rect.left = rect.right - p.taille.cx;
  } else {
    rect.left = p.ancre.x - p.nMarge;
    rect.right = rect.left + p.taille.cx;
  }
  if (rect.right > p.travail.right) {
    // Continuing that example with a work area ending at 800 and a control ending at 840: the
    // excess is 104, less the control's own 40, so the bar moves 64 left and ends at 840 with the
    // control.
    int32_t nDecalage = rect.right - p.travail.right;
    // The part by which the control itself passes the edge is left to it.
    if (p.champEcran.right > p.travail.right) nDecalage -= p.champEcran.right - p.travail.right;
    // A control that passes the edge further than the bar gives a negative shift, and the bar
    // stays in place.
    if (nDecalage > 0) OffsetRect(&rect, -nDecalage, 0);
  }
  return rect;
}

// ---- The bar

CFenBarreRTF::FabriqueControle CFenBarreRTF::SetFabriqueControle(FabriqueControle pfnFabrique) {
  // The former factory is returned so that the caller can put it back. Bars already open keep
  // their control.
  return std::exchange(gpfnFabrique, pfnFabrique ? pfnFabrique : &ox::pclCreeControleBarreRTF);
}

// The class is named in the call because a derived part is already gone here: an overridden Ferme
// would not run.
CFenBarreRTF::~CFenBarreRTF() {
  if (m_pclChampCourant) std::exchange(m_pclChampCourant, nullptr)->nLibereReference();
  CFenBarreRTF::Ferme();
}

bool CFenBarreRTF::bModeEdition() { return m_pclFenetre && m_pclFenetre->bEtatFenetre(); }

int32_t CFenBarreRTF::nHauteur() {
  return m_pclFenetre ? m_pclFenetre->nDpiDepuis96(ox::kHauteurBarreRTF) : ox::kHauteurBarreRTF;
}

// Unlike the height, which is scaled by the window, the width is scaled by the current control.
// Without one it is the unscaled rich-text width.
int32_t CFenBarreRTF::nGetLargeur() {
  CChampSaisie* pclSaisie = pclEditDe(m_pclChampCourant);
  if (!m_pclChampCourant) return ox::kLargeurBarreRTF;
  const int32_t nLargeur = pclSaisie && pclSaisie->bEstHTML() ? ox::kLargeurBarreHTML : ox::kLargeurBarreRTF;
  return m_pclChampCourant->nDpiDepuis96(nLargeur);
}

// A current control that is no edit, or has no native window yet, answers false.
bool CFenBarreRTF::bToujoursAffichee() {
  CChampSaisie* pclSaisie = pclEditDe(m_pclChampCourant);
  return pclSaisie && pclSaisie->hGetHwnd() && pclSaisie->m_bGardeBarreOutils;
}

// A refused control leaves the former one current and its bar untouched.
void CFenBarreRTF::Attache(CChamp* pclChamp) {
  if (!pclChamp || !pclChamp->hGetHwnd() || !IsWindow(pclChamp->hGetHwnd())) return;
  CChampSaisie* pclSaisie = pclEditDe(pclChamp);
  // CalculeRect anchors a column's edit on its parent control, so without a parent there is
  // nowhere to place the bar.
  if (pclSaisie && pclSaisie->bEstColonne() && !pclChamp->Hierarchie().pclProprietaire) return;
  if (pclChamp != m_pclChampCourant) {
    // The new reference is taken before the old one is released. A control that is already current
    // takes no second one, but its bar is still shown again below.
    pclChamp->AjouteReference();
    if (m_pclChampCourant) m_pclChampCourant->nLibereReference();
    m_pclChampCourant = pclChamp;
  }
  Affiche(pclChamp);
}

void CFenBarreRTF::Affiche(CChamp* pclChamp) {
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (!pclFenetre) return;
  m_pclFenetre = pclFenetre;
  const bool bEdition = bModeEdition();
  // Outside edit time the bar waits for the window's opening to have shown it.
  if (!bEdition && !(pclFenetre->hGetHwnd() && pclFenetre->Ouverture().bOuvertureAffichee)) return;
  // Does nothing when the bar is already open; the test below covers a factory that gave no
  // control.
  Ouvre();
  if (!m_pclControle) return;
  RECT rect{};
  CalculeRect(pclChamp, rect, bFlottante() ? ox::kPlacementEcran : ox::kPlacementAncre);
  const SIZE taille{rect.right - rect.left, rect.bottom - rect.top};
  // First showing since the bar was opened: the native windows are made and the internal window is
  // loaded. Later showings move the popup and adjust its width.
  if (!m_pclControle->bAFenetre()) {
    m_pclControle->SetTaille(taille.cx, taille.cy);
    HWND hParent = pclChamp->hGetHwnd();
    if (bFlottante()) {
      AfficheFlottante(rect);
      // The buttons become a child of the popup, so the popup must be made first; failing a popup
      // object, the parent stays the control itself.
      if (m_pclFlottante) hParent = m_pclFlottante->hGetHwnd();
    } else {
      m_pclControle->SetPosition(rect.left, rect.top);
    }
    m_pclControle->bCreeFenetre(hParent, !bEdition);
    m_pclControle->bChargeFenetre(pszNomFenetreInterne(), bEdition);
    if (!bEdition) m_pclControle->SetVisible(true);
    // Done once per opening, because a second exchange would put the images back.
    if (pclFenetre->bDroiteAGauche()) InverseAlignement();
  } else if (m_pclFlottante) {
    m_pclFlottante->DeplaceEcran(POINT{rect.left, rect.top});
    RECT actuel{};
    GetWindowRect(m_pclFlottante->hGetHwnd(), &actuel);
    // The width is what changes between controls, as it depends on HTML and on the always-shown
    // setting.
    if (actuel.right - actuel.left != taille.cx) {
      m_pclFlottante->SetTailleEcran(taille);
      m_pclControle->SetTaille(taille.cx, taille.cy);
    }
  }
  if (!bEdition) {
    // Repeated at each showing, since the current control may have changed while the bar stayed
    // open.
    AppelleChangeChamp();
    if (m_pclFlottante) {
      m_pclFlottante->Montre(true);
      m_pclFlottante->DemandeRemontee();
    }
  } else {
    CChampSaisie* pclSaisie = pclEditDe(m_pclChampCourant);
    if (pclSaisie && pclSaisie->bEstHTML()) AdapteHTML();
    if (m_pclFlottante) m_pclFlottante->Montre(false);
  }
  m_bAffichee = true;
}

void CFenBarreRTF::AfficheFlottante(const RECT& rect) {
  if (!m_pclFenetre || !m_pclFlottante) return;
  CChaine sTitre;
  m_pclFenetre->GetTitreComplet(sTitre);
  if (!m_pclFlottante->bCree(m_pclFenetre->hGetHwnd(), rect, sTitre.pszOuVide())) return;
  const HWND hWnd = m_pclFlottante->hGetHwnd();
  ShowWindow(hWnd, SW_SHOWNA);
  SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  // Draws the popup's caption as active while the real activation, and with it the keyboard, stays
  // where it was.
  SendMessageW(hWnd, WM_NCACTIVATE, TRUE, 0);
}

// Leaves the rectangle untouched when it cannot place the bar, so callers pass one set to zero.
void CFenBarreRTF::CalculeRect(CChamp* pclChamp, RECT& rect, int32_t nMode) {
  CChampSaisie* pclSaisie = pclEditDe(pclChamp);
  if (!pclSaisie || !m_pclFlottante) return;
  CChamp* pclAncre = pclSaisie->bEstColonne() ? pclSaisie->Hierarchie().pclProprietaire : pclChamp;
  if (!pclAncre || !pclAncre->hGetHwnd()) return;
  RECT cadre{};
  DWORD nStyle = 0, nStyleEtendu = 0;
  m_pclFlottante->GetStyles(nStyle, nStyleEtendu);
  // Adjusting an empty rectangle yields the frame alone: a result of (-8, -31, 8, 8) adds 16 to
  // the width and 39 to the height of the content.
  AdjustWindowRectEx(&cadre, nStyle, FALSE, nStyleEtendu);
  ox::PlacementBarreRTF placement;
  placement.taille.cy = (cadre.bottom - cadre.top) + nHauteur();
  placement.taille.cx =
      (cadre.right - cadre.left) + nGetLargeur() - (bToujoursAffichee() ? ox::kRetraitBarreToujours : 0);
  CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie();
  placement.nMarge = pclStyle ? pclSaisie->nDpiDepuis96(pclStyle->nMargeGauche) : 0;
  placement.bDroiteAGauche = m_pclFenetre && m_pclFenetre->bDroiteAGauche();
  const HWND hAncre = pclAncre->hGetHwnd();
  RECT client{};
  GetClientRect(hAncre, &client);
  // The top corner on the reading side, in the anchor's client coordinates, which kPlacementAncre
  // keeps as they are.
  placement.ancre = POINT{placement.bDroiteAGauche ? client.right : 0, 0};
  if (nMode == ox::kPlacementEcran || nMode == ox::kPlacementFenetre || nMode == ox::kPlacementChamp) {
    ClientToScreen(hAncre, &placement.ancre);
    if (nMode == ox::kPlacementFenetre && m_pclFenetre && m_pclFenetre->hGetHwnd()) {
      ScreenToClient(m_pclFenetre->hGetHwnd(), &placement.ancre);
    } else if (nMode == ox::kPlacementChamp && m_pclFenetre && m_pclChampCourant && m_pclChampCourant->hGetHwnd()) {
      ScreenToClient(m_pclChampCourant->hGetHwnd(), &placement.ancre);
      // The frame's offset turns client coordinates into those of the whole control, frame
      // included.
      POINT decalage{};
      m_pclChampCourant->GetDecalageCadre(decalage);
      placement.ancre.x += decalage.x;
      placement.ancre.y += decalage.y;
    }
  }
  GetRectTravailMoniteur(hAncre, placement.travail, false);
  if (m_pclChampCourant && m_pclChampCourant->hGetHwnd())
    GetWindowRect(m_pclChampCourant->hGetHwnd(), &placement.champEcran);
  rect = ox::RectBarreRTF(placement);
}

// The popup is made only after the control exists, so the two pointers are set together; an
// override must keep this, as Ferme tests the control alone.
void CFenBarreRTF::Ouvre() {
  if (m_pclControle) return;
  m_pclControle = gpfnFabrique(*this);
  if (!m_pclControle) return;
  m_pclControle->SetTaille(nGetLargeur(), nHauteur());
  m_enregistrement.pclFenetre = m_pclFenetre;
  m_pclFlottante = new CFenetreBarreTexte(&m_enregistrement);
}

void CFenBarreRTF::Ferme() {
  if (!m_pclControle) return;
  // Each pointer is cleared before its object is released, so a call back into the bar finds it
  // closed. The buttons go before the popup that hosts them.
  std::exchange(m_pclControle, nullptr)->Libere();
  std::exchange(m_pclFlottante, nullptr)->nLibereReference();
}

void CFenBarreRTF::Masque() {
  if (!m_pclControle) return;
  Ferme();
  m_bAffichee = false;
}

void CFenBarreRTF::Detache() {
  // The bar closes while the current control is still held; its reference goes last.
  Masque();
  if (m_pclChampCourant) std::exchange(m_pclChampCourant, nullptr)->nLibereReference();
}

// True guarantees that the button control, the popup, the current control and the window are
// present, which several callers rely on without testing again. In edit time a hidden control
// hides its bar, and the always-shown setting suffices without the flag.
bool CFenBarreRTF::bEstAffichee() {
  if (!m_pclControle || !m_pclFlottante || !m_pclChampCourant || !m_pclFenetre) return false;
  if (!bModeEdition()) return m_bAffichee;
  if (!m_pclChampCourant->bEstVisible()) return false;
  return bToujoursAffichee() || m_bAffichee;
}

// Moves the popup without resizing it, then matches its visibility to the window's.
void CFenBarreRTF::Replace() {
  if (!m_pclChampCourant || !m_pclFlottante) return;
  RECT rect{};
  CalculeRect(m_pclChampCourant, rect, bFlottante() ? ox::kPlacementEcran : ox::kPlacementAncre);
  m_pclFlottante->DeplaceEcran(POINT{rect.left, rect.top});
  SuitVisibilite();
}

void CFenBarreRTF::SuitVisibilite() {
  if (bModeEdition() || !m_pclFlottante || !m_pclFenetre || !m_pclFenetre->hGetHwnd()) return;
  const bool bVisible = IsWindowVisible(m_pclFenetre->hGetHwnd()) != FALSE;
  if (m_pclFlottante->bEstMontree() != bVisible) m_pclFlottante->Montre(bVisible);
}

void CFenBarreRTF::OnChangeDpi(CChamp* pclChamp, const stEchelle& changement) {
  // The button control follows even when the bar is not up, so this comes before the test.
  if (m_pclControle) m_pclControle->ChangeEchelle(changement);
  if (!bEstAffichee() || !pclChamp) return;
  RECT rect{};
  CalculeRect(pclChamp, rect, bFlottante() ? ox::kPlacementEcran : ox::kPlacementAncre);
  m_pclFlottante->DeplaceEcran(POINT{rect.left, rect.top});
  m_pclFlottante->SetTailleEcran(SIZE{rect.right - rect.left, rect.bottom - rect.top});
}

// ---- Edit-time painting

void CFenBarreRTF::DessineEnMode(HDC hdc, int32_t nMode, POINT decalage) {
  if (!hdc || !m_pclControle || !m_pclChampCourant) return;
  RECT rect{};
  CalculeRect(m_pclChampCourant, rect, nMode);
  // Also the outcome when CalculeRect could not place the bar.
  if (IsRectEmpty(&rect)) return;
  OffsetRect(&rect, decalage.x, decalage.y);
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  m_pclControle->DessineContenu(contexte, rect);
}

void CFenBarreRTF::DessineDansFenetre(HDC hdc) { DessineEnMode(hdc, ox::kPlacementFenetre, POINT{}); }

void CFenBarreRTF::DessineDansChamp(HDC hdc, CChamp* pclChamp) {
  if (!pclChamp || !pclChamp->hGetHwnd()) return;
  // Placed on the screen, then moved into the control's client coordinates.
  POINT origine{0, 0};
  ClientToScreen(pclChamp->hGetHwnd(), &origine);
  // With the control's client origin at (100, 200) on the screen, a bar at (90, 150) is drawn at
  // (-10, -50).
  DessineEnMode(hdc, ox::kPlacementEcran, POINT{-origine.x, -origine.y});
}

void CFenBarreRTF::DessineDansSaisie(HDC hdc) { DessineEnMode(hdc, ox::kPlacementChamp, POINT{}); }

void CFenBarreRTF::InverseAlignement() {
  if (m_pclControle) m_pclControle->EchangeImagesBoutons(kBoutonAlignGauche, kBoutonAlignDroite);
}

// Affiche calls this in edit time, when the bar's own code does not run and cannot adapt the
// buttons.
void CFenBarreRTF::AdapteHTML() {
  if (!m_pclControle) return;
  m_pclControle->SetBoutonVisible(kBoutonJustifie, false);
  m_pclControle->SetBoutonVisible(kBoutonImageHtml, true);
}

// The control's full name is how the internal window learns which control it serves.
void CFenBarreRTF::AppelleChangeChamp() {
  if (!m_pclControle || !m_pclChampCourant) return;
  CChaine sNom;
  m_pclChampCourant->GetNomComplet(sNom);
  m_pclControle->AppelleProcedure(kProcedureChangeChamp, sNom.pszOuVide());
}

// The delete stands here because the class is complete: through a mere forward declaration the
// destructor might not run.
void ox::DetruitBarreRTF(CFenBarreRTF* pclBarre) { delete pclBarre; }

void ox::ReplaceBarreRTF(CFenBarreRTF* pclBarre) {
  if (pclBarre && pclBarre->bEstAffichee()) pclBarre->Replace();
}

// A positive always-shown answer implies a current edit with a native window, so Attache receives
// a usable control.
void ox::RattacheBarreRTF(CFenBarreRTF* pclBarre) {
  if (pclBarre && !pclBarre->bEstAffichee() && pclBarre->bToujoursAffichee())
    pclBarre->Attache(pclBarre->pclGetChampCourant());
}

void ox::RemonteBarreRTF(CFenBarreRTF* pclBarre) {
  if (!pclBarre || !pclBarre->bEstAffichee() || !pclBarre->pclGetFlottante()) return;
  // Placed again and shown as its window is.
  pclBarre->Replace();
  // Once the window's own change of place in the z-order is over.
  CFenetreBarreTexte* pclFlottante = pclBarre->pclGetFlottante();
  // Tested after Replace, which may just have hidden the popup along with its window.
  if (pclFlottante->bEstMontree()) pclFlottante->DemandeRemontee();
}

void ox::RafraichitBarreRTF(CFenBarreRTF* pclBarre) {
  if (!pclBarre || !pclBarre->bEstAffichee()) return;
  const HWND hWnd = pclBarre->pclGetControle()->hGetHwnd();
  if (!hWnd) return;
  InvalidateRect(hWnd, nullptr, TRUE);
  // Paints at once instead of waiting for the message queue.
  UpdateWindow(hWnd);
}

CChamp* ox::pclChampBarreRTF(CFenBarreRTF* pclBarre) { return pclBarre ? pclBarre->pclGetChampCourant() : nullptr; }

void ox::DetacheBarreRTF(CFenBarreRTF* pclBarre) {
  if (pclBarre) pclBarre->Detache();
}

// Accepts the popup itself or a descendant at any depth, such as one of the buttons; a null handle
// gives false.
bool ox::bFenetreDeBarreRTF(CFenBarreRTF* pclBarre, HWND hWnd) {
  const HWND hFlottante = pclBarre && pclBarre->pclGetFlottante() ? pclBarre->pclGetFlottante()->hGetHwnd() : nullptr;
  return hWnd && hFlottante && (hWnd == hFlottante || IsChild(hFlottante, hWnd));
}

HWND ox::hFenetreBarreRTFDe(CChamp* pclChamp) {
  CFenetre* pclFenetre = pclChamp ? pclChamp->pclGetFenetreMere() : nullptr;
  // Reads the window's slot directly, since going through pclBarreRTF would create a bar just to
  // answer the question.
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (!pclBarre || pclBarre->pclGetChampCourant() != pclChamp || !pclBarre->bEstAffichee()) return nullptr;
  return pclBarre->pclGetControle()->hGetHwnd();
}

void ox::DessineBarreRTFDansFenetre(CFenBarreRTF* pclBarre, HDC hdc) {
  if (pclBarre && pclBarre->bEstAffichee() && pclBarre->bToujoursAffichee()) pclBarre->DessineDansFenetre(hdc);
}

CFenBarreRTF* ox::pclBarreRTF(CFenetre* pclFenetre) {
  if (!pclFenetre) return nullptr;
  // A reference to the window's own slot, so the new bar is stored there and the next call finds
  // it.
  CFenBarreRTF*& pclBarre = pclFenetre->Menus().pclBarreRTF;
  if (!pclBarre) pclBarre = new CFenBarreRTF(pclFenetre);
  return pclBarre;
}
