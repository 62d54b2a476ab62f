// CInterfaceChampImage: the interface object of an image control.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_

#include "controls/base/interface_object.h"

class CChampImage;

// What other modules set and read of an image control through the shared slots of every control type.
class CInterfaceChampImage : public CInterfaceChamp {
 public:
  explicit CInterfaceChampImage(CChampImage& image);
  CChampImage& Image() const;
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_
