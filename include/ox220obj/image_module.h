// IModuleImage: the image module "MainIMG" (1, 25; <ox220obj/module_manager.h>), which makes pictures for the
// library's image caches. The host implements it; the library asks the module manager for it and keeps it until
// it releases it (slot 6, as the other modules). Calling convention: stdcall with the object first (our choice, as
// the drawing module). The slots that the application context's loaders use (7, 16, 53 to 56, 61) are kept free;
// slots 62 and 63 are our choice.
#ifndef OX220OBJ_IMAGE_MODULE_H
#define OX220OBJ_IMAGE_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IImagePeintre;  // <ox220obj/painter_image.h>

class IModuleImage {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL);
  OX_RESERVED_2(OXSTDCALL);  // 0 to 5
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  OX_RESERVED_32(OXSTDCALL);
  OX_RESERVED_16(OXSTDCALL);
  OX_RESERVED_4(OXSTDCALL);
  OX_RESERVED_2(OXSTDCALL);
  OX_RESERVED_1(OXSTDCALL);  // 7 to 61
  // The sharing query: 0 lets owners share the images and bitmaps they make from the same resource.
  OX_SLOT(62) virtual int32_t OXSTDCALL nRefusePartage() = 0;
  // A new image object of the drawing module from a copy of a bitmap (the caller keeps its bitmap), or null.
  OX_SLOT(63) virtual IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP hBitmap) = 0;
  OX_SLOTS_END(64);

  OX_INTERFACE_BODY(IModuleImage)
};

#endif  // OX220OBJ_IMAGE_MODULE_H
