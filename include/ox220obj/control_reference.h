// IReferenceChamp: a control reference (language type 0x39 or 0x1039). It is the common table, the second
// interface, of the interface object CInterfaceChamp through which the library hands one of its controls,
// windows or elements to the VM: 102 slots that forward to the referenced object's root operations. The library
// implements it (controls/base: CInterfaceChamp); the VM and the language functions call it.
// Slots 0 to 4 and the order of slots 5 to 10 are the library's; the slots from 11 on are the interface object's
// further forwarders, reserved here until controls/base names them. Calling convention: stdcall with the object
// first (our choice, as the VM's own objects).
#ifndef OX220OBJ_CONTROL_REFERENCE_H
#define OX220OBJ_CONTROL_REFERENCE_H

#include <ox220obj/abi.h>

class CChamp;   // the library's control interface; opaque to the host
class CValeur;  // <ox220obj/value.h>

namespace ox {
inline constexpr int32_t kCommonTableSlotCount = 102;
}  // namespace ox

class IReferenceChamp {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the interface object.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the referenced control (the interface object has no count of its own).
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  // The control interface of the designated object (a control, a window, a column or another element), or null
  // when the reference designates nothing.
  OX_SLOT(3) virtual CChamp* OXSTDCALL pclGetElement() = 0;
  // The referenced object's name, for messages.
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  OX_SLOT(5) virtual int32_t OXSTDCALL nGetIdentifiant() = 0;
  // The 64-bit unique identifier.
  OX_SLOT(6) virtual uint64_t OXSTDCALL nGetIdUnique() = 0;
  // A relative of the referenced object by name (mode 2: among its siblings) as a reference, or null.
  OX_SLOT(7) virtual IReferenceChamp* OXSTDCALL pclChercheRelatif(const wchar_t* pszNom, int32_t nMode) = 0;
  // Property by number.
  OX_SLOT(8) virtual void OXSTDCALL SetProprieteParIndice(int32_t nPropriete, CValeur* pValeur) = 0;
  OX_SLOT(9) virtual void OXSTDCALL GetProprieteParIndice(int32_t nPropriete, CValeur* pValeur) = 0;
  // The control interface pointer itself.
  OX_SLOT(10) virtual CChamp* OXSTDCALL pclGetChamp() = 0;
  OX_RESERVED_64(OXSTDCALL);
  OX_RESERVED_16(OXSTDCALL);
  OX_RESERVED_8(OXSTDCALL);
  OX_RESERVED_2(OXSTDCALL);
  OX_RESERVED_1(OXSTDCALL);  // 11 to 101
  OX_SLOTS_END(102);

  OX_INTERFACE_BODY(IReferenceChamp)
};

#endif  // OX220OBJ_CONTROL_REFERENCE_H
