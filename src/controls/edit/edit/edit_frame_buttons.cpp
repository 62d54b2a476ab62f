// The button that an edit draws in its frame, just after its text area: the calendar of a date, the calculator of
// a number, the eye that shows a password while it is held, or the cross that empties the field. Which one shows,
// where it lies, how it is drawn and what a click on it does.
#include <windows.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/system/owned_handle.h"
#include "windows/window/window.h"

namespace {
// The widths of the button at 96 DPI: the calculator's is narrower.
constexpr int32_t kLargeurBouton96 = 16;
constexpr int32_t kLargeurBoutonCalculatrice96 = 14;
// The command that a password's reveal button stands for: a control that refuses it shows no eye.
constexpr int32_t kCommandeRevelation = 32051;
// A click on a button brings the focus to the edit for this reason.
constexpr int32_t kFocusBouton = 2;
// The date whose display tells whether a date column is wide enough.
constexpr wchar_t kDateExemple[] = L"20130101";
// The glyphs' scale at 96 DPI, in percent.
constexpr int32_t kEchelle96 = 100;

// The glyphs, drawn in the button's text colour over its face, designed at 96 DPI and scaled by `nEchelle`
// (percent) so that they keep their size in the button at any DPI.
int32_t Echelle(int32_t n, int32_t nEchelle) { return MulDiv(n, nEchelle, 100); }

// A grid of dots of one scaled pixel, every two scaled pixels, across a rectangle.
void DessinePoints(HDC hdc, const RECT& zone, int32_t nEchelle) {
  const int32_t nPoint = std::max(1, Echelle(1, nEchelle)), nPas = std::max(2, Echelle(2, nEchelle));
  for (int32_t y = zone.top; y + nPoint <= zone.bottom; y += nPas)
    for (int32_t x = zone.left; x + nPoint <= zone.right; x += nPas) {
      const RECT point{x, y, x + nPoint, y + nPoint};
      FillRect(hdc, &point, GetSysColorBrush(COLOR_BTNTEXT));
    }
}

void DessineCalendrier(HDC hdc, const RECT& r, int32_t nEchelle) {
  const auto S = [nEchelle](int32_t n) { return Echelle(n, nEchelle); };
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const RECT page{cx - S(5), cy - S(4), cx + S(5), cy + S(5)};
  FrameRect(hdc, &page, GetSysColorBrush(COLOR_BTNTEXT));
  const RECT entete{page.left, page.top, page.right, page.top + S(3)};
  FillRect(hdc, &entete, GetSysColorBrush(COLOR_BTNTEXT));
  DessinePoints(hdc, RECT{page.left + S(2), page.top + S(4), page.right - S(1), page.bottom - S(1)}, nEchelle);
}

void DessineCalculatrice(HDC hdc, const RECT& r, int32_t nEchelle) {
  const auto S = [nEchelle](int32_t n) { return Echelle(n, nEchelle); };
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const RECT boitier{cx - S(4), cy - S(5), cx + S(4), cy + S(6)};
  FrameRect(hdc, &boitier, GetSysColorBrush(COLOR_BTNTEXT));
  const RECT ecran{boitier.left + S(2), boitier.top + S(2), boitier.right - S(2), boitier.top + S(4)};
  FillRect(hdc, &ecran, GetSysColorBrush(COLOR_BTNTEXT));
  DessinePoints(hdc, RECT{boitier.left + S(2), boitier.top + S(5), boitier.right - S(1), boitier.bottom - S(1)},
                nEchelle);
}

void DessineOeil(HDC hdc, const RECT& r, int32_t nEchelle) {
  const auto S = [nEchelle](int32_t n) { return Echelle(n, nEchelle); };
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, std::max(1, S(1)), GetSysColor(COLOR_BTNTEXT)));
  const HGDIOBJ hAncien = SelectObject(hdc, stylo.get());
  const HGDIOBJ hAncienneBrosse = SelectObject(hdc, GetStockObject(NULL_BRUSH));
  Ellipse(hdc, cx - S(6), cy - S(3), cx + S(7), cy + S(4));
  SelectObject(hdc, GetSysColorBrush(COLOR_BTNTEXT));
  Ellipse(hdc, cx - S(2), cy - S(2), cx + S(3), cy + S(3));
  SelectObject(hdc, hAncienneBrosse);
  SelectObject(hdc, hAncien);
}

void DessineCroix(HDC hdc, const RECT& r, int32_t nEchelle) {
  const auto S = [nEchelle](int32_t n) { return Echelle(n, nEchelle); };
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, S(2), GetSysColor(COLOR_BTNTEXT)));
  const HGDIOBJ hAncien = SelectObject(hdc, stylo.get());
  MoveToEx(hdc, cx - S(3), cy - S(3), nullptr);
  LineTo(hdc, cx + S(4), cy + S(4));
  MoveToEx(hdc, cx + S(3), cy - S(3), nullptr);
  LineTo(hdc, cx - S(4), cy + S(4));
  SelectObject(hdc, hAncien);
}
}  // namespace

// ---- Which button shows

bool CChampSaisie::bBoutonCalendrier() {
  if (m_eTypeSaisie != ox::kEditDate || bEstDateHeure()) return false;
  if (CFenetre* pclFenetre = pclGetFenetreMere(); pclFenetre && pclFenetre->bEstFenetreInterne()) return false;
  // A greyed column editor shows its cell as the table does, without a button.
  if (EtatAffichage().nEtat == ox::kStateGreyed && bEstEditeurDeColonne()) return false;
  return m_bCalendrier;
}

bool CChampSaisie::bBoutonCalculatrice() {
  if (m_eTypeSaisie != ox::kEditNumeric) return false;
  if (CFenetre* pclFenetre = pclGetFenetreMere(); pclFenetre && pclFenetre->bEstFenetreInterne()) return false;
  if (EtatAffichage().nEtat == ox::kStateGreyed && bEstEditeurDeColonne()) return false;
  return m_bCalculatrice;
}

bool CChampSaisie::bBoutonRevelation(const wchar_t* pszTexte) {
  if (!m_bMotDePasse || !bEstAutorise(kCommandeRevelation)) return false;
  // The window editor shows the button of every password, as the field will have it.
  if (bEtatFenetre()) return true;
  // A static display shows the text as it is: nothing to hold down.
  if (!m_bRevelationPermise || (EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay)) return false;
  if (pszTexte) return *pszTexte != 0;
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  return pclVue && pclVue->nGetLongueurTexte() > 0;
}

bool CChampSaisie::bRevelationEnfoncee() {
  return m_bRevele && !(EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay);
}

bool CChampSaisie::bBoutonEffacerVisible() {
  if (m_eBoutonEffacer == ox::kClearNever || m_eTypeSaisie != ox::kEditText) return false;
  if (bBoutonCalendrier() || bBoutonCalculatrice() || bBoutonRevelation()) return false;
  if (bEtatFenetre()) return true;
  if (bEstVide()) return false;
  switch (m_eBoutonEffacer) {
    case ox::kClearWithFocus:
      return bEstActif() && bAFocus();
    case ox::kClearWithoutFocus:
      return !bAFocus();
    default:
      return true;
  }
}

bool CChampSaisie::bBoutonIntegreVisible() {
  return bBoutonCalendrier() || bBoutonCalculatrice() || bBoutonRevelation() || bBoutonEffacerVisible();
}

// ---- Where it lies

int32_t CChampSaisie::nLargeurBouton() {
  int32_t nLargeur = kLargeurBouton96;
  if (bBoutonCalculatrice()) nLargeur = kLargeurBoutonCalculatrice96;
  if (bBoutonRevelation()) nLargeur = kLargeurBouton96;
  return nDpiDepuis96(nLargeur);
}

void CChampSaisie::GetRectangleBouton(RECT& rect) {
  const int32_t nLargeur = nLargeurBouton();
  POINT decalage{};
  GetDecalageCadre(decalage);
  const ox::ControlGeometry& g = Geometrie();
  // Laid out right to left, the button goes at the control's left edge, before the text.
  rect.left = bEstDroiteAGauche() ? 0 : decalage.x + g.nLargeurClient;
  rect.right = rect.left + nLargeur;
  rect.top = decalage.y;
  rect.bottom = rect.top + g.nHauteurClient;
}

bool CChampSaisie::bPointSurBouton(POINT ecran) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bBoutonIntegreVisible()) return false;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  RECT bouton{};
  GetRectangleBouton(bouton);
  const POINT point{ecran.x - fenetre.left, ecran.y - fenetre.top};
  return PtInRect(&bouton, point) != FALSE;
}

void CChampSaisie::InvalideBouton() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The button lies in the frame: the whole window, frame included, paints it again.
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

void CChampSaisie::SetEtatBoutonCadre(int32_t nEtat) {
  if (m_nEtatBoutonCadre == nEtat) return;
  m_nEtatBoutonCadre = nEtat;
  InvalideBouton();
}

// ---- How it is drawn

void CChampSaisie::DessineBoutonCadre(HDC hdc, bool bCadreTheme) {
  if (!hdc || !bAFenetreSysteme()) return;
  void (*pfnGlyphe)(HDC, const RECT&, int32_t) = nullptr;
  const bool bGrise = EtatAffichage().nEtat == ox::kStateGreyed || EtatAffichage().nEtat == ox::kStateNoInputGreyed;
  if (bBoutonCalendrier())
    pfnGlyphe = DessineCalendrier;
  else if (bBoutonCalculatrice())
    pfnGlyphe = DessineCalculatrice;
  else if (bBoutonRevelation() && !bEstVide() && !bGrise)
    pfnGlyphe = DessineOeil;
  else if (!bCadreTheme && bBoutonEffacerVisible())
    pfnGlyphe = DessineCroix;
  if (!pfnGlyphe) return;
  RECT rect{};
  GetRectangleBouton(rect);
  POINT decalage{};
  GetDecalageCadre(decalage);
  // The context's origin is the text area's.
  OffsetRect(&rect, -decalage.x, -decalage.y);
  UINT nEtat = DFCS_BUTTONPUSH;
  if (bGrise)
    nEtat |= DFCS_INACTIVE;
  else if (m_nEtatBoutonCadre == ox::kBoutonCadreEnfonce || bRevelationEnfoncee())
    nEtat |= DFCS_PUSHED;
  else if (m_nEtatBoutonCadre == ox::kBoutonCadreSurvole)
    nEtat |= DFCS_HOT;
  RECT face = rect;
  DrawFrameControl(hdc, &face, DFC_BUTTON, nEtat);
  if (nEtat & DFCS_PUSHED) OffsetRect(&rect, 1, 1);
  pfnGlyphe(hdc, rect, nDpiDepuis96(kEchelle96));
}

// ---- What a click does

bool CChampSaisie::bFocusPourBouton() {
  // The focus moves as a click moves it: the control that had it leaves first, and the window knows its new one.
  return !(bPeutPrendreFocus() && !bAFocus() && !DonneFocus(kFocusBouton, nullptr));
}

namespace {
// The calendar and the calculator open with their button drawn pressed, once the edit has the focus.
void OuvreDepuisBouton(CChampSaisie& saisie, void (CChampSaisie::*pfnOuvre)()) {
  const ox::KeepAlive alive(saisie);
  if (!saisie.bFocusPourBouton() || alive.ObjectGone()) return;
  saisie.SetEtatBoutonCadre(ox::kBoutonCadreEnfonce);
  (saisie.*pfnOuvre)();
  if (!alive.ObjectGone()) saisie.SetEtatBoutonCadre(ox::kBoutonCadreNormal);
}
}  // namespace

void CChampSaisie::OnClicCalendrier() { OuvreDepuisBouton(*this, &CChampSaisie::OuvreCalendrier); }

void CChampSaisie::OnClicCalculatrice() { OuvreDepuisBouton(*this, &CChampSaisie::OuvreCalculatrice); }

void CChampSaisie::OuvreCalendrier() {
  // TODO(schedule): the drop-down calendar (a calendar control in a pop-up window of the edit, made on first use
  // and kept) opens on the edit's value and bounds, and a date chosen in it other than the edit's becomes its
  // value as a change by the user.
}

void CChampSaisie::OnClicEffacer() {
  const ox::KeepAlive alive(*this);
  if (!bFocusPourBouton() || alive.ObjectGone()) return;
  SetEtatBoutonCadre(ox::kBoutonCadreEnfonce);
  CChaine sAvant;
  GetTexteFenetre(sAvant, 0);
  const int32_t nCurseur = nGetPositionCurseur();
  SetValeur(CValeur(L""));
  if (alive.ObjectGone()) return;
  SetEtatBoutonCadre(ox::kBoutonCadreNormal);
  ActualiseVerificationOrthographe();
  RafraichitMaintenant();
  if (!sAvant.bVide()) OnModification(true, 0, sAvant.pszOuVide(), L"", nCurseur);
}

void CChampSaisie::EnfonceRevelation() {
  if (!bBoutonRevelation()) return;
  const ox::KeepAlive alive(*this);
  if (!bFocusPourBouton() || !alive.HasNativeWindow()) return;
  const HWND hWnd = hGetHwnd();
  SetCapture(hWnd);
  HideCaret(hWnd);
  m_bRevele = true;
  InvalideBouton();
  InvalidateRect(hWnd, nullptr, TRUE);
}

void CChampSaisie::RelacheRevelation() {
  const HWND hWnd = hGetHwnd();
  if (GetCapture() == hWnd) ReleaseCapture();
  if (hWnd) ShowCaret(hWnd);
  m_bRevele = false;
  InvalideBouton();
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

bool CChampSaisie::bCliqueBoutonCadre(POINT ecran) {
  if (!bEstActif() || !bPointSurBouton(ecran)) return false;
  if (bBoutonCalendrier())
    OnClicCalendrier();
  else if (bBoutonCalculatrice())
    OnClicCalculatrice();
  else if (bBoutonRevelation())
    EnfonceRevelation();
  else if (bBoutonEffacerVisible())
    OnClicEffacer();
  else
    return false;
  return true;
}

// ---- Whether a date fits

bool CChampSaisie::bDateExempleTientDansLargeur() {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclVue) return false;
  CChaine sTexte;
  FormateValeur(CValeur(kDateExemple), sTexte, false);
  int32_t nExces = 0;
  const int32_t nLargeur = std::max(0, Geometrie().nLargeurClient - nLargeurBouton());
  return !pclVue->bGetDepassement(sTexte.pszOuVide(), nLargeur, nExces);
}
