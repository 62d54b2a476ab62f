// The edit field's keyboard and character input: what each character and key-down of its window becomes before
// the window applies it.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <string>

#include "controls/base/control_hierarchy.h"
#include "controls/base/controller.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/shortcut_code.h"
#include "controls/base/window_input.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_menu.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/colours/colour.h"
#include "core/time/date_time.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "windows/window/window.h"

namespace {

constexpr wchar_t kCtrlC = 0x03;
constexpr wchar_t kCtrlV = 0x16;
constexpr wchar_t kCtrlX = 0x18;
constexpr wchar_t kCtrlBackspace = 0x7F;
constexpr LPARAM kKeyDataAlt = 0x20000000;
// Ctrl+I styles a rich text's selection in italics: a window that gives it to a control or a menu option keeps
// Ctrl+Tab from inserting a tab.
constexpr int32_t kRaccourciItalique = static_cast<int32_t>(ox::kShortcutCtrl | 'I');
// The redraw of an edit, or of the combo box that it is the edit part of, whose text moved over what lies behind.
constexpr uint32_t kRedessinDefilement = 0x8;
// Storage formats of a date mask that also hold a time of day: the keypad's plus and minus keys do not step them.
constexpr const wchar_t* kFormatsDateHeure[] = {L"YYYYMMDDHHmmSS",    L"YYYYMMDDHHmmSSCC",  L"AAAAMMJJHHmmSSCC",
                                                L"YYYYMMDDHHmmSSCCC", L"AAAAMMJJHHmmSSCCC", L"AAAAMMJJHHmmSS"};

bool bToucheBas(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }

// Ctrl counts as released while AltGr (the right Alt key) is down: AltGr reaches the window as Ctrl+Alt.
bool bCtrlBas() { return bToucheBas(VK_CONTROL) && !bToucheBas(VK_RMENU); }

bool bEstMessageTab(const ox::EditMessage& message) {
  return (message.nMessage == WM_CHAR && message.wParam == L'\t') ||
         (message.nMessage == WM_KEYDOWN && message.wParam == VK_TAB);
}

// Ctrl+Shift+V as a character or as the V key going down or up: the key-down handler pastes it as plain text.
// The message is looked at before the keyboard's state, which every other character would read for nothing.
bool bEstCtrlMajV(const ox::EditMessage& message) {
  const bool bV = message.nMessage == WM_CHAR
                      ? message.wParam == kCtrlV
                      : (message.nMessage == WM_KEYDOWN || message.nMessage == WM_KEYUP) && message.wParam == 'V';
  return bV && bCtrlBas() && bToucheBas(VK_SHIFT);
}

// Shift and Ctrl as a key-down finds them, read from the keyboard's state the first time a step asks: most keys
// need neither, and each read may be a round trip to the system.
class ModificateursTouche {
 public:
  bool bShift() {
    return bLit(m_nShift, [] { return bToucheBas(VK_SHIFT); });
  }
  bool bCtrl() { return bLit(m_nCtrl, bCtrlBas); }

 private:
  template <typename Lecture>
  static bool bLit(int8_t& nEtat, Lecture lecture) {
    if (nEtat < 0) nEtat = lecture() ? 1 : 0;
    return nEtat != 0;
  }
  int8_t m_nShift = -1;  // -1: not read yet
  int8_t m_nCtrl = -1;
};

// Reads a storage text "AAAAMMJJ" (a longer date-time text too: its first 8 units) into a date; false when it is
// not a date of the calendar.
bool bLitDateStockage(const wchar_t* pszTexte, CDateHeure& date) {
  int nChamps[3] = {};
  const int nLargeurs[3] = {4, 2, 2};
  const wchar_t* p = pszTexte;
  for (int i = 0; i < 3; ++i) {
    for (int n = 0; n < nLargeurs[i]; ++n, ++p) {
      if (*p < L'0' || *p > L'9') return false;
      nChamps[i] = nChamps[i] * 10 + (*p - L'0');
    }
  }
  date = CDateHeure{};
  return date.SetAnnee(nChamps[0]) && date.SetMois(nChamps[1]) && date.SetJour(nChamps[2]);
}

}  // namespace

bool ox::bEstCaractereDeMot(wchar_t c) {
  if (c <= 31 || c == L' ') return false;
  if (c >= 0x21 && c <= 0x2F) return false;
  if (c >= 0x3A && c <= 0x40) return false;
  return c < 0x5B || c > 0x5F;
}

bool CChampSaisie::bMasqueTexteParticulier() {
  // A regular expression refuses characters, and the masks of separated groups, addresses, check digits and
  // telephone numbers place characters themselves: their answers count only on the masked path.
  return m_eTypeSaisie == ox::kEditText && m_pclMasque &&
         (m_pclMasque->bEstExpression() || m_pclMasque->bReformateTexte() || m_pclMasque->bEstTypeTexteParticulier());
}

CMasque* CChampSaisie::pclMasqueSaisie() {
  if (!m_pclMasque) return nullptr;
  const bool bSansEffet = m_eTypeSaisie == ox::kEditText && m_pclMasque->nGetType() == 0 &&
                          !m_pclMasque->bEstExpression() && m_pclMasque->bEstVide();
  return bSansEffet ? nullptr : m_pclMasque;
}

LRESULT CChampSaisie::SimuleToucheEnfoncee(WPARAM nTouche, LPARAM nDonnees, UINT nMessage) {
  ox::EditMessage message{hGetHwnd(), nMessage, nTouche, nDonnees};
  return OnToucheEnfoncee(message);
}

LRESULT CChampSaisie::OnCaractere(ox::EditMessage& message) {
  if (!hGetHwnd()) return 0;
  if (bSortieEnCours() && bEstMessageTab(message)) return 0;
  if (bEstCtrlMajV(message)) return 0;
  if (m_eTypeSaisie != ox::kEditText || bMasqueTexteParticulier()) return nOnCaractereMasque(message);

  wchar_t c = static_cast<wchar_t>(message.wParam);
  if (c == L'\r' && m_bMultiligne) {
    const LRESULT lResultat = nTraiteMessageTexte(message);
    if (bEstEditeurDeColonne()) GardeCurseurVisibleDansTable();
    return lResultat;
  }
  if (CMasque* pclMasque = pclMasqueSaisie()) {
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    int32_t nTraite = 0;
    // The mask may turn the character into another (upper case, a digit of the unshifted row); its answer is the
    // character's fate only on the masked path.
    pclMasque->bTraiteCaractere(c, nDebut, nFin, sTexte, nTraite);
    message.wParam = c;
  }
  return nOnCaractereTexte(message);
}

LRESULT CChampSaisie::nOnCaractereTexte(ox::EditMessage& message) {
  const wchar_t c = static_cast<wchar_t>(message.wParam);

  const bool bRTF = bEstRTF();
  if (c == kCtrlV && !bRTF) return pclGetControleur()->nProcDefaut(message.nMessage, message.wParam, message.lParam);
  if (CFenetre* pclFenetre = pclGetFenetreMere(); bRTF && c == L'\t' && pclFenetre && bCtrlBas()) {
    // Ctrl+Tab styles the selection through Ctrl+I when there is one, or runs what the window gives Ctrl+I to.
    CChaine sNom;
    if (pclFenetre->bNomRaccourci(kRaccourciItalique, sNom, true)) return 0;
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    if (nDebut != nFin) return 0;
  }
  if (c == L'\r' && !m_bMultiligne) return 0;
  if ((c == kCtrlBackspace || c == L'\b') && !bRTF && bCtrlBas() && bToucheBas(VK_BACK)) {
    // Ctrl+Backspace types 0x7F on most keyboards, a Backspace on others; the key-down widened the selection over
    // the word, which the Backspace deletes. Some system edits ignore a Backspace character while Ctrl is down: the
    // selection is cleared directly.
    message.wParam = L'\b';
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    if (nDebut == nFin) return 0;
    ox::EditMessage effacement{message.hWnd, WM_CLEAR, 0, 0};
    return nTraiteMessageTexte(effacement);
  }
  // TODO(sheet): the cell editor's input listener translates the keypad's decimal point.
  const wchar_t cFinal = static_cast<wchar_t>(message.wParam);
  const bool bFrappe = cFinal != L'.' && cFinal != L'\b';
  if (bFrappe) m_bFrappeEnCours = true;
  const ox::KeepAlive alive(this);
  const LRESULT lResultat = nTraiteMessageTexte(message);
  if (!alive.ObjectGone()) m_bFrappeEnCours = false;
  if (alive.HasNativeWindow() && bRTF && bEstEditeurDeColonne()) InvalidateRect(hGetHwnd(), nullptr, TRUE);
  return lResultat;
}

LRESULT CChampSaisie::nOnCaractereMasque(ox::EditMessage& message) {
  wchar_t c = static_cast<wchar_t>(message.wParam);
  if (c == kCtrlC || c == kCtrlV) return nTraiteMessageTexte(message);
  if (bEstSansSaisie()) return 0;
  if (c == kCtrlX && bEstDateOuHeure()) {
    SendMessageW(hGetHwnd(), WM_CUT, 0, 0);
    return 0;
  }
  if (!m_pclMasque) return nOnCaractereTexte(message);
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  int32_t nTexteModifie = 1;
  if (!m_pclMasque->bTraiteCaractere(c, nDebut, nFin, sTexte, nTexteModifie)) return 0;
  message.wParam = c;
  if (bPlaceSaisieDecimale(c, nDebut, nFin, sTexte)) return 0;
  if (!nTexteModifie) return nOnCaractereTexte(message);
  const ox::KeepAlive alive(this);
  SetTexteFenetre(sTexte.pszOuVide());
  SetSelection(nDebut, nFin, true);
  OnModification(true, 0, nullptr, nullptr, -1);
  if (alive.HasNativeWindow()) PasseAuChampSuivantSiPlein();
  return 0;
}

// A number's editing form shows every decimal of its mask: the separator typed over it moves the caret past the one
// shown, and a digit typed among decimals that are all there takes the place of the next one. Any other character
// is typed as it comes. True when the caret was moved and the character is spent.
bool CChampSaisie::bPlaceSaisieDecimale(wchar_t c, int32_t nDebut, int32_t nFin, const CChaine& sTexte) {
  CMasqueNumerique* pclNumerique =
      m_eTypeSaisie == ox::kEditNumeric && m_pclMasque ? m_pclMasque->pclGetMasqueNumerique() : nullptr;
  if (!pclNumerique || nDebut != nFin) return false;
  const wchar_t cSeparateur = pclNumerique->cGetSeparateurDecimal();
  const int32_t nSeparateur = sTexte.nChercheCaractere(cSeparateur);
  if (nSeparateur < 0) return false;
  if (c == cSeparateur) {
    SetSelection(nSeparateur + 1, nSeparateur + 1, true);
    return true;
  }
  // Typed among full decimals, before a digit: the digit replaces it.
  if (c < L'0' || c > L'9' || nDebut <= nSeparateur || nDebut >= sTexte.nLongueur()) return false;
  const wchar_t cSuivant = sTexte.cCaractere(nDebut);
  if (cSuivant < L'0' || cSuivant > L'9') return false;
  std::wstring sInsere(sTexte.pszOuVide());
  sInsere.insert(static_cast<size_t>(nDebut), 1, c);
  if (pclNumerique->bEstValide(sInsere.c_str())) return false;
  SetSelection(nDebut, nDebut + 1, false);
  return false;
}

bool CChampSaisie::bToucheDuPopup(const ox::EditMessage& message, bool bAlt, bool bCtrl, LRESULT& lResultat) {
  CChampListe* pclListe = m_pclPopup;
  if (!pclListe) return false;
  const WPARAM nTouche = message.wParam;
  lResultat = 0;
  if (nTouche == VK_DOWN && bAlt && !m_bPopupOuvert) {
    OuvrePopup(false);
    return true;
  }
  if (nTouche == VK_DOWN && !bAlt && !bCtrl && !m_bPopupOuvert && bMemoriseHistorique()) {
    // The whole history drops down; the key goes on to the window.
    OuvrePopupHistorique();
    return false;
  }
  if ((nTouche == VK_DOWN && bAlt) || nTouche == VK_F4) {
    if (bMemoriseHistorique())
      OuvrePopupHistorique();
    else
      OuvrePopup(false);
    return true;
  }
  if (nTouche == VK_ESCAPE && m_bPopupOuvert) {
    FermePopup(ox::kPopupCloseEscape);
    return true;
  }
  if (nTouche == VK_RETURN && m_bPopupOuvert) {
    const ox::KeepAlive alive(*this);
    FermePopup(ox::kPopupCloseEnter);
    if (!alive.Continue()) return true;
    // A window that has a control or a menu option for Enter (its default button, say) keeps the row from being
    // chosen: the list only closes.
    CFenetre* pclFenetre = pclGetFenetreMere();
    CChaine sNom;
    const bool bEntreePrise = pclFenetre && pclFenetre->bNomRaccourci(VK_RETURN, sNom, false);
    if (m_pclPopup == pclListe && !bEntreePrise) ChoisitLignePopup(pclListe, true);
    return true;
  }
  if (m_bPopupOuvert && (nTouche == VK_DOWN || nTouche == VK_UP || nTouche == VK_PRIOR || nTouche == VK_NEXT)) {
    ox::KeyEvent evenement;
    evenement.nMessage = message.nMessage;
    evenement.wParam = message.wParam;
    evenement.lParam = message.lParam;
    evenement.nMessageTouche = message.nMessage;
    evenement.nCodeTouche = static_cast<uint32_t>(nTouche);
    pclListe->GereToucheEnfoncee(evenement);
    return true;
  }
  return false;
}

LRESULT CChampSaisie::OnToucheEnfoncee(ox::EditMessage& message) {
  const WPARAM nTouche = message.wParam;
  if ((bEstDateOuHeure() || (m_pclMasque && m_pclMasque->bGereSuppression())) &&
      bGereToucheMasquee(nTouche, message.lParam))
    return 0;
  m_nCurseurCompletion = nGetPositionCurseur();
  ModificateursTouche modificateurs;
  const bool bAlt = (message.lParam & kKeyDataAlt) != 0;
  const bool bRTF = bEstRTF();
  const bool bHTML = bEstHTML();

  const auto bCtrlSeul = [&] { return modificateurs.bCtrl() && !modificateurs.bShift(); };
  if ((nTouche == 'A' || nTouche == 'U') && bCtrlSeul()) {
    if (nTouche == 'A') {
      SetSelection(0, -1, true);
      return 0;
    }
    if (nTouche == 'U' && bRTF) {
      BasculeSoulignement();
      return 0;
    }
  }
  if ((bRTF || bHTML) && bEstCtrlMajV(message)) {
    CollerTexteBrut();
    return 0;
  }
  if (nTouche == VK_END && modificateurs.bShift() && !m_bMultiligne && nGetLongueurTexte() > ox::kEditLongSingleLine) {
    SetSelection(nGetPositionCurseur(), -1, true);
    return 0;
  }
  // Up and Down over a pop-up list test Ctrl as the key found it: the table's editor and the combo box below may run
  // the application's code, which can pump messages and leave a later keyboard state.
  if (m_pclPopup && (nTouche == VK_UP || nTouche == VK_DOWN)) (void)modificateurs.bCtrl();
  // A table's in-place editor hands Up and Down to the table, which moves the editing when it takes them.
  if (nTouche == VK_UP || nTouche == VK_DOWN) {
    ox::HoteEditeurEnPlace* pclHote = pclGetHoteEdition();
    if (pclHote && pclHote->bToucheEditeur(*this, nTouche, message.lParam)) return 0;
  }
  if ((nTouche == 'F' || nTouche == 'G' || nTouche == 'L' || nTouche == VK_BACK) && bCtrlSeul()) {
    if (nTouche == 'F' || nTouche == 'G' || nTouche == 'L') {
      // Ctrl+F opens the search window and Ctrl+G or Ctrl+L the go-to-line window of a non-empty multi-line edit;
      // otherwise the key goes on to the window, but for an HTML edit whose feature is disabled.
      const bool bRecherche = nTouche == 'F';
      const bool bBloquee = bFonctionnaliteBloquee(bRecherche ? ox::kFeatureSearchWindow : ox::kFeatureGoToLine);
      if (bBloquee && bHTML) return 0;
      if (!bBloquee && m_bMultiligne && !bEstEditeurDeColonne() && !bEstVide()) {
        if (bRecherche)
          OuvreFenetreRecherche();
        else
          OuvreFenetreAtteindreLigne();
        return 0;
      }
    } else if (nTouche == VK_BACK && m_eTypeSaisie == ox::kEditText && !bRTF && !bHTML) {
      EtendSelectionAuMot();
    }
  }
  if (m_pclMasque) m_pclMasque->SetMoinsPaveNumerique(nTouche == VK_SUBTRACT);
  CChamp* pclCombo = nullptr;
  if (CChampCombo* pclHote = pclGetComboHote()) {
    if (nTouche == VK_DOWN && bAlt) return pclHote->SurTouche(nTouche, message.lParam, 0);
    // A combo that edits a table's column moves between its rows itself, once: the key it took goes no further.
    if ((nTouche == VK_UP || nTouche == VK_DOWN) && bEstColonne()) {
      const ox::KeepAlive alive(this);
      if (pclHote->SurTouche(nTouche, message.lParam, 0) != 0 || !alive.HasNativeWindow()) return 0;
    }
  }
  LRESULT lPopup = 0;
  if (bToucheDuPopup(message, bAlt, m_pclPopup && modificateurs.bCtrl(), lPopup)) return lPopup;
  if (nTouche == VK_RETURN && !m_bMultiligne) {
    // Enter never reaches a single-line window: an open pop-up list closes on its row.
    if (m_bPopupOuvert && m_pclPopup) {
      CChampListe* pclListe = m_pclPopup;
      FermePopup(ox::kPopupCloseEnter);
      ChoisitLignePopup(pclListe, true);
    }
    return 0;
  }
  if (bRTF && nTouche == 'E' && bAlt && bEstSansSaisie() && modificateurs.bCtrl()) return 0;

  const ox::KeepAlive alive(this);
  const LRESULT lResultat = nTraiteMessageTexte(message);
  if (!alive.HasNativeWindow()) return lResultat;
  if ((nTouche == VK_UP || nTouche == VK_DOWN) && bEstEditeurDeColonne()) GardeCurseurVisibleDansTable();
  // The edit part of a combo box without a background of its own shows the combo box through it: a caret or a
  // text that moved leaves both to draw again.
  if (!bEstPartieCombo(&pclCombo) || !pclCombo) return lResultat;
  uint32_t nCouleur = 0;
  GetCouleurFond(nCouleur);
  if (!bCouleurParDefaut(nCouleur)) return lResultat;
  if (nTouche == VK_RIGHT || nTouche == VK_LEFT || nTouche == VK_HOME || nTouche == VK_END)
    Invalide(nullptr, kRedessinDefilement);
  pclCombo->Invalide(nullptr, kRedessinDefilement);
  return lResultat;
}

bool CChampSaisie::bGereToucheMasquee(WPARAM nTouche, LPARAM nDonnees) {
  if (bEstSansSaisie() || !m_pclMasque) return false;
  if (nTouche == VK_BACK || nTouche == VK_DELETE) {
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    if (m_pclMasque->bSupprime(nTouche == VK_BACK, nDebut, nFin, sTexte)) {
      SetTexteFenetre(sTexte.pszOuVide());
      SetSelection(nDebut, nFin, true);
      OnModification(true, 0, nullptr, nullptr, -1);
    }
    return true;
  }
  if ((nTouche == VK_ADD || nTouche == VK_SUBTRACT) && m_eTypeSaisie == ox::kEditDate && !bEstDateHeure())
    return bDecaleDateDunJour(nTouche, nDonnees);
  return false;
}

bool CChampSaisie::bEstDateHeure() {
  if (m_eTypeSaisie != ox::kEditDate) return false;
  CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
  if (!pclDate) return false;
  const CChaine sFormat(pclDate->pszGetFormatStockage());
  for (const wchar_t* pszFormat : kFormatsDateHeure)
    if (sFormat.bEgal(pszFormat)) return true;
  return false;
}

bool CChampSaisie::bDecaleDateDunJour(WPARAM nTouche, LPARAM nDonnees) {
  if (!m_pclMasque) return false;
  // A key that the window gives to a control or a menu option with the modifiers now held is left to it.
  if (CFenetre* pclFenetre = pclGetFenetreMere();
      pclFenetre && pclFenetre->bRaccourciClavierPris(static_cast<int32_t>(nTouche), nDonnees))
    return false;
  CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate();
  if (!pclDate) return true;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  CChaine sStockage;
  pclDate->sFormate(sTexte.pszOuVide(), sStockage, 0, L"AAAAMMJJ");
  CDateHeure date;
  if (sStockage.bVide() || !bLitDateStockage(sStockage.psz(), date)) return true;
  if (!date.AjouteJours(nTouche == VK_ADD ? 1 : -1)) return true;
  wchar_t szDate[ox::kChiffresDateHeure + 1] = {};
  date.VersTexte(szDate, 8);
  CChaine sEdition;
  pclDate->FormateEdition(szDate, sEdition);
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  SetTexteFenetre(sEdition.pszOuVide());
  SetSelection(nDebut, nFin, true);
  OnModification(true, 0, nullptr, nullptr, -1);
  return true;
}

void CChampSaisie::EtendSelectionAuMot() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  // At the very start with nothing selected there is no word before the caret: the key deletes nothing, as a
  // Backspace there does.
  if (nDebut == 0 && nFin == 0) return;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const wchar_t* pszTexte = sTexte.pszOuVide();
  const int32_t nLongueur = sTexte.nLongueur();
  int32_t i = std::min(nDebut, nLongueur);
  if (i > 0) {
    while (i > 0 && !ox::bEstCaractereDeMot(pszTexte[i])) --i;
    while (i > 0) {
      --i;
      if (!ox::bEstCaractereDeMot(pszTexte[i])) break;
    }
  }
  int32_t j = std::min(nFin, nLongueur);
  while (j < nLongueur && ox::bEstCaractereDeMot(pszTexte[j])) ++j;
  if (i != nDebut || j != nFin) SelectionneSansDefilement(i, j);
}

void CChampSaisie::BasculeSoulignement() {
  // A plain edit has no character format.
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue());
  if (!pclVue) return;
  CChaine sAvant;
  GetTexteFenetre(sAvant, 0);
  const int32_t nCurseur = nGetPositionCurseur();
  pclVue->BasculeSouligne();
  CChaine sApres;
  GetTexteFenetre(sApres, 0);
  ApresModificationTexte(sAvant, nCurseur, sApres);
}

void CChampSaisie::CollerTexteBrut() {
  // A plain edit's paste is plain already: only the rich and HTML views drop the clipboard's formats.
  CChaine sColle;
  LitTextePressePapier(sColle);
  if (sColle.bVide()) return;
  if (auto* pclRiche = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue())) {
    pclRiche->InsereTexteBrut(sColle.pszOuVide());
  } else if (CVueChampSaisieHTML_Win32* pclHTML = bEstHTML() ? pclGetVueHTML() : nullptr) {
    pclHTML->InsereTexteBrut(sColle.pszOuVide());
  } else {
    return;
  }
  OnModification(true, 0, nullptr, nullptr, nGetPositionCurseur());
}

void CChampSaisie::GardeCurseurVisibleDansTable() {
  // A row that grew taller than the table's view holds an editor whose caret can leave the view: the table scrolls
  // by pixels to keep the caret's line in it.
  ox::HoteEditeurEnPlace* pclHote = pclGetHoteEdition();
  CChamp* pclTable = Hierarchie().pclProprietaire;
  const HWND hWnd = hGetHwnd();
  const HWND hTable = pclTable ? pclTable->hGetHwnd() : nullptr;
  RECT ligne{};
  int32_t nHauteurVue = 0;
  if (!pclHote || !hWnd || !hTable || !pclHote->bZoneLigneEnCours(ligne, nHauteurVue)) return;
  RECT editeur{};
  GetWindowRect(hWnd, &editeur);
  if (editeur.bottom - editeur.top < nHauteurVue - ligne.top) return;
  POINT caret = GetPositionCaractere(nGetPositionCurseur(), true);
  if (caret.x == -1 && caret.y == -1) return;
  MapWindowPoints(hWnd, hTable, &caret, 1);
  const int32_t nHauteur = nGetHauteurLigne();
  if (caret.y < 0)
    pclHote->DefileLignesDePixels(caret.y);
  else if (caret.y + nHauteur > nHauteurVue)
    pclHote->DefileLignesDePixels(caret.y + nHauteur - nHauteurVue);
}

bool CChampSaisie::bOnEvenementClavier(ox::EditMessage& message) {
  if (m_pclMasque) m_pclMasque->SetMoinsPaveNumerique(message.wParam == VK_SUBTRACT);
  if (bEstRTF() && message.wParam == VK_TAB && bCtrlBas() && pclGetControleur()) {
    pclGetControleur()->nProcDefaut(WM_CHAR, L'\t', message.lParam);
    return true;
  }
  return false;
}

void CChampSaisie::CommenceSaisieAvecTexte(const wchar_t* pszTexte) {
  const CChaine sDonne(pszTexte);
  const int32_t nLongueur = sDonne.nLongueur();
  if (nLongueur == 1 && m_eTypeSaisie == ox::kEditDate && m_pclMasque) {
    wchar_t c = sDonne.cCaractere(0);
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    int32_t nTraite = 0;
    if (!m_pclMasque->bTraiteCaractere(c, nDebut, nFin, sTexte, nTraite)) return;
    SetTexteFenetre(sTexte.pszOuVide());
  } else {
    SetTexteFenetre(sDonne.pszOuVide());
  }
  SetSelection(nLongueur, nLongueur, true);
  MajValeurDepuisFenetre();
  m_szTexteCompletion.Affecte(sDonne.pszOuVide());
}
