// IReferenceChamp: a control reference (language type 0x39 or 0x1039). It is the common table of every interface
// object through which the library hands one of its controls, windows or elements to the VM: the second table of
// a control's CInterfaceChamp, the only table of an element's interface object. 102 slots in a fixed order, which
// the VM and the other modules call by place; each forwards to the designated object's root operations. The
// library implements it (controls/base: CInterfaceChamp; the element interfaces); the VM and the language
// functions call it. Calling convention: stdcall with the object first (our choice, as the VM's own objects).
// Slots not named here forward to root operations that the library has not built yet or do nothing; they keep
// their numbers and answer 0 until they are named.
#ifndef OX220OBJ_CONTROL_REFERENCE_H
#define OX220OBJ_CONTROL_REFERENCE_H

#include <ox220obj/abi.h>

class CObjet;   // the library's root object; opaque to the host
class CValeur;  // <ox220obj/value.h>

namespace ox {
inline constexpr int32_t kCommonTableSlotCount = 102;
}  // namespace ox

class IReferenceChamp {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the interface object; the designated object is not touched.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the designated object (the interface object has no count of its own).
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  // The designated object (a control's root part, a window's, a column's or another element's).
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  OX_SLOT(5) virtual void OXSTDCALL SetNom(const wchar_t* pszNom) = 0;
  // The 64-bit instance identifier, and a new one.
  OX_SLOT(6) virtual uint64_t OXSTDCALL nGetIdUnique() = 0;
  OX_SLOT(7) virtual void OXSTDCALL NouvelIdentifiant() = 0;
  OX_RESERVED_4(OXSTDCALL);  // 8 to 11: data context, element at an index, window, named child's interface
  OX_RESERVED_8(OXSTDCALL);  // 12 to 19
  OX_RESERVED_1(OXSTDCALL);  // 20
  // The factory type number.
  OX_SLOT(21) virtual int32_t OXSTDCALL nGetTypeChamp() = 0;
  OX_RESERVED_2(OXSTDCALL);  // 22, 23
  OX_RESERVED_1(OXSTDCALL);  // 24
  // Sets the instance identifier from its low and high words.
  OX_SLOT(25) virtual void OXSTDCALL SetIdUnique(uint32_t nBas, uint32_t nHaut) = 0;
  OX_RESERVED_32(OXSTDCALL);  // 26 to 57
  OX_RESERVED_8(OXSTDCALL);   // 58 to 65
  OX_RESERVED_4(OXSTDCALL);   // 66 to 69
  // The designated object, as slot 3.
  OX_SLOT(70) virtual CObjet* OXSTDCALL pclGetObjet() = 0;
  OX_RESERVED_2(OXSTDCALL);  // 71, 72: named child as an object, the complete object's interface object
  // The parent's common table with one reference, or null without a parent.
  OX_SLOT(73) virtual IReferenceChamp* OXSTDCALL pclGetReferenceParent() = 0;
  OX_RESERVED_8(OXSTDCALL);  // 74 to 81
  OX_RESERVED_4(OXSTDCALL);  // 82 to 85: 83 reads a property by number into a receiver
  OX_RESERVED_2(OXSTDCALL);  // 86, 87
  OX_RESERVED_1(OXSTDCALL);  // 88
  // Property by number. The set answers 1 on success; both let the library's errors pass to the caller.
  OX_SLOT(89) virtual int32_t OXSTDCALL nSetPropriete(int32_t nPropriete, CValeur* pValeur) = 0;
  OX_SLOT(90) virtual void OXSTDCALL GetPropriete(int32_t nPropriete, CValeur* pValeur) = 0;
  OX_RESERVED_8(OXSTDCALL);  // 91 to 98
  OX_RESERVED_2(OXSTDCALL);  // 99, 100
  OX_RESERVED_1(OXSTDCALL);  // 101
  OX_SLOTS_END(102);

  OX_INTERFACE_BODY(IReferenceChamp)
};

#endif  // OX220OBJ_CONTROL_REFERENCE_H
