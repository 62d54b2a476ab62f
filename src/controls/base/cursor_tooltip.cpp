/*
 * Shows a short text in a popup beside the mouse cursor and moves it each time a text is given.
 * Affiche stores the text, asks CalculeRect for a screen rectangle, creates the window on the
 * first call, then places and paints it at once. CalculeRect measures the text it finds stored, so
 * the text has to be set first. Painting comes back through the message table to Dessine, which
 * draws with the same caption object that was used for measuring, so wrapping and colours agree.
 */
#include "controls/base/cursor_tooltip.h"

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/window/monitors.h"

namespace {
constexpr DWORD kStyleInfo = WS_POPUP | WS_DISABLED;
constexpr DWORD kStyleEtenduInfo = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
constexpr UINT kPlacement = SWP_NOACTIVATE | SWP_SHOWWINDOW;
}  // namespace

CInfoCurseur::CInfoCurseur(HWND hProprietaire, CChamp* pclParent) : m_hProprietaire(hProprietaire) {
  // The control layer's questions (parent window, code page, DPI) go to the owner's window.
  if (pclParent) Hierarchie().pclFenetreMere = pclParent->pclGetChampFenetreMere();
  // A line frame around a caption in the tooltip colours, wrapped at the width it is given.
  m_cadre.SetGenre(ox::kFrameLine);
  m_cadre.nCouleurFond = ox::kCouleurFondBulle;
  m_cadre.styleLibelle.SetCouleur(ox::kCouleurTexteBulle);
  m_cadre.styleLibelle.SetMultiligne(true);
  m_cadre.styleLibelle.SetCoupureMots(true);
}

CInfoCurseur::~CInfoCurseur() = default;

void CInfoCurseur::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  // WS_CHILD has to go because Windows does not allow it together with WS_POPUP.
  nStyle = (nStyle & ~WS_CHILD) | kStyleInfo;
  nStyleEtendu |= kStyleEtenduInfo;
}

const CFenetreWin::Carte& CInfoCurseur::CarteMessages() const {
  // Built once, on the first call, and shared by every instance; the base class's table is handed
  // in so that messages not listed here still find its handlers.
  static const Carte carte(CChampWin32::CarteMessages(), {
                                                             Entree(WM_PAINT, &CInfoCurseur::nTraitePeinture),
                                                             Entree(WM_ERASEBKGND, &CInfoCurseur::nTraiteFond),
                                                         });
  return carte;
}

RECT CInfoCurseur::CalculeRect(int32_t nLargeur) {
  POINT p = {};
  GetCursorPos(&p);
  p.x += ox::kCursorTipOffset;
  p.y += ox::kCursorTipOffset;
  // The text is measured wrapped at the width on the owner's device context; only its height counts.
  m_cadre.styleLibelle.SetRect(RECT{0, 0, nLargeur, 0});
  int32_t nHauteur = 0;
  {
    // The device context lives only in this block and is released before the rectangle is worked
    // out.
    const ox::WindowDc hdc(m_hProprietaire);
    CContexteDessin contexte(hdc.get(), POINT{}, 0);
    int32_t nLargeurTexte = 0;
    // An empty text is measured as a blank, then given the height of one line, so the window does
    // not collapse to its borders.
    m_cadre.styleLibelle.Mesure(&contexte, m_sTexte.bVide() ? L" " : m_sTexte.pszOuVide(), &nLargeurTexte, &nHauteur,
                                ox::kMesureCoupe);
    if (m_sTexte.bVide()) nHauteur = m_cadre.styleLibelle.nHauteurLigne(&contexte);
  }
  const int32_t nBords = 2 * ox::kCursorTipBorder;
  // With the cursor at (500, 300), a width of 200 and a text 15 high, p is (516, 316) and the
  // rectangle runs from (516, 316) to (718, 333).
  RECT rect = {p.x, p.y, p.x + nLargeur + nBords, p.y + nHauteur + nBords};
  const bool bDroiteAGauche = m_hProprietaire && (GetWindowLongW(m_hProprietaire, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  // For a right-to-left owner the same cursor gives left 516 - 200 - 2 - 32 = 282 and right 484,
  // which is 16 pixels left of the cursor.
  if (bDroiteAGauche) {
    rect.left = p.x - nLargeur - nBords - ox::kCursorTipLeftGap;
    rect.right = p.x - ox::kCursorTipLeftGap;
  }
  RECT travail = {};
  GetRectTravailMoniteur(m_hProprietaire, travail, false);
  if (rect.right > travail.right) OffsetRect(&rect, travail.right - rect.right, 0);
  // A mirrored window that would leave the work area on the left goes back to the cursor's right
  // side.
  if (bDroiteAGauche && rect.left < travail.left) {
    rect.left = p.x;
    rect.right = p.x + nLargeur + nBords;
  }
  return rect;
}

void CInfoCurseur::Affiche(const wchar_t* pszTexte, int32_t nLargeur) {
  m_sTexte.Affecte(pszTexte ? pszTexte : L"");
  const RECT rect = CalculeRect(nLargeur);
  // The geometry is filled before creation, in pixels and in 96 DPI units; later calls skip this
  // block and just move the window.
  if (!hGetHwnd()) {
    ox::ControlGeometry& geometrie = Geometrie();
    geometrie.nX = rect.left;
    geometrie.nY = rect.top;
    geometrie.nLargeur = geometrie.nLargeurClient = rect.right - rect.left;
    geometrie.nHauteur = geometrie.nHauteurClient = rect.bottom - rect.top;
    geometrie.nX96 = nDpiVers96(rect.left);
    geometrie.nY96 = nDpiVers96(rect.top);
    geometrie.nLargeur96 = nDpiVers96(geometrie.nLargeur);
    geometrie.nHauteur96 = nDpiVers96(geometrie.nHauteur);
    // Created hidden: the move below shows it without activating it.
    bCreeEx(L"", 0, m_hProprietaire, nullptr, ghModuleBibliotheque, rect);
  }
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  SetWindowPos(hWnd, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, kPlacement);
  InvalidateRect(hWnd, nullptr, FALSE);
  // Paints now instead of waiting for the message queue, which a drag keeps busy; the owner is
  // then updated too, so the area the tooltip left is redrawn.
  UpdateWindow(hWnd);
  if (m_hProprietaire) UpdateWindow(m_hProprietaire);
}

void CInfoCurseur::Dessine(HDC hdc, const RECT& client) {
  // Drawn whole into a buffer and copied: a new text shows without flicker.
  CDoubleTampon tampon(hdc, client);
  CContexteDessin contexte(tampon.hDC, POINT{}, 0);
  m_cadre.SetRectExterieur(client);
  m_cadre.SetRect(client);
  RECT interieur = {};
  // The caption fills the frame: no band of its own above or below it.
  m_cadre.CCadre::GetRectInterieur(client, &interieur);
  m_cadre.styleLibelle.SetRect(interieur);
  const ox::GdiObject<HBRUSH> fond(hCreeBrosse(m_cadre.nCouleurFond));
  FillRect(tampon.hDC, &client, fond.get());
  // The frame, then its caption inside it.
  if (contexte.pclGetPeintre()) {
    m_cadre.DessineLibelleBord(contexte, L"", false);
  } else {
    const ox::GdiObject<HBRUSH> ligne(hCreeBrosse(m_cadre.nCouleurLigne));
    FrameRect(tampon.hDC, &client, ligne.get());
  }
  if (!m_sTexte.bVide()) m_cadre.styleLibelle.Dessine(&contexte, m_sTexte.pszOuVide(), false);
  tampon.Restitue();
}

LRESULT CInfoCurseur::nTraitePeinture(WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint stay paired even when no device context comes back; without them the
  // region stays invalid and WM_PAINT keeps returning.
  HDC hdc = BeginPaint(hGetHwnd(), &ps);
  RECT client = {};
  GetClientRect(hGetHwnd(), &client);
  if (hdc) Dessine(hdc, client);
  EndPaint(hGetHwnd(), &ps);
  return 0;
}

// A nonzero result tells Windows that the background is done; Dessine fills the whole client area
// itself.
LRESULT CInfoCurseur::nTraiteFond(WPARAM, LPARAM) { return 1; }
