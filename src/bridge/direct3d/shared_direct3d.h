// The one Direct3D 9 object of the process, made from "d3d9.dll" on first demand and shared through a use
// count, and the monitor lookups that place a window on an adapter.
#ifndef BRIDGE_DIRECT3D_SHARED_DIRECT3D_H_
#define BRIDGE_DIRECT3D_SHARED_DIRECT3D_H_

#include <windows.h>

#include <stdint.h>

struct IDirect3D9;

// Takes a use of the shared object; true when the object exists. A failed attempt still counts a use, and no
// new attempt is made until every use has been given back.
bool bAcquiertDirect3D();
// Gives a use back; the last one releases the object.
void LibereDirect3D();
// The shared object while a use is held, or null.
IDirect3D9* pclDirect3D();

// The monitor nearest to the window; null for a null window.
HMONITOR hMoniteurDeFenetre(HWND hFenetre);
// Fills a 40-byte monitor information record; false for a null monitor.
bool bInfoMoniteur(HMONITOR hMoniteur, MONITORINFO* pInfo);
// The first adapter of the shared object whose monitor is the window's; 0 when none matches.
uint32_t nAdaptateurDeFenetre(HWND hFenetre);

namespace ox {
// Where the shared object stands: -1 not tried yet, 9 while trying or after success, 0 when unavailable.
int32_t nNiveauDirect3D();
int32_t nUsagesDirect3D();
}  // namespace ox

#endif  // BRIDGE_DIRECT3D_SHARED_DIRECT3D_H_
