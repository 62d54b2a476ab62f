// Finding the windows that this thread shows, such as the pop-up lists and previews that controls open on their own,
// and telling when another thread's window reads its messages.
#pragma once

#include <windows.h>

#include <vector>

namespace ox::test {

// The visible top-level windows of this thread that have every bit of `extendedStyle` in their extended style and
// every bit of `style` in their style.
std::vector<HWND> VisibleThreadWindows(LONG_PTR extendedStyle, LONG_PTR style = 0);

// The pop-up lists that show: the topmost tool windows of this thread.
inline std::vector<HWND> VisiblePopups() { return VisibleThreadWindows(WS_EX_TOOLWINDOW | WS_EX_TOPMOST); }

// Whether a tooltip of this thread shows.
bool ATooltipShows();

// Whether the thread of a window, another thread's, reads the messages sent to it within `timeout` milliseconds. A
// window seen from another thread may still be in the middle of the step that makes or lays it out; once its thread
// reads its messages again, that step is over, and a user may act on what the window shows.
bool ReadsItsMessages(HWND window, UINT timeout = 5000);

}  // namespace ox::test
