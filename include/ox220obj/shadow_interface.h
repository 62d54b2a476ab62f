// IOmbre: the interface object of a drop shadow, made on the shadow's first request and handed out with a
// reference added to the shadow. Calling convention: thiscall.
#ifndef OX220OBJ_SHADOW_INTERFACE_H
#define OX220OBJ_SHADOW_INTERFACE_H

#include <ox220obj/abi.h>

class IOmbre {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 12); the shadow lives on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  OX_SLOT(2) virtual void OXTHISCALL Libere() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetOmbre() = 0;
  // 0 to 100; a larger value is ignored.
  OX_SLOT(4) virtual void OXTHISCALL SetIntensite(int32_t nIntensite) = 0;
  OX_SLOT(5) virtual int32_t OXTHISCALL nGetIntensite() = 0;
  // Odd and at least 3; any other value is ignored.
  OX_SLOT(6) virtual void OXTHISCALL SetTailleFlou(int32_t nTaille) = 0;
  OX_SLOT(7) virtual int32_t OXTHISCALL nGetTailleFlou() = 0;
  OX_SLOT(8) virtual void OXTHISCALL SetDecalageX(int32_t nDecalage) = 0;
  OX_SLOT(9) virtual int32_t OXTHISCALL nGetDecalageX() = 0;
  OX_SLOT(10) virtual void OXTHISCALL SetDecalageY(int32_t nDecalage) = 0;
  OX_SLOT(11) virtual int32_t OXTHISCALL nGetDecalageY() = 0;
  OX_SLOT(12) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(13);

  OX_INTERFACE_BODY(IOmbre)
};

#endif  // OX220OBJ_SHADOW_INTERFACE_H
