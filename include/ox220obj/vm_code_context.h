// IContexteCode: the code context of running ZLangage code, which the VM answers through
// IMachineVirtuelle::pclGetContexteCode. The host implements it; the language functions call it. The VM names
// these operations without numbers: the slots are our choice. Calling convention: stdcall with the object first
// (our choice).
#ifndef OX220OBJ_VM_CODE_CONTEXT_H
#define OX220OBJ_VM_CODE_CONTEXT_H

#include <ox220obj/abi.h>

class IContexteCode {
 public:
  OX_SLOTS_BEGIN();
  // The object whose code runs (a window's or a control's interface object), or null.
  OX_SLOT(0) virtual void* OXSTDCALL pclGetObjet() = 0;
  // The enclosing code context, or null.
  OX_SLOT(1) virtual IContexteCode* OXSTDCALL pclGetContexteParent() = 0;
  // The kind of code (the VM's numbering).
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetGenre() = 0;
  // The identifier of the code (the VM's numbering).
  OX_SLOT(3) virtual int32_t OXSTDCALL nGetIdentifiant() = 0;
  // Whether this code may not create controls at run time.
  OX_SLOT(4) virtual OXBOOL OXSTDCALL bCreationRefusee() = 0;

  OX_INTERFACE_BODY(IContexteCode)
};

#endif  // OX220OBJ_VM_CODE_CONTEXT_H
