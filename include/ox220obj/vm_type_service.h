// IServiceTypesVM: the VM's type service (service 9, pclServiceTypesVM). It designates the language types that
// the library uses and creates the VM-side objects that controls and elements keep (IObjetTypesVM). The host
// implements it; the link, CClientTypesVM and the controls' secondary interface call it. Calling convention:
// stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_TYPE_SERVICE_H
#define OX220OBJ_VM_TYPE_SERVICE_H

#include <ox220obj/abi.h>

class IObjetTypesVM;  // <ox220obj/vm_type_object.h>

namespace ox {
inline constexpr int32_t kTypeServiceBindsTypes = 2;  // lowest version for Execution(4963) to bind types
inline constexpr int32_t kTypeServiceHasText = 3;     // lowest version whose slot 5 is used
}  // namespace ox

class IServiceTypesVM {
 public:
  OX_SLOTS_BEGIN();
  // The service's own version.
  OX_SLOT(0) virtual int32_t OXSTDCALL nGetVersion() = 0;
  // A type handle for a descriptor record; the record's form is the VM's.
  OX_SLOT(1) virtual void* OXSTDCALL pclGetTypeHandle(const void* pDescripteur) = 0;
  // An object for a control's secondary interface, which keeps it (pclGetObjetVM).
  OX_SLOT(2) virtual IObjetTypesVM* OXSTDCALL pclCreeObjetInterface(void* pInterfaceSecondaire) = 0;
  // An object for a client holder (CClientTypesVM), which keeps it.
  OX_SLOT(3) virtual IObjetTypesVM* OXSTDCALL pclCreeObjetClient(void* pClient) = 0;
  // The language type that an 8-bit descriptor text designates ("+:010:13:COM:géoPosition", in UTF-8), or null.
  // pContexte is the context pointer of Execution(4963).
  OX_SLOT(4) virtual void* OXSTDCALL pclGetType(const char* pszDescripteur, void* pContexte) = 0;
  // A text made from the caller's current text (pszTexte) and a second text, as a VM string stored in
  // *ppChaineVM (one reference for the caller, who releases it). Called only when the version is 3 or more.
  // The answer is not read.
  OX_SLOT(5)
  virtual int32_t OXSTDCALL nTexte(wchar_t** ppChaineVM, const wchar_t* pszTexte, const wchar_t* pszTexte2,
                                   OXMOT nValeur) = 0;

  OX_INTERFACE_BODY(IServiceTypesVM)
};

#endif  // OX220OBJ_VM_TYPE_SERVICE_H
