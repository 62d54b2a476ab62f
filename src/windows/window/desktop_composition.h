// The Desktop Window Manager ("dwmapi.dll"), bound at run time: whether it composes the desktop, and the window
// attribute through which a window takes its frame's rendering back from it. Without it, nothing composes.
#ifndef WINDOWS_WINDOW_DESKTOP_COMPOSITION_H_
#define WINDOWS_WINDOW_DESKTOP_COMPOSITION_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// The window attribute of the non-client rendering policy, and its value that switches the rendering off.
inline constexpr DWORD kDwmNonClientRenderingPolicy = 2;
inline constexpr DWORD kDwmNonClientRenderingDisabled = 1;

// Loads the library and its entries once; false when it is absent.
bool bChargeDwmApi();
// Whether the Desktop Window Manager composes the desktop now.
bool bDwmCompose();
// Whether it renders the non-client area of the window (its rendering policy is on).
bool bDwmRenduNonClient(HWND hFenetre);
// Extends the window's frame into its client area by these widths while the desktop is composed; false otherwise.
bool bDwmEtendCadre(HWND hFenetre, int32_t nGauche, int32_t nDroite, int32_t nHaut, int32_t nBas);
// Sets a window attribute; false without the library or when the call fails.
bool bDwmSetAttribut(HWND hFenetre, DWORD nAttribut, const void* pValeur, DWORD nTaille);

}  // namespace ox

#endif  // WINDOWS_WINDOW_DESKTOP_COMPOSITION_H_
