// The Desktop Window Manager ("dwmapi.dll"), bound at run time: whether it composes the desktop, whether it
// renders a window's frame, and the window attributes through which a window takes its frame's rendering back
// from it. Without it (before Windows Vista, or when the library is absent) nothing composes.
#ifndef CORE_SYSTEM_DESKTOP_COMPOSITION_H_
#define CORE_SYSTEM_DESKTOP_COMPOSITION_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// The window attribute of the non-client rendering policy, and its value that switches the rendering off.
inline constexpr DWORD kDwmNonClientRenderingPolicy = 2;
inline constexpr DWORD kDwmNonClientRenderingDisabled = 1;

// Extends the window's frame into its client area by these widths while the desktop is composed; false otherwise.
bool bDwmEtendCadre(HWND hFenetre, int32_t nGauche, int32_t nDroite, int32_t nHaut, int32_t nBas);
// Sets a window attribute through the kept entry; false without the library or when the call fails.
bool bDwmSetAttribut(HWND hFenetre, DWORD nAttribut, const void* pValeur, DWORD nTaille);

// Answers the composition query in place of the system until destroyed, so that a test can look at what only a
// composed desktop shows. Not for use while other threads ask.
class ScopedComposition {
 public:
  explicit ScopedComposition(bool bCompose);
  ~ScopedComposition();
  ScopedComposition(const ScopedComposition&) = delete;
  ScopedComposition& operator=(const ScopedComposition&) = delete;

 private:
  int32_t previous_;
};

}  // namespace ox

// Loads the library and looks its entries up, once per process, on Windows Vista and later; true when the
// composition query was found.
bool bChargeDWM();
// True when the library is there and reports the desktop composed now.
bool bCompositionDWMActive();
// Whether the manager renders the window's non-client area; false for no window, without the library, with
// composition off or when the query fails.
bool bRenduNCActif(HWND hFenetre);

#endif  // CORE_SYSTEM_DESKTOP_COMPOSITION_H_
