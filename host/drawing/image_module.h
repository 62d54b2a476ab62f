// The image module "MainIMG" of the host (image_module.cpp): its live module objects and the pictures
// they loaded by name, for the leak check.
#ifndef OX220VM_DRAWING_IMAGE_MODULE_H
#define OX220VM_DRAWING_IMAGE_MODULE_H

namespace ox::host {

long LiveImageModules();

}  // namespace ox::host

#endif  // OX220VM_DRAWING_IMAGE_MODULE_H
