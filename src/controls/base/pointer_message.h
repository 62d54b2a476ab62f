// The pointer message that the thread's windows are processing: the event code that a mouse message raises asks
// where the mouse was.
#ifndef CONTROLS_BASE_POINTER_MESSAGE_H_
#define CONTROLS_BASE_POINTER_MESSAGE_H_

#include <windows.h>

namespace ox {

// A mouse message of a client area, the wheel's or WM_CONTEXTMENU, and its point (x low, y high, both signed).
struct PointerMessage {
  UINT nMessage = 0;
  LPARAM lParam = 0;
};

// Whether the message carries a pointer's point.
constexpr bool bEstMessagePointeur(UINT nMessage) {
  return (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST) || nMessage == WM_CONTEXTMENU;
}
// Whether its point is in screen coordinates rather than in the client area's.
constexpr bool bPointEcran(UINT nMessage) {
  return nMessage == WM_CONTEXTMENU || nMessage == WM_MOUSEWHEEL || nMessage == WM_MOUSEHWHEEL;
}

// The innermost pointer message that a window of the library is processing on this thread; {0, 0} when none.
PointerMessage MessagePointeurEnCours();

}  // namespace ox

#endif  // CONTROLS_BASE_POINTER_MESSAGE_H_
