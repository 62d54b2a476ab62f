#include "controls/edit/edit/edit_view.h"
#include "controls/base/in_place_editor_host.h"

#include <commctrl.h>
#include <richedit.h>

#include <stddef.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "controls/base/window_display_services.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_controller.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/list/combo/combo.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/fonts/font.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "masks/mask.h"

namespace {
// The password character for fonts that lack the system's one.
constexpr wchar_t kEtoileMotDePasse = L'*';
// Where a table parks the controls of its columns while it does not edit with them.
constexpr LONG kEditeurRange = -2000;
// Glyph indexes of a character that the font cannot draw.
constexpr WORD kGlypheAbsent = 207;
constexpr WORD kGlypheInvalide = 0xFFFF;
// The drawing-context flags that the edit reads: no background of its own (flag 4), the text drawn by the view
// (bit 7).
constexpr uint32_t kContexteSansFond = 0x4;
constexpr uint32_t kContexteTexteSoiMeme = 0x80;
// What the colour message repaints once each as it begins: a translucent edit, an edit that its control draws
// transparently for now, and a transparent brush over what lies behind.
constexpr uint32_t kRepeintTranslucide = 0x1;
constexpr uint32_t kRepeintModeFond = 0x100000;
constexpr uint32_t kRepeintTransparent = 0x802000;
// The escape character that starts the marks of a marked-up text.
constexpr wchar_t kCaractereBalise = 0x1B;
// The left margin of drawn password characters.
constexpr int32_t kMargeMotDePasse = 2;
// The character that a paste from the keyboard arrives as (Ctrl+V).
constexpr wchar_t kCaractereColler = 22;
// The reference character of the overflow test, of which half a width is allowed past the edge.
constexpr wchar_t kCaractereReference[] = L"E";
// The longest part of a single-line text that the overflow test measures.
constexpr int32_t kDepassementMesureMax = 1024;
// The measuring flags of the overflow test: DT_CALCRECT, DT_SINGLELINE, DT_EXPANDTABS, DT_NOCLIP, DT_EDITCONTROL.
constexpr UINT kFormatDepassement = DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP | DT_EDITCONTROL;
// The moves of the window around a balloon: no z-order, no redraw, no activation, shown, no owner z-order, no
// changing message.
constexpr UINT kDeplacementBulle =
    SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
// The freeze modes of a window's drawing: an empty region, or the client area.
constexpr int32_t kGelVide = 0;
// The mask kinds whose typed characters go in upper case: all of them, the first of the text, those of a rich text.
constexpr int32_t kGenreMajuscules = 0x12;
constexpr int32_t kGenreInitiale = 1;
constexpr int32_t kGenreMajusculesRiche = 2;
constexpr int32_t kGelClient = 1;
// The system theme's edit text part (EP_EDITTEXT) and its states: ETS_NORMAL, ETS_FOCUSED, ETS_READONLY.
constexpr int32_t kPartieTexteTheme = 1;
constexpr int32_t kEtatThemeNormal = 1;
constexpr int32_t kEtatThemeFocus = 5;
constexpr int32_t kEtatThemeLectureSeule = 6;
// The repaint of an edit whose selection is set while it has the focus: erased, never through a buffer.
constexpr uint32_t kRafraichitSelection = 0x9;

// The printable characters over which a line's height is measured, 0x20 to 0x7E.
const wchar_t* pszCaracteresImprimables() {
  static wchar_t szTexte[0x7F - 0x20 + 1] = {};
  if (!szTexte[0])
    for (wchar_t c = 0x20; c < 0x7F; ++c) szTexte[c - 0x20] = c;
  return szTexte;
}

// A text style for a marked-up text drawn in an edit: the edit's font in its colour, aligned as the edit, centred
// vertically on a single line.
void PrepareStyleBalise(CStyleTexte& style, const CPolice& police, COLORREF nCouleur, int32_t eCadrage,
                        bool bMultiligne) {
  style.police() = police;
  style.SetCouleur(nCouleur);
  const uint32_t nHorizontal = eCadrage == ox::kEditCentre  ? ox::kCentre
                               : eCadrage == ox::kEditRight ? ox::kDroite
                                                            : ox::kGauche;
  style.SetAlignement(bMultiligne ? ox::kHaut : ox::kMilieu, nHorizontal);
  style.SetMultiligne(bMultiligne);
}

// The last font measured for a line's height, and that height, for the edits of a thread. It is keyed by what the
// font is, never by its handle: a deleted font's handle comes back for another font.
struct HauteurLigneMesuree {
  bool bValide = false;
  LOGFONTW police{};
  int32_t nHauteur = 0;
};
thread_local HauteurLigneMesuree gHauteurLigne;

bool bMemePolice(const LOGFONTW& a, const LOGFONTW& b) {
  return memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) == 0 && wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// Freezes the control's window drawing for the time of a native call, when themes are active and nothing froze it
// before; unfreezes only what it froze.
class GelDessin {
 public:
  GelDessin(CChampSaisie& saisie, int32_t nMode, bool bVoulu) : m_saisie(saisie) {
    if (!bVoulu || m_saisie.Geometrie().bRegionGelee) return;
    m_saisie.GeleRegion(nMode);
    m_bGele = m_saisie.Geometrie().bRegionGelee;
  }
  ~GelDessin() {
    if (m_bGele) m_saisie.DegeleRegion();
  }
  GelDessin(const GelDessin&) = delete;
  GelDessin& operator=(const GelDessin&) = delete;

 private:
  CChampSaisie& m_saisie;
  bool m_bGele = false;
};
}  // namespace

CVueChampSaisie_Win32::CVueChampSaisie_Win32(CChampSaisie* pclSaisie, bool bFenetreSysteme)
    : CVueChamp_Win32(pclSaisie), m_bFenetreSysteme(bFenetreSysteme) {}

CVueChampSaisie_Win32::~CVueChampSaisie_Win32() = default;

CChampSaisie* CVueChampSaisie_Win32::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

HWND CVueChampSaisie_Win32::hFenetre() const {
  CChamp* pclChamp = pclGetChamp();
  return m_bFenetreSysteme && pclChamp ? pclChamp->hGetHwnd() : nullptr;
}

LRESULT CVueChampSaisie_Win32::nEnvoie(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hFenetre();
  return hWnd ? pclGetSaisie()->ProcDefaut(hWnd, nMessage, wParam, lParam) : 0;
}

bool CVueChampSaisie_Win32::bInitialise() {
  if (const HWND hWnd = hFenetre()) m_bMonoLigne = !(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE);
  return true;
}

void CVueChampSaisie_Win32::Libere() { m_brosseFond.reset(); }

// ---- Text

void CVueChampSaisie_Win32::SetTexte(const wchar_t* pszTexte, int32_t) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pszTexte) pszTexte = L"";
  if (pclSaisie->bThreadDifferent()) {
    // The window's thread takes the text; the call waits for it.
    ox::nEnvoieRequete(hWnd, ox::kMessageTexteVue, reinterpret_cast<WPARAM>(pszTexte), 0, pszTexte);
    return;
  }
  m_bTexteEnCours = true;
  if (!*pszTexte && nEnvoie(WM_GETTEXTLENGTH) == 0) {
    // An empty edit that stays empty changes nothing and is told nothing.
    m_bTexteEnCours = false;
    return;
  }
  if (pclSaisie->bEstRTF() && pclSaisie->bHorsThreadPrincipal()) {
    SetWindowTextW(hWnd, pszTexte);
  } else {
    const bool bStatique = pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay;
    {
      // A static multi-line edit with its own scroll bar would flicker through the system's repaint.
      const GelDessin gel(*pclSaisie, kGelVide,
                          bStatique && pclSaisie->m_bMultiligne && pclSaisie->pclGetBarreDefilement(true));
      nEnvoie(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszTexte));
      if (bStatique) ValidateRect(hWnd, nullptr);
    }
  }
  // The scroll bars and the layout follow the new text.
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  pclSaisie->MetAJourApresChangement(0, 1);
  m_bTexteEnCours = false;
}

void CVueChampSaisie_Win32::GetTexte(CChaine& sTexte) {
  if (hFenetre())
    LitTexteFenetre(sTexte);
  else
    sTexte.Vide();
}

int32_t CVueChampSaisie_Win32::nGetLongueurTexte() {
  const HWND hWnd = hFenetre();
  if (!hWnd) return 0;
  if (pclGetSaisie()->bThreadDifferent()) return static_cast<int32_t>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
  return static_cast<int32_t>(nEnvoie(WM_GETTEXTLENGTH));
}

void CVueChampSaisie_Win32::LitTexteFenetre(CChaine& sTexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return sTexte.Vide();
  if (pclSaisie->bGetTexteBalise(sTexte)) return;
  const HWND hWnd = hFenetre();
  const int32_t nLongueur = hWnd ? nGetLongueurTexte() : 0;
  if (nLongueur <= 0) return sTexte.Vide();
  const bool bAutreThread = pclSaisie->bThreadDifferent();
  // The text is read straight into the string's block, the one it holds already when it has one: one copy,
  // whatever its length, and no new block for a string that is read again at each key.
  sTexte.Redimensionne(nLongueur);
  wchar_t* pszBloc = sTexte.pszTampon();
  if (!pszBloc) {
    sTexte.Vide();
    return;
  }
  const int32_t nLu =
      bAutreThread
          ? GetWindowTextW(hWnd, pszBloc, nLongueur + 1)
          : static_cast<int32_t>(nEnvoie(WM_GETTEXT, WPARAM(nLongueur) + 1, reinterpret_cast<LPARAM>(pszBloc)));
  pszBloc[nLu >= 0 && nLu <= nLongueur ? nLu : nLongueur] = 0;
}

// ---- Caret, selection and lines

void CVueChampSaisie_Win32::SetPositionCurseur(int32_t nPosition) { SetSelection(nPosition, nPosition, true); }

void CVueChampSaisie_Win32::AllerALigne(int32_t nLigne) {
  const HWND hWnd = hFenetre();
  if (!hWnd || nLigne < 1 || !(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE)) return;
  nEnvoie(EM_LINESCROLL, 0, nLigne - 1);
  SetPositionCurseur(nGetDebutLigne(nLigne - 1));
}

int32_t CVueChampSaisie_Win32::nGetPositionCurseur() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  return nDebut;
}

void CVueChampSaisie_Win32::SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) {
  if (!hFenetre()) return;
  nEnvoie(EM_SETSEL, static_cast<WPARAM>(nDebut), static_cast<LPARAM>(nFin));
  // What the library draws around the text (the frame's buttons, the cue) follows the edit being worked on.
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie->bAFocus()) pclSaisie->Rafraichit(nullptr, kRafraichitSelection);
  if (bDefile) nEnvoie(EM_SCROLLCARET);
}

void CVueChampSaisie_Win32::GetSelection(int32_t& nDebut, int32_t& nFin) {
  DWORD nDebutFenetre = 0, nFinFenetre = 0;
  nEnvoie(EM_GETSEL, reinterpret_cast<WPARAM>(&nDebutFenetre), reinterpret_cast<LPARAM>(&nFinFenetre));
  nDebut = static_cast<int32_t>(nDebutFenetre);
  nFin = static_cast<int32_t>(nFinFenetre);
}

void CVueChampSaisie_Win32::GetPositionDepuisCaractere(int32_t nIndex, POINT& point) {
  point = POINT{0, 0};
  if (!hFenetre()) return;
  // A rich edit of the newer library fills the point itself: its view answers that on its own.
  m_bImpression = true;
  const auto nReponse = static_cast<DWORD>(nEnvoie(EM_POSFROMCHAR, static_cast<WPARAM>(nIndex)));
  m_bImpression = false;
  point.x = static_cast<int16_t>(LOWORD(nReponse));
  point.y = static_cast<int16_t>(HIWORD(nReponse));
}

int32_t CVueChampSaisie_Win32::nGetCaractereDepuisPosition(int32_t x, int32_t y) {
  const LPARAM nPoint = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
  return LOWORD(static_cast<DWORD>(nEnvoie(EM_CHARFROMPOS, 0, nPoint)));
}

int32_t CVueChampSaisie_Win32::nGetLigneDepuisCaractere(int32_t nIndex) {
  return static_cast<int32_t>(nEnvoie(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}

int32_t CVueChampSaisie_Win32::nGetDebutLigne(int32_t nLigne) {
  return static_cast<int32_t>(nEnvoie(EM_LINEINDEX, static_cast<WPARAM>(nLigne)));
}

int32_t CVueChampSaisie_Win32::nGetNombreLignes() { return static_cast<int32_t>(nEnvoie(EM_GETLINECOUNT)); }

bool CVueChampSaisie_Win32::bCurseurSurDerniereLigne() {
  if (!hFenetre()) return false;
  const int32_t nCurseur = nGetPositionCurseur();
  const int32_t nLigne = nGetLigneDepuisCaractere(nCurseur);
  CChampSaisie* pclSaisie = pclGetSaisie();
  const int32_t nLongueur = nGetLongueurTexte();
  if ((pclSaisie->bEstRTF() || pclSaisie->bEstHTML()) && nLongueur > 1 && nCurseur >= nLongueur - 1) return true;
  return nLigne == nGetLigneDepuisCaractere(nLongueur);
}

// ---- Font, measures and limits

void CVueChampSaisie_Win32::SetPolice(CPolice& police, int32_t nOption) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  police.SetDPI(pclGetChamp()->nGetDpi(1));
  SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(police.hGetFont()), nOption == 5 ? TRUE : FALSE);
}

void CVueChampSaisie_Win32::SetCouleurFond(uint32_t nCouleur) {
  if (nCouleur == m_nCouleurFond) return;
  m_nCouleurFond = nCouleur;
  if (const HWND hWnd = hFenetre()) InvalidateRect(hWnd, nullptr, TRUE);
}

void CVueChampSaisie_Win32::SetLimiteTexte(int32_t nLongueur) {
  if (!hFenetre()) return;
  if (nLongueur < 0) nLongueur = 0;
  if (pclGetSaisie()->bEstRTF())
    nEnvoie(EM_EXLIMITTEXT, 0, nLongueur ? nLongueur : 0x7FFFFFFF);
  else
    nEnvoie(EM_LIMITTEXT, static_cast<WPARAM>(nLongueur));
}

bool CVueChampSaisie_Win32::bGetDepassement(const wchar_t* pszTexte, int32_t nLargeur, int32_t& nExces) {
  nExces = 0;
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  CElementStyleSaisie* pclStyle = pclSaisie ? pclSaisie->pclGetStyleSaisie() : nullptr;
  if (!hWnd || !pszTexte || !*pszTexte || !pclStyle) return false;
  auto nLongueur = static_cast<int32_t>(wcslen(pszTexte));
  // Most texts are far narrower than the width: an estimate from the font's height rejects them unmeasured.
  const int32_t nHauteurPolice = std::abs(pclStyle->police.nGetHauteur());
  if (static_cast<int64_t>(MulDiv(nHauteurPolice, 72, 96)) * nLongueur <= nLargeur) return false;
  if (!pclSaisie->m_bMultiligne) nLongueur = std::min(nLongueur, kDepassementMesureMax);
  ox::WindowDc dc(hWnd);
  pclStyle->police.SetDPI(pclSaisie->nGetDpi(1));
  const ox::ScopedSelect selection(dc.get(), pclStyle->police.hGetFont());
  RECT rcTexte{}, rcReference{};
  DrawTextW(dc.get(), pszTexte, nLongueur, &rcTexte, kFormatDepassement);
  DrawTextW(dc.get(), kCaractereReference, 1, &rcReference, kFormatDepassement);
  const int32_t nDepasse = (rcTexte.right - rcTexte.left) - (rcReference.right - rcReference.left) / 2 - nLargeur;
  if (nDepasse < 0) return false;
  nExces = nDepasse;
  return true;
}

int32_t CVueChampSaisie_Win32::nGetHauteurLigne() {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  CElementStyleSaisie* pclStyle = pclSaisie ? pclSaisie->pclGetStyleSaisie() : nullptr;
  if (!hWnd || !pclStyle) return 0;
  pclStyle->police.SetDPI(pclSaisie->nGetDpi(1));
  const HFONT hPolice = pclStyle->police.hGetFont();
  LOGFONTW description{};
  const bool bDecrite = hPolice && GetObjectW(hPolice, sizeof(description), &description) == sizeof(description);
  if (bDecrite && gHauteurLigne.bValide && bMemePolice(description, gHauteurLigne.police))
    return gHauteurLigne.nHauteur;
  ox::WindowDc dc(hWnd);
  const ox::ScopedSelect selection(dc.get(), hPolice);
  SIZE taille{};
  GetTextExtentPoint32W(dc.get(), pszCaracteresImprimables(), 0x7F - 0x20, &taille);
  gHauteurLigne = {bDecrite, description, taille.cy};
  return taille.cy;
}

void CVueChampSaisie_Win32::VerifieCaractereMotDePasse() {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hWnd || !pclSaisie->bEstMotDePasse()) return;
  // The character that the system's edit chose for the window's password style.
  const auto cCaractere = static_cast<wchar_t>(nEnvoie(EM_GETPASSWORDCHAR));
  if (!cCaractere) return;
  CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie();
  HFONT hPolice = nullptr;
  if (pclStyle) {
    pclStyle->police.SetDPI(pclSaisie->nGetDpi(1));
    hPolice = pclStyle->police.hGetFont();
  }
  if (!hPolice) hPolice = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  ox::WindowDc dc(hWnd);
  const ox::ScopedSelect selection(dc.get(), hPolice ? hPolice : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  wchar_t szCaractere[2] = {cCaractere, 0};
  WORD nGlyphe = kGlypheInvalide;
  GCP_RESULTSW resultat{};
  resultat.lStructSize = sizeof(resultat);
  resultat.lpGlyphs = reinterpret_cast<LPWSTR>(&nGlyphe);
  resultat.nGlyphs = 1;
  const bool bDessinable = GetCharacterPlacementW(dc.get(), szCaractere, 1, 0, &resultat, 0) != 0 &&
                           nGlyphe != kGlypheAbsent && nGlyphe < kGlypheInvalide;
  if (!bDessinable) nEnvoie(EM_SETPASSWORDCHAR, kEtoileMotDePasse);
}

void CVueChampSaisie_Win32::MetAJourRectangleFormatage() {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE) && !pclSaisie->bEstEditeurDeColonne()) return;
  RECT rect{};
  pclSaisie->GetRectangleTexte(rect, 0);
  const GelDessin gel(*pclSaisie, kGelClient, true);
  nEnvoie(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void CVueChampSaisie_Win32::OnTailleClient(const RECT&, SIZE, bool) {
  // The system's edit takes its whole client area back on each resize.
  MetAJourRectangleFormatage();
}

bool CVueChampSaisie_Win32::bAfficheBulleErreur(const wchar_t* pszTitre, const wchar_t* pszTexte) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return false;
  CChampSaisie* pclSaisie = pclGetSaisie();
  MessageBeep(MB_ICONASTERISK);
  // The balloon points at the text: the window stands on the control's client area while it opens.
  const ox::ControlGeometry& g = pclSaisie->Geometrie();
  RECT controle{};
  pclSaisie->GetRectangle(controle);
  SetWindowPos(hWnd, nullptr, controle.left + g.nCadreX, controle.top + g.nCadreY, g.nLargeurClient, g.nHauteurClient,
               kDeplacementBulle);
  EDITBALLOONTIP bulle{};
  bulle.cbStruct = sizeof bulle;
  bulle.pszTitle = pszTitre;
  bulle.pszText = pszTexte;
  bulle.ttiIcon = TTI_ERROR;
  const bool bAffichee = nEnvoie(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&bulle)) != FALSE;
  SetWindowPos(hWnd, nullptr, controle.left, controle.top, controle.right - controle.left,
               controle.bottom - controle.top, kDeplacementBulle);
  // The two moves went round the control's own placement: its layout is brought back in step.
  pclSaisie->MetAJourApresChangement(0, 0);
  return bAffichee;
}

// ---- Messages and editing commands

LRESULT CVueChampSaisie_Win32::nTraiteMessage(ox::EditMessage& message) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return 0;
  CChampSaisie* pclSaisie = pclGetSaisie();
  // A table's editor that input reaches while it is parked outside the table (at x -2000), out of the table's own
  // placing, is placed over its cell again first.
  if (ox::HoteEditeurEnPlace* pclHote = pclSaisie->pclGetHoteEdition()) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
    if (rc.left == kEditeurRange && !pclHote->bPlaceEditeurs()) pclHote->ReplaceEditeurs();
  }
  if (message.wParam >= 0x20 && pclSaisie->m_pclMasque) {
    // The mask kinds that type in upper case: every character, the first one, or those typed into a rich text.
    const int32_t nGenre = pclSaisie->m_pclMasque->nGetType();
    const bool bMajuscule = nGenre == kGenreMajuscules || (nGenre == kGenreInitiale && nGetPositionCurseur() == 0) ||
                            (nGenre == kGenreMajusculesRiche && message.nMessage == WM_CHAR && pclSaisie->bEstRTF());
    if (bMajuscule) message.wParam = static_cast<WPARAM>(towupper(static_cast<wint_t>(message.wParam)));
  }
  const bool bCollerClavier =
      message.nMessage == WM_CHAR && message.wParam == kCaractereColler && (GetKeyState(VK_CONTROL) & 0x8000);
  // A character repainted through the system's whole edit would flicker: the window's drawing waits for it.
  const GelDessin gel(*pclSaisie, kGelClient, message.nMessage == WM_CHAR && !bCollerClavier);
  return pclSaisie->ProcDefaut(message.hWnd ? message.hWnd : hWnd, message.nMessage, message.wParam, message.lParam);
}

void CVueChampSaisie_Win32::InsereTexte(const wchar_t* pszTexte) {
  // The selection is replaced directly: the user's clipboard, with all its formats, stays as it was.
  if (hFenetre()) pclGetSaisie()->InsereTexte(pszTexte);
}

bool CVueChampSaisie_Win32::bPeutAnnuler() { return nEnvoie(EM_CANUNDO) != 0; }
void CVueChampSaisie_Win32::Annuler() { nEnvoie(EM_UNDO); }

// Cut and paste go through the edit's own handling of the messages, which reports the change of the text.
void CVueChampSaisie_Win32::Couper(bool& bSelectionSupprimee) {
  if (const HWND hWnd = hFenetre()) SendMessageW(hWnd, WM_CUT, 0, 0);
  bSelectionSupprimee = false;
}

void CVueChampSaisie_Win32::Copier() { nEnvoie(WM_COPY); }

void CVueChampSaisie_Win32::Coller(bool& bSelectionSupprimee) {
  if (const HWND hWnd = hFenetre()) SendMessageW(hWnd, WM_PASTE, 0, 0);
  bSelectionSupprimee = false;
}

void CVueChampSaisie_Win32::Efface(bool& bSelectionSupprimee) {
  nEnvoie(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
  bSelectionSupprimee = true;
}

void CVueChampSaisie_Win32::AppliqueLectureSeule() {
  if (hFenetre()) pclGetSaisie()->AppliqueLectureSeule();
}

// ---- Colours

COLORREF CVueChampSaisie_Win32::nGetCouleurTexte() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie();
  uint32_t nCouleur = pclStyle ? pclStyle->police.nGetCouleur() : ox::kCouleurDefaut;
  if (pclSaisie->m_eTypeSaisie == ox::kEditNumeric && !pclSaisie->bAFocus()) {
    // A numeric mask may colour a value by its sign or its range, as it is shown without the focus.
    const uint32_t nValeur = pclSaisie->nGetCouleurValeur(pclSaisie->m_clValeur);
    if (nValeur != ox::kCouleurNonFixee) nCouleur = nValeur;
  }
  const int32_t nEtat = pclSaisie->EtatAffichage().nEtat;
  if (nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateGreyed) return GetSysColor(COLOR_GRAYTEXT);
  if (bCouleurParDefaut(nCouleur)) nCouleur = ox::kCouleurTexteFenetre;
  return nCouleurRGB(nCouleur);
}

HBRUSH CVueChampSaisie_Win32::hCouleursFenetre(HDC hdc) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !hdc) return nullptr;
  // The colours are matched in the window's palette, as the rest of the window paints in it.
  ox::WindowDisplayServices* pclServices = pclSaisie->pclGetServicesAffichageMere();
  if (const HPALETTE hPalette = pclServices ? pclServices->hGetPalette() : nullptr) {
    SelectPalette(hdc, hPalette, TRUE);
    RealizePalette(hdc);
  }
  uint32_t nCouleur = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nCouleur);
  // A see-through edit, or one that the control draws transparently for now, shows what lies behind it. The
  // repaint that brings that image is asked once as the state begins: the message comes with every paint of the
  // window, and asking at each would paint for ever.
  const bool bRepeintPermis = !m_bImpression && !m_bPeintureEnCours;
  const bool bTranslucide = !m_bImpression && pclSaisie->nGetOpacite() < ox::kOpaquePercent;
  const bool bModeFond = !m_bImpression && pclSaisie->bTransparentRecursif();
  if (bTranslucide) nCouleur = ox::kCouleurDefaut;
  if (bRepeintPermis && bTranslucide && !m_bTranslucideSignale) pclSaisie->Invalide(nullptr, kRepeintTranslucide);
  if (bModeFond) nCouleur = ox::kCouleurDefaut;
  if (bRepeintPermis && bModeFond && !m_bModeFondSignale) pclSaisie->Invalide(nullptr, kRepeintModeFond);
  if (!m_bImpression) {
    m_bTranslucideSignale = bTranslucide;
    m_bModeFondSignale = bModeFond;
  }
  HBRUSH hBrosse = nullptr;
  if (bCouleurParDefaut(nCouleur)) {
    m_brosseFond.reset();
    hBrosse = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    SetBkMode(hdc, TRANSPARENT);
    if (m_bImpression && m_hdcImpression && m_hdcImpression != hdc && (pclSaisie->bEstPartieCombo() || m_bMonoLigne)) {
      // The printed image already holds what lies behind the text.
      const ox::ControlGeometry& g = pclSaisie->Geometrie();
      BitBlt(hdc, 0, 0, g.nLargeurClient, g.nHauteurClient, m_hdcImpression, 0, 0, SRCCOPY);
      m_hdcImpression = nullptr;
    }
  } else {
    if (!m_brosseFond || m_nCouleurBrosse != nCouleur) {
      m_brosseFond.reset(hCreeBrosse(nCouleur));
      m_nCouleurBrosse = nCouleur;
    }
    hBrosse = m_brosseFond.get();
    SetBkColor(hdc, nCouleurRGB(nCouleur));
  }
  const COLORREF nTexte = nGetCouleurTexte();
  SetTextColor(hdc, nTexte);
  if (m_hdcImpression) SetTextColor(m_hdcImpression, nTexte);
  auto* pclControleur = dynamic_cast<CControleurSaisieBase*>(pclSaisie->pclGetControleur());
  if (!m_bImpression && !(pclControleur && pclControleur->bSelectionSourisEnCours())) {
    // The links are placed again once the system has printed the text (`PeintContenu`), not
    // here: the system asks for its colours in the middle of its paint, and a character's place asked then lays
    // the line out apart from the paint, which draws nothing of it.
    // TODO(dialogs): the spell checker's marks are placed once the system has painted, once it is ready.
    const bool bTransparent = bCouleurParDefaut(nCouleur);
    if (bRepeintPermis && bTransparent && !m_bTransparentSignale) pclSaisie->Invalide(nullptr, kRepeintTransparent);
    m_bTransparentSignale = bTransparent;
  }
  return hBrosse;
}

// ---- Frame

bool CVueChampSaisie_Win32::bDessineCadreTheme(CContexteDessin& contexte, RECT rect) {
  return bDessineCadreThemeDe(pclGetSaisie(), hFenetre(), contexte, rect);
}

bool CVueChampSaisie_Win32::bDessineCadreThemeDe(CChampSaisie* pclSaisie, HWND hWnd, CContexteDessin& contexte,
                                                 RECT rect) {
  if (!pclSaisie || !hWnd || !contexte.hDC || !pclSaisie->bUtiliseThemeSysteme()) return false;
  // The edit part of a combo box lies inside the field that its combo draws, theme and all: a second edit frame
  // would show as a rectangle around the text.
  if (pclSaisie->bEstPartieCombo(nullptr)) return false;
  CTheme theme;
  // Without the theme's edit class the style's own frame is drawn.
  if (!bOuvreTheme(theme, hWnd, L"EDIT")) return false;
  const bool bStatique = (pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) != 0;
  int32_t nEtat = kEtatThemeNormal;
  if (pclSaisie->EtatAffichage().nEtat == ox::kStateNoInput)
    nEtat = kEtatThemeLectureSeule;
  else if (pclSaisie->bAFocus() && !bStatique)
    nEtat = kEtatThemeFocus;
  contexte.DecaleRect(rect);
  if (FAILED(nDessineFondTheme(theme, contexte.hDC, kPartieTexteTheme, nEtat, rect))) return false;
  // Inside the theme's border, the margins around the text take the edit's own background, as its text area does.
  uint32_t nFond = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nFond);
  RECT contenu = rect;
  if (!bCouleurParDefaut(nFond) && ox::gTheme.GetThemeBackgroundContentRect &&
      SUCCEEDED(ox::gTheme.GetThemeBackgroundContentRect(theme.hTheme, contexte.hDC, kPartieTexteTheme, nEtat, &rect,
                                                         &contenu))) {
    const COLORREF nAncienne = SetBkColor(contexte.hDC, nCouleurRGB(nFond));
    ExtTextOutW(contexte.hDC, 0, 0, ETO_OPAQUE, &contenu, nullptr, 0, nullptr);
    SetBkColor(contexte.hDC, nAncienne);
  }
  return true;
}

// ---- Drawing into any context

void CVueChampSaisie_Win32::PeintContenu(CContexteDessin& contexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !contexte.hDC) return;
  // The context's flags stay readable for the time of the drawing, and the window's colour message, sent while it
  // prints, knows that the view is painting (a context may carry no flag at all).
  struct DrapeauxPeinture {
    CVueChampSaisie_Win32& vue;
    const uint32_t nAvant;
    const bool bAvant;
    DrapeauxPeinture(CVueChampSaisie_Win32& v, uint32_t nDrapeaux)
        : vue(v),
          nAvant(std::exchange(v.m_nDrapeauxPeinture, nDrapeaux)),
          bAvant(std::exchange(v.m_bPeintureEnCours, true)) {}
    ~DrapeauxPeinture() {
      vue.m_nDrapeauxPeinture = nAvant;
      vue.m_bPeintureEnCours = bAvant;
    }
  } const peinture(*this, contexte.nDrapeaux);
  const bool bEnClair = pclSaisie->m_bMotDePasse && pclSaisie->m_bRevele;
  uint32_t nFond = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nFond);
  if ((contexte.nDrapeaux & kContexteSansFond && pclSaisie->bEstPartieCombo()) || bEnClair) {
    DessineTexte(contexte, nFond);
    return;
  }
  const int nEtat = SaveDC(contexte.hDC);
  if (!bCouleurParDefaut(nFond)) SetBkColor(contexte.hDC, nCouleurRGB(nFond));
  SetTextColor(contexte.hDC, nGetCouleurTexte());
  DessineDansContexte(contexte, nFond);
  RestoreDC(contexte.hDC, nEtat);
  // The detected links are placed where the text now lies, the system may have scrolled it since they were measured,
  // and go over the system's text, then the cue text.
  auto* pclControleur = dynamic_cast<CControleurSaisieBase*>(pclSaisie->pclGetControleur());
  if (pclSaisie->bZonesLiensVisibles() && pclSaisie->m_pclLiens &&
      !(pclControleur && pclControleur->bSelectionSourisEnCours()))
    pclSaisie->m_pclLiens->RecalculeRectangles();
  DessineLiens(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY);
  // TODO(dialogs): the spell checker's marks are drawn over the text while checking as one types is on.
  const int nEtatIndication = SaveDC(contexte.hDC);
  OffsetWindowOrgEx(contexte.hDC, -contexte.nOrigineX, -contexte.nOrigineY, nullptr);
  DessineIndication(contexte.hDC, contexte.nDrapeaux);
  RestoreDC(contexte.hDC, nEtatIndication);
}

bool CVueChampSaisie_Win32::bDessineTexteSoiMeme(const CContexteDessin& contexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie->bEstMotDePasse() && pclSaisie->m_eCadrage != ox::kEditRight) return false;
  if (contexte.nOrigineX != 0 || contexte.nOrigineY != 0) return true;
  if (pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) return true;
  if (!pclSaisie->m_bMultiligne && !pclSaisie->bAFocus()) {
    // A control that never paints through a buffer on a plain background shows its text as its own drawing does.
    if ((pclSaisie->Peinture().nOptionsPeinture & ox::kPaintDirect) && !pclSaisie->bFondNonUni()) return true;
    CChaine sTexte;
    GetTexte(sTexte);
    if (wcschr(sTexte.pszOuVide(), kCaractereBalise)) return true;
    if (pclSaisie->m_eEllipse != 0) return true;
  }
  uint32_t nFond = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nFond);
  if (pclSaisie->m_bMotDePasse && bCouleurParDefaut(nFond)) return true;
  return (contexte.nDrapeaux & kContexteTexteSoiMeme) != 0;
}

void CVueChampSaisie_Win32::DessineDansContexte(CContexteDessin& contexte, uint32_t nCouleurFond) {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hWnd || !contexte.hDC) return;
  // An empty field waiting for input shows nothing of its own.
  if (nGetLongueurTexte() == 0 && !pclSaisie->bAFocus() && pclSaisie->EtatAffichage().nEtat == ox::kStateActive) return;
  if (bDessineTexteSoiMeme(contexte)) {
    DessineTexte(contexte, nCouleurFond);
    return;
  }
  if (CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie()) {
    pclStyle->police.SetDPI(pclSaisie->nGetDpi(1));
    const HFONT hPolice = pclStyle->police.hGetFont();
    if (hPolice && reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0)) != hPolice) {
      SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hPolice), FALSE);
      MetAJourRectangleFormatage();
    }
  }
  m_bImpression = true;
  m_hdcImpression = contexte.hDC;
  POINT ancienne{};
  OffsetWindowOrgEx(contexte.hDC, -contexte.nOrigineX, -contexte.nOrigineY, &ancienne);
  nEnvoie(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(contexte.hDC), PRF_CLIENT);
  SetWindowOrgEx(contexte.hDC, ancienne.x, ancienne.y, nullptr);
  m_hdcImpression = nullptr;
  m_bImpression = false;
  // The brush of a print is the print's own.
  m_brosseFond.reset();
}

void CVueChampSaisie_Win32::DessineTexte(CContexteDessin& contexte, uint32_t nFond) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie();
  if (!pclStyle || !contexte.hDC) return;
  if (pclSaisie->bEstMotDePasse()) return DessineCaracteresMotDePasse(contexte);
  CChaine sTexte;
  // TODO(bridge): a text held as a VM string object is drawn by sequences, scrolled with its window.
  CChampCombo* pclCombo = pclSaisie->pclGetComboHote();
  if (pclCombo && (pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay)) {
    // A static display draws the combo's value: its window text may not follow it.
    CValeur valeur;
    pclCombo->GetValeur(valeur);
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(pclCombo->nGetPageCode())));
  } else {
    GetTexte(sTexte);
  }
  RECT rect{};
  GetRectClient(rect);
  const bool bDroiteAGauche = pclSaisie->bEstDroiteAGauche();
  int32_t eCadrage = pclSaisie->m_eCadrage;
  if (bDroiteAGauche && eCadrage != ox::kEditCentre) {
    eCadrage = eCadrage == ox::kEditLeft ? ox::kEditRight : ox::kEditLeft;
    if (eCadrage == ox::kEditLeft) rect.right -= 1;
  }
  const HWND hWnd = hFenetre();
  const bool bUneLigne =
      (hWnd && !(GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE)) || pclSaisie->bEstEditeurDeColonne();
  UINT nFormat = DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL;
  nFormat |= eCadrage == ox::kEditCentre ? DT_CENTER : eCadrage == ox::kEditRight ? DT_RIGHT : DT_LEFT;
  if (pclSaisie->m_bMultiligne && !bUneLigne && !pclSaisie->bEstPartieCombo())
    nFormat |= DT_WORDBREAK;
  else
    nFormat |= DT_SINGLELINE | DT_VCENTER;
  if (!bDroiteAGauche) nFormat |= static_cast<UINT>(pclSaisie->m_eEllipse);
  if (bDroiteAGauche) nFormat |= DT_RTLREADING;
  // A right-aligned single line keeps its last character clear of the edge, as the window shows it.
  if (bUneLigne && eCadrage == ox::kEditRight) rect.right += 2;
  if (hWnd && pclSaisie->bEstRTF() && (GetWindowLongW(hWnd, GWL_STYLE) & WS_HSCROLL)) {
    // A rich text wider than its window is laid out over its whole scrolling width.
    int nMin = 0, nMax = 0;
    if (GetScrollRange(hWnd, SB_HORZ, &nMin, &nMax)) rect.right = std::max<LONG>(rect.right, nMax);
  }
  pclStyle->police.SetDPI(pclSaisie->nGetDpi(1));
  if (wcschr(sTexte.pszOuVide(), kCaractereBalise)) {
    // A marked-up text shows its own colours, fonts and pictures in the control's client area.
    CStyleTexte style(pclSaisie->pclGetMesure());
    PrepareStyleBalise(style, pclStyle->police, nGetCouleurTexte(), eCadrage, !(nFormat & DT_SINGLELINE));
    GetRectClient(rect);
    style.DessineBaliseDans(&contexte, sTexte.psz(), ox::kOptionDessinBalise, rect, false);
    return;
  }
  if (!bCouleurParDefaut(nFond) && !(contexte.nDrapeaux & kContexteSansFond)) {
    // A plain text goes over the field's background; a marked-up one paints its own.
    RECT client{};
    GetRectClient(client);
    OffsetRect(&client, contexte.nOrigineX, contexte.nOrigineY);
    const COLORREF nAncienne = SetBkColor(contexte.hDC, nCouleurRGB(nFond));
    ExtTextOutW(contexte.hDC, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    SetBkColor(contexte.hDC, nAncienne);
  }
  OffsetRect(&rect, contexte.nOrigineX, contexte.nOrigineY);
  const int nEtat = SaveDC(contexte.hDC);
  IntersectClipRect(contexte.hDC, rect.left, rect.top, rect.right, rect.bottom);
  const ox::ScopedSelect selection(contexte.hDC, pclStyle->police.hGetFont());
  SetBkMode(contexte.hDC, TRANSPARENT);
  SetTextColor(contexte.hDC, nGetCouleurTexte());
  DrawTextW(contexte.hDC, sTexte.pszOuVide(), sTexte.nLongueur(), &rect, nFormat);
  RestoreDC(contexte.hDC, nEtat);
}

void CVueChampSaisie_Win32::DessineCaracteresMotDePasse(CContexteDessin& contexte) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  CChampSaisie* pclSaisie = pclGetSaisie();
  // The character that the window shows, asked of the system's own procedure.
  auto cCaractere = static_cast<wchar_t>(nEnvoie(EM_GETPASSWORDCHAR));
  if (!cCaractere) cCaractere = kEtoileMotDePasse;
  const int32_t nLongueur = nGetLongueurTexte();
  if (nLongueur <= 0) return;
  const HDC hdc = contexte.hDC;
  const int nEtat = SaveDC(hdc);
  const HFONT hPolice = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  if (hPolice) SelectObject(hdc, hPolice);
  SIZE taille{};
  GetTextExtentPoint32W(hdc, &cCaractere, 1, &taille);
  uint32_t nFond = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nFond);
  if (bCouleurParDefaut(nFond)) SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, nGetCouleurTexte());
  RECT client{};
  GetRectClient(client);
  OffsetRect(&client, contexte.nOrigineX, contexte.nOrigineY);
  const bool bDroiteAGauche = pclSaisie->bEstDroiteAGauche();
  const int32_t y = contexte.nOrigineY + ((client.bottom - client.top) - taille.cy) / 2;
  for (int32_t i = 0; i < nLongueur; ++i) {
    const int32_t x = kMargeMotDePasse + i * taille.cx;
    const int32_t xDessin = bDroiteAGauche ? (client.right - client.left) - x - taille.cx : x;
    ExtTextOutW(hdc, contexte.nOrigineX + xDessin, y, ETO_CLIPPED, &client, &cCaractere, 1, nullptr);
  }
  RestoreDC(hdc, nEtat);
}

// ---- Cue text

bool CVueChampSaisie_Win32::bCadreParRegion() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  CElementStyleSaisie* pclStyle = pclSaisie ? pclSaisie->pclGetStyleSaisie() : nullptr;
  if (pclStyle && pclStyle->cadreChamp.bUtiliseRegion()) return true;
  return CVueChamp_Win32::bCadreParRegion();
}

void CVueChampSaisie_Win32::DessineLiens(HDC hdc, int32_t dx, int32_t dy) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = hFenetre();
  if (!hWnd || !hdc || !pclSaisie->bZonesLiensVisibles()) return;
  // The window's own font: the links cover the system's drawing of their text glyph for glyph.
  HFONT hPolice = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
  if (!hPolice) hPolice = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  uint32_t nFond = ox::kCouleurDefaut;
  pclSaisie->nGetCouleurFond(nFond);
  const COLORREF nCouleurFond = bCouleurParDefaut(nFond) ? GetSysColor(COLOR_WINDOW) : nCouleurRGB(nFond);
  RECT client{};
  GetClientRect(hWnd, &client);
  OffsetRect(&client, dx, dy);
  const int nEtat = SaveDC(hdc);
  IntersectClipRect(hdc, client.left, client.top, client.right, client.bottom);
  pclSaisie->m_pclLiens->Dessine(hdc, hPolice, nCouleurFond, dx, dy);
  RestoreDC(hdc, nEtat);
}

void CVueChampSaisie_Win32::DessineIndication(HDC hdc, uint32_t nDrapeauxContexte) {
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
  // The empty field's background goes under each drawing: a fading text is never drawn over its darker self. A
  // context that carries its own background keeps it, and the cue shows greyed over it.
  const bool bSansFond = (nDrapeauxContexte & kContexteSansFond) != 0;
  if (!bSansFond) {
    const HBRUSH hFond = hCouleursFenetre(hdc);
    FillRect(hdc, &rect, hFond ? hFond : GetSysColorBrush(COLOR_WINDOW));
  }
  CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie();
  if (CStyleTexte* pclPropre =
          pclStyle && pclStyle->bStyleSecondaire() ? pclStyle->pclStyleSecondaireExistant() : nullptr) {
    // The style's own cue style: its font, colour and alignment as the description gives them.
    CStyleTexte style(pclSaisie->pclGetMesure());
    style.Copie(*pclPropre);
    if (bAuto) style.SetFormatSupplementaire(style.nGetFormatSupplementaire() | DT_END_ELLIPSIS);
    CContexteDessin contexte(hdc, POINT{}, 0);
    style.DessineBaliseDans(&contexte, sTexte.psz(), ox::kOptionDessinBalise, rect, false);
    RestoreDC(hdc, nEtat);
    return;
  }
  const ox::ScopedSelect selection(hdc, police.get());
  SetBkMode(hdc, TRANSPARENT);
  const uint32_t nCouleur = bSansFond   ? uint32_t(GetSysColor(COLOR_GRAYTEXT))
                            : bStatique ? ox::kCouleurInviteDefaut
                                        : pclSaisie->m_rgbTexteInvite;
  SetTextColor(hdc, nCouleurRGB(nCouleur));

  int32_t eCadrage = pclSaisie->m_eCadrage;
  if (bDroiteAGauche && eCadrage != ox::kEditCentre)
    eCadrage = eCadrage == ox::kEditLeft ? ox::kEditRight : ox::kEditLeft;
  UINT nFormat = DT_NOPREFIX;
  nFormat |= eCadrage == ox::kEditCentre ? DT_CENTER : eCadrage == ox::kEditRight ? DT_RIGHT : DT_LEFT;
  nFormat |= pclSaisie->m_bMultiligne ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  if (bAuto) nFormat |= DT_END_ELLIPSIS;
  if (bDroiteAGauche) nFormat |= DT_RTLREADING;
  if (wcschr(sTexte.psz(), kCaractereBalise)) {
    // A marked-up cue shows its own presentation, over the cue's font and colour.
    CStyleTexte style(pclSaisie->pclGetMesure());
    CPolice policeIndication;
    policeIndication.SetDPI(pclSaisie->nGetDpi(1));
    policeIndication.SetLogFontEcran(logFont);
    PrepareStyleBalise(style, policeIndication, nCouleurRGB(nCouleur), eCadrage, pclSaisie->m_bMultiligne);
    CContexteDessin contexte(hdc, POINT{}, 0);
    style.DessineBaliseDans(&contexte, sTexte.psz(), ox::kOptionDessinBalise, rect, false);
  } else {
    DrawTextW(hdc, sTexte.psz(), sTexte.nLongueur(), &rect, nFormat);
  }
  RestoreDC(hdc, nEtat);
}
