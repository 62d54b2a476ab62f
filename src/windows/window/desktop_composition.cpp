// The Desktop Window Manager's entries, looked up by name at first use so that systems without it still run.
#include "windows/window/desktop_composition.h"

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

struct EntreesDwm {
  bool bCharge = false;
  HRESULT(WINAPI* IsCompositionEnabled)(BOOL*) = nullptr;
  HRESULT(WINAPI* SetWindowAttribute)(HWND, DWORD, const void*, DWORD) = nullptr;
  HRESULT(WINAPI* GetWindowAttribute)(HWND, DWORD, void*, DWORD) = nullptr;
  HRESULT(WINAPI* ExtendFrameIntoClientArea)(HWND, const Marges*) = nullptr;
};
EntreesDwm gDwm;

template <typename T>
void Lie(HMODULE hModule, const char* pszNom, T& entree) {
  entree = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszNom)));
}
}  // namespace

namespace ox {

bool bChargeDwmApi() {
  if (!gDwm.bCharge) {
    gDwm.bCharge = true;
    if (const HMODULE hModule = LoadLibraryW(L"dwmapi.dll")) {
      Lie(hModule, "DwmIsCompositionEnabled", gDwm.IsCompositionEnabled);
      Lie(hModule, "DwmSetWindowAttribute", gDwm.SetWindowAttribute);
      Lie(hModule, "DwmGetWindowAttribute", gDwm.GetWindowAttribute);
      Lie(hModule, "DwmExtendFrameIntoClientArea", gDwm.ExtendFrameIntoClientArea);
    }
  }
  return gDwm.IsCompositionEnabled != nullptr;
}

bool bDwmCompose() {
  if (!bChargeDwmApi()) return false;
  BOOL bCompose = FALSE;
  return SUCCEEDED(gDwm.IsCompositionEnabled(&bCompose)) && bCompose;
}

bool bDwmRenduNonClient(HWND hFenetre) {
  if (!hFenetre || !bDwmCompose() || !gDwm.GetWindowAttribute) return false;
  BOOL bActif = FALSE;
  return SUCCEEDED(gDwm.GetWindowAttribute(hFenetre, kDwmNonClientRenderingEnabled, &bActif, sizeof(bActif))) && bActif;
}

bool bDwmSetAttribut(HWND hFenetre, DWORD nAttribut, const void* pValeur, DWORD nTaille) {
  if (!bChargeDwmApi() || !gDwm.SetWindowAttribute) return false;
  return SUCCEEDED(gDwm.SetWindowAttribute(hFenetre, nAttribut, pValeur, nTaille));
}

bool bDwmEtendCadre(HWND hFenetre, int32_t nGauche, int32_t nDroite, int32_t nHaut, int32_t nBas) {
  if (!hFenetre || !bDwmCompose() || !gDwm.ExtendFrameIntoClientArea) return false;
  const Marges marges{nGauche, nDroite, nHaut, nBas};
  return SUCCEEDED(gDwm.ExtendFrameIntoClientArea(hFenetre, &marges));
}

}  // namespace ox
