// The parent window and MDI state of a window.
#ifndef WINDOWS_WINDOW_WINDOW_MDI_H_
#define WINDOWS_WINDOW_WINDOW_MDI_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

#include "core/strings/wide_string.h"

class CFenetre;
class CFenetreMDI;

namespace ox {

// `kMessageCloseQuestion`, through which a closing window has a window of another thread that depends on it close,
// on that window's own thread: with wParam 0 the window ends its execution and closes as for WM_CLOSE; with
// `kCloseQuestionAskOnly` (our choice) it only answers whether it accepts to close (1 or 0), so that the question is
// asked there too. How long a window of another thread is waited for.
inline constexpr WPARAM kCloseQuestionAskOnly = 1;
inline constexpr UINT kCloseQuestionTimeout = 10000;

// Window kinds.
enum class WindowKind : int32_t { kOrdinary = 0, kMdiParent = 1, kMdiChild = 2 };

// Parent window and MDI.
struct WindowMdi {
  CFenetre* pclFenetreParente = nullptr;
  // Despite its name: the MDI parent of an MDI child.
  CFenetre* pclPremierActif = nullptr;
  int32_t nTypeFenetre = 0;                // `ox::WindowKind`
  CFenetreMDI* pclClientMDI = nullptr;     // one reference
  uint16_t nIdOptionListeFenetres = 1000;  // 0 for none
  CChaine sImageMDI;

  constexpr bool bParentMdi() const { return nTypeFenetre == static_cast<int32_t>(WindowKind::kMdiParent); }
  constexpr bool bFilleMdi() const { return nTypeFenetre == static_cast<int32_t>(WindowKind::kMdiChild); }
};

}  // namespace ox

// The window object of a native window: the object bound to it when that object is a window; null otherwise.
CFenetre* pclGetFenetreParente(HWND hWnd);

#endif  // WINDOWS_WINDOW_WINDOW_MDI_H_
