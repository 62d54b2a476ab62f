// The scale of a list's row heights: kept at 96 dpi and at 100 %, shown at the list's DPI, its zoom and its
// window's zoom.
#pragma once

#include <stdint.h>

class CChampListe;

namespace ox {
// A kept row height as the list shows it, at its DPI, its zoom and its window's zoom.
int32_t nHauteurLigneAEchelle(CChampListe& liste, int32_t nHauteur96);
// A row height in pixels brought back to the height kept for it: at 100 % the DPI's own rounding, as every length;
// zoomed, the least kept height that shows at least that many pixels, so that a height measured for zoomed text is
// never cut and the same height set again at the same zoom keeps its value.
int32_t nHauteurLigneHorsEchelle(CChampListe& liste, int32_t nPixels);
// The column that set a table row's height when the height was given by hand or by the program rather than fitted
// to the cells: a zoom shows such a row at its height, scaled, where it fits the others to their zoomed text again.
inline constexpr int32_t kTableRowHeightGiven = -2;
}  // namespace ox
