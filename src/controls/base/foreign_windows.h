// Walks over the child windows of a window that tell the windows that the library paints itself from the
// foreign ones (another program's, or one of ours subclassed by another window procedure): whether a tree holds
// a foreign window, invalidating them, and the regions that the library's painting leaves to them.
#ifndef CONTROLS_BASE_FOREIGN_WINDOWS_H_
#define CONTROLS_BASE_FOREIGN_WINDOWS_H_

#include <windows.h>

// A window that no control is attached to, or whose control's window procedure was replaced.
bool bFenetreEtrangere(HWND hFenetre);
// True when the window or any of its visible descendants is foreign.
bool bContientFenetreEtrangere(HWND hFenetre);
// Invalidates the region (with erase) in every foreign window of the tree: the window first, then its visible
// children, recursively.
void InvalideFenetresEtrangeres(HWND hFenetre, HRGN hRegion);
// A new region of the window's rectangle in the ancestor's client coordinates, cut to the shape of the control
// attached to it and to the rectangle of every window between its parent and the ancestor (excluded). The caller
// deletes it.
HRGN hRegionFenetreDansParent(HWND hFenetre, HWND hAncetre);
// Removes from the region (in the ancestor's client coordinates) the area of every visible foreign window below
// the window; the children of a foreign window are not visited, those of the library's windows are.
void RetireFenetresEtrangeres(HWND hAncetre, HWND hFenetre, HRGN hRegion);

#endif  // CONTROLS_BASE_FOREIGN_WINDOWS_H_
