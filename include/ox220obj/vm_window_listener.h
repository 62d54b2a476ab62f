// IEcouteurFenetresVM: the optional listener of window events that IMachineVirtuelle::pclGetEcouteur answers; the
// library tells it the name of each window it opens. The host implements it. Slot 0 is the VM's "first
// operation"; slot 1 releases. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_WINDOW_LISTENER_H
#define OX220OBJ_VM_WINDOW_LISTENER_H

#include <ox220obj/abi.h>

namespace ox {
inline constexpr int32_t kListenerWindowOpening = 0x30001;
inline constexpr int32_t kListenerWindowClosing = 0x30004;  // the window saves its state as it is destroyed
inline constexpr int32_t kListenerWindowOpened = 0x30005;   // the window's opening has been processed
}  // namespace ox

class IEcouteurFenetresVM {
 public:
  OX_SLOTS_BEGIN();
  // (window name, event code, window name, 0).
  OX_SLOT(0)
  virtual void OXSTDCALL Notifie(const wchar_t* pszFenetre, int32_t nEvenement, const wchar_t* pszNom, OXMOT nZero) = 0;
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;

  OX_INTERFACE_BODY(IEcouteurFenetresVM)
};

#endif  // OX220OBJ_VM_WINDOW_LISTENER_H
