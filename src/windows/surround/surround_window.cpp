#include "windows/surround/surround_window.h"

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "controls/base/controller.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/effects/off_screen_buffers.h"

namespace {

// The snapshot copies what layered windows show too.
constexpr DWORD kCopieEcran = SRCCOPY | CAPTUREBLT;
// Only the ring itself may move or size its window.
constexpr UINT kReplaceSansActiver = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kPlaceDansPile = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

}  // namespace

CFenImage::CFenImage(CChamp& proprietaire, int32_t nMargeX, int32_t nMargeY)
    : m_proprietaire(proprietaire), m_nMargeX(nMargeX), m_nMargeY(nMargeY) {}

CFenImage::~CFenImage() {
  m_pclCapture.reset();
  // The native-window base destroys the window, whose WM_DESTROY frees the region.
}

HWND CFenImage::hFenetreProprietaire() const {
  CChamp* pclFenetre = m_proprietaire.pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->hGetHwnd() : GetParent(m_proprietaire.hGetHwnd());
}

void CFenImage::AjusteStyles(DWORD& /*nStyle*/, DWORD& nStyleEtendu) {
  nStyleEtendu |= WS_EX_TOOLWINDOW;
  if (bEstWindows2000()) nStyleEtendu |= WS_EX_NOACTIVATE;
}

void CFenImage::Affiche() {
  if (hGetHwnd()) return;
  const HWND hProprietaire = m_proprietaire.hGetHwnd();
  if (!hProprietaire) return;
  RECT rc{};
  GetWindowRect(hProprietaire, &rc);
  InflateRect(&rc, m_nMargeX, m_nMargeY);

  // A ring around a control of a top-level window is a pop-up of it; in a child window it is a child of that
  // window's parent, placed in the parent's client coordinates.
  HWND hParent = hFenetreProprietaire();
  DWORD nStyle = WS_POPUP | WS_DISABLED;
  if (hParent && (GetWindowLongPtrW(hParent, GWL_STYLE) & WS_CHILD)) {
    hParent = GetParent(hParent);
    nStyle = WS_CHILD | WS_DISABLED;
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
  }
  m_rcFenetre = rc;
  bCreeEx(nullptr, nStyle, hParent, nullptr, ghModuleBibliotheque, rc);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const int32_t nLargeur = rc.right - rc.left;
  const int32_t nHauteur = rc.bottom - rc.top;

  if (!m_pclCapture) {
    // The owner's window first paints what is pending, so that the snapshot shows it as it stands.
    if (const HWND hFenetre = hFenetreProprietaire())
      RedrawWindow(hFenetre, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rcEcran{};
    GetWindowRect(hProprietaire, &rcEcran);
    InflateRect(&rcEcran, m_nMargeX, m_nMargeY);
    const ox::WindowDc ecran(nullptr);
    m_pclCapture = std::make_unique<CDoubleTampon>(ecran.get(), nLargeur, nHauteur);
    BitBlt(m_pclCapture->hDC, 0, 0, nLargeur, nHauteur, ecran.get(), rcEcran.left, rcEcran.top, kCopieEcran);
  }

  // The ring: the window less the owner's rectangle.
  ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, nLargeur, nHauteur));
  CombineRgn(region.get(), region.get(),
             ox::GdiObject<HRGN>(CreateRectRgn(m_nMargeX, m_nMargeY, nLargeur - m_nMargeX, nHauteur - m_nMargeY)).get(),
             RGN_DIFF);
  // The window owns the region once it takes it.
  if (SetWindowRgn(hWnd, region.get(), FALSE)) m_hRegion = region.release();

  // Just above the owner: after the window that precedes it.
  HWND hApres = GetWindow(hProprietaire, GW_HWNDPREV);
  SetWindowPos(hWnd, hApres ? hApres : HWND_TOP, 0, 0, 0, 0, kPlaceDansPile);
  ShowWindow(hWnd, SW_SHOWNOACTIVATE);
}

void CFenImage::Masque() {
  if (!hGetHwnd()) return;
  m_pclCapture.reset();
  Detruit();
  if (const HWND hFenetre = hFenetreProprietaire())
    RedrawWindow(hFenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

const CFenetreWin::Carte& CFenImage::CarteMessages() const {
  static const Carte carte(CFenetreWinAutonome::CarteMessages(),
                           {
                               Entree(WM_PAINT, &CFenImage::nTraitePeinture),
                               Entree(WM_ERASEBKGND, &CFenImage::nTraiteFond),
                               Entree(WM_WINDOWPOSCHANGING, &CFenImage::nTraitePositionEnCours),
                               Entree(WM_WINDOWPOSCHANGED, &CFenImage::nTraitePositionChangee),
                               Entree(WM_NCHITTEST, &CFenImage::nTraiteTestZone),
                               Entree(WM_DESTROY, &CFenImage::nTraiteDestruction),
                           });
  return carte;
}

LRESULT CFenImage::nTraitePeinture(WPARAM wParam, LPARAM) {
  const HWND hWnd = hGetHwnd();
  PAINTSTRUCT ps{};
  const HDC hPeinture = BeginPaint(hWnd, &ps);
  const HDC hdc = wParam ? reinterpret_cast<HDC>(wParam) : hPeinture;
  if (m_pclCapture)
    BitBlt(hdc, 0, 0, m_rcFenetre.right - m_rcFenetre.left, m_rcFenetre.bottom - m_rcFenetre.top, m_pclCapture->hDC, 0,
           0, SRCCOPY);
  m_proprietaire.DessineEntourage(hdc, POINT{m_nMargeX, m_nMargeY});
  EndPaint(hWnd, &ps);
  return 0;
}

LRESULT CFenImage::nTraiteFond(WPARAM, LPARAM) { return 1; }

LRESULT CFenImage::nTraitePositionEnCours(WPARAM wParam, LPARAM lParam) {
  auto* pPosition = reinterpret_cast<WINDOWPOS*>(lParam);
  if (pPosition && !(pPosition->flags & SWP_NOMOVE)) {
    pPosition->x = m_rcFenetre.left;
    pPosition->y = m_rcFenetre.top;
    pPosition->cx = m_rcFenetre.right - m_rcFenetre.left;
    pPosition->cy = m_rcFenetre.bottom - m_rcFenetre.top;
  }
  return ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGING, wParam, lParam);
}

LRESULT CFenImage::nTraitePositionChangee(WPARAM wParam, LPARAM lParam) {
  const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
  const RECT& rc = m_rcFenetre;
  if (!pPosition || (pPosition->x == rc.left && pPosition->y == rc.top && pPosition->cx == rc.right - rc.left &&
                     pPosition->cy == rc.bottom - rc.top))
    return ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGED, wParam, lParam);
  SetWindowPos(hGetHwnd(), nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, kReplaceSansActiver);
  return 0;
}

// The owner's controller and the controller of the owner's window hear the hit test as their own windows would;
// then the mouse acts on whatever lies beneath the ring.
LRESULT CFenImage::nTraiteTestZone(WPARAM wParam, LPARAM lParam) {
  if (CControleur* pclControleur = m_proprietaire.pclGetControleur()) pclControleur->OnNcHitTest(wParam, lParam);
  CChamp* pclFenetre = m_proprietaire.pclGetChampFenetreMere();
  if (CControleur* pclControleur =
          pclFenetre && pclFenetre != &m_proprietaire ? pclFenetre->pclGetControleur() : nullptr)
    pclControleur->OnNcHitTest(wParam, lParam);
  return HTTRANSPARENT;
}

LRESULT CFenImage::nTraiteDestruction(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  if (m_hRegion) {
    // The window owns the region it was given: taking it away frees it.
    SetWindowRgn(hWnd, nullptr, FALSE);
    m_hRegion = nullptr;
  }
  return ProcDefaut(hWnd, WM_DESTROY, wParam, lParam);
}
