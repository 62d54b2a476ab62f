// The exports through which a host program opens a window of the application by name, runs it modally and gets
// its native window.
#ifndef BRIDGE_EXPORTS_HOST_WINDOWS_H_
#define BRIDGE_EXPORTS_HOST_WINDOWS_H_

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/host_window.h>

namespace ox {
// ZLE_bOuvre2: opens the window; with the modal flag runs it until it closes and stores its returned value.
OXBOOL bOuvreFenetreHote(ZLE_Resultat* pResultat, const wchar_t* pszFenetre, HWND hParent, OXBOOL bModale);
// ZLE_DoModal: runs an open window modally and stores its returned value; error 10001 when no window has the name.
void ExecuteFenetreModaleHote(ZLE_Resultat* pResultat, const wchar_t* pszFenetre);
// ZLE_hHandle: the native window of the open window of that name, or null.
HWND hFenetreHote(const wchar_t* pszFenetre);
}  // namespace ox

#endif  // BRIDGE_EXPORTS_HOST_WINDOWS_H_
