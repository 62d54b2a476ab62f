/*
 * Shows the tips of controls through a standard Windows tooltip window, and measures and paints
 * the content here when the standard drawing does not suit it. A tool is registered with its text
 * or with a request to ask for it at display time. OnGetDispInfo answers that request; for a tip
 * painted here it returns filler text and keeps the measured size, which TraiteMessage then forces
 * on the window before Dessine fills it. bDessinPerso chooses between the two ways, and
 * m_sTexteAffiche holds the text that is painted. CalculeBulle works out a tip's rectangle and
 * frame without using the tooltip window.
 */
#include "draw/tooltips/tooltip.h"

#include <windowsx.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/native_window.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/services/library_module.h"
#include "draw/tooltips/tooltip_anchor.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"

namespace {
// The screen rectangle that a tip laid over its control covers: the control's window, or the part of it that the
// control names.
RECT RectangleSousBulle(HWND hOutil) {
  RECT rect = {};
  GetWindowRect(hOutil, &rect);
  auto* pclAncre = dynamic_cast<ox::TooltipAnchor*>(CChamp::pclGetChampParHwnd(hOutil));
  if (!pclAncre) return rect;
  RECT partie = {};
  pclAncre->GetRectBulle(partie);
  // An empty part means that the control names none, so the whole window counts.
  if (IsRectEmpty(&partie)) return rect;
  // A control laid out right to left counts its x from its window's right edge, while the screen counts from the
  // left: its part is mirrored across the window's width first.
  if (GetWindowLongW(hOutil, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) {
    const LONG nLargeur = rect.right - rect.left;
    // In a window 200 wide, a part from 10 to 50 becomes 150 to 190: left and right swap roles so
    // that the rectangle keeps left below right.
    partie = RECT{nLargeur - partie.right, partie.top, nLargeur - partie.left, partie.bottom};
  }
  // The part is relative to the window's corner until here; the caller expects screen coordinates.
  OffsetRect(&partie, rect.left, rect.top);
  return partie;
}

// The tool record that the tooltip window is sent: 48 bytes on the product's 32-bit build.
constexpr UINT kTailleOutil = sizeof(TTTOOLINFOW);
// The owner query that climbs through the containers to the internal-window control that holds a control.
constexpr int32_t kProprietaireDansConteneurs = 0;
#if defined(__i386__)
static_assert(kTailleOutil == 48, "the tool record is 48 bytes");
#endif
// A text longer than this is handed over at display time; the standard window keeps 80 characters of its own.
constexpr int32_t kLongueurTexteDirect = 80;
// Texts longer than this are cut before their lines are dropped.
constexpr int32_t kLongueurMaxReduite = 0x1008;
// TTS_NOPREFIX keeps the ampersands of a text, which the tooltip window would otherwise strip as
// shortcut marks.
constexpr UINT kStyleFenetre = WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER | TTS_NOPREFIX;
// The height of the rectangle that texts are laid out in for measuring; the width is the limit
// that makes them wrap.
constexpr int32_t kHauteurMesure = 2000;
// Frame widths above this are drawn here.
constexpr int32_t kCadreStandardMax = 5;
// Taken off half the work area's height to get the tallest tip that OnGetDispInfo allows.
constexpr int32_t kMargeEcran = 16;
// Stands in for a space whose measure is not positive, since OnGetDispInfo divides by its width
// and height.
constexpr int32_t kEspaceDefaut = 8;
constexpr int32_t kPageCodeUtf8 = 65001;
constexpr int32_t kPageCodeHebreu = 1255, kPageCodeArabe = 1256;
constexpr wchar_t kClasseTheme[] = L"TOOLTIP";
constexpr int kPartieTheme = 1, kEtatTheme = 1, kProprieteCouleurTexte = 3803;  // TMT_TEXTCOLOR
constexpr int32_t kLargeurMinBulle = 200;
constexpr int32_t kMargeBulleX = 4, kMargeBulleY = 2;
constexpr uint32_t kModeBalise = 3;

// These three values are markers that stand for no actual colour, so they must not be taken as a
// choice made by the application.
bool bCouleurDefinie(uint32_t nCouleur) {
  return nCouleur != ox::kCouleurNonFixee && nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur;
}

CContexteApplication* Contexte() { return gpclContexteApplication; }

uint32_t nFondApplication() { return Contexte() ? Contexte()->nGetCouleurInfoBulle2() : ox::kCouleurNonFixee; }
uint32_t nTexteApplication() { return Contexte() ? Contexte()->nGetCouleurInfoBulle1() : ox::kCouleurNonFixee; }

// The work area of the window's monitor: its rectangle less the taskbar.
RECT TravailFenetre(HWND hFenetre) {
  RECT rect = {};
  GetRectTravailMoniteur(hFenetre, rect, true);
  return rect;
}

// The work area of the monitor that holds the point.
RECT TravailPoint(POINT point) {
  RECT rect = {};
  GetRectMoniteurPoint(rect, ox::kSansBarreTaches, point.x, point.y);
  return rect;
}

// The device context on which texts are measured: the tool's window's, else the owner's; the desktop's for a
// window laid out right to left or when none could be had.
class CDCMesure {
 public:
  CDCMesure(HWND hOutil, HWND hProprietaire) {
    HWND fenetre = hOutil ? hOutil : hProprietaire;
    // The owner's layout decides here, even when the tool's window would supply the context.
    if (fenetre && (GetWindowLongPtrW(hProprietaire, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) fenetre = nullptr;
    if (fenetre) m_dc = ox::WindowDc(fenetre);
    if (!m_dc) m_dc = ox::WindowDc(GetDesktopWindow());
  }
  HDC hdc() const { return m_dc.get(); }

 private:
  ox::WindowDc m_dc;
};

}  // namespace

// The wrapper that subclasses the tooltip window and hands its messages to the tooltip.
class CFenetreBulle : public CFenetreWinAutonome {
 public:
  explicit CFenetreBulle(CInfoBulle& bulle) : m_bulle(bulle) {}
  ~CFenetreBulle() override = default;
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
    // The default procedure runs while the wrapper is still attached, then the wrapper lets go of
    // the window. CInfoBulle's destructor tests the wrapper's handle for this reason, and does not
    // detach a second time.
    if (nMessage == WM_DESTROY) {
      lResultat = ProcDefaut(hGetHwnd(), nMessage, wParam, lParam);
      Detache();
      return ox::Handled::Yes;
    }
    if (nMessage == ox::kMessageBulleNeutre) {
      lResultat = 0;
      return ox::Handled::Yes;
    }
    return m_bulle.TraiteMessage(nMessage, wParam, lParam, lResultat);
  }

 private:
  CInfoBulle& m_bulle;
};

CInfoBulle::CInfoBulle(HWND hProprietaire, CChamp* pclFenetre)
    : m_apparence(pclFenetre ? pclFenetre->pclGetMesure() : nullptr),
      m_hProprietaire(hProprietaire),
      m_pclFenetre(pclFenetre) {
  // Without an owner no window is made yet; AjouteOutil tries again when an owner is known.
  if (m_hProprietaire) CreeFenetre();
}

CInfoBulle::~CInfoBulle() {
  if (m_pclEnveloppe) {
    // The wrapper is detached before the window is destroyed, so that the messages of the
    // destruction do not reach an object that is itself being destroyed.
    if (m_pclEnveloppe->hGetHwnd()) m_pclEnveloppe->Detache();
    std::exchange(m_pclEnveloppe, nullptr)->nLibereReference();
  }
  // The system destroys an owned window along with its owner, so the handle may already be stale.
  if (m_hInfoBulle && IsWindow(m_hInfoBulle)) DestroyWindow(m_hInfoBulle);
}

void CInfoBulle::CreeFenetre() {
  m_hInfoBulle = CreateWindowExW(0, TOOLTIPS_CLASSW, L"", kStyleFenetre, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, m_hProprietaire, nullptr, hInstanceBibliotheque(), nullptr);
  // On failure the handle stays null, and the methods that send messages to the tooltip window
  // test for that.
  if (!m_hInfoBulle) return;
  SendMessageW(m_hInfoBulle, TTM_ACTIVATE, TRUE, 0);
  if (!m_pclEnveloppe) {
    m_pclEnveloppe = new CFenetreBulle(*this);
    m_pclEnveloppe->Attache(m_hInfoBulle);
  }
  InitApparence();
}

void CInfoBulle::InitApparence() {
  // This frame and its label style serve the measuring and painting done here; the standard
  // window's own colours are set apart, in SetCouleurs.
  m_apparence.SetGenre(ox::kFrameBackground);
  m_apparence.nCouleurFond = ox::kCouleurFondBulle;
  m_apparence.nCouleurLigne = ox::kNoir;
  m_apparence.SetModeLibelle(ox::kCaptionInsideWithMargins);
  m_apparence.CalculeDisposition();
  CStyleTexte& style = m_apparence.styleLibelle;
  style.SetAlignement(ox::kMilieu, ox::kCentre);
  style.SetMultiligne(true);
  // The system's tooltip font, read again at the resolution that the tip is shown at.
  LOGFONTW police = {};
  wcscpy_s(police.lfFaceName, L"<WIN32_TOOLTIP>");
  style.SetPolice(police);
  style.SetCouleurFond(ox::kCouleurFondBulle);
  style.SetCouleur(ox::kCouleurTexteBulle);
}

CChamp* CInfoBulle::pclChampProprietaire() const {
  if (m_pclFenetre) return m_pclFenetre;
  return m_hProprietaire ? CChamp::pclGetChampParHwnd(m_hProprietaire) : nullptr;
}

int32_t CInfoBulle::nLargeurCadre() const {
  // The width is given at 96 DPI and scaled to the owner control when there is one. Without an
  // application context or an owner control it is 8, above kCadreStandardMax, so bDessinPerso then
  // answers true for every text.
  const int32_t n = Contexte() ? int32_t(Contexte()->nGetTailleInfoBulle()) : 8;
  if (n <= 0) return 0;
  CChamp* pclChamp = pclChampProprietaire();
  return pclChamp ? pclChamp->nDpiDepuis96(n) : n;
}

int32_t CInfoBulle::nLargeurMax() const {
  const int32_t n = Contexte() ? int32_t(Contexte()->nGetLargeurInfoBulle()) : 640;
  // Scaled by the DPI of the tip's own frame, whereas OnGetDispInfo scales the same setting by the
  // tool's control.
  return m_apparence.nDpiDepuis96(n);
}

// ---- Tools

void CInfoBulle::RemplitOutil(TTTOOLINFOW& outil, HWND hOutil, const wchar_t* pszTexte) const {
  outil = {};
  outil.cbSize = kTailleOutil;
  // The tooltip window watches the tool's mouse messages itself: most controls relay none to it.
  outil.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  // The owner window and the tool's handle together identify a tool, so adding, updating, querying
  // and deleting have to fill both in the same way.
  outil.hwnd = m_hProprietaire;
  outil.uId = reinterpret_cast<UINT_PTR>(hOutil);
  // The text is passed by address, so it must stay alive until the message has been handled.
  outil.lpszText = const_cast<wchar_t*>(pszTexte);
}

const wchar_t* CInfoBulle::pszTexteOutil(const wchar_t* pszTexte) {
  // The text is kept in a member because the returned pointer refers to it; the next call replaces
  // it.
  m_sTexteEnregistre.Affecte(pszTexte ? pszTexte : L"");
  // A text of 80 characters is handed over directly, one of 81 is asked for at display time. Tips
  // painted here also go through the request, as that is where their size is measured.
  const bool bRappel = m_sTexteEnregistre.nLongueur() > kLongueurTexteDirect ||
                       (wcschr(m_sTexteEnregistre.pszOuVide(), L'\n') && ox::nPageCodeExecution() == 0) ||
                       m_bDessinPerso;
  return bRappel ? LPSTR_TEXTCALLBACKW : m_sTexteEnregistre.pszOuVide();
}

bool CInfoBulle::AjouteOutil(HWND hOutil, const wchar_t* pszTexte) {
  if (!m_hInfoBulle && m_hProprietaire) CreeFenetre();
  if (!hOutil || !m_hInfoBulle) return false;
  // This comes before pszTexteOutil, which reads the flag to choose between the text and the
  // request. Once set, the flag stays set for later tools, even those with plain texts.
  if (!m_bDessinPerso && bDessinPerso(pszTexte)) m_bDessinPerso = true;
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, pszTexteOutil(pszTexte));
  const UINT page = ox::nPageCodeExecution();
  if (page == kPageCodeHebreu || page == kPageCodeArabe) outil.uFlags |= TTF_RTLREADING;
  // Remembered even if the registration fails, since measuring, painting and a deletion without a
  // handle refer to this tool.
  m_hOutil = hOutil;
  return SendMessageW(m_hInfoBulle, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&outil)) != 0;
}

void CInfoBulle::MajOutil(HWND hOutil, const wchar_t* pszTexte, uint32_t nDrapeaux) {
  if (!m_hInfoBulle) return;
  // A visible tip whose text did not change is left alone, so that it does not flicker.
  if ((nDrapeaux & ox::kTooltipUnlessVisible) && IsWindowVisible(m_hInfoBulle)) return;
  // This runs at the first text that needs painting here; afterwards the flag is set and the tools
  // are not forgotten again.
  if (!m_bDessinPerso && bDessinPerso(pszTexte)) {
    m_bDessinPerso = true;
    // The tools registered so far hold their texts; they register again, with a text asked for at display time.
    if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclChampProprietaire())) pclFenetre->OublieOutilsInfoBulle();
  }
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, pszTexteOutil(pszTexte));
  SendMessageW(m_hInfoBulle, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&outil));
  // The tip follows the mouse: one pending move would show the old position's tip again.
  if (!(nDrapeaux & ox::kTooltipKeepMouseMove)) {
    MSG message;
    // The null window means any window of this thread, and at most one move is taken out of the
    // queue.
    PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
  }
  m_hOutil = hOutil;
}

void CInfoBulle::SupprimeOutil(HWND hOutil) {
  if (!m_hInfoBulle) return;
  // Null stands for the last tool used. Whichever tool is deleted, the current tool and the
  // placement over the control are both reset.
  if (!hOutil) hOutil = m_hOutil;
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, nullptr);
  SendMessageW(m_hInfoBulle, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
  m_hOutil = nullptr;
  m_bSurControle = false;
}

void CInfoBulle::LibereBulleEnAttente(HWND hFenetre) {
  // Nothing to hide when the mouse is still on the tool itself. A null window, meaning none under
  // the mouse, falls through and hides the tip.
  if (!m_hInfoBulle || !m_hOutil || m_hOutil == hFenetre) return;
  // Over a tool's own child the tool's tip stays.
  if (hFenetre && IsChild(m_hOutil, hFenetre)) return;
  SendMessageW(m_hInfoBulle, TTM_POP, 0, 0);
}

bool CInfoBulle::bOutilExiste(HWND hOutil) {
  if (!m_hInfoBulle) return false;
  TTTOOLINFOW outil;
  // A null text asks the tooltip window for the tool's record without a copy of its text.
  RemplitOutil(outil, hOutil, nullptr);
  return SendMessageW(m_hInfoBulle, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&outil)) != 0;
}

void CInfoBulle::Active(bool bActive) {
  if (m_hInfoBulle) SendMessageW(m_hInfoBulle, TTM_ACTIVATE, bActive ? TRUE : FALSE, 0);
}

void CInfoBulle::SetCouleurs(uint32_t nFond, uint32_t nTexte) {
  if (nFond == ox::kTooltipColourDefault) nFond = ox::kCouleurFondBulle;
  if (nTexte == ox::kTooltipColourDefault) nTexte = ox::kCouleurTexteBulle;
  // The colours go both to the window, for tips that it draws, and to the frame and style used
  // here, so that the two ways of drawing agree.
  if (m_hInfoBulle) {
    SendMessageW(m_hInfoBulle, TTM_SETTIPBKCOLOR, nCouleurRGB(nFond), 0);
    SendMessageW(m_hInfoBulle, TTM_SETTIPTEXTCOLOR, nCouleurRGB(nTexte), 0);
  }
  m_apparence.nCouleurFond = nFond;
  m_apparence.styleLibelle.SetCouleurFond(nFond);
  m_apparence.styleLibelle.SetCouleur(nTexte);
}

void CInfoBulle::SetDelai(bool bInitial, int32_t nMillisecondes) {
  if (!m_hInfoBulle) return;
  // The unsigned comparison also catches negative delays: -5 reads as 4294967291 and becomes the
  // maximum. The default marker is exempt and reaches the window unchanged.
  if (nMillisecondes != ox::kTooltipDelayDefault && uint32_t(nMillisecondes) > uint32_t(ox::kTooltipDelayMax))
    nMillisecondes = ox::kTooltipDelayMax;
  SendMessageW(m_hInfoBulle, TTM_SETDELAYTIME, bInitial ? TTDT_INITIAL : TTDT_AUTOPOP, LPARAM(nMillisecondes));
}

// ---- Measuring

bool CInfoBulle::bDessinPerso(const wchar_t* pszTexte) {
  // Null means the text on display, which is how the paint messages ask the question again without
  // holding the text.
  const wchar_t* texte = pszTexte ? pszTexte : m_sTexteAffiche.pszOuVide();
  if (nLargeurCadre() > kCadreStandardMax) return true;
  // A tip laid over its control shows rich text as plain text, so it does not need painting here
  // for that reason. Mesure and Dessine apply the same condition.
  if (bEstTexteRTF(texte) && !m_bSurControle) return true;
  if (wcschr(texte, ox::kCaractereBalise) || wcschr(texte, L'\n')) return true;
  if (ox::nPageCodeExecution() == kPageCodeUtf8) return true;
  // A themed tooltip ignores the background colour that it is sent. When the application has set
  // one and a theme can be opened, the tip has to be painted here for the colour to show.
  if (!bCouleurDefinie(nFondApplication()) || !bEstWindowsVista() || !m_hInfoBulle) return false;
  CTheme theme;
  return bOuvreTheme(theme, m_hInfoBulle, kClasseTheme);
}

void CInfoBulle::ModeRiche(bool bRiche) {
  // The rich mode stays in the shared style, so each measure or painting sets it afresh for its
  // own text.
  if (bRiche)
    m_apparence.styleLibelle.SetRTF(1, pclChampProprietaire());
  else
    m_apparence.styleLibelle.SetRTF(0, nullptr);
}

void CInfoBulle::Mesure(const wchar_t* pszTexte, int32_t* pLargeur, int32_t* pHauteur, bool bSansCadre) {
  const wchar_t* texte = pszTexte ? pszTexte : L"";
  const int32_t nMax = nLargeurMax();
  int32_t w = 0, h = 0;
  // The measure works on the shared frame and style and leaves its rectangle, alignment and rich
  // mode behind. Dessine sets them again before it paints.
  m_apparence.SetRect(0, 0, nMax, kHauteurMesure);
  CStyleTexte& style = m_apparence.styleLibelle;
  style.SetRect(RECT{0, 0, nMax, kHauteurMesure});
  const bool bRiche = bEstTexteRTF(texte) && !m_bSurControle;
  ModeRiche(bRiche);
  const CDCMesure dc(m_hOutil, m_hProprietaire);
  CContexteDessin contexte(dc.hdc(), POINT{}, 0);
  // Tagged text is measured by the same markup drawing that later paints it, so the two break
  // lines alike.
  if (!bRiche && wcschr(texte, ox::kCaractereBalise)) {
    style.SetAlignement(ox::kMilieu, ox::kGauche);
    CDessinTexteBalise dessin(&style, texte);
    dessin.Mesure(dc.hdc(), &w, &h);
  } else if (!bRiche) {
    style.SetAlignement(ox::kMilieu, ox::kGauche);
    m_apparence.MesureLibelle(contexte, texte, ox::kMesureLibelleStyle, &w, &h);
  } else {
    style.SetAlignement(ox::kMilieu, ox::kCentre);
    int32_t nDemandee = style.AffecteTexteRiche(texte);
    // A width of 1 from Windows 8 on is not taken as a real request: the full width replaces it,
    // and the test below then leaves the rectangle alone.
    if (nDemandee == 1 && bEstWindows8()) nDemandee = nMax;
    // The rectangle is narrowed before the measure, so that the lines wrap at the requested width.
    if (nDemandee > 0 && nDemandee < nMax) style.SetRect(RECT{0, 0, nDemandee, kHauteurMesure});
    m_apparence.MesureLibelle(contexte, texte, ox::kMesureLibelleStyle, &w, &h);
    if (!bEstWindowsVista() && !bVersionWindowsMin(5, 2)) {
      int32_t wEspace = 0, hEspace = 0;
      m_apparence.MesureLibelle(contexte, L" ", 0, &wEspace, &hEspace);
      // Before version 5.2 half a line is taken off the measured height: 40 with a line of 16
      // gives 32. The test keeps the result above zero.
      if (h > hEspace / 2) h -= hEspace / 2;
    } else {
      h = style.SetTexteRiche(dc.hdc(), w, texte);
    }
  }
  if (!bSansCadre) {
    const int32_t f = nLargeurCadre();
    // A frame of 8 adds 16 in each direction from Vista on and 18 before, where one more pixel a
    // side is counted for the border.
    const int32_t n = bEstWindowsVista() ? 2 * f : 2 * (f + 1);
    w += n;
    h += n;
  }
  if (pLargeur) *pLargeur = w;
  if (pHauteur) *pHauteur = h;
}

int32_t CInfoBulle::nHauteurTexte(const wchar_t* pszTexte) {
  if (!pszTexte || !pszTexte[0]) return 0;
  // The height includes the frame for a tip painted here, and is that of the text alone otherwise.
  if (bDessinPerso(pszTexte)) {
    int32_t h = 0;
    Mesure(pszTexte, nullptr, &h, false);
    return h;
  }
  CStyleTexte style(m_pclFenetre ? m_pclFenetre->pclGetMesure() : nullptr);
  // A copy is measured, so the rich mode, line mode and rectangle set here do not disturb the
  // shared style.
  style.Copie(m_apparence.styleLibelle);
  style.SetRTF(0, nullptr);
  style.SetMultiligne(true);
  style.SetRect(RECT{0, 0, nLargeurMax(), kHauteurMesure});
  const CDCMesure dc(m_hOutil, m_hProprietaire);
  CContexteDessin contexte(dc.hdc(), POINT{}, 0);
  int32_t h = 0;
  style.Mesure(&contexte, pszTexte, nullptr, &h, ox::kMesureCoupe);
  return h;
}

void CInfoBulle::ReduitTexte(CChaine& sTexte, int32_t nHauteurLimite) {
  // Cutting first bounds the cost, since each pass of the loop below may measure the whole
  // remaining text.
  if (sTexte.nLongueur() > kLongueurMaxReduite) sTexte.Tronque(kLongueurMaxReduite);
  do {
    const int32_t nSaut = sTexte.nChercheDernier(L"\n");
    // With no line break left there is nothing to drop: a single line stays, even if it wraps to
    // more than the limit.
    if (nSaut < 0) break;
    // The carriage return goes with its line feed: "a\r\nb\r\nc" is cut at 4, not 5, and leaves
    // "a\r\nb". The last line is dropped before the first height test, so one line goes even when
    // the text already fits.
    const int32_t nFin = nSaut > 0 && sTexte.cCaractere(nSaut - 1) == L'\r' ? nSaut - 1 : nSaut;
    sTexte.Tronque(nFin);
  } while (!sTexte.bVide() && sTexte.nChercheCaractere(L'\n') >= 0 && nHauteurTexte(sTexte.psz()) > nHauteurLimite);
}

// ---- Notifications

LRESULT CInfoBulle::OnGetDispInfo(NMTTDISPINFOW& info) {
  // An empty answer is prepared first, so that a tool without a control shows no tip.
  info.hinst = nullptr;
  info.lpszText = const_cast<wchar_t*>(L"");
  info.szText[0] = 0;
  // Tools are registered with their window handle as identifier, so the notification's identifier
  // is that handle.
  const HWND hOutil = reinterpret_cast<HWND>(info.hdr.idFrom);
  CChamp* pclChamp = hOutil ? CChamp::pclGetChampParHwnd(hOutil) : nullptr;
  if (!pclChamp) return 0;
  m_hOutil = hOutil;
  const int32_t nCadre = nLargeurCadre();
  int32_t nLimiteLargeur =
      pclChamp->nDpiDepuis96(Contexte() ? int32_t(Contexte()->nGetLargeurInfoBulle()) : 640) + 2 * nCadre;
  // Kept in a member because the answer may point into it, and because the paint messages read it
  // later.
  m_sTexteAffiche.Affecte(pclChamp->pszGetBulleAffichee());
  const RECT travailBulle = TravailFenetre(m_hInfoBulle);
  // A work area 1040 high allows 1040 / 2 - 16 = 504 pixels.
  const int32_t nLimiteHauteur = (travailBulle.bottom - travailBulle.top) / 2 - kMargeEcran;
  if (m_bSurControle) {
    const RECT controle = RectangleSousBulle(hOutil);
    const RECT moniteur = [&] {
      MONITORINFO m = {};
      m.cbSize = sizeof(m);
      GetMonitorInfoW(MonitorFromPoint(POINT{controle.left, controle.top}, MONITOR_DEFAULTTONEAREST), &m);
      return m.rcMonitor;
    }();
    // A tip over its control starts at the control's left edge, so it may run as far as the
    // monitor's right edge.
    nLimiteLargeur = moniteur.right - controle.left;
  }
  const wchar_t* texte = m_sTexteAffiche.pszOuVide();
  if (bDessinPerso(texte)) {
    int32_t W = 0, H = 0, w = 0, h = 0;
    Mesure(texte, &W, &H, false);
    // The size of one space, without the frame, is the unit in which the filler text is counted
    // below.
    Mesure(L" ", &w, &h, true);
    if (w <= 0) w = kEspaceDefaut;
    if (h <= 0) h = kEspaceDefaut;
    SendMessageW(m_hInfoBulle, TTM_SETMAXTIPWIDTH, 0, nLimiteLargeur);
    const int32_t nHauteur = std::min(H, nLimiteHauteur);
    // A text of about the measured size, so that the system sizes the window close to it; the size is then
    // forced to the measure and the content painted here.
    m_sTexteAffichage.Vide();
    // Both counts round up. A width of 300 with spaces of 4 gives 75 spaces; a height of 50 with
    // lines of 16 gives 4 lines, hence 3 line breaks.
    for (int32_t i = 0, n = (W + w - 1) / w; i < n; ++i) m_sTexteAffichage.AjouteCaractere(L' ');
    for (int32_t i = 0, n = (nHauteur + h - 1) / h - 1; i < n; ++i) m_sTexteAffichage.Ajoute(L"\r\n");
    if (bEstWindowsVista()) m_sTexteAffichage.AjouteCaractere(L'x');
    info.lpszText = const_cast<wchar_t*>(m_sTexteAffichage.pszOuVide());
    // A positive width tells the WM_WINDOWPOSCHANGING handler to force this size. The height is
    // the limited one, so a taller text is painted into a shorter window.
    m_nLargeurPerso = W;
    m_nHauteurPerso = nHauteur;
    return 0;
  }
  // Zero cancels the size left by an earlier tip and lets the standard window size itself.
  m_nLargeurPerso = m_nHauteurPerso = 0;
  SendMessageW(m_hInfoBulle, TTM_SETMAXTIPWIDTH, 0, nLimiteLargeur);
  const int32_t nLongueur = m_sTexteAffiche.nLongueur();
  if (nLongueur > kLongueurTexteDirect) {
    const int32_t nMesuree = nHauteurTexte(texte);
    if (nMesuree > nLimiteHauteur && nMesuree > 0) {
      // The text is cut in proportion to its height: 1000 characters measuring 800 under a limit
      // of 500 keep 625. The product is taken in 64 bits so that it cannot overflow. ReduitTexte
      // then drops the line that was probably cut in the middle.
      m_sTexteAffichage.AffecteN(texte, int32_t(int64_t(nLongueur) * nLimiteHauteur / nMesuree));
      ReduitTexte(m_sTexteAffichage, nLimiteHauteur);
      info.lpszText = const_cast<wchar_t*>(m_sTexteAffichage.pszOuVide());
      return 0;
    }
  }
  info.lpszText = const_cast<wchar_t*>(texte);
  return 0;
}

bool CInfoBulle::bOnShow(const NMHDR& entete) {
  // The tool being shown, which is not always the last one registered.
  if (entete.idFrom) m_hOutil = reinterpret_cast<HWND>(entete.idFrom);
  CChamp* pclChamp = m_hOutil ? CChamp::pclGetChampParHwnd(m_hOutil) : nullptr;
  if (!pclChamp) return false;
  // The text is read again because the window may hold it already and show the tip without asking,
  // while Dessine paints this member.
  m_sTexteAffiche.Affecte(pclChamp->pszGetBulleAffichee());
  // A control of a window shown inside an internal-window control puts its tooltip in the topmost band.
  CChamp* pclInterne = nullptr;
  if (pclChamp->pclGetProprietaireLecture(kProprietaireDansConteneurs, pclInterne) && pclInterne)
    SetWindowPos(m_hInfoBulle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  // False leaves the placement to the tooltip window; true tells it that the tip has been placed
  // here.
  if (!m_bSurControle) return false;
  RECT rect = RectangleSousBulle(m_hOutil);
  // The rectangle goes in as the place of the text and comes back as that of the whole window,
  // margins included, so that the tip's text lies over the control's.
  SendMessageW(m_hInfoBulle, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
  SetWindowPos(m_hInfoBulle, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// ---- Messages of the tooltip window

void CInfoBulle::GardeSurEcran(WINDOWPOS& position) const {
  // The window takes the measured size: it is moved back into the work area of its monitor when that size
  // would pass its edges.
  const RECT travail = TravailPoint(POINT{position.x, position.y});
  // With a right edge at 1920, a tip 300 wide at 1800 moves to 1620.
  if (position.x + position.cx > travail.right) position.x = travail.right - position.cx;
  if (position.y + position.cy > travail.bottom) position.y = travail.bottom - position.cy;
  // The left and top edges are applied last, so a tip larger than the work area overflows on the
  // right and bottom and its beginning stays visible.
  position.x = std::max<int>(position.x, travail.left);
  position.y = std::max<int>(position.y, travail.top);
}

ox::Handled CInfoBulle::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  switch (nMessage) {
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
      // While the application keeps its tips frozen, the position messages stop here and the
      // standard procedure does not see them.
      if (Contexte() && Contexte()->bEstInfoBulleFigee()) {
        lResultat = 1;
        return ox::Handled::Yes;
      }
      auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
      // WM_WINDOWPOSCHANGED comes too late to alter the size, and with SWP_NOSIZE the size fields
      // are not used.
      if (nMessage == WM_WINDOWPOSCHANGING && position && m_nLargeurPerso > 0 && !(position->flags & SWP_NOSIZE)) {
        // From Vista on the measure leaves the window's border out: a border that the window still wears
        // (Wine keeps WS_BORDER on a themed tooltip) comes on top, or the text would wrap inside it.
        RECT bordure = {};
        if (bEstWindowsVista())
          AdjustWindowRectEx(&bordure, DWORD(GetWindowLongPtrW(m_hInfoBulle, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(m_hInfoBulle, GWL_EXSTYLE)));
        position->cx = m_nLargeurPerso + (bordure.right - bordure.left);
        position->cy = m_nHauteurPerso + (bordure.bottom - bordure.top);
        // A tip over its control keeps the place that bOnShow gave it, even past the edge of the
        // work area.
        if (!(position->flags & SWP_NOMOVE) && !m_bSurControle) GardeSurEcran(*position);
      }
      // The standard procedure still has to run, now with the corrected position record.
      return ox::Handled::No;
    }
    case TTM_WINDOWFROMPOINT: {
      // A table-like control draws in every row a control that has one window for all rows: under a point of its
      // cells, the window that answers is that control's, so that its tool is the one under the point. The tool's
      // control has to stand in a container of controls.
      const auto* pPoint = reinterpret_cast<const POINT*>(lParam);
      CChamp* pclOutil = m_hOutil ? CChamp::pclGetChampParHwnd(m_hOutil) : nullptr;
      if (!pPoint || !pclOutil || !pclOutil->pclGetConteneur()) return ox::Handled::No;
      const HWND hSous = WindowFromPoint(*pPoint);
      CChamp* pclSous = hSous ? CChamp::pclGetChampParHwnd(hSous) : nullptr;
      if (!pclSous || !pclSous->pclGetChampTable() || !pclSous->hGetHwnd()) return ox::Handled::No;
      // The conversion works on a copy, as the point belongs to the sender and must keep its
      // screen coordinates.
      POINT client = *pPoint;
      ScreenToClient(pclSous->hGetHwnd(), &client);
      CChamp* pclCellule = pclSous->pclGetChampSousPoint(client.x, client.y);
      if (!pclCellule || !pclCellule->hGetHwnd()) return ox::Handled::No;
      lResultat = reinterpret_cast<LRESULT>(pclCellule->hGetHwnd());
      return ox::Handled::Yes;
    }
    case WM_PAINT: {
      if (!bDessinPerso(nullptr)) return ox::Handled::No;
      PAINTSTRUCT ps;
      // BeginPaint is called even when the sender supplies its own device context: it validates
      // the window, which would otherwise receive WM_PAINT again without end.
      HDC hdc = BeginPaint(m_pclEnveloppe->hGetHwnd(), &ps);
      Dessine(wParam ? reinterpret_cast<HDC>(wParam) : hdc);
      EndPaint(m_pclEnveloppe->hGetHwnd(), &ps);
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case WM_PRINTCLIENT:
      if (!bDessinPerso(nullptr)) return ox::Handled::No;
      // The caller owns this device context and no update region is involved, so there is no
      // BeginPaint here.
      Dessine(reinterpret_cast<HDC>(wParam));
      lResultat = 0;
      return ox::Handled::Yes;
    case WM_MOUSEMOVE:
    case WM_TIMER: {
      // While a tip lies over its control, these messages are kept from the standard procedure; in
      // other cases it gets them as usual.
      if (!m_bSurControle || !IsWindowVisible(m_hInfoBulle)) return ox::Handled::No;
      if (nMessage == WM_MOUSEMOVE && m_hOutil) {
        POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(m_hInfoBulle, &point);
        const RECT controle = RectangleSousBulle(m_hOutil);
        // The tip covers the control and so takes its mouse moves. Once the pointer is outside the
        // control's part, the move is passed on in the tool's own client coordinates, so that the
        // tool can notice that the mouse has left.
        if (!PtInRect(&controle, point)) {
          ScreenToClient(m_hOutil, &point);
          SendMessageW(m_hOutil, WM_MOUSEMOVE, wParam, MAKELPARAM(point.x, point.y));
        }
      }
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case WM_NCHITTEST:
      // The high bit means that the button is down now. The tip then counts as transparent, and
      // the click reaches the control underneath.
      if (m_bSurControle && ((GetAsyncKeyState(VK_LBUTTON) | GetAsyncKeyState(VK_RBUTTON)) & 0x8000)) {
        lResultat = HTTRANSPARENT;
        return ox::Handled::Yes;
      }
      return ox::Handled::No;
    case ox::kMessageBulleVide:
      // The flags of 0 matter: the text is emptied even though the tip is visible, and a pending
      // mouse move is dropped.
      if (m_bSurControle && m_hOutil) MajOutil(m_hOutil, L"", 0);
      return ox::Handled::No;
    default:
      return ox::Handled::No;
  }
}

// ---- Painting

void CInfoBulle::DessineTexteBalise(CContexteDessin& contexte, const wchar_t* pszTexte, const RECT& rect) {
  CStyleTexte& style = m_apparence.styleLibelle;
  style.SetAlignement(ox::kMilieu, ox::kGauche);
  // Under two lines of height the text is centred: with lines of 16, a rectangle of 30 is, one of
  // 32 stays to the left.
  if (rect.bottom - rect.top < 2 * style.nHauteurLigne(&contexte)) style.SetAlignement(ox::kMilieu, ox::kCentre);
  if (nLargeurCadre() > 0) style.SetRect(rect);
  // The clip holds the text inside the frame when the height was limited, and restoring the
  // context lifts it for whatever is drawn next.
  const int32_t etat = SaveDC(contexte.hDC);
  IntersectClipRect(contexte.hDC, rect.left, rect.top, rect.right, rect.bottom);
  CDessinTexteBalise dessin(&style, pszTexte);
  dessin.Dessine(&contexte, kModeBalise, 0, &rect);
  RestoreDC(contexte.hDC, etat);
}

void CInfoBulle::Dessine(HDC hdc) {
  if (!hdc || !m_hInfoBulle) return;
  const wchar_t* texte = m_sTexteAffiche.pszOuVide();
  CStyleTexte& style = m_apparence.styleLibelle;
  // The same test as in Mesure, so that the text is painted in the mode in which it was measured.
  const bool bRiche = bEstTexteRTF(texte) && !m_bSurControle;
  ModeRiche(bRiche);
  if (bRiche) {
    style.CreeSaisieRiche();
    // The style's font colour is imposed on the rich text only when it differs from the default
    // tip colour.
    style.SetRTFCouleurPolice(style.nGetCouleur() != ox::kCouleurTexteBulle);
    style.SetCouleurFond(m_apparence.nCouleurFond);
  }
  RECT client = {};
  GetClientRect(m_hInfoBulle, &client);
  const int32_t f = nLargeurCadre();
  RECT interieur = client;
  InflateRect(&interieur, -f, -f);
  // The frame width becomes the label's margin on the four sides, matching the width that Mesure
  // added around the text.
  m_apparence.margesLibelle = RECT{f, f, f, f};
  m_apparence.SetRectExterieur(client);
  m_apparence.SetRect(client);
  const bool bBalise = !bRiche && wcschr(texte, ox::kCaractereBalise) != nullptr;
  CContexteDessin contexte(hdc, POINT{}, 0);
  if (f > 0) {
    m_apparence.nHauteurLibelle();
    m_apparence.CalculeDisposition();
    style.SetRect(interieur);
  } else {
    style.SetRect(client);
  }
  if (!bBalise) style.SetAlignement(ox::kMilieu, bRiche ? ox::kCentre : ox::kGauche);
  CTheme theme;
  // The theme's background is used only if the application has not set its own; otherwise the
  // plain fill below applies.
  if (!bCouleurDefinie(nFondApplication()) && bEstWindowsVista() && bOuvreTheme(theme, m_hInfoBulle, kClasseTheme)) {
    nDessineFondTheme(theme, hdc, kPartieTheme, kEtatTheme, client);
    const uint32_t nFond = style.nGetCouleurFond(), nTexte = style.nGetCouleur();
    // The style's background is put aside so that it does not cover the theme's. Both colours are
    // restored afterwards, because the style is shared with later measures and paintings.
    style.SetCouleurFond(ox::kCouleurDefaut);
    COLORREF couleurTheme = 0;
    // A text colour chosen by the application wins over the theme's, and the function pointer is
    // tested because it may be null.
    if (!bCouleurDefinie(nTexteApplication()) && ox::gTheme.GetThemeColor &&
        SUCCEEDED(
            ox::gTheme.GetThemeColor(theme.hTheme, kPartieTheme, kEtatTheme, kProprieteCouleurTexte, &couleurTheme)))
      style.SetCouleur(couleurTheme);
    if (bBalise)
      DessineTexteBalise(contexte, texte, interieur);
    else
      style.Dessine(&contexte, texte, false);
    style.SetCouleurFond(nFond);
    style.SetCouleur(nTexte);
    return;
  }
  contexte.RemplitRect(client, m_apparence.nCouleurFond);
  // The qualified call runs the base class's frame drawing rather than an override. The fill comes
  // before it and the text after, so neither is covered.
  m_apparence.CCadre::Dessine(contexte);
  if (bBalise)
    DessineTexteBalise(contexte, texte, interieur);
  else
    style.Dessine(&contexte, texte, false);
}

void CInfoBulle::CalculeBulle(CChamp& champ, bool bRiche, RECT& rect, CCadreLibelle& cadre, int32_t x, int32_t y) {
  RECT travail = TravailFenetre(champ.hGetHwnd());
  const wchar_t* texte = champ.pszGetBulleAffichee();
  // A space stands in for a missing text, so that there is still something to measure.
  if (!texte || !texte[0]) texte = L" ";
  const ox::WindowDc ecran(nullptr);
  int32_t w = 0, h = 0;
  CStyleTexte& style = m_apparence.styleLibelle;
  style.SetRect(RECT{0, 0, nLargeurMax(), kHauteurMesure});
  if (wcschr(texte, ox::kCaractereBalise)) {
    CDessinTexteBalise dessin(&style, texte);
    dessin.Mesure(ecran.get(), &w, &h);
  } else {
    style.SetRTF(bRiche ? 1 : 0, &champ);
    CContexteDessin contexte(ecran.get(), POINT{}, 0);
    style.Mesure(&contexte, texte, &w, &h, ox::kMesureCoupe);
    // For rich text the width that the text asks for replaces the measured one, while the height
    // stays as measured.
    if (bRiche && bEstTexteRTF(texte)) w = style.AffecteTexteRiche(texte);
    // The rich mode is tied to this control, so it is taken off the shared style once the measure
    // is done.
    style.SetRTF(0, nullptr);
  }
  const int32_t f = nLargeurCadre();
  w += 2 * f;
  h += 2 * f;
  // At least the least width, but never wider than the work area: on a work area narrower than the least width
  // at the control's DPI, the work area's width wins.
  w = std::min<int32_t>(std::max<int32_t>(w, champ.nDpiDepuis96(kLargeurMinBulle)),
                        std::max<int32_t>(travail.right - travail.left, 1));
  rect = RECT{x, y, x + w + champ.nDpiDepuis96(kMargeBulleX), y + h + champ.nDpiDepuis96(kMargeBulleY)};
  // With a work area from 0 to 1920, a rectangle from 1800 to 2100 moves to 1620 to 1920. The left
  // edge is tested after the right, so it wins when the margins make the rectangle wider than the
  // area.
  if (rect.right > travail.right) OffsetRect(&rect, travail.right - rect.right, 0);
  if (rect.left < travail.left) OffsetRect(&rect, travail.left - rect.left, 0);
  if (rect.top < travail.top) OffsetRect(&rect, 0, travail.top - rect.top);
  cadre.Copie(m_apparence);
  // nLargeurCadre has already scaled the width, so it is brought back to 96 DPI for the margins of
  // the copied frame.
  const int32_t f96 = champ.nDpiVers96(f);
  cadre.margesLibelle = RECT{f96, f96, f96, f96};
}
