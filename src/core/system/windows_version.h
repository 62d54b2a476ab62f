// The version of Windows that the library adapts to.
#ifndef CORE_SYSTEM_WINDOWS_VERSION_H_
#define CORE_SYSTEM_WINDOWS_VERSION_H_

#include <stdint.h>

// True on the NT family when the version that the system reports to applications is at least major.minor.
// Each call asks the system again.
bool bVersionWindowsMin(uint32_t major, uint32_t minor);
bool bEstWindowsVista();
bool bEstWindows7();
bool bEstWindows8();
// Asks the system's core library directly, since the ordinary query may report an older version.
bool bEstWindows10();
bool bEstWindows2000();
bool bEstWindowsXP();
bool bEstWindowsXPMin();

#endif  // CORE_SYSTEM_WINDOWS_VERSION_H_
