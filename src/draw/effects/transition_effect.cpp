#include "draw/effects/transition_effect.h"

#include <windows.h>
#include <mmsystem.h>

#include <stdlib.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "controls/base/control_transparency.h"
#include "core/geometry/rectangle.h"
#include "core/system/clock.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/system_sounds.h"
#include "core/system/windows_version.h"
#include "dialogs/image_popup/image_popup.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/window/open_windows.h"

namespace {

// A random code: ten kinds of 0x1000 each (the last never drawn), the fly-in bit, and the rotation and alpha bits.
constexpr int32_t kGenresAleatoires = 10;
constexpr int32_t kPasGenre = 0x1000;
constexpr int32_t kMasqueModes = 0x370;
// The time between two frames, in milliseconds.
constexpr DWORD kPeriodeImage = 10;
constexpr int32_t kHorsEcran = -4000;
// Where the closing window goes while the screen behind it is captured.
constexpr int32_t kEcartCapture1 = -5000;
constexpr int32_t kEcartCapture2 = -10000;
constexpr BYTE kOpaque = 255;
constexpr DWORD kStyleEtenduCalque = WS_EX_TOOLWINDOW | WS_EX_NOPARENTNOTIFY;
constexpr UINT kDeplacementDiscret =
    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;

std::atomic<int32_t> gnEffetsEnCours{0};

CFenetreImage* pclCreeCalque(const RECT& zone, DWORD nStyleEtendu, HDC hdcImage) {
  auto* pclCalque = new CFenetreImage;
  pclCalque->nStyleEtendu = nStyleEtendu;
  pclCalque->hdcMemoire = hdcImage;
  pclCalque->nLargeur = nLargeur(zone);
  pclCalque->nHauteur = nHauteur(zone);
  // The library's window class is registered for its own module.
  pclCalque->bCreeEx(L"", WS_POPUP, nullptr, nullptr,
                     ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr), zone);
  if (!pclCalque->hGetHwnd()) {
    pclCalque->nLibereReference();
    return nullptr;
  }
  return pclCalque;
}

void DetruitCalque(CFenetreImage*& pclCalque) {
  if (!pclCalque) return;
  if (const HWND hWnd = pclCalque->hGetHwnd()) DestroyWindow(hWnd);
  std::exchange(pclCalque, nullptr)->nLibereReference();
}

// The effect-in-progress state of the control of a window, which keeps it from reacting to the moves of a capture.
void SetEffetEnCoursFenetre(HWND hFenetre, bool bEnCours) {
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre)) pclChamp->Peinture().bEffetEnCours = bEnCours;
}

}  // namespace

void ox::SignaleEffet(bool bEnCours) {
  const int32_t nEnCours = bEnCours ? gnEffetsEnCours.fetch_add(1) + 1 : gnEffetsEnCours.fetch_sub(1) - 1;
  // The open windows belong to the main thread: an effect played on a worker thread leaves them alone.
  const CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte && GetCurrentThreadId() == pclContexte->nGetThreadPrincipal()) NotifieFenetres(nEnCours);
}

int32_t ox::nEffetsEnCours() { return gnEffetsEnCours.load(); }

CEffet::CEffet() = default;

CEffet::~CEffet() {
  DetruitCalque(m_pclCalque);
  LibereRessources();
  delete std::exchange(m_pclEcran, nullptr);
  EffaceMarque();
}

HWND CEffet::hCalque() const { return m_pclCalque ? m_pclCalque->hGetHwnd() : nullptr; }

void CEffet::EffaceMarque() {
  if (std::exchange(m_bMarqueEnCours, 0)) ox::SignaleEffet(false);
}

void CEffet::ChoisitAleatoire() {
  srand(GetTickCount());
  const int r1 = rand();
  const int r2 = rand();
  nCode = uint32_t((r2 % kGenresAleatoires) * kPasGenre | ((r1 & kMasqueModes) + ox::kEffectFlyIn));
}

void CEffet::CalculeZone() {
  if (!pInfo) return;
  rcZone = pInfo->rcFenetre;
  HMONITOR hMoniteur = pInfo->hFenetre ? MonitorFromWindow(pInfo->hFenetre, MONITOR_DEFAULTTONEAREST)
                                       : MonitorFromRect(&pInfo->rcFenetre, MONITOR_DEFAULTTONEAREST);
  MONITORINFO moniteur{};
  moniteur.cbSize = sizeof moniteur;
  if (!GetMonitorInfoW(hMoniteur, &moniteur)) {
    moniteur.rcMonitor = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    moniteur.rcWork = moniteur.rcMonitor;
  }
  const RECT& travail = moniteur.rcWork;
  RECT origine = pInfo->rcOrigine;
  origine.left = std::clamp(origine.left, travail.left, travail.right);
  origine.right = std::clamp(origine.right, travail.left, travail.right);
  origine.top = std::max(origine.top, travail.top);
  origine.bottom = std::min(origine.bottom, travail.bottom);
  UnionRect(&rcZone, &rcZone, &origine);
  InflateRect(&rcZone, nMarge, nMarge);
  IntersectRect(&rcZone, &rcZone, &moniteur.rcMonitor);
}

bool CEffet::Prepare() {
  if (!m_pclEcran) m_pclEcran = new CDCMemoire;
  bool bCree = false;
  {
    const ox::WindowDc ecran = ox::WindowDc::Whole(GetDesktopWindow());
    bCree = m_pclEcran->bCree(ecran.get(), nLargeur(rcZone), nHauteur(rcZone), 0, 0);
    if (bCree) {
      if (!bFermeture || bCaptureDirecte || !pInfo || !pInfo->hFenetre) {
        BitBlt(m_pclEcran->hDC, 0, 0, nLargeur(rcZone), nHauteur(rcZone), ecran.get(), rcZone.left, rcZone.top,
               SRCCOPY | CAPTUREBLT);
      } else {
        CaptureSansFenetre(ecran.get());
      }
    }
  }
  if (!bCree) {
    delete std::exchange(m_pclEcran, nullptr);
    return false;
  }
  ox::SignaleEffet(true);
  m_bMarqueEnCours = 1;
  return true;
}

void CEffet::CaptureSansFenetre(HDC hdcEcran) {
  const int32_t w = nLargeur(rcZone), h = nHauteur(rcZone);
  const HWND hCible = pInfo->hFenetre;
  // A layered copy of the screen as it is stands in front while the window goes away and what it hid repaints.
  BitBlt(m_pclEcran->hDC, 0, 0, w, h, hdcEcran, rcZone.left, rcZone.top, SRCCOPY | CAPTUREBLT);
  CFenetreImage* pclCopie = pclCreeCalque(rcZone, kStyleEtenduCalque | WS_EX_LAYERED, m_pclEcran->hDC);
  if (!pclCopie) {
    ShowWindow(hCible, SW_HIDE);
    BitBlt(m_pclEcran->hDC, 0, 0, w, h, hdcEcran, rcZone.left, rcZone.top, SRCCOPY | CAPTUREBLT);
    ShowWindow(hCible, SW_SHOW);
    return;
  }
  const HWND hCopie = pclCopie->hGetHwnd();
  SetLayeredWindowAttributes(hCopie, 0, kOpaque, LWA_ALPHA);
  SetWindowPos(hCopie, hCible, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetWindowPos(hCopie, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  UpdateWindow(hCopie);

  RECT rcCible{};
  GetWindowRect(hCible, &rcCible);
  SetEffetEnCoursFenetre(hCible, true);
  SetWindowPos(hCible, nullptr, kEcartCapture1, 0, 0, 0, kDeplacementDiscret);
  SetWindowPos(hCible, nullptr, kEcartCapture2, 0, 0, 0, kDeplacementDiscret);
  SetEffetEnCoursFenetre(hCible, false);

  // The windows below the closing one paint what it covered.
  for (HWND hAutre = GetWindow(hCopie, GW_HWNDLAST); hAutre && hAutre != hCible;
       hAutre = GetWindow(hAutre, GW_HWNDPREV)) {
    RECT rcAutre{}, rcCommun{};
    if (hAutre == hCopie || !IsWindowVisible(hAutre) || !GetWindowRect(hAutre, &rcAutre)) continue;
    if (!IntersectRect(&rcCommun, &rcAutre, &rcZone)) continue;
    MapWindowPoints(nullptr, hAutre, reinterpret_cast<POINT*>(&rcCommun), 2);
    RedrawWindow(hAutre, &rcCommun, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    RedrawWindow(hAutre, &rcCommun, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    RedrawWindow(hAutre, &rcCommun, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
  }
  // The copy steps aside for the capture: a layered window at alpha 0 is in no screen copy, whatever the system
  // does with layered windows when it copies the screen.
  SetLayeredWindowAttributes(hCopie, 0, 0, LWA_ALPHA);
  BitBlt(m_pclEcran->hDC, 0, 0, w, h, hdcEcran, rcZone.left, rcZone.top, SRCCOPY);
  SetLayeredWindowAttributes(hCopie, 0, kOpaque, LWA_ALPHA);

  SetWindowPos(hCible, nullptr, rcCible.left, rcCible.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  SetWindowLongW(hCopie, GWL_EXSTYLE, GetWindowLongW(hCopie, GWL_EXSTYLE) & ~WS_EX_LAYERED);
  SetWindowPos(hCopie, nullptr, kHorsEcran, kHorsEcran, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  DetruitCalque(pclCopie);
}

bool CEffet::bInitialise() {
  if (!pInfo || !m_pclEcran || IsRectEmpty(&rcZone)) return false;
  // The renderer stands for the 3D device: it is always there.
  if (!m_rendu.bCree(nLargeur(rcZone), nHauteur(rcZone))) return false;
  m_pclCalque = pclCreeCalque(rcZone, kStyleEtenduCalque, m_rendu.hDC());
  if (!m_pclCalque) return false;
  return bCreeTexture();
}

bool CEffet::bCreeTexture() {
  if (!pInfo || !pInfo->pclCapture || !pInfo->pclCapture->hDC) return false;
  if (!m_texture.bCree(pInfo->pclCapture->hDC, pInfo->nLargeur, pInfo->nHauteur)) return false;
  pclTextureCourante = &m_texture;
  return true;
}

void CEffet::LibereRessources() {
  m_sommets.clear();
  m_sommets.shrink_to_fit();
  pclTextureCourante = nullptr;
  m_texture = ox::CTextureEffet();
  // The capture window shows the screen picture from now on.
  if (m_pclCalque) m_pclCalque->hdcMemoire = m_pclEcran ? m_pclEcran->hDC : nullptr;
  m_rendu.Libere();
}

void CEffet::MontreCalque() {
  const HWND hWnd = hCalque();
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                   SWP_NOCOPYBITS | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING | SWP_DEFERERASE | SWP_ASYNCWINDOWPOS);
  if (!bFermeture) SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  ValidateRect(hWnd, nullptr);
}

bool CEffet::Joue(CXError* pErreur) {
  if (!bInitialise()) {
    ox::EcritErreur(pErreur, ox::kErrorEffectStart);
    EffaceMarque();
    return false;
  }
  MontreCalque();
  if (!sSon.bVide()) ox::bJoueSonAsynchrone(sSon.psz(), SND_FILENAME);
  Deroule();
  const bool bAbandon = bArretDemande();
  LibereRessources();
  bool bGardeCalque = false;
  FinEffet(bAbandon, bGardeCalque);
  if (bGardeCalque) return true;
  DetruitCalque(m_pclCalque);
  EffaceMarque();
  return true;
}

void CEffet::FinEffet(bool bAbandon, bool& bGardeCalque) {
  if (bAbandon) return;
  if (!bFermeture && pInfo && pInfo->pclCapture && m_pclEcran) {
    // The image lands pixel for pixel at its place.
    const int32_t x = pInfo->rcFenetre.left - rcZone.left, y = pInfo->rcFenetre.top - rcZone.top;
    BitBlt(m_pclEcran->hDC, x, y, pInfo->nLargeur, pInfo->nHauteur, pInfo->pclCapture->hDC, 0, 0, SRCCOPY);
    if (const ox::WindowDc calque = ox::WindowDc::Whole(hCalque()))
      BitBlt(calque.get(), x, y, pInfo->nLargeur, pInfo->nHauteur, pInfo->pclCapture->hDC, 0, 0, SRCCOPY);
  }
  // Where the window manager composes the screen, the picture stays until the real window has painted: the
  // window's opening moves it away and ends the effect's mark.
  if (bEstWindowsVista() && bCompositionDWMActive()) {
    bGardeCalque = true;
    return;
  }
  CacheCalque();
}

void CEffet::CacheCalque() {
  if (!m_pclCalque) return;
  const bool bEnCouche = pInfo && pInfo->hFenetre && (GetWindowLongW(pInfo->hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED);
  if (!bEnCouche)
    SetWindowPos(hCalque(), nullptr, kHorsEcran, kHorsEcran, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CEffet::Deroule() {
  if ((nCode & ox::kEffectKindMask) == ox::kEffectKindWhirl) CreeTourbillon();
  const ox::Clock& horloge = ox::Horloge();
  const uint64_t nDebut = horloge.TickCount();
  m_bContinue = 1;
  double t = -1.0;
  if (bArretDemande()) {
    LibereTourbillon();
    return;
  }
  auto Presente = [this] {
    if (const ox::WindowDc calque{hCalque()}) m_rendu.Presente(calque.get(), 0, 0);
  };
  for (;;) {
    if (t == 0.0) m_bContinue = 0;  // the last frame
    PlaceCamera();
    double p = t + 1.0;
    if (bFermeture) p = 1.0 - p;
    if (!bRemplitMaillage(p)) break;
    RendImage();
    Presente();
    m_sommets.clear();
    if (!m_bContinue) break;
    const uint32_t e = uint32_t(horloge.TickCount() - nDebut);
    t = nDuree <= 0 || e >= uint32_t(nDuree) ? 0.0 : std::min(0.0, -(1.0 - double(e) / double(nDuree)));
    Sleep(kPeriodeImage);
    if (bArretDemande()) {
      LibereTourbillon();
      return;
    }
  }
  if (bFermeture) {
    // The window has gone: the screen as it is without it.
    RendImage(false);
    Presente();
  }
  LibereTourbillon();
}
