// The GIF writer of the stand-in host: a surface becomes a GIF89a file of one frame, with a palette of its own
// colours when it has at most 256 of them (255 when some pixels are transparent), otherwise of a fixed colour
// cube, and LZW-compressed pixel indices.
#ifndef OX220VM_DRAWING_GIF_ENCODER_H
#define OX220VM_DRAWING_GIF_ENCODER_H

#include <stdint.h>

#include <vector>

#include "surface.h"

namespace ox::host {

// The bytes of a GIF file of the surface; false when it is empty or larger than a GIF holds.
bool EncodeGif(const Surface& surface, std::vector<uint8_t>* bytes);

}  // namespace ox::host

#endif  // OX220VM_DRAWING_GIF_ENCODER_H
