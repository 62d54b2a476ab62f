// ConvertitRectangle: moves a rectangle from a coordinate space of one control to a coordinate space of another,
// through the screen, mirroring it where a right-to-left window lays its coordinates out from the right.
#ifndef CONTROLS_BASE_CONTROL_RECTANGLES_H_
#define CONTROLS_BASE_CONTROL_RECTANGLES_H_

#include <windows.h>

#include <stdint.h>

class CChamp;

namespace ox {
enum RectangleSpace : int32_t {
  kSpaceOwnClient = 0,     // the client area of the control's own native window
  kSpaceInParent = 1,      // the control's position in its parent (its x and y fields)
  kSpaceParentClient = 2,  // the client area of the control's parent window
};
}  // namespace ox

// Another space than the three leaves the rectangle where it is on the way to the screen, and in screen
// coordinates on the way from it.
void ConvertitRectangle(RECT& rect, CChamp& source, int32_t nEspaceSource, CChamp& cible, int32_t nEspaceCible);

#endif  // CONTROLS_BASE_CONTROL_RECTANGLES_H_
