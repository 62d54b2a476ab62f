/*
 * Turns a display mode into a scale, then places the scaled picture by its alignment flags.
 * Stretched and tiled modes return early, so neither the scale nor the flags affect them.
 */
#include "picture_layout.h"

#include <math.h>

#include <algorithm>

namespace ox::host {

PictureLayout LayOutPicture(uint32_t options, double width, double height, const RECT& rectangle) {
  const uint32_t mode = options & 0xFFFF;
  const double areaWidth = rectangle.right - rectangle.left, areaHeight = rectangle.bottom - rectangle.top;
  // A ratio with a zero picture side counts as 0.
  const double across = width > 0 ? areaWidth / width : 0, down = height > 0 ? areaHeight / height : 0;
  double scale = 1.0;
  bool centred = false;
  switch (mode) {
    case kModeStretched:
      return {rectangle, false};
    case kModeTiled: {
      // Held to at least one pixel, because the thumbnail code steps by this size when it repeats
      // the tile.
      const LONG w = std::max<LONG>(1, lround(width)), h = std::max<LONG>(1, lround(height));
      return {{rectangle.left, rectangle.top, rectangle.left + w, rectangle.top + h}, true};
    }
    case kModeCentred:
      centred = true;
      break;
    case kModeFitCentred:
      centred = true;
      [[fallthrough]];
    case kModeFit:
      // A 400 by 200 picture in a 100 by 100 area has ratios 0.25 and 0.5: fitting gives 100 by
      // 50, filling gives 200 by 100.
      scale = std::min(across, down);
      break;
    case kModeFillCentred:
      centred = true;
      [[fallthrough]];
    case kModeFill:
      scale = std::max(across, down);
      break;
    case kModeFitNoEnlargeCentred:
      centred = true;
      [[fallthrough]];
    case kModeFitNoEnlarge:
      scale = std::min({across, down, 1.0});
      break;
    default:
      break;
  }
  const LONG w = lround(width * scale), h = lround(height * scale);
  LONG left = rectangle.left, top = rectangle.top;
  const LONG spareWidth = static_cast<LONG>(areaWidth) - w, spareHeight = static_cast<LONG>(areaHeight) - h;
  if (options & kFlagRight) {
    left = rectangle.right - w;
  } else if (centred || (options & kFlagCentreHorizontally)) {
    // The spare is negative when the picture is wider than the area: 200 in 100 starts 50 pixels
    // left of it.
    left += spareWidth / 2;
  }
  if (options & kFlagBottom) {
    top = rectangle.bottom - h;
  } else if (centred || (options & kFlagCentreVertically)) {
    top += spareHeight / 2;
  }
  return {{left, top, left + w, top + h}, false};
}

}  // namespace ox::host
