#include "controls/media/image/image_interface.h"

#include "controls/media/image/image.h"

CInterfaceChampImage::CInterfaceChampImage(CChampImage& image) : CInterfaceChamp(image) {}

CChampImage& CInterfaceChampImage::Image() const { return static_cast<CChampImage&>(Champ()); }
