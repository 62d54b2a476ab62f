// The drop shadow of a window. See window_shadow.h.
#include "windows/window/window_shadow.h"

#include <windows.h>

#include <objbase.h>
#include <math.h>
#include <servprov.h>

#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/services/device_context.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"

namespace {

// Keeps a second native window right behind a CFenetre to serve as its drop shadow. MetAJour is
// the centre: the timer, SetOmbre and CFenetre::MetAJourOmbre lead to it, and it asks
// bOmbreVoulue, then creates and places the shadow or hides it. Place takes its target from
// RectOmbre and calls Peint only for a painted shadow whose size changed. SetFenetre must come
// first, since without a window nothing is wanted or created. m_bMiseAJourEnCours stops nested
// updates and also steers bFiltrePositionFenetre while the windows are being moved.
constexpr UINT_PTR kIdMinuterie = 1;
constexpr UINT kPeriodeMinuterie = 250;
// Off screen, where the shadow is made before it is placed.
constexpr int32_t kHorsEcran = -4000;
// SetWindowPos flags: hide without anything else; the placement's start (no activation, show, no owner z-order).
constexpr UINT kCache = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_HIDEWINDOW;
constexpr UINT kPlacement = SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
// Frame kinds that never cast a shadow.
constexpr int32_t kCadreNormal = 0;
constexpr int32_t kCadreCreux = 3;
// The layered-window update structure's size and its alpha flag.
constexpr DWORD kTailleMiseAJourCouche = 40;
constexpr double kPi = 3.14159265358979323846;

// The immersive shell and its virtual-desktop service.
constexpr CLSID kClsidShellImmersif = {0xc2f03a33, 0x21f5, 0x47fa, {0xb4, 0xbb, 0x15, 0x63, 0x62, 0xa2, 0xf2, 0x39}};
constexpr GUID kServiceBureauxVirtuels = {0xa5cd92ff, 0x29be, 0x454c, {0x8d, 0x04, 0xd8, 0x28, 0x79, 0xfb, 0x3f, 0x1b}};

// The one question asked of the virtual-desktop manager, by its slot.
class IGestionnaireBureauxVirtuels : public IUnknown {
 public:
  // Must stay the first method declared here: it takes the slot right after the three of IUnknown,
  // and another virtual before it would send the call to the wrong function.
  virtual HRESULT STDMETHODCALLTYPE IsWindowOnCurrentVirtualDesktop(HWND hFenetre, BOOL* pbSurBureau) = 0;
};

// False only when the system answers that the window is on another virtual desktop; any failure counts as here.
bool bSurBureauCourant(HWND hWnd) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!hWnd || !bEstWindows10() || !pclContexte) return true;
  const HRESULT hrInit = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The shell answers from another process: what arrives meanwhile waits for the answer.
  pclContexte->SetFiltreCOMOccupe(true);
  // From here to the matching resets below there must be no early return, or the context would
  // stay marked as busy with a COM call.
  pclContexte->SignaleAppelCOM(1);
  bool bIci = true;
  // The references go before COM is left.
  if (ox::ComPtr<IServiceProvider> fournisseur;
      SUCCEEDED(CoCreateInstance(kClsidShellImmersif, nullptr, CLSCTX_LOCAL_SERVER, IID_IServiceProvider,
                                 fournisseur.put_void())) &&
      fournisseur) {
    ox::ComPtr<IGestionnaireBureauxVirtuels> gestionnaire;
    if (SUCCEEDED(
            fournisseur->QueryService(kServiceBureauxVirtuels, kServiceBureauxVirtuels, gestionnaire.put_void())) &&
        gestionnaire) {
      // Starts as TRUE so that a call that succeeds without writing an answer still counts as
      // here.
      BOOL bSur = TRUE;
      if (SUCCEEDED(gestionnaire->IsWindowOnCurrentVirtualDesktop(hWnd, &bSur)) && !bSur) bIci = false;
    }
  }
  pclContexte->SignaleAppelCOM(0);
  pclContexte->SetFiltreCOMOccupe(false);
  // S_FALSE, given when the thread had already entered COM, is a success too and needs its own
  // CoUninitialize. A failure such as RPC_E_CHANGED_MODE took nothing, so nothing is given back.
  if (SUCCEEDED(hrInit)) CoUninitialize();
  return bIci;
}

using PfnMiseAJourCouche = BOOL(WINAPI*)(HWND, const void*);

// The layered-window update structure, laid out as the system reads it.
struct MiseAJourCouche {
  DWORD cbSize;
  HDC hdcDst;
  const POINT* pptDst;
  const SIZE* psize;
  HDC hdcSrc;
  const POINT* pptSrc;
  COLORREF crKey;
  const BLENDFUNCTION* pblend;
  DWORD dwFlags;
  const RECT* prcDirty;
};

}  // namespace

// A quarter cosine wave makes the shadow fade outwards. Ring 0 gives 255 - 255 = 0, fully
// transparent; ring 5 gives 255 - 236 = 19; ring 9, next to the window, gives 255 - 201 = 54.
uint8_t ox::nAlphaAnneauOmbre(int32_t nAnneau) {
  return uint8_t(255 - int32_t((cos(nAnneau * kPi / 20) * 0.25 + 0.75) * 255));
}

COmbreFenetre::~COmbreFenetre() { Arrete(); }

void COmbreFenetre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  // A tool window gets no taskbar button and no place in Alt+Tab, where the shadow would otherwise
  // show up as a window of its own.
  nStyleEtendu |= WS_EX_TOOLWINDOW;
  // The layered style is what lets Peint supply per-pixel alpha; the sizable frame is what makes
  // the desktop window manager draw its shadow.
  if (bOmbrePeinte())
    nStyleEtendu |= WS_EX_LAYERED;
  else
    nStyle |= WS_THICKFRAME;
}

bool COmbreFenetre::bOmbrePeinte() {
  // The system's shadow on Windows 10 and later and on Windows Vista itself; painted on Windows 7.
  return !(bEstWindows10() || (bEstWindowsVista() && !bEstWindows7()));
}

// All the tests must pass. The virtual-desktop question comes last because it calls another
// process, so the cheap local tests spare it most of the time.
bool COmbreFenetre::bOmbreVoulue() {
  CFenetre* pclFenetre = m_pclFenetre;
  // 1, 2.
  if (!pclFenetre || !pclFenetre->Effets().bOmbre || !pclFenetre->bAFenetreSysteme() ||
      !pclFenetre->EtatAffichage().bVisible)
    return false;
  // 3.
  // A window whose opening effect still plays casts no shadow meanwhile.
  if (!pclFenetre->Ouverture().bAffichageDemande || pclFenetre->PeintureFenetre().bSansClipEnfants ||
      pclFenetre->EtatFermeture().bTraitementFermeture || pclFenetre->nGetNbTraitementsEnCours() != 0)
    return false;
  // 4, 5.
  const HWND hWnd = pclFenetre->hGetHwnd();
  const DWORD nStyle = DWORD(GetWindowLongW(hWnd, GWL_STYLE));
  if ((nStyle & (WS_CHILD | WS_DISABLED)) || !(nStyle & WS_VISIBLE) || IsIconic(hWnd) || IsZoomed(hWnd)) return false;
  // Child windows were refused just above, so GetParent gives the owner of a popup here, or null.
  if (const HWND hParent = GetParent(hWnd); hParent && IsIconic(hParent)) return false;
  // 6.
  const int32_t nCadre = pclFenetre->Cadre().nCadre;
  if (nCadre == kCadreNormal || nCadre == kCadreCreux) return false;
  // 7. Windows Vista or later, not Windows 8 unless 10 or later, with the desktop composed.
  if (!bEstWindowsVista() || (bEstWindows8() && !bEstWindows10()) || !bCompositionDWMActive()) return false;
  // 8.
  return bSurBureauCourant(hWnd);
}

void COmbreFenetre::Cree() {
  if (hGetHwnd() || !m_pclFenetre || !m_pclFenetre->hGetHwnd()) return;
  const HWND hWnd = m_pclFenetre->hGetHwnd();
  // 1.
  const DWORD nStyle = DWORD(GetWindowLongW(hWnd, GWL_STYLE)) & ~WS_VISIBLE;
  // Starting at one pixel also means that the first Place normally finds a different size, which
  // is what triggers the first Peint.
  const RECT rc{kHorsEcran, kHorsEcran, kHorsEcran + 1, kHorsEcran + 1};
  // The shadow gets the window's owner, not the window itself: the system keeps an owned window
  // above its owner, so a shadow owned by its window could not go behind it.
  if (bCreeEx(L"", nStyle, GetParent(hWnd), nullptr, ghModuleBibliotheque, rc) != ERROR_SUCCESS || !hGetHwnd()) return;
  // 2. Shown, then the activation goes back where it was.
  const HWND hActive = GetActiveWindow();
  ShowWindow(hGetHwnd(), SW_SHOW);
  COmbreFenetre* pclOmbreActive = nullptr;
  if (hActive && hActive != hWnd) {
    if (auto* pclActive = dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(hActive)))
      pclOmbreActive = static_cast<COmbreFenetre*>(pclActive->Effets().pclOmbre);
  }
  // SetActiveWindow would raise the other window in the z-order. While this is set, its shadow's
  // bFiltrePositionFenetre strips that change; it is cleared as soon as the call returns.
  if (pclOmbreActive) pclOmbreActive->bGelZOrdre = 1;
  if (hActive) SetActiveWindow(hActive);
  if (pclOmbreActive) pclOmbreActive->bGelZOrdre = 0;
  // 3.
  m_nMinuterie = SetTimer(hGetHwnd(), kIdMinuterie, kPeriodeMinuterie, nullptr);
}

void COmbreFenetre::MetAJour(uint32_t nDrapeaux) {
  // 1.
  if (nDrapeaux & ox::kShadowHide) {
    // Handled before the re-entry guard, so a hide works even in the middle of an update. It lasts
    // only until the next update without the flag, which may come from the timer.
    if (hGetHwnd()) SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0, kCache);
    return;
  }
  // 2.
  if (m_bMiseAJourEnCours) return;
  m_bMiseAJourEnCours = 1;
  // 3.
  if (bOmbreVoulue()) {
    Cree();
    if (hGetHwnd()) Place();
  } else if (hGetHwnd() && IsWindowVisible(hGetHwnd())) {
    // Hidden, not destroyed: the timer goes on running and brings the shadow back once
    // bOmbreVoulue agrees again.
    SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0, kCache);
  }
  // 4.
  m_bMiseAJourEnCours = 0;
}

void COmbreFenetre::Arrete() {
  const HWND hOmbre = hGetHwnd();
  if (!hOmbre) return;
  if (m_nMinuterie) KillTimer(hOmbre, std::exchange(m_nMinuterie, 0));
  SetWindowPos(hOmbre, nullptr, 0, 0, 0, 0, kCache);
  DestroyWindow(hOmbre);
}

// Empty when there is no native window. A window at 100,100 to 500,400 without extension gives the
// same rectangle for the system's shadow, and 100,100 to 510,410 for the painted one.
RECT COmbreFenetre::RectOmbre() const {
  RECT rc{};
  if (!m_pclFenetre || !m_pclFenetre->hGetHwnd()) return rc;
  GetWindowRect(m_pclFenetre->hGetHwnd(), &rc);
  // Without the extra size that the window took for its shaped buttons.
  rc.right -= m_pclFenetre->Memorisation().nExtensionLargeur;
  rc.bottom -= m_pclFenetre->Memorisation().nExtensionHauteur;
  if (bOmbrePeinte()) {
    rc.right += ox::kShadowWidth;
    rc.bottom += ox::kShadowWidth;
  }
  return rc;
}

void COmbreFenetre::Place() {
  const HWND hOmbre = hGetHwnd();
  const HWND hWnd = m_pclFenetre->hGetHwnd();
  // 1.
  const RECT cible = RectOmbre();
  // 2.
  UINT nDrapeaux = kPlacement;
  // GW_HWNDPREV is the window directly above, so this holds when nothing stands between the window
  // and its shadow.
  const bool bJusteDessous = GetWindow(hOmbre, GW_HWNDPREV) == hWnd;
  const bool bVisible = IsWindowVisible(hOmbre) != 0;
  RECT actuel{};
  GetWindowRect(hOmbre, &actuel);
  const bool bEnPlace = EqualRect(&actuel, &cible) != 0;
  if (bJusteDessous) nDrapeaux |= SWP_NOZORDER;
  if (bVisible) nDrapeaux &= ~UINT(SWP_SHOWWINDOW);
  if (bEnPlace) nDrapeaux |= SWP_NOMOVE | SWP_NOSIZE;
  // 3.
  if (bJusteDessous && bVisible && bEnPlace) return;
  // 4.
  nDrapeaux |= SWP_NOREDRAW;
  const bool bTailleChangee = (actuel.right - actuel.left) != (cible.right - cible.left) ||
                              (actuel.bottom - actuel.top) != (cible.bottom - cible.top);
  SetWindowPos(hOmbre, hWnd, cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top, nDrapeaux);
  // A layered window keeps its picture when it only moves, so a new one is needed just for a new
  // size.
  if (bTailleChangee && bOmbrePeinte()) Peint(cible);
}

void COmbreFenetre::Peint(const RECT& rect) {
  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0) return;
  // Looked up once at run time; where the function is absent, nothing is painted.
  static const auto pfnMiseAJour = reinterpret_cast<PfnMiseAJourCouche>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"USER32.DLL"), "UpdateLayeredWindowIndirect")));
  if (!pfnMiseAJour) return;
  // 1. A 32-bit picture cleared to zero.
  const ox::WindowDc ecran(nullptr);
  const ox::MemoryDc memoire(CreateCompatibleDC(ecran.get()));
  const HDC hMemoire = memoire.get();
  void* pBits = nullptr;
  // The negative height asks for rows that run from the top down, which the y * w + x indexing
  // below relies on.
  const ox::GdiObject<HBITMAP> image(hCreeDIBSection(ecran.get(), w, -h, ox::kBitsCouleursAlpha, &pBits));
  if (image && hMemoire && pBits) {
    // Declared after the image so that it is destroyed first: a bitmap cannot be deleted while it
    // is selected in a context.
    const ox::ScopedSelect selection(hMemoire, image.get());
    auto* pixels = static_cast<uint32_t*>(pBits);
    std::fill(pixels, pixels + size_t(w) * h, 0u);
    // 2. Ten rings along the right and bottom edges; only the alpha byte is written.
    for (int32_t i = 0; i < ox::kShadowWidth; ++i) {
      const uint32_t alpha = uint32_t(ox::nAlphaAnneauOmbre(i)) << 24;
      const int32_t x = w - 1 - i;
      // Each ring starts one pixel higher than the one outside it, which tapers the shadow's end.
      // For a 510 by 410 picture, ring 0 fills column 509 from row 11 to 409, and ring 9 column
      // 500 from row 2 to 400. The bounds tests matter for pictures smaller than the rings.
      for (int32_t y = 11 - i; y <= h - 1 - i; ++y)
        if (x >= 0 && y >= 0 && y < h) pixels[size_t(y) * w + x] = alpha;
      const int32_t yLigne = h - 1 - i;
      for (int32_t xx = 10 - i; xx <= w - 1 - i; ++xx)
        if (yLigne >= 0 && xx >= 0 && xx < w) pixels[size_t(yLigne) * w + xx] = alpha;
    }
    // 3.
    const POINT destination{rect.left, rect.top};
    const SIZE taille{w, h};
    const POINT source{0, 0};
    // The constant alpha of 255 leaves the per-pixel alpha as it is. Colour bytes of zero stay
    // valid as premultiplied black at any alpha.
    const BLENDFUNCTION melange{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const MiseAJourCouche miseAJour{
        kTailleMiseAJourCouche, nullptr, &destination, &taille, hMemoire, &source, 0, &melange, ULW_ALPHA, nullptr};
    pfnMiseAJour(hGetHwnd(), &miseAJour);
  }
}

bool COmbreFenetre::bFiltrePositionFenetre(WINDOWPOS& position) {
  // 1.
  if (!m_pclFenetre || !hGetHwnd()) return true;
  // 2.
  if (bGelZOrdre && !(position.flags & SWP_NOZORDER)) {
    position.flags |= SWP_NOZORDER;
    position.hwndInsertAfter = nullptr;
    return false;
  }
  // 3.
  if (m_bMiseAJourEnCours) {
    // The window must not be placed behind its own shadow, so that request becomes null, which
    // means the top.
    if (position.hwndInsertAfter == hGetHwnd()) position.hwndInsertAfter = nullptr;
    return false;
  }
  return true;
}

const CFenetreWin::Carte& COmbreFenetre::CarteMessages() const {
  static const Carte carte(CFenetreWinAutonome::CarteMessages(),
                           {
                               Entree(WM_ACTIVATE, &COmbreFenetre::nTraiteActivation),
                               Entree(WM_NCACTIVATE, &COmbreFenetre::nTraiteActivationNonClient),
                               Entree(WM_NCHITTEST, &COmbreFenetre::nTraiteTestZone),
                               Entree(WM_TIMER, &COmbreFenetre::nTraiteMinuterie),
                           });
  return carte;
}

LRESULT COmbreFenetre::nTraiteActivation(WPARAM wParam, LPARAM lParam) {
  // Passes through nTraiteActivationNonClient, which turns an inactive state into an active one
  // before the default handling.
  SendMessageW(hGetHwnd(), WM_NCACTIVATE, wParam, lParam);
  return ProcDefaut(hGetHwnd(), WM_ACTIVATE, wParam, lParam);
}

LRESULT COmbreFenetre::nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam) {
  // The frame always looks active.
  return ProcDefaut(hGetHwnd(), WM_NCACTIVATE, wParam ? wParam : 1, lParam);
}

// Lets the mouse through to the windows of the same thread that lie underneath.
LRESULT COmbreFenetre::nTraiteTestZone(WPARAM, LPARAM) { return HTTRANSPARENT; }

LRESULT COmbreFenetre::nTraiteMinuterie(WPARAM, LPARAM) {
  // Without a flag the whole test runs again, so a change that nobody announced, such as a switch
  // of virtual desktop, is noticed at the next tick.
  MetAJour(0);
  return 0;
}

// ---- The window's side.

void CFenetre::SetOmbre(int32_t bOmbre) {
  ox::WindowEffects& effets = Effets();
  if ((effets.bOmbre != 0) == (bOmbre != 0)) return;
  effets.bOmbre = bOmbre ? 1 : 0;
  if (!effets.pclOmbre && bOmbre) effets.pclOmbre = new COmbreFenetre();
  auto* pclOmbre = static_cast<COmbreFenetre*>(effets.pclOmbre);
  if (!pclOmbre) return;
  if (!bOmbre) {
    // Only the native window and its timer go; the object stays in the effects and serves again
    // when the option is switched back on.
    pclOmbre->Arrete();
    return;
  }
  // Needed before the calls below, as bOmbreVoulue and Cree both give up without a window.
  pclOmbre->SetFenetre(this);
  if (pclOmbre->bOmbreVoulue()) pclOmbre->Cree();
  pclOmbre->MetAJour(0);
}

void CFenetre::MetAJourOmbre(uint32_t nDrapeaux) {
  auto* pclOmbre = static_cast<COmbreFenetre*>(Effets().pclOmbre);
  // The object outlives the option, so its presence alone does not mean that a shadow is wanted.
  if (pclOmbre && Effets().bOmbre) pclOmbre->MetAJour(nDrapeaux);
}
