// The library's own message pumping on the interface thread: one dispatcher for every loop, and the two
// draining functions that long work calls to let pending messages through.
#ifndef WINDOWS_WINDOW_MESSAGE_LOOPS_H_
#define WINDOWS_WINDOW_MESSAGE_LOOPS_H_

#include <windows.h>

#include <stdint.h>

// 1 while a keyboard message that was not translated is dispatched: a hosted component that declines the key
// translates it itself then.
extern int32_t gbToucheNonTraduite;
// Set after a window's style change: the next WM_MOUSEMOVE is dropped.
extern HWND ghIgnoreDeplacementSouris;

// Dispatches one message: translates a keyboard message unless an in-place editor of the library keeps it raw,
// drops the mouse move after a style change, and closes the active pop-up window when the user clicks into a
// foreign window. Answers 1.
int32_t TraiteMessage(const MSG& message);
// Whether a keyboard message is to be translated.
bool bDoitTraduireMessage(const MSG& message);
// Removes and dispatches the messages pending for a window (null: every window of the thread). nDelaiMax in
// milliseconds, -1 for no limit; bSansSaisie removes keyboard and mouse messages without dispatching them. Stops
// at the first message that repeats the previous one and after 1,000 messages. Answers true.
bool bTraiteMessagesEnAttente(int32_t nDelaiMax, HWND hFenetre, bool bSansSaisie);
// Dispatches the messages pending for the thread for at most nDelaiMax milliseconds, leaving keyboard and mouse
// messages in the queue for whoever runs next. Sent messages are answered on the way.
void TraiteMessagesHorsSaisie(int32_t nDelaiMax);
// Removes and dispatches the pending painting messages of the thread, and WM_TIMER messages when asked. Answers
// true.
bool bTraiteMessagesPeinture(bool bAvecMinuteries);

#endif  // WINDOWS_WINDOW_MESSAGE_LOOPS_H_
