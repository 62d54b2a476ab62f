// The export through which a host program shows a native menu with the library's own look.
#include <windows.h>

#include <ox220obj/exports.h>

#include "windows/menu/menu.h"

// The arguments of TrackPopupMenu; the flags and the reserved value are not used. The chosen option reaches the
// window as WM_COMMAND posted to its queue; the answer carries nothing.
extern "C" OXBOOL OXCDECL OXTrackPopupMenuLookXP(HMENU hMenu, UINT /*nDrapeaux*/, int32_t x, int32_t y,
                                                 int32_t /*nReserve*/, HWND hFenetre) {
  CMenu* pclMenu = pclCreeMenuDepuisNatif(hMenu);
  if (!pclMenu) return OXFALSE;
  pclMenu->SetEtatStyle(1);
  CMenu::AfficheMenuContextuel(pclMenu, nullptr, hFenetre, x, y);
  pclMenu->nLibereReference();
  return OXFALSE;
}
