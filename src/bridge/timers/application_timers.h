// The system timer procedure of the application's timers: runs the procedure of the timer that fired.
#ifndef BRIDGE_TIMERS_APPLICATION_TIMERS_H_
#define BRIDGE_TIMERS_APPLICATION_TIMERS_H_

#include <windows.h>

void CALLBACK ProcMinuterieContexte(HWND hFenetre, UINT nMessage, UINT_PTR nIdentifiant, DWORD nTemps);

#endif  // BRIDGE_TIMERS_APPLICATION_TIMERS_H_
