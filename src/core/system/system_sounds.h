// Sounds played without waiting: the one way the library starts one.
#ifndef CORE_SYSTEM_SYSTEM_SOUNDS_H_
#define CORE_SYSTEM_SYSTEM_SOUNDS_H_

#include <windows.h>

#include <mmsystem.h>

namespace ox {

// Starts a sound (a file, or a system alias identifier, by the usual flags) and returns at once; SND_ASYNC is
// added. False when the system refuses it.
bool bJoueSonAsynchrone(LPCWSTR pszSon, DWORD nDrapeaux);

}  // namespace ox

#endif  // CORE_SYSTEM_SYSTEM_SOUNDS_H_
