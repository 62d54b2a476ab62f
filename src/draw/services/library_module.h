// The module whose resources the drawing code loads: the one that holds this code (the library itself, or a
// program linked with its objects), found from an address of its own rather than from start-up.
#ifndef DRAW_SERVICES_LIBRARY_MODULE_H_
#define DRAW_SERVICES_LIBRARY_MODULE_H_

#include <windows.h>

HINSTANCE hInstanceBibliotheque();

#endif  // DRAW_SERVICES_LIBRARY_MODULE_H_
