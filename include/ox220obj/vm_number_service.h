// The VM's number service and its number objects, which hold the values of type code 13. The VM's own
// pQueryProxy(102) answers the service; the host implements both; the library's code-13 converter calls them.
// Calling convention: stdcall with the object first (our choice). The number objects' slots are not given by
// the VM: they are our choice.
#ifndef OX220OBJ_VM_NUMBER_SERVICE_H
#define OX220OBJ_VM_NUMBER_SERVICE_H

#include <ox220obj/abi.h>

// The VM's exported "pQueryProxy", looked up by bInitZLConvFromVM.
typedef void*(OXCDECL* OXPFN_QueryProxyVM)(int32_t nObjet);
inline constexpr char kNomQueryProxyVM[] = "pQueryProxy";

namespace ox {
inline constexpr int32_t kVmNumberServiceProxy = 102;
inline constexpr int32_t kVmNumberDataSize = 18;  // bytes of a number object's data
}  // namespace ox

// A number object (type code 13). All slots are our choice.
class INombreVM {
 public:
  OX_SLOTS_BEGIN();
  // Copies the 18 data bytes to pDestination.
  OX_SLOT(0) virtual void OXSTDCALL LitDonnees(void* pDestination) = 0;
  // Sets the number from 18 data bytes.
  OX_SLOT(1) virtual void OXSTDCALL EcritDonnees(const void* pSource) = 0;
  // True when the number is zero or more.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bEstPositif() = 0;

  OX_INTERFACE_BODY(INombreVM)
};

class IServiceNombresVM {
 public:
  OX_SLOTS_BEGIN();
  // A new number object holding zero; the library passes 0.
  OX_SLOT(0) virtual INombreVM* OXSTDCALL pclCreeNombre(int32_t nZero) = 0;
  // Releases a number object made by slot 0.
  OX_SLOT(1) virtual void OXSTDCALL LibereNombre(INombreVM* pNombre) = 0;

  OX_INTERFACE_BODY(IServiceNombresVM)
};

#endif  // OX220OBJ_VM_NUMBER_SERVICE_H
