// Counted start-up and shutdown of the library in its process: the private heap, DPI awareness, the
// application context, the activation context and common controls, the window classes, the thread-local slots
// and the calling thread's mouse hook. Only the start-up that finds the count at 0 sets the process up, and
// only the shutdown that brings it back to 0 takes it down. Start-up and shutdown come from the host's main
// thread and take no lock.
#ifndef BRIDGE_LIFECYCLE_PROCESS_LIFECYCLE_H
#define BRIDGE_LIFECYCLE_PROCESS_LIFECYCLE_H

#include <windows.h>

#include <stdint.h>

namespace ox {
inline constexpr uint32_t kUniqueIdentifierBase = 0x20000000;
inline constexpr int32_t kLibraryVersionAnswer = 22;
}  // namespace ox

// The library's own module, received by start-up (and by DllMain).
extern HMODULE ghModuleBibliotheque;
// The copy from which the trace window takes its icon.
extern HMODULE ghModuleTrace;
// Added to the time part of every unique object identifier.
extern uint32_t nBaseIdUnique;
// Slot 1: the thread's mouse hook; slot 2: the window the mouse was last over on that thread.
extern DWORD gnTlsCrochetSouris;
extern DWORD gnTlsDerniereFenetre;
extern HMODULE ghBibliothequeControlesCommuns;

// bExternalInitLibrary: 1, or 0 when the first start-up failed (the count is then lowered again, so that a
// later call tries the whole set-up anew).
BOOL bDemarreBibliotheque(HMODULE hModule);
// ExternalTermLibrary; one that no start-up matches does nothing.
void ArreteBibliotheque();
// DllMain's work at process detach (the virtual machine is told; the thread's mouse hook goes) and at thread
// detach (the thread's mouse hook goes).
void DetacheProcessus();
void DetacheThread();

// True while the last shutdown takes the process down: windows that still receive messages then do nothing
// with them.
bool bBibliothequeEnArret();

// Registers a window class of the library's module (the calling program's when the library has none yet) with
// the arrow cursor, the procedure and the background brush (null: none); answers its atom, 0 on failure.
ATOM nEnregistreClasseModule(const wchar_t* pszClasse, WNDPROC pfnProcedure, HBRUSH hFond);

// The library's window classes on the module: the controls' own and the scroll bar control's. Start-up registers
// them; a program that makes controls without the library's start-up registers them itself. False when one fails.
bool bEnregistreClassesFenetres(HMODULE hModule);
// Unregisters them from the module, as shutdown does, and frees the controls' creation slot.
void DesenregistreClassesFenetres(HMODULE hModule);

// The steps, in their order.
BOOL InitialiseProcessus(HMODULE hModule);
BOOL TermineProcessus();
void ActiveSensibiliteDPI();
HMODULE hInitialiseControlesCommuns(DWORD nClasses);

// The minimum version text required of a sibling module by its file name, or null.
const wchar_t* pszVersionMinimaleModule(const wchar_t* pszNomFichier);
// True when the version sorts before the minimum in natural order (runs of digits by value).
bool bVersionInferieure(const wchar_t* pszVersion, const wchar_t* pszMinimum);
// True when a sibling module's version meets its minimum (or it has none).
bool bVersionModuleSuffisante(const wchar_t* pszNomFichier, const wchar_t* pszVersion);
// AlphaBlend of "Msimg32.dll", loaded on the first call only; null when missing.
using PFN_ALPHABLEND = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
PFN_ALPHABLEND pfnGetAlphaBlend();

#endif  // BRIDGE_LIFECYCLE_PROCESS_LIFECYCLE_H
