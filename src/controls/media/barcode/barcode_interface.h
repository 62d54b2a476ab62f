// CInterfaceChampCodeBarre: the interface object of a bar-code control.
#ifndef CONTROLS_MEDIA_BARCODE_BARCODE_INTERFACE_H_
#define CONTROLS_MEDIA_BARCODE_BARCODE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/image_interface.h>

#include "controls/base/interface_object.h"
#include "controls/media/image/image_interface.h"

class CChampCodeBarre;

// What other modules set and read of a bar code, in the slots of `IInterfaceChampCodeBarre`: the image's
// operations, answered as an image's interface object answers them, then the symbology kind, the option word, the
// engine's error text and its three integer options.
class CInterfaceChampCodeBarre : public CInterfaceChamp {
 public:
  explicit CInterfaceChampCodeBarre(CChampCodeBarre& codeBarre);
  CChampCodeBarre& CodeBarre() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_BARCODE_TYPE_SLOTS, 231);

 private:
  // Answers the image's operations; it shares the control and takes no reference of its own.
  CInterfaceChampImage m_image;
};

#endif  // CONTROLS_MEDIA_BARCODE_BARCODE_INTERFACE_H_
