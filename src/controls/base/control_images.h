// Pictures loaded by name for the controls, outside any one control.
#ifndef CONTROLS_BASE_CONTROL_IMAGES_H_
#define CONTROLS_BASE_CONTROL_IMAGES_H_

#include <windows.h>

#include <stdint.h>

class IImageChargee;
class IImagePeintre;

// A picture file as an image object of the drawing module, loaded with the mode; its size in `taille`. Null, the
// size {0, 0}, when it does not load.
IImagePeintre* ChargeImagePeintre(const wchar_t* pszNom, uint32_t nMode, SIZE& taille);
// A picture through the application context's image module; the option goes to the picture before its size is
// taken. Null when it does not load.
IImageChargee* ChargeImageModule(const wchar_t* pszNom, uint32_t nMode, SIZE& taille, uint32_t nOption);

#endif  // CONTROLS_BASE_CONTROL_IMAGES_H_
