// The per-thread mouse hook. A control that shows a hover state needs to hear when the mouse has gone over
// another window, and Windows tells it only when it asked for WM_MOUSELEAVE in time; the hook tells the
// window the mouse was last over whenever the mouse reaches another window of the thread. Each thread that
// shows windows gets its own hook; the hook's handle and the last window live in the two thread-local slots
// that start-up allocates.
#ifndef BRIDGE_LIFECYCLE_MOUSE_HOOK_H
#define BRIDGE_LIFECYCLE_MOUSE_HOOK_H

#include <windows.h>

#include <ox220obj/private_messages.h>

namespace ox {
// Posted to the window the mouse has left; wParam 0, lParam the window now under the mouse.
inline constexpr UINT kMessageSourisPartie = kMessageMouseLeft;
}  // namespace ox

// Installs the calling thread's hook once; a second call does nothing. Nothing happens before start-up has
// allocated the slots.
void PoseCrochetSouris();
// Removes the calling thread's hook, if any, and clears its slot.
void RetireCrochetSouris();
// The calling thread's hook, or null.
HHOOK hCrochetSouris();
// The hook procedure (WH_MOUSE).
LRESULT CALLBACK ProcCrochetSouris(int nCode, WPARAM wParam, LPARAM lParam);

#endif  // BRIDGE_LIFECYCLE_MOUSE_HOOK_H
