#include "controls/edit/edit/edit_view.h"

#include <commctrl.h>

#include <new>

#include "controls/base/control_display_state.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/elements/edit_element.h"
#include "draw/fonts/font.h"

namespace {
// The password characters: a round dot, and the asterisk for fonts that lack it.
constexpr wchar_t kPuceMotDePasse = 0x25CF;
constexpr wchar_t kEtoileMotDePasse = L'*';
// Glyph indexes of a character that the font cannot draw.
constexpr WORD kGlypheAbsent = 207;
constexpr WORD kGlypheInvalide = 0xFFFF;
}  // namespace

CVueChampSaisie_Win32::CVueChampSaisie_Win32(CChampSaisie* pclSaisie, bool bFenetreSysteme)
    : CVueChamp_Win32(pclSaisie), m_bFenetreSysteme(bFenetreSysteme), m_nCouleurFond(ox::kCouleurDefaut) {}

CVueChampSaisie_Win32::~CVueChampSaisie_Win32() = default;

CChampSaisie* CVueChampSaisie_Win32::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

HWND CVueChampSaisie_Win32::hFenetre() const { return m_bFenetreSysteme ? pclGetChamp()->hGetHwnd() : nullptr; }

void CVueChampSaisie_Win32::Libere() { m_brosseFond.reset(); }

// ---- Text

void CVueChampSaisie_Win32::SetTexte(const wchar_t* pszTexte, int32_t) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = pclSaisie->hGetHwnd();
  if (!hWnd) return;
  if (!pszTexte) pszTexte = L"";
  if (pclSaisie->bThreadDifferent()) {
    // The window's thread takes the text; the call waits for it.
    SetWindowTextW(hWnd, pszTexte);
    return;
  }
  m_bTexteEnCours = true;
  if (*pszTexte || pclSaisie->ProcDefaut(hWnd, WM_GETTEXTLENGTH, 0, 0) != 0)
    pclSaisie->ProcDefaut(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszTexte));
  m_bTexteEnCours = false;
}

void CVueChampSaisie_Win32::GetTexte(CChaine& sTexte) {
  if (pclGetChamp()->hGetHwnd())
    LitTexteFenetre(sTexte);
  else
    sTexte.Vide();
}

int32_t CVueChampSaisie_Win32::nGetLongueurTexte() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = pclSaisie->hGetHwnd();
  if (!hWnd) return 0;
  if (pclSaisie->bThreadDifferent()) return GetWindowTextLengthW(hWnd);
  return static_cast<int32_t>(pclSaisie->ProcDefaut(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CVueChampSaisie_Win32::LitTexteFenetre(CChaine& sTexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie->bGetTexteBalise(sTexte)) return;
  sTexte.Vide();
  const HWND hWnd = pclSaisie->hGetHwnd();
  if (!hWnd) return;
  const bool bAutreThread = pclSaisie->bThreadDifferent();
  const int32_t nLongueur = nGetLongueurTexte();
  if (nLongueur <= 0) return;
  // The text is read straight into the string's block: one copy, whatever its length.
  sTexte.Redimensionne(nLongueur);
  wchar_t* pszBloc = sTexte.pszTampon();
  if (!pszBloc) {
    sTexte.Vide();
    return;
  }
  const int32_t nLu = bAutreThread ? GetWindowTextW(hWnd, pszBloc, nLongueur + 1)
                                   : static_cast<int32_t>(pclSaisie->ProcDefaut(hWnd, WM_GETTEXT, WPARAM(nLongueur) + 1,
                                                                                reinterpret_cast<LPARAM>(pszBloc)));
  pszBloc[nLu >= 0 && nLu <= nLongueur ? nLu : nLongueur] = 0;
}

// ---- Font, colours and limits

void CVueChampSaisie_Win32::SetPolice(CPolice& police, int32_t nOption) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  police.SetDPI(pclGetChamp()->nGetDpi(1));
  SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(police.hGetFont()), nOption == 5 ? TRUE : FALSE);
}

void CVueChampSaisie_Win32::SetCouleurFond(uint32_t nCouleur) {
  if (nCouleur == m_nCouleurFond && m_brosseFond) return;
  m_nCouleurFond = nCouleur;
  m_brosseFond.reset();
  if (const HWND hWnd = hFenetre()) InvalidateRect(hWnd, nullptr, TRUE);
}

void CVueChampSaisie_Win32::SetLimiteTexte(int32_t nLongueur) {
  if (const HWND hWnd = hFenetre()) SendMessageW(hWnd, EM_SETLIMITTEXT, WPARAM(nLongueur > 0 ? nLongueur : 0), 0);
}

void CVueChampSaisie_Win32::VerifieCaractereMotDePasse() {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  ox::WindowDc dc(hWnd);
  const HFONT hPolice = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  const ox::ScopedSelect selection(dc.get(), hPolice ? hPolice : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  wchar_t szCaractere[2] = {kPuceMotDePasse, 0};
  WORD nGlyphe = kGlypheInvalide;
  GCP_RESULTSW resultat{};
  resultat.lStructSize = sizeof(resultat);
  resultat.lpGlyphs = reinterpret_cast<LPWSTR>(&nGlyphe);
  resultat.nGlyphs = 1;
  const bool bDessinable = GetCharacterPlacementW(dc.get(), szCaractere, 1, 0, &resultat, 0) != 0 &&
                           nGlyphe != kGlypheAbsent && nGlyphe < kGlypheInvalide;
  SendMessageW(hWnd, EM_SETPASSWORDCHAR, bDessinable ? kPuceMotDePasse : kEtoileMotDePasse, 0);
}

HBRUSH CVueChampSaisie_Win32::hCouleursFenetre(HDC hdc) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (bCouleurParDefaut(m_nCouleurFond)) return nullptr;
  if (CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie())
    SetTextColor(hdc, nCouleurRGB(pclStyle->police.nGetCouleur()));
  SetBkColor(hdc, nCouleurRGB(m_nCouleurFond));
  if (!m_brosseFond) m_brosseFond.reset(hCreeBrosse(m_nCouleurFond));
  return m_brosseFond.get();
}

void CVueChampSaisie_Win32::MetAJourRectangleFormatage() {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE) && !pclSaisie->bEstEditeurDeColonne()) return;
  RECT rect{};
  pclSaisie->GetZoneTexte(rect, 0);
  SendMessageW(hWnd, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void CVueChampSaisie_Win32::OnTailleClient(const RECT&, SIZE, bool) {
  // The system's edit takes its whole client area back on each resize.
  MetAJourRectangleFormatage();
}

bool CVueChampSaisie_Win32::bAfficheBulle(const wchar_t* pszTitre, const wchar_t* pszTexte) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return false;
  MessageBeep(MB_ICONINFORMATION);
  EDITBALLOONTIP bulle{};
  bulle.cbStruct = sizeof bulle;
  bulle.pszTitle = pszTitre;
  bulle.pszText = pszTexte;
  bulle.ttiIcon = TTI_ERROR;
  return SendMessageW(hWnd, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&bulle)) != FALSE;
}

// ---- Cue text

void CVueChampSaisie_Win32::DessineIndication(HDC hdc) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = hFenetre();
  if (!hWnd || !hdc) return;
  const bool bStatique = (pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) != 0;
  if (!pclSaisie->bIndicationAffichee() || !pclSaisie->bAIndication() || !pclSaisie->bEstVide()) return;
  if (pclSaisie->eGetTypeSaisie() != ox::kEditText && !pclSaisie->m_bZeroEstVide) return;
  if (nGetLongueurTexte() >= 1) return;

  const bool bAuto = !pclSaisie->m_pszTexteInvite || !pclSaisie->m_pszTexteInvite[0];
  CChaine sTexte;
  if (bAuto)
    pclSaisie->GetTexteBornes(sTexte);
  else
    sTexte.Affecte(pclSaisie->m_pszTexteInvite);
  if (sTexte.bVide()) return;

  const bool bDroiteAGauche = pclSaisie->bEstDroiteAGauche();
  LOGFONTW logFont{};
  const HFONT hPoliceFenetre = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  if (!hPoliceFenetre || !GetObjectW(hPoliceFenetre, sizeof logFont, &logFont))
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
  logFont.lfItalic = bDroiteAGauche ? FALSE : TRUE;
  const ox::GdiObject<HFONT> police(CreateFontIndirectW(&logFont));

  RECT rect{};
  GetClientRect(hWnd, &rect);
  const int nEtat = SaveDC(hdc);
  // The empty field's background goes under each drawing: a fading text is never drawn over its darker self.
  const HBRUSH hFond = hCouleursFenetre(hdc);
  FillRect(hdc, &rect, hFond ? hFond : GetSysColorBrush(COLOR_WINDOW));
  const ox::ScopedSelect selection(hdc, police.get());
  SetBkMode(hdc, TRANSPARENT);
  const uint32_t nCouleur = bStatique ? ox::kCouleurInviteDefaut : pclSaisie->m_rgbTexteInvite;
  SetTextColor(hdc, nCouleurRGB(nCouleur));

  int32_t eCadrage = pclSaisie->m_eCadrage;
  if (bDroiteAGauche && eCadrage != ox::kEditCentre)
    eCadrage = eCadrage == ox::kEditLeft ? ox::kEditRight : ox::kEditLeft;
  UINT nFormat = DT_NOPREFIX;
  nFormat |= eCadrage == ox::kEditCentre ? DT_CENTER : eCadrage == ox::kEditRight ? DT_RIGHT : DT_LEFT;
  nFormat |= pclSaisie->m_bMultiligne ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  if (bAuto) nFormat |= DT_END_ELLIPSIS;
  if (bDroiteAGauche) nFormat |= DT_RTLREADING;
  DrawTextW(hdc, sTexte.psz(), sTexte.nLongueur(), &rect, nFormat);
  RestoreDC(hdc, nEtat);
}
