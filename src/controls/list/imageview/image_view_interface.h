// CInterfaceChampListeImage: the interface object of an image list view, the list box's operations followed by
// the image view's own (<ox220obj/image_view_interface.h>). The row-image drawing callback is set here and only
// here: a window message never hands over a code address.
#ifndef CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_INTERFACE_H_
#define CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_INTERFACE_H_

#include <ox220obj/image_view_interface.h>

#include "controls/list/list/list_interface.h"

class CChampListeImage;

class CInterfaceChampListeImage : public CInterfaceChampListe {
 public:
  explicit CInterfaceChampListeImage(CChampListeImage& liste);
  CChampListeImage& Images() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

#define OX_IMAGE_VIEW_OWN_SLOTS_(X) OX220OBJ_IMAGE_VIEW_OPERATION_SLOTS(X) OX220OBJ_IMAGE_VIEW_DESTRUCTOR_SLOT(X)
  OX_TYPE_OWN_SLOTS_FROM(ox::kImageViewInterfaceFirstSlot, OX_IMAGE_VIEW_OWN_SLOTS_, ox::kImageViewInterfaceSlotCount);
#undef OX_IMAGE_VIEW_OWN_SLOTS_
};

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_INTERFACE_H_
