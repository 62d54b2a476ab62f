// IObjetTypesVM: an object that the VM's type service creates for a control, an element or a client holder
// (CClientTypesVM). The library only forwards calls to it; their meaning is the VM's. The host implements it.
// Calling convention: stdcall with the object first (our choice). Values a, b, c, d are the callers' own.
#ifndef OX220OBJ_VM_TYPE_OBJECT_H
#define OX220OBJ_VM_TYPE_OBJECT_H

#include <ox220obj/abi.h>

class IObjetTypesVM {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibereReference() = 0;
  OX_RESERVED_4(OXSTDCALL, 2);
  OX_RESERVED_1(OXSTDCALL, 6);
  // pContexteClient: the address of the holder's client context.
  OX_SLOT(7) virtual int32_t OXSTDCALL nAppelle7(OXMOT a, void* pContexteClient, OXMOT b) = 0;
  OX_SLOT(8) virtual int32_t OXSTDCALL nAppelle8(OXMOT a, OXMOT b, OXMOT c, void* pContexteClient, OXMOT d) = 0;
  // Called once before the holder drops the object.
  OX_SLOT(9) virtual void OXSTDCALL AvantLiberation() = 0;
  OX_SLOT(10) virtual int32_t OXSTDCALL nAppelle10(OXMOT a, OXMOT nZero) = 0;
  OX_SLOT(11) virtual int32_t OXSTDCALL nAppelle11(OXMOT a, OXMOT b, OXMOT c, OXMOT nZero) = 0;
  OX_RESERVED_4(OXSTDCALL, 12);
  OX_RESERVED_1(OXSTDCALL, 16);
  OX_SLOT(17) virtual int32_t OXSTDCALL nAppelle17(OXMOT a, OXMOT nZero) = 0;
  OX_SLOT(18) virtual int32_t OXSTDCALL nAppelle18(OXMOT a, OXMOT b, OXMOT c, OXMOT nZero) = 0;
  OX_RESERVED_16(OXSTDCALL, 19);
  OX_RESERVED_4(OXSTDCALL, 35);
  // A text, as a VM string stored in *ppChaineVM (one reference for the caller); used when the type service is
  // older than version 3.
  OX_SLOT(39)
  virtual int32_t OXSTDCALL nTexte(wchar_t** ppChaineVM, const wchar_t* pszTexte, const wchar_t* pszTexte2,
                                   OXMOT nValeur) = 0;

  OX_INTERFACE_BODY(IObjetTypesVM)
};

#endif  // OX220OBJ_VM_TYPE_OBJECT_H
