// IRessourcesVM: the project's resources as runtime slot 296 (`IMachineVirtuelle::pclGetRessources`) answers
// them: elements counted by kind, each read into a byte buffer. The VM implements it; the library reads the
// compiled dialog descriptions (kind 9) through it. The VM names these operations without numbers: the slots are
// our choice. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_RESOURCES_H
#define OX220OBJ_VM_RESOURCES_H

#include <ox220obj/abi.h>

class ITampon;  // <ox220obj/byte_buffer.h>

namespace ox {
inline constexpr int32_t kResourceDialogDescriptions = 9;
}  // namespace ox

class IRessourcesVM {
 public:
  OX_SLOTS_BEGIN();
  // Releases the list.
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  // The number of elements of the kind.
  OX_SLOT(1) virtual int32_t OXSTDCALL nNombre(int32_t nGenre) = 0;
  // Element nIndice (from 0) of the kind into the buffer; false when there is none.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bLit(int32_t nGenre, int32_t nIndice, ITampon* pTampon) = 0;

  OX_INTERFACE_BODY(IRessourcesVM)
};

#endif  // OX220OBJ_VM_RESOURCES_H
