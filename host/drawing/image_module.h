// The image module "MainIMG" of the host (image_module.cpp): its live module objects and the pictures
// they loaded by name, for the leak check, and the palette that windows hand to it.
#ifndef OX220VM_DRAWING_IMAGE_MODULE_H
#define OX220VM_DRAWING_IMAGE_MODULE_H

#include <windows.h>

#include <stdint.h>

namespace ox::host {

long LiveImageModules();
// The palette that a window last handed to an image module (null before any), and the mode it came with.
HPALETTE LastImagePalette(int32_t* mode);

}  // namespace ox::host

#endif  // OX220VM_DRAWING_IMAGE_MODULE_H
