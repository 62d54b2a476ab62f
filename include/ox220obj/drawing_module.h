// IFabriquePeintre: the drawing module "VuvuZed" (47, 61; <ox220obj/module_manager.h>), which makes the painters
// of drawing contexts and the image objects. The host implements it; the library (draw/) asks the module
// manager for it, makes one painter and releases the module after each request. Calling convention: the COM
// one, stdcall with the object first. Slots 6, 7 and 23 are the module's; slot 24 is our choice.
#ifndef OX220OBJ_DRAWING_MODULE_H
#define OX220OBJ_DRAWING_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IImagePeintre;  // <ox220obj/painter_image.h>
class IPeintre;       // <ox220obj/painter.h>

class IFabriquePeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL);
  OX_RESERVED_2(OXSTDCALL);  // 0 to 5
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  // A painter for a device context; the flags are the module's.
  OX_SLOT(7) virtual IPeintre* OXSTDCALL pclCreePeintre(HDC hdc, uint32_t nFlags) = 0;
  OX_RESERVED_8(OXSTDCALL);
  OX_RESERVED_4(OXSTDCALL);
  OX_RESERVED_2(OXSTDCALL);
  OX_RESERVED_1(OXSTDCALL);  // 8 to 22
  // A painter for two device contexts.
  OX_SLOT(23) virtual IPeintre* OXSTDCALL pclCreePeintreDouble(HDC hdc, HDC hdc2, uint32_t nFlags) = 0;
  // A new, reference-counted image object, or null (our choice of number).
  OX_SLOT(24) virtual IImagePeintre* OXSTDCALL pclCreeImage(uint32_t nFlags) = 0;

  OX_INTERFACE_BODY(IFabriquePeintre)
};

#endif  // OX220OBJ_DRAWING_MODULE_H
