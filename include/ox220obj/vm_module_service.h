// IServiceModulesVM: the VM's module and object service (service 7, pclServiceModulesVM, or handed over in the
// link's creation request). It answers the interface of a sibling module or runtime object by key and two
// numbers, in the same form as the module manager's slot 7 (<ox220obj/module_manager.h>). The host implements
// it; the component entries and the spreadsheet call it. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_VM_MODULE_SERVICE_H
#define OX220OBJ_VM_MODULE_SERVICE_H

#include <ox220obj/abi.h>

class CXError;  // <ox220obj/error.h>

class IServiceModulesVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_RESERVED_1(OXSTDCALL, 6);
  // The interface for a key ("MainModel" 11/70, "ParseurFactory" 2/5, "CompilateurFormuleXLS" 2/46,
  // "DocumentXLS" ?/46), or null; a failure may be described in pErreur (which may be null).
  OX_SLOT(7)
  virtual void* OXSTDCALL pclGetInterface(int32_t nNombre1, int32_t nNombre2, const wchar_t* pszCle,
                                          CXError* pErreur) = 0;

  OX_INTERFACE_BODY(IServiceModulesVM)
};

#endif  // OX220OBJ_VM_MODULE_SERVICE_H
