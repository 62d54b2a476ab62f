// The edit's focus and mouse: a press of the left button, the focus coming and going, where the caret of a
// character lies, and whether the field may take the focus.
#include <windows.h>

#include <stdint.h>

#include "bridge/context/application_context.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/preview/file_preview.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"

namespace {

// The rendering of an empty value among a numeric mask's sections.
constexpr int32_t kSectionValeurVide = 3;
// The answer of the view when a character has no point: past the end of the text, or no text at all.
constexpr POINT kPointAbsent{-1, -1};
// The reason of the file preview's decision once the window exists.
constexpr int32_t kApercuApresCreation = 3;
// The redraw of a text that scrolled over what shows through it.
constexpr uint32_t kRedessinDefilement = 0x8;

}  // namespace

// ---- Left button

// The frame whose client area holds the edit's window when that window is an MDI child: its own MDI parent, else
// the application's first window; null for any other window.
CFenetre* CChampSaisie::pclCadreMDI(CFenetre* pclFenetre) {
  if (!pclFenetre || !pclFenetre->Mdi().bFilleMdi()) return nullptr;
  return pclFenetre->Mdi().pclPremierActif ? pclFenetre->Mdi().pclPremierActif : pclPremierActif();
}

void CChampSaisie::ActiveFilleMDIInactive() {
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenetre* pclCadre = pclCadreMDI(pclFenetre);
  if (!pclCadre || !pclFenetre->hGetHwnd() || !IsWindowEnabled(pclFenetre->hGetHwnd())) return;
  if (!pclFenetre->bPeutEtreReactivee(nullptr) || pclCadre->pclGetFilleMDIActive(false) == pclFenetre) return;
  // The child is told that it becomes the active one, then that it became the current window.
  const HWND hFille = pclFenetre->hGetHwnd();
  const ox::KeepAlive alive(*pclFenetre);
  SendMessageW(hFille, WM_MDIACTIVATE, 0, reinterpret_cast<LPARAM>(hFille));
  if (alive.HasNativeWindow()) SendMessageW(hFille, ox::kMessageActivationReturned, 0, 0);
}

void CChampSaisie::SourisBoutonGaucheEnfonce(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const int32_t x = static_cast<int16_t>(LOWORD(lParam));
  const int32_t y = static_cast<int16_t>(HIWORD(lParam));
  const bool bFocusAvant = bAFocus();
  if (bFocusAvant && bAIndication() && bIndicationAffichee()) TermineFondu();
  if (bZonesLiensVisibles()) {
    const ox::KeepAlive alive(*this);
    bool bPris = false;
    m_pclLiens->GereSouris(WM_LBUTTONDOWN, wParam, lParam, bPris);
    if (bPris || !alive.HasNativeWindow()) return;
  }
  if (!bPeutPrendreFocus()) {
    ActiveFilleMDIInactive();
    return;
  }
  // The edit part of a combo box without a background of its own shows the combo through it: the press may move
  // the text over it.
  if (CChamp* pclCombo = nullptr; bEstPartieCombo(&pclCombo) && pclCombo) {
    uint32_t nCouleur = 0;
    GetCouleurFond(nCouleur);
    if (bCouleurParDefaut(nCouleur)) Invalide(nullptr, kRedessinDefilement);
  }
  const ox::KeepAlive alive(*this);
  if (bGlisseSelection(POINT{x, y}) || !alive.HasNativeWindow()) return;
  bool bFocusPris = false;
  if (!bFocusAvant) {
    if (!DonneFocus(ox::kFocusReasonClick, nullptr) || !alive.HasNativeWindow()) return;
    bFocusPris = true;
    CFenetre* pclFenetre = pclGetFenetreMere();
    if (CFenetre* pclCadre = pclCadreMDI(pclFenetre)) pclCadre->ActiveFilleMDI(pclFenetre);
    if (!alive.HasNativeWindow()) return;
  }
  // The system's edit places the caret or starts its own selection; a focus arriving meanwhile keeps its hands off
  // the selection.
  m_bClicEnCours = true;
  ProcDefaut(hWnd, WM_LBUTTONDOWN, wParam, lParam);
  if (!alive.HasNativeWindow()) return;
  m_bClicEnCours = false;
  // The focus change has evaluated the conditional display rules of both controls already.
  if (!bFocusPris) {
    // No table asks its column editors to select their whole text on a click that finds them focused.
    m_bSelectionToutEnAttente = false;
    // A click into an empty edit that had the focus offers its whole input history.
    if (bAFocus() && bEstVide() && bMemoriseHistorique() && !m_bPopupOuvert) OuvrePopupHistorique();
    return;
  }
  if (bEstActif() && bSelectionTotaleEnEntree()) {
    SelectionneSansDefilement(0, -1);
    m_bSelectionToutEnAttente = true;
    m_xClicSelection = x;
    m_yClicSelection = y;
  }
}

// ---- Focus

void CChampSaisie::RestaureSelectionSauvee() {
  // Nothing was kept before the first focus loss; a selection that is still the kept one stays as it is.
  if (!m_bTexteSauve) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  if (nDebut == m_nSelDebutSauve && nFin == m_nSelFinSauve) return;
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  if (sTexte.bEgalSansCasse(m_sTexteSauve.pszOuVide())) SelectionneSansDefilement(m_nSelDebutSauve, m_nSelFinSauve);
}

bool CChampSaisie::bBoutonEffacerSelonFocus() const {
  return m_eBoutonEffacer == ox::kClearWithFocus || m_eBoutonEffacer == ox::kClearWithoutFocus;
}

void CChampSaisie::RecoitFocus() {
  // A clear button that shows or hides with the focus takes or gives back room beside the text.
  if (bBoutonEffacerSelonFocus()) ActualisePlacement();
  if (bEstActif()) {
    if (bFormeSaisieDistincte()) AfficheValeur(true, false);
    if (bSelectionTotaleEnEntree()) {
      SelectionneSansDefilement(0, -1);
      if (m_nSelDebutSauve == 0) PlaceCurseur(0);
    }
    // The selection stays in sight only while a search window works on it: the edit's own, else the one its window
    // opens for all its controls. Without one, or with one shown by the window editor, the mode ends here.
    if (m_bGardeSelection) {
      CFenetre* pclRecherche = pclGetFenetreRecherche();
      if (!pclRecherche)
        if (CFenetre* pclFenetre = pclGetFenetreMere())
          pclRecherche = pclTrouveFenetre(pclFenetre->pszNomFenetreRecherche());
      if (!pclRecherche || pclRecherche->bEtatFenetre()) {
        LibereSelectionVisible();
        return;
      }
    }
    SauveTexteEtSelection();
  }
  if (m_bCurseurAPlacer && !IsWindowVisible(hGetHwnd())) PlaceCurseur(nGetPositionCurseur());
  m_bCurseurAPlacer = false;
}

bool CChampSaisie::bFormeSaisieDistincte() {
  if (m_eTypeSaisie == ox::kEditDuration) return true;
  if (!bEstDateOuHeure()) return false;
  if (bValeurVide(m_clValeur)) return true;
  CChaine sEdition, sAffichage;
  FormateValeurConvertie(m_clValeur, sEdition, true);
  FormateValeurConvertie(m_clValeur, sAffichage, false);
  return !sEdition.bEgalChaine(sAffichage);
}

void CChampSaisie::PerdFocus(HWND hSuivante) {
  if (!hGetHwnd()) return;
  // The focus that goes to the window's formatting bar leaves the edit as it is: the bar's buttons work on its
  // selection.
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (hSuivante && ox::bFenetreDeBarreRTF(pclBarre, hSuivante) && pclBarre->pclGetChampCourant() == this) {
    pclBarre->SetFocusDansBarre();
    return;
  }
  if (bBoutonEffacerSelonFocus()) ActualisePlacement();
  if (bAIndication() && bEstVide()) ReafficheIndication();
  SauveTexteEtSelection();
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  bFermePopupSiOuverte(ox::kPopupCloseExit);
  QuitteFormeSaisie();
  // The edit's own drag keeps its selection while the drop's target has the focus: a move takes it away after.
  const bool bGlisseLaSelection = gpclContexteApplication && gpclContexteApplication->pclGetSourceGlisser() == this;
  if (!bGardeSelectionSansFocus() && !bGlisseLaSelection) SetSelection(nDebut, nDebut, true);
  // A preview that shows goes; one armed by the user's change waits for the edit to be left, and shows then.
  if (!m_pclApercu || !m_pclApercu->bAttendSortie()) DetruitApercuFichier();
  // A password shown in clear by its reveal button is masked again: its window is made anew.
  if (m_bMotDePasse && m_bRevele) {
    m_bRevele = false;
    RecreeFenetre();
  }
}

bool CChampSaisie::bGardeSelectionSansFocus() {
  const HWND hWnd = hGetHwnd();
  return m_bMotDePasse || (hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & ES_NOHIDESEL));
}

void CChampSaisie::QuitteFormeSaisie() {
  if (!bEstActif() || m_bColleEnCours) return;
  if (m_eTypeSaisie == ox::kEditNumeric) {
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    if (bSaisieVideEquivalente(sTexte.pszOuVide())) return;
  }
  AfficheValeur(false, false);
}

bool CChampSaisie::bSaisieVideEquivalente(const wchar_t* pszTexte) {
  if (!m_bVideSiNull) return false;
  if (!pszTexte || !*pszTexte) return true;
  if (bEstDateOuHeure() && bValeurVide(m_clValeur)) return true;
  CMasque* pclMasque = nullptr;
  if (!bGetMasqueNumerique(&pclMasque) || !pclMasque->pclGetMasqueNumerique()) return false;
  CChaine sVide;
  pclMasque->pclGetMasqueNumerique()->sGetSection(sVide, kSectionValeurVide, bAFocus());
  return !sVide.bVide() && sVide.bEgal(pszTexte);
}

bool CChampSaisie::bPeutPrendreFocus() {
  if (gpclContexteApplication && gpclContexteApplication->bSaisieInterdite()) return false;
  if (bEstInactif()) return false;
  if (CChamp* pclCombo = nullptr; bEstPartieCombo(&pclCombo) && pclCombo && pclCombo->bEstInactif()) return false;
  // The tab-order flag and the visibility that the control layer asks of every control hold for the edit too: an
  // edit taken out of the tab order or hidden is never reached by the keyboard.
  return CChampWin32::bPeutPrendreFocus();
}

bool CChampSaisie::bPeutPrendreFocusVisible() { return bEstVisible() && bPeutPrendreFocus(); }

// ---- Formatting toolbar

bool CChampSaisie::bBarreMiseEnFormeAttachee(void** ppclBarre) {
  if (ppclBarre) *ppclBarre = nullptr;
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (!pclBarre || pclBarre->pclGetChampCourant() != this || !pclBarre->bEstAffichee()) return false;
  if (ppclBarre) *ppclBarre = pclBarre;
  return true;
}

void CChampSaisie::MajBarreMiseEnForme(bool bActif) {
  if (!bEstTexteMisEnForme() || !m_bBarreOutils || !pclGetFenetreMere()) return;
  if (m_bGardeBarreOutils) {
    if (!bActif && bBarreMiseEnFormeAttachee()) MasqueBarreMiseEnForme(1);
    return;
  }
  if (bActif && bEstVisible())
    AfficheBarreMiseEnForme();
  else
    MasqueBarreMiseEnForme(1);
}

// ---- After creation

void CChampSaisie::ApresCreationFenetre() {
  // The control layer has registered the edit's tooltip text with its window's tooltip as the window came.
  GereApercuFichier(kApercuApresCreation);
}

// ---- Caret

POINT CChampSaisie::GetPositionCaractere(int32_t nPosition, bool bRepliFin) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return kPointAbsent;
  const auto PointDe = [hWnd](int32_t p) {
    const LRESULT lPoint = SendMessageW(hWnd, EM_POSFROMCHAR, static_cast<WPARAM>(p), 0);
    if (lPoint == -1) return kPointAbsent;
    return POINT{static_cast<int16_t>(LOWORD(lPoint)), static_cast<int16_t>(HIWORD(lPoint))};
  };
  POINT point = PointDe(nPosition);
  if (point.x != -1 || point.y != -1 || !bRepliFin || !m_bMultiligne || nPosition < 1) return point;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  if (nPosition < sTexte.nLongueur()) return point;
  // Past the last character: the point after the last one, its width to the right of it.
  point = PointDe(nPosition - 1);
  if (point.x == -1 && point.y == -1) return point;
  const wchar_t c = sTexte.cCaractere(nPosition - 1);
  ox::WindowDc dc(hWnd);
  const HFONT hPolice = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  const ox::ScopedSelect selection(dc.get(), hPolice ? hPolice : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  SIZE taille{};
  GetTextExtentPoint32W(dc.get(), &c, 1, &taille);
  point.x += taille.cx;
  return point;
}

void CChampSaisie::PlaceCurseur(int32_t nPosition) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  POINT point = GetPositionCaractere(nPosition);
  if (point.x == -1 && point.y == -1) {
    // An empty text: the caret stands by the edge that the alignment gives, one pixel down in several lines.
    const int32_t nMarge = m_bMultiligne ? 1 : 0;
    RECT client{};
    GetClientRect(hWnd, &client);
    point.y = nMarge;
    if (m_eCadrage == ox::kEditRight)
      point.x = client.right - nMarge;
    else if (m_eCadrage == ox::kEditCentre)
      point.x = client.right / 2;
    else
      point.x = nMarge;
  }
  SetCaretPos(point.x, point.y);
}

bool CChampSaisie::bCurseurEnFin() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  return nDebut == nFin && nDebut == nGetLongueurTexte();
}
