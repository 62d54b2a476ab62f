// The drawing side of the stand-in host, as tests and the gallery see it: the drawing module "VuvuZed", the
// model module "MainModel" and the image module "MainIMG" are offered through the module service under their keys;
// these are the counts of their live objects, for the leak check.
#ifndef OX220VM_DRAWING_DRAWING_H
#define OX220VM_DRAWING_DRAWING_H

#include <windows.h>

#include <stdint.h>

#include "host.h"

namespace ox::host {

// Painters, pictures, fonts, text layouts, models and module objects alive now.
OX_HOST_API long LiveDrawingObjects();
// Bar-code engines of the runtime's object factory alive now.
OX_HOST_API long LiveBarcodeEngines();
// Hands the drawing modules' live counts to a leak checker, as RegisterLeakCounters does.
OX_HOST_API void RegisterDrawingLeakCounters(void (*registrar)(const char* name, long (*count)()));
// The palette that a window last handed to an image module on a display of 256 colours or fewer (null before any),
// and the mode word it came with. The stand-in host draws its pictures in true colour and only keeps it.
OX_HOST_API HPALETTE LastImagePalette(int32_t* mode);
// A test's hook: while set, the image module encodes no bitmap, to a file or to bytes, and says it failed, as it does
// for a bitmap that it cannot read. Off when the host starts.
OX_HOST_API void SetBitmapEncodingFails(bool fails);
// How many picture files' bytes have been decoded since the host started: a test sees whether work decodes again.
OX_HOST_API long PicturesDecoded();
// How many of them were plain 24-bit bitmaps read straight into a surface, without the general decoder.
OX_HOST_API long PlainBitmapsRead();

}  // namespace ox::host

#endif  // OX220VM_DRAWING_DRAWING_H
