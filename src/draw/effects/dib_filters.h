// Pixel filters over packed 24-bit DIBs, with which the drop shadows soften and darken: a box blur and a
// darkening through a mask.
#ifndef DRAW_EFFECTS_DIB_FILTERS_H_
#define DRAW_EFFECTS_DIB_FILTERS_H_

#include <windows.h>

#include <stdint.h>

// Each pixel of the destination is the mean of the size x size square of the source at the same top-left.
// Both are 24-bit packed DIBs; the destination is largeur x hauteur, the source at least as large plus size - 1.
void FloutageBoite(HGLOBAL source, HGLOBAL destination, int32_t largeur, int32_t hauteur, int32_t taille);
// Under white the image keeps its pixels; under black it keeps `intensite` per cent of them.
void AssombritParMasque(HGLOBAL image, HGLOBAL masque, const RECT& rect, int32_t intensite);

#endif  // DRAW_EFFECTS_DIB_FILTERS_H_
