// CInterfaceChampImage: the interface object of an image control.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/image_interface.h>

#include "controls/base/interface_object.h"

class CChampImage;

// What other modules set and read of an image control, in the slots of `IInterfaceChampImage`: its picture and
// source rectangle, its display mode and parameters, its clickable, frame, scrolling and loading options.
class CInterfaceChampImage : public CInterfaceChamp {
 public:
  explicit CInterfaceChampImage(CChampImage& image);
  CChampImage& Image() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_IMAGE_TYPE_SLOTS, 220);
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_INTERFACE_H_
