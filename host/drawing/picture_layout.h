// Where a picture lands in a rectangle for a display mode (the low word of the display parameters' options word)
// and its alignment flags: 1 natural size, 2 centred, 3 stretched, 4 tiled, 5 and 6 fitted inside with its
// proportions, 7 and 8 filling the rectangle with its proportions (cut at its edges), 9 and 10 fitted inside but
// never enlarged; the even fitting modes centre the picture. Any other mode draws at natural size.
#ifndef OX220VM_DRAWING_PICTURE_LAYOUT_H
#define OX220VM_DRAWING_PICTURE_LAYOUT_H

#include <windows.h>

#include <stdint.h>

namespace ox::host {

// Display modes and flags of the options word.
inline constexpr uint32_t kModeNatural = 1;
inline constexpr uint32_t kModeCentred = 2;
inline constexpr uint32_t kModeStretched = 3;
inline constexpr uint32_t kModeTiled = 4;
inline constexpr uint32_t kModeFit = 5;
inline constexpr uint32_t kModeFitCentred = 6;
inline constexpr uint32_t kModeFill = 7;
inline constexpr uint32_t kModeFillCentred = 8;
inline constexpr uint32_t kModeFitNoEnlarge = 9;
inline constexpr uint32_t kModeFitNoEnlargeCentred = 10;
inline constexpr uint32_t kFlagCentreVertically = 0x10000;
inline constexpr uint32_t kFlagBottom = 0x20000;
inline constexpr uint32_t kFlagCentreHorizontally = 0x40000;
inline constexpr uint32_t kFlagRight = 0x80000;
inline constexpr uint32_t kFlagQuality = 0x200000;
inline constexpr uint32_t kFlagCircular = 0x1000000;

// Where a picture lands (LayOutPicture).
struct PictureLayout {
  RECT destination;  // the whole picture (one tile when tiled); it may stand out of the rectangle
  bool tiled;        // the destination repeats across and down the rectangle from its place
};

// The layout of a picture of natural size (width, height, in device pixels) in a rectangle.
PictureLayout LayOutPicture(uint32_t options, double width, double height, const RECT& rectangle);

}  // namespace ox::host

#endif  // OX220VM_DRAWING_PICTURE_LAYOUT_H
