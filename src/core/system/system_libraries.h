// Loading a library of the system by its file name, from the system folder only: a bare name would also be looked
// for in the program's folder and the current directory, where anyone may have left a file of that name.
#ifndef CORE_SYSTEM_SYSTEM_LIBRARIES_H_
#define CORE_SYSTEM_SYSTEM_LIBRARIES_H_

#include <windows.h>

#include <string>

namespace ox {
// The full path of a file of the system folder; empty when the folder cannot be read.
std::wstring CheminSysteme(const wchar_t* pszFichier);
// The library loaded from the system folder (one more load count), or null.
HMODULE hChargeBibliothequeSysteme(const wchar_t* pszFichier);
}  // namespace ox

#endif  // CORE_SYSTEM_SYSTEM_LIBRARIES_H_
