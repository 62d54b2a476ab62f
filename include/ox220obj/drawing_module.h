// IFabriquePeintre: the drawing module "VuvuZed" (47, 61; <ox220obj/module_manager.h>), which makes the painters
// of drawing contexts, the image objects and the classes of border elements (<ox220obj/border_elements.h>). The
// host implements it; the library (draw/) asks the module manager for it, makes one painter and releases the
// module after each request; a border is given a factory that its user keeps. Calling convention: the COM one,
// stdcall with the object first. Slots 6, 7, 23 and 232 are the module's; slot 24 is our choice.
#ifndef OX220OBJ_DRAWING_MODULE_H
#define OX220OBJ_DRAWING_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IClasseElement;  // <ox220obj/border_elements.h>
class IImagePeintre;   // <ox220obj/painter_image.h>
class IPeintre;        // <ox220obj/painter.h>

class IFabriquePeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  // A painter for a device context; the flags are the module's.
  OX_SLOT(7) virtual IPeintre* OXSTDCALL pclCreePeintre(HDC hdc, uint32_t nFlags) = 0;
  OX_RESERVED_8(OXSTDCALL, 8);
  OX_RESERVED_4(OXSTDCALL, 16);
  OX_RESERVED_2(OXSTDCALL, 20);
  OX_RESERVED_1(OXSTDCALL, 22);
  // A painter for two device contexts.
  OX_SLOT(23) virtual IPeintre* OXSTDCALL pclCreePeintreDouble(HDC hdc, HDC hdc2, uint32_t nFlags) = 0;
  // A new, reference-counted image object, or null (our choice of number).
  OX_SLOT(24) virtual IImagePeintre* OXSTDCALL pclCreeImage(uint32_t nFlags) = 0;
  OX_RESERVED_64(OXSTDCALL, 25);
  OX_RESERVED_64(OXSTDCALL, 89);
  OX_RESERVED_64(OXSTDCALL, 153);
  OX_RESERVED_8(OXSTDCALL, 217);
  OX_RESERVED_4(OXSTDCALL, 225);
  OX_RESERVED_2(OXSTDCALL, 229);
  OX_RESERVED_1(OXSTDCALL, 231);
  // The class of elements of a key (ox::kCleClasseTrait, ox::kCleClasseCoin), or null for a key the module does not
  // know; the library passes 0 as nZero.
  OX_SLOT(232) virtual IClasseElement* OXSTDCALL pclGetClasse(const wchar_t* pszCle, int32_t nZero) = 0;
  OX_SLOTS_END(233);

  OX_INTERFACE_BODY(IFabriquePeintre)
};

#endif  // OX220OBJ_DRAWING_MODULE_H
