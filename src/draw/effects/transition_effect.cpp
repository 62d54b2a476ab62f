#include "draw/effects/transition_effect.h"

#include <windows.h>
#include <mmsystem.h>

#include <stdlib.h>

#include <algorithm>

#include "core/system/clock.h"
#include "draw/effects/off_screen_buffers.h"

namespace {

constexpr wchar_t kClasseCalque[] = L"OmbrixEffetCalque";
// The overlay shows the picture over everything, takes neither the mouse nor the activation, and has no taskbar
// button.
constexpr DWORD kStyleEtenduCalque =
    WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;
// A random code: ten kinds of 0x1000 each, the fly-in bit, and the rotation and fading bits.
constexpr int32_t kNombreGenres = 10;
constexpr int32_t kPasGenre = 0x1000;
constexpr int32_t kMasqueModes = 0x370;
constexpr int32_t kBitArrivee = 1;
// The time between two steps, in milliseconds.
constexpr DWORD kPeriodeEtape = 10;
constexpr int32_t kHorsEcran = -4000;
constexpr BYTE kOpaque = 255;

ATOM EnregistreClasseCalque() {
  // Registered once for the process, by whichever thread plays the first effect.
  static const ATOM atome = [] {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = DefWindowProcW;
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.lpszClassName = kClasseCalque;
    return RegisterClassExW(&classe);
  }();
  return atome;
}

int32_t Interpole(int32_t a, int32_t b, double t) { return a + static_cast<int32_t>((b - a) * t); }

}  // namespace

CEffet::~CEffet() { DetruitCalque(); }

void CEffet::ChoisitAleatoire() {
  srand(GetTickCount());
  const int r1 = rand();
  const int r2 = rand();
  nCode = (r2 % kNombreGenres) * kPasGenre | ((r1 & kMasqueModes) + kBitArrivee);
}

bool CEffet::Prepare() {
  m_bPrepare = false;
  if (!pInfo || !pInfo->pclCapture || !pInfo->pclCapture->hDC || pInfo->nLargeur <= 0 || pInfo->nHauteur <= 0)
    return false;
  m_rcFenetre = pInfo->rcFenetre;
  m_bPrepare = true;
  return true;
}

bool CEffet::bDemarre() { return m_bPrepare && nDuree > 0 && EnregistreClasseCalque() != 0; }

bool CEffet::Joue() {
  if (!bDemarre()) return false;
  if (!sSon.bVide()) PlaySoundW(sSon.psz(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
  hCalque = CreateWindowExW(kStyleEtenduCalque, kClasseCalque, L"", WS_POPUP, m_rcFenetre.left, m_rcFenetre.top, 1, 1,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hCalque) return false;
  const ox::Clock& horloge = ox::Horloge();
  const uint64_t nDebut = horloge.TickCount();
  for (;;) {
    if (bArretDemande()) break;
    const double p = std::min(1.0, double(horloge.TickCount() - nDebut) / double(nDuree));
    DessineEtape(p);
    // The overlay is this thread's: what the system asks of it is answered between the steps.
    MSG message;
    while (PeekMessageW(&message, hCalque, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (p >= 1.0) break;
    Sleep(kPeriodeEtape);
  }
  DetruitCalque();
  return true;
}

void CEffet::DessineEtape(double progression) {
  // Eased: fast at first, slowing into place.
  const double t = 1.0 - (1.0 - progression) * (1.0 - progression);
  const RECT& debut = bFermeture ? m_rcFenetre : pInfo->rcOrigine;
  const RECT& fin = bFermeture ? pInfo->rcOrigine : m_rcFenetre;
  RECT rc{Interpole(debut.left, fin.left, t), Interpole(debut.top, fin.top, t), Interpole(debut.right, fin.right, t),
          Interpole(debut.bottom, fin.bottom, t)};
  const int32_t w = std::max<int32_t>(1, rc.right - rc.left);
  const int32_t h = std::max<int32_t>(1, rc.bottom - rc.top);
  const BYTE nAlpha = static_cast<BYTE>(kOpaque * (bFermeture ? 1.0 - t : t));

  // The overlay takes the step's place and transparency, then shows the picture stretched into it.
  SetWindowPos(hCalque, HWND_TOPMOST, rc.left, rc.top, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetLayeredWindowAttributes(hCalque, 0, nAlpha, LWA_ALPHA);
  if (const HDC hdc = GetDC(hCalque)) {
    SetStretchBltMode(hdc, COLORONCOLOR);
    StretchBlt(hdc, 0, 0, w, h, pInfo->pclCapture->hDC, 0, 0, pInfo->nLargeur, pInfo->nHauteur, SRCCOPY);
    ReleaseDC(hCalque, hdc);
  }
}

void CEffet::CacheCalque() {
  if (!hCalque) return;
  const bool bEnCouche = pInfo && pInfo->hFenetre && (GetWindowLongW(pInfo->hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED);
  if (!bEnCouche)
    SetWindowPos(hCalque, nullptr, kHorsEcran, kHorsEcran, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CEffet::DetruitCalque() {
  if (hCalque && IsWindow(hCalque)) DestroyWindow(hCalque);
  hCalque = nullptr;
}
