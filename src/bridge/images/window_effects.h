// Services of the application context for pictures that belong to no control: the media file extensions, the
// collection objects handed to the host, and a transition effect played over a window.
#ifndef BRIDGE_IMAGES_WINDOW_EFFECTS_H_
#define BRIDGE_IMAGES_WINDOW_EFFECTS_H_

#include <windows.h>

#include <stdint.h>

class CXError;

// The media file extensions, each followed by a tab.
const wchar_t* pszExtensionsMedia();

// A collection object made from the source (or empty without one), as its interface; null when collections
// cannot be made.
void* pclCreeCollection(void* pclSource);

// Plays a transition effect of the source picture (width x height) centred over the window. Answers the
// effect's result, or 0 when nothing was played (error 10148 when the effect could not be prepared).
int32_t nJoueEffetFenetre(HWND hFenetre, HDC hdcSource, int32_t nLargeur, int32_t nHauteur, int32_t nEffet,
                          int32_t nDuree, int32_t bOption, CXError* pErreur);

#endif  // BRIDGE_IMAGES_WINDOW_EFFECTS_H_
