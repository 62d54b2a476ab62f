// The Desktop Window Manager's entries, looked up by name at first use so that systems without it still run.
#include "windows/window/desktop_composition.h"

namespace {
// The attribute that tells whether non-client rendering is enabled.
constexpr DWORD kDwmNonClientRenderingEnabled = 1;

struct EntreesDwm {
  bool bCharge = false;
  HRESULT(WINAPI* IsCompositionEnabled)(BOOL*) = nullptr;
  HRESULT(WINAPI* SetWindowAttribute)(HWND, DWORD, const void*, DWORD) = nullptr;
  HRESULT(WINAPI* GetWindowAttribute)(HWND, DWORD, void*, DWORD) = nullptr;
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

}  // namespace ox
