// The Desktop Window Manager's entries, looked up by name at first use so that systems without it still run.
#include "core/system/desktop_composition.h"

#include "core/system/windows_version.h"

namespace {
// The attribute that tells whether non-client rendering is enabled.
constexpr DWORD kDwmNonClientRenderingEnabled = 1;

// The frame's extension into the client area: left, right, top and bottom widths.
struct Marges {
  int cxLeftWidth;
  int cxRightWidth;
  int cyTopHeight;
  int cyBottomHeight;
};

// Process-wide: looked up once; the entries stay null when the library or an entry is missing.
struct EntreesDwm {
  bool bCharge = false;
  HRESULT(WINAPI* IsCompositionEnabled)(BOOL*) = nullptr;
  HRESULT(WINAPI* SetWindowAttribute)(HWND, DWORD, const void*, DWORD) = nullptr;
  HRESULT(WINAPI* GetWindowAttribute)(HWND, DWORD, void*, DWORD) = nullptr;
  HRESULT(WINAPI* ExtendFrameIntoClientArea)(HWND, const Marges*) = nullptr;
};
EntreesDwm gDwm;
// The answer that a test gives to the composition query: -1 none, else 0 or 1.
int32_t gnCompositionImposee = -1;

template <typename T>
void Lie(HMODULE hModule, const char* pszNom, T& entree) {
  entree = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszNom)));
}
}  // namespace

bool bChargeDWM() {
  if (!gDwm.bCharge) {
    gDwm.bCharge = true;
    const HMODULE hModule = bEstWindowsVista() ? LoadLibraryW(L"dwmapi.dll") : nullptr;
    if (hModule) Lie(hModule, "DwmIsCompositionEnabled", gDwm.IsCompositionEnabled);
    // The other entries are taken only from a library that answers the composition query.
    if (gDwm.IsCompositionEnabled) {
      Lie(hModule, "DwmSetWindowAttribute", gDwm.SetWindowAttribute);
      Lie(hModule, "DwmGetWindowAttribute", gDwm.GetWindowAttribute);
      Lie(hModule, "DwmExtendFrameIntoClientArea", gDwm.ExtendFrameIntoClientArea);
    }
  }
  return gDwm.IsCompositionEnabled != nullptr;
}

bool bCompositionDWMActive() {
  if (gnCompositionImposee >= 0) return gnCompositionImposee != 0;
  if (!bChargeDWM()) return false;
  BOOL bCompose = FALSE;
  return SUCCEEDED(gDwm.IsCompositionEnabled(&bCompose)) && bCompose;
}

bool bRenduNCActif(HWND hFenetre) {
  if (!hFenetre || !bCompositionDWMActive() || !gDwm.GetWindowAttribute) return false;
  BOOL bActif = FALSE;
  return SUCCEEDED(gDwm.GetWindowAttribute(hFenetre, kDwmNonClientRenderingEnabled, &bActif, sizeof(bActif))) && bActif;
}

namespace ox {

ScopedComposition::ScopedComposition(bool bCompose) : previous_(gnCompositionImposee) {
  gnCompositionImposee = bCompose ? 1 : 0;
}

ScopedComposition::~ScopedComposition() { gnCompositionImposee = previous_; }

bool bDwmSetAttribut(HWND hFenetre, DWORD nAttribut, const void* pValeur, DWORD nTaille) {
  if (!bChargeDWM() || !gDwm.SetWindowAttribute) return false;
  return SUCCEEDED(gDwm.SetWindowAttribute(hFenetre, nAttribut, pValeur, nTaille));
}

bool bDwmEtendCadre(HWND hFenetre, int32_t nGauche, int32_t nDroite, int32_t nHaut, int32_t nBas) {
  if (!hFenetre || !bCompositionDWMActive() || !gDwm.ExtendFrameIntoClientArea) return false;
  const Marges marges{nGauche, nDroite, nHaut, nBas};
  return SUCCEEDED(gDwm.ExtendFrameIntoClientArea(hFenetre, &marges));
}

}  // namespace ox
