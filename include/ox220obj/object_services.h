// IServicesObjet: the object-services interface that every root object of the library (element, control,
// window) shares with other modules, which may receive it instead of the object. 64 slots; most answer fixed
// defaults. The library implements it (controls/base: CServicesObjet); the VM and the other modules call it.
// Calling convention: stdcall with the object first (our choice, as the interface objects).
#ifndef OX220OBJ_OBJECT_SERVICES_H
#define OX220OBJ_OBJECT_SERVICES_H

#include <ox220obj/abi.h>

namespace ox {
inline constexpr int32_t kObjectServicesSlotCount = 64;
// The answer of slot 25.
inline constexpr int32_t kObjectServicesKind = 29;
}  // namespace ox

class IServicesObjet {
 public:
  OX_SLOTS_BEGIN();
  // Add and drop a reference of the object.
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  // An element's: adds a reference and answers this interface. A control's: answers its control interface.
  OX_SLOT(2) virtual void* OXSTDCALL pclGetObjetServi() = 0;
  OX_RESERVED_2(OXSTDCALL, 3);
  OX_RESERVED_1(OXSTDCALL, 5);
  // True.
  OX_SLOT(6) virtual OXBOOL OXSTDCALL bDisponible() = 0;
  // The object's own interface object, with one reference.
  OX_SLOT(7) virtual void* OXSTDCALL pclGetInterface() = 0;
  OX_RESERVED_16(OXSTDCALL, 8);
  OX_RESERVED_1(OXSTDCALL, 24);
  OX_SLOT(25) virtual int32_t OXSTDCALL nGetGenre() = 0;
  // Null.
  OX_SLOT(26) virtual void* OXSTDCALL pclGetAucun() = 0;
  OX_RESERVED_32(OXSTDCALL, 27);
  OX_RESERVED_4(OXSTDCALL, 59);
  OX_RESERVED_1(OXSTDCALL, 63);
  OX_SLOTS_END(64);

  OX_INTERFACE_BODY(IServicesObjet)
};

#endif  // OX220OBJ_OBJECT_SERVICES_H
