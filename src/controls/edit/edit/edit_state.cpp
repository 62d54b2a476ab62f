// The edit's state while its window is made again: its value, selection and scroll position recorded and put back
// without the user seeing the field scroll; and the small questions that the rest of the edit asks of its
// window: the caret's line and position, a selection set without scrolling, the colour of a value.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_view.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "controls/edit/edit/edit_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/images/theme_loader.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"

namespace {

// Bit 0 of the display-test flags: the window paints the edit greyed.
constexpr uint32_t kAffichageGrise = 0x1;
// SetWindowPos flags that hide and show the window around a selection without redrawing or moving anything.
constexpr UINT kMasqueSansRedessin = 0x679F;
constexpr UINT kMontreSansRedessin = 0x675F;
// The client point whose character a multi-line edit's record keeps.
constexpr int32_t kPointCaractere = 3;
// What the record keeps of the vertical scroll bar: range, page, position and track position.
constexpr UINT kMasqueDefilement = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
// The scroll back to a recorded position.
constexpr int32_t kDefilementRestauration = 2;
// The section of a numeric mask that shows an empty value.
constexpr int32_t kSectionValeurVide = 3;

}  // namespace

// ---- Caret and selection

void CChampSaisie::SelectionneSansDefilement(int32_t nDebut, int32_t nFin) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd)) {
    SetSelection(nDebut, nFin, false);
    return;
  }
  // A visible window would scroll to the caret: hidden meanwhile, it keeps its scroll position.
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, kMasqueSansRedessin);
  SetSelection(nDebut, nFin, false);
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, kMontreSansRedessin);
}

int32_t CChampSaisie::nGetLigneCurseur() {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  return pclVue ? pclVue->nGetLigneDepuisCaractere(nGetPositionCurseur()) : 0;
}

bool CChampSaisie::bCurseurSurPremiereLigne() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  return nDebut == nFin && nGetLigneCurseur() == 0;
}

// ---- State record

void CChampSaisie::SauveEtat(ox::EditStateRecord& etat) {
  etat = ox::EditStateRecord{};
  etat.pclValeur = new CValeur;
  GetValeur(*etat.pclValeur);
  etat.pclSaisie = this;
  GetSelection(etat.nSelDebut, etat.nSelFin);
  const HWND hWnd = hGetHwnd();
  if (m_bMultiligne) {
    // Each kind of window takes its point in its own form: a rich edit's is a structure, not packed coordinates.
    CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
    etat.nCaractere = pclVue ? pclVue->nGetCaractereDepuisPosition(kPointCaractere, kPointCaractere) : 0;
    if (hWnd) {
      etat.nPremiereLigne = bEstRTF() ? GetScrollPos(hWnd, SB_VERT) : nGetPremiereLigneVisible();
    }
    etat.defilement.cbSize = sizeof(SCROLLINFO);
    etat.defilement.fMask = kMasqueDefilement;
    if (hWnd) GetScrollInfo(hWnd, SB_VERT, &etat.defilement);
  }
  SelectionneSansDefilement(0, 0);
}

void CChampSaisie::RestaureEtat(ox::EditStateRecord& etat) {
  const bool bBloqueAvant = (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
  SetRedessinBloque(true);
  if (etat.pclValeur) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(*etat.pclValeur, porteur);
    // The same text is not set again: the window would repaint, and a paint restores its state.
    CChaine sMontre;
    GetTexteFenetre(sMontre, 0);
    if (wcscmp(sMontre.pszOuVide(), pszTexte ? pszTexte : L"") != 0) {
      SetTexteFenetre(pszTexte);
      MajValeurDepuisFenetre();
    }
    delete etat.pclValeur;
    etat.pclValeur = nullptr;
  }
  SelectionneSansDefilement(etat.nSelDebut, etat.nSelFin);

  const HWND hWnd = hGetHwnd();
  const int32_t nLigne = static_cast<int32_t>(etat.nPremiereLigne & 0xFFFF);
  if (m_bMultiligne && nLigne != 0 && hWnd) {
    MajAscenseursAuto();
    CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
    // Themed bars of the control's own would show the window scroll through: the window is masked meanwhile.
    bool bMasque = false;
    if ((EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) && pclBarre && bThemeActif()) {
      ox::GdiObject<HRGN> existante(CreateRectRgn(0, 0, 0, 0));
      if (GetWindowRgn(hWnd, existante.get()) == ERROR) {
        bMasque = SetWindowRgn(hWnd, CreateRectRgn(0, 0, 0, 0), FALSE) != 0;
      }
    }
    etat.defilement.cbSize = sizeof(SCROLLINFO);
    if (pclBarre && pclBarre->hGetHwnd())
      SendMessageW(pclBarre->hGetHwnd(), SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&etat.defilement));
    SetScrollInfo(hWnd, SB_VERT, &etat.defilement, FALSE);
    // Drawing is off while the window scrolls back, so that the user does not see it move.
    SendMessageW(hWnd, WM_SETREDRAW, FALSE, 0);
    DefilementVertical(MAKEWPARAM(SB_THUMBPOSITION, nLigne), 0, kDefilementRestauration);
    SendMessageW(hWnd, WM_SETREDRAW, TRUE, 0);
    if (bMasque) SetWindowRgn(hWnd, nullptr, FALSE);
    InvalidateRect(hWnd, nullptr, TRUE);
  }
  if (!m_bMultiligne && m_bDefilementAutoH && hWnd) SendMessageW(hWnd, EM_SCROLLCARET, 0, 0);
  SetRedessinBloque(bBloqueAvant);
}

// ---- Colours, images, columns

uint32_t CChampSaisie::nGetCouleurValeur(const CValeur& valeur) {
  CMasque* pclMasque = nullptr;
  if (m_eTypeSaisie != ox::kEditNumeric || !bGetMasqueNumerique(&pclMasque) || !pclMasque) return ox::kCouleurNonFixee;
  auto* pclNumerique = dynamic_cast<CMasqueNumerique*>(pclMasque);
  if (!pclNumerique) return ox::kCouleurNonFixee;
  // A value marked blank takes the colour of the mask's section for an empty value.
  if (valeur.nType() & VAL_BLANC) {
    CChaine sSection;
    uint32_t nCouleur = ox::kCouleurNonFixee;
    pclNumerique->sGetSection(sSection, kSectionValeurVide, false, &nCouleur);
    return nCouleur;
  }
  CChaine sTexte;
  ValeurVersTexte(valeur, sTexte, bAFocus());
  return pclNumerique->nGetCouleurValeur(sTexte.pszOuVide(), bAFocus());
}

bool CChampSaisie::bGetObjetImage(CReglageImage** ppclImage) {
  if (!m_pclImage || !m_pclImage->bEstDefini()) return false;
  if (ppclImage) *ppclImage = m_pclImage;
  return true;
}

bool CChampSaisie::bAffichageGeneriquePossible(uint32_t nDrapeaux) {
  const bool bGrise = (nDrapeaux & kAffichageGrise) != 0;
  // The window's image of the edit has no caret.
  if (bAFocus()) return false;
  if (bEstPartieCombo() && !bGrise) return false;
  if (bEstRTF() && !bGrise) {
    int32_t nNumerateur = 0, nDenominateur = 0;
    if (bGetZoom(nNumerateur, nDenominateur)) return false;
    uint32_t nFond = ox::kCouleurDefaut;
    GetCouleurFond(nFond);
    if ((bCouleurParDefaut(nFond) || nFond == ox::kSansCouleur) && !bFondTransparent()) return false;
    if (bTranslucide()) return false;
  }
  if (bEstHTML()) return false;
  return CChampWin32::bDessineDansFenetre(bGrise);
}

void CChampSaisie::DessineDansContexte(CContexteDessin& contexte, const RECT& rect) {
  CVueChamp* pclVue = pclGetVue();
  if (!pclVue) return;
  const int32_t nEtat = contexte.nRestreintRect(rect, 0);
  pclVue->PeintContenu(contexte);
  if (nEtat) RestoreDC(contexte.hDC, nEtat);
}

// ---- Input and drawing state

bool CChampSaisie::bSaisieAutorisee() { return CChamp::bSaisieAutorisee() && !bEstInactif(); }

int32_t CChampSaisie::nGetEtatImage() {
  if (bEstInactif()) return 2;
  const bool bFocus = bAFocus();
  // The hover of a control being loaded is not yet its own.
  if (!m_bChargement && bSourisDessus()) {
    if (bFocus) return 1;
    if (bSaisieAutorisee()) return 4;
  }
  return bFocus ? 3 : 0;
}
