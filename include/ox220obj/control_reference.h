// IReferenceChamp: a control reference (language type 0x39 or 0x1039), the second interface of the interface
// object CInterfaceChamp through which the library hands one of its controls, windows or elements to the VM.
// The library implements it (controls/base); the VM and the language functions call it. The VM names its
// operations without numbers: the slots are our choice. Calling convention: stdcall with the object first (our
// choice).
#ifndef OX220OBJ_CONTROL_REFERENCE_H
#define OX220OBJ_CONTROL_REFERENCE_H

#include <ox220obj/abi.h>

class CChamp;  // the library's control interface; opaque to the host

class IReferenceChamp {
 public:
  OX_SLOTS_BEGIN();
  // Drops the reference that the caller holds.
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  // The referenced object's name, for messages.
  OX_SLOT(1) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  // A reference to a relative of the referenced object by name (mode 2: among its siblings), or null; the
  // caller releases it.
  OX_SLOT(2) virtual IReferenceChamp* OXSTDCALL pclChercheRelatif(const wchar_t* pszNom, int32_t nMode) = 0;
  // The control interface of the designated object (a control, a window, a column or another element), or null
  // when the reference designates nothing.
  OX_SLOT(3) virtual CChamp* OXSTDCALL pclGetElement() = 0;

  OX_INTERFACE_BODY(IReferenceChamp)
};

#endif  // OX220OBJ_CONTROL_REFERENCE_H
