// Every message that can change the edit's text goes through the edit: the window applies it, and a change is
// checked by the mask and reported.
#include <windows.h>

#include <stdint.h>

#include "controls/base/control_scroll_bars.h"
#include "controls/base/controller.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_view.h"
#include "core/colours/colour.h"
#include "draw/elements/edit_element.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"

namespace {

// Units of a single-line edit's text read before each message to find line breaks: a longer text is left as the
// window holds it rather than copied at every key.
bool bSansSautsDeLigne(CChaine& sTexte) {
  if (sTexte.nChercheCaractere(L'\n') < 0) return true;
  sTexte.Remplace(L"\n", L"");
  sTexte.Remplace(L"\r", L"");
  return false;
}

constexpr wchar_t kCtrlV = 0x16;
// The control's refresh after a change of a field with a background of its own.
constexpr uint32_t kRafraichissementFond = 0x24;

bool bEstEntree(const ox::EditMessage& message) {
  return (message.nMessage == WM_CHAR && message.wParam == L'\r') ||
         (message.nMessage == WM_KEYDOWN && message.wParam == VK_RETURN);
}

}  // namespace

LRESULT CChampSaisie::nTraiteMessageTexte(ox::EditMessage& message) {
  CControleur* pclControleur = pclGetControleur();
  if (!pclControleur) return 0;
  // Under a mask of a kind (the text masks that type in upper case among them) the view applies the message with
  // its own additions: the kind's upper case and the frozen drawing of a character. Any other text goes straight
  // to the window's procedure: freezing the drawing around every key costs more than the key itself.
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  const bool bParLaVue = pclVue && m_pclMasque && m_pclMasque->nGetType() != 0;
  const auto nApplique = [&] {
    return bParLaVue ? pclVue->nTraiteMessage(message)
                     : pclControleur->nProcDefaut(message.nMessage, message.wParam, message.lParam);
  };
  if (m_bColleEnCours) return nApplique();
  // The table moves its in-place editor on Tab: the editor never takes it as text.
  const bool bEditeurTable = bEstEditeurDeTable();
  const bool bTab = (message.nMessage == WM_CHAR && message.wParam == L'\t') ||
                    (message.nMessage == WM_KEYDOWN && message.wParam == VK_TAB);
  if (bEditeurTable && bTab) return 0;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 0;
  m_bColleEnCours = true;
  const bool bLiensAvant = bZonesLiensVisibles();
  if ((m_eTypeSaisie != ox::kEditNumeric && m_bCompletionFichierActive) || bEditeurTable || pclGetTableSaisieEntete()) {
    m_nCurseurCompletion = nGetPositionCurseur();
    if (message.nMessage == WM_CHAR && message.wParam == L'\b') --m_nCurseurCompletion;
  }
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  // The texts are compared only where the mask judges them or line breaks may need removing; a plain multi-line
  // text is not copied at each key: the window's own modified flag tells whether the message changed it.
  // A rich edit's own modified flag misses what the clipboard's commands and a replaced selection change: their
  // texts are compared too.
  const bool bCommandeRiche = bEstRTF() && (message.nMessage == WM_CUT || message.nMessage == WM_PASTE ||
                                            message.nMessage == WM_CLEAR || message.nMessage == EM_REPLACESEL);
  const bool bCompare = pclMasqueSaisie() || !m_bMultiligne || bCommandeRiche;
  CChaine sAvant;
  if (bCompare) GetTexteFenetre(sAvant, 0);
  if (!m_bMultiligne && !bEstRTF() && !bSansSautsDeLigne(sAvant)) {
    SetTexteFenetre(sAvant.pszOuVide());
    SelectionneSansDefilement(nDebut, nFin);
  }
  pclControleur->nProcDefaut(EM_SETMODIFY, FALSE, 0);
  const ox::KeepAlive alive(this);
  const LRESULT lResultat = nApplique();
  if (!alive.HasNativeWindow()) {
    if (!alive.ObjectGone()) m_bColleEnCours = false;
    return lResultat;
  }
  // A selection made or ended by the message shows or hides the links.
  constexpr uint32_t kRafraichitLiens = 1;
  if (bLiensAvant != bZonesLiensVisibles()) Rafraichit(nullptr, kRafraichitLiens);
  bool bChange = pclControleur->nProcDefaut(EM_GETMODIFY, 0, 0) != 0;
  CChaine sApres;
  if (bCompare) {
    GetTexteFenetre(sApres, 0);
    // A letter typed over the same letter, alone or selected alone, is a change although the text is the same.
    const wchar_t c = static_cast<wchar_t>(message.wParam);
    const bool bRefrappe = message.nMessage == WM_CHAR && c >= 0x20 &&
                           ((sAvant.nLongueur() == 1 && sAvant.cCaractere(0) == c) ||
                            (nFin - nDebut == 1 && nFin > 0 && sAvant.cCaractere(nDebut) == c));
    bChange = !sAvant.bEgalChaine(sApres) || bRefrappe;
  }
  // A rich edit pastes Ctrl+V itself, in formats that the plain text may not show as a change.
  if (message.nMessage == WM_CHAR && message.wParam == kCtrlV && (GetKeyState(VK_CONTROL) & 0x8000) && bEstRTF() &&
      IsClipboardFormatAvailable(CF_UNICODETEXT))
    bChange = true;
  if (bChange) {
    // A password replaced whole is a new input: its reveal button starts again.
    if (bEstMotDePasse() && nDebut == 0 && nFin == sAvant.nLongueur()) ActualiseBoutonMotDePasse(true, L"");
    ApresModificationTexte(sAvant, nFin, sApres);
    if (!alive.HasNativeWindow()) {
      if (!alive.ObjectGone()) m_bColleEnCours = false;
      return lResultat;
    }
  }
  // A new line at the end of a rich text that scrolls keeps the caret in view. The change's event may have made the
  // window anew, and its view with it: the view is asked again rather than the one that applied the message.
  pclVue = pclGetFenetreVue();
  if (m_bMultiligne && bEstRTF() && bEstEntree(message) && pclVue && pclVue->bCurseurSurDerniereLigne()) {
    const bool bAscenseur =
        m_eAscenseurV == ox::kScrollBarAlways || (m_eAscenseurV == ox::kScrollBarAutomatic && bAscenseurVAffiche());
    if (bAscenseur) SendMessageW(hGetHwnd(), EM_SCROLLCARET, 0, 0);
  }
  if (!alive.ObjectGone()) m_bColleEnCours = false;
  return lResultat;
}

void CChampSaisie::ApresModificationTexte(const CChaine& sAvant, int32_t nFinAvant, const CChaine& sApres) {
  const ox::KeepAlive alive(this);
  if (pclMasqueSaisie()) {
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    CChaine sTeste(sTexte);
    if (m_bMultiligne && m_eTypeSaisie == ox::kEditText && m_pclMasque->nGetType() != 0) bSansSautsDeLigne(sTeste);
    if (!m_pclMasque->bEstValide(sTeste.pszOuVide())) {
      MessageBeep(0);
      RestaureTexteEtSelection();
      return;
    }
    const int32_t nGenre = m_pclMasque->nGetType();
    if (!(bEstRTF() && m_eTypeSaisie == ox::kEditText && (nGenre == 2 || nGenre == 0x12 || nGenre == 1))) {
      CChaine sEdition;
      m_pclMasque->FormateEdition(sTexte.pszOuVide(), sEdition);
      if (!sEdition.bEgalChaine(sTexte)) {
        const int32_t nCurseur = nGetPositionCurseur();
        SetTexteFenetre(sEdition.pszOuVide());
        SetSelection(nCurseur, nCurseur, false);
        UpdateWindow(hGetHwnd());
      }
    }
  }
  const HWND hWnd = hGetHwnd();
  OnModification(true, 0, sAvant.psz(), sApres.psz(), nFinAvant);
  if (!alive.HasNativeWindow() || !IsWindow(hWnd)) return;
  PasseAuChampSuivantSiPlein();
  if (!alive.HasNativeWindow() || !IsWindow(hWnd)) return;
  // A background of the style's own, or a translucent rich text, is drawn by the control: the window's own
  // drawing of the change leaves it behind.
  bool bFondPropre = false;
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) {
    const uint32_t nFond = bCouleurParDefaut(pclStyle->cadreChamp.nCouleurFond) ? pclStyle->cadre().nCouleurFond
                                                                                : pclStyle->cadreChamp.nCouleurFond;
    bFondPropre = !bCouleurParDefaut(nFond);
  }
  if (bFondPropre || (bTranslucide() && bEstRTF())) Rafraichit(nullptr, kRafraichissementFond);
}

void CChampSaisie::PasseAuChampSuivantSiPlein() {
  if (!m_bChampSuivantAuto) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  if (nDebut != nFin) return;
  CMasque* pclMasque = nullptr;
  CMasqueNumerique* pclNumerique = nullptr;
  if (bGetMasqueNumerique(&pclMasque) && pclMasque) pclNumerique = pclMasque->pclGetMasqueNumerique();
  int32_t nLongueur = nGetTailleSaisieMax();
  if (pclNumerique) {
    nLongueur = pclNumerique->nGetLongueurSaisie();
  } else if (bEstDateOuHeure() && m_pclMasque && m_pclMasque->pclGetMasqueDate()) {
    nLongueur = m_pclMasque->pclGetMasqueDate()->nLongueurSaisie();
  }
  if (nLongueur == 0) return;
  bool bPlein = nFin == nLongueur;
  if (pclNumerique) {
    // A number is full once its mask has every digit it takes, the caret standing after the last of them.
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    bPlein = nFin >= sTexte.nLongueur() && pclNumerique->bSaisieComplete(sTexte.pszOuVide());
  }
  if (!bPlein) return;
  // A table's in-place editor moves the editing to the next cell; any other edit moves the window's focus on.
  if (ox::HoteEditeurEnPlace* pclHote = pclGetHoteEdition()) {
    pclHote->EditionCelluleSuivante();
    return;
  }
  if (ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere()) pclFenetre->bDeplaceFocusClavier(false, false);
}
