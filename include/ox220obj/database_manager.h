// The host's database manager (module key `ox::kModuleDatabaseManager`, "QFManager") and its data contexts: the
// objects through which a window's controls bound to data reach the database engine. The library keeps a context
// per window (the application's default one, its parent's, one handed over, or a copy of its own) and hands it to
// the window's controls; the host implements both interfaces. Slot numbers and calling convention (stdcall with
// the object first) are our choice.
#ifndef OX220OBJ_DATABASE_MANAGER_H
#define OX220OBJ_DATABASE_MANAGER_H

#include <windows.h>

#include <ox220obj/abi.h>

class CXError;  // <ox220obj/error.h>

namespace ox {
// The parts of a context that a window's own copy takes.
inline constexpr uint32_t kContextCopyAll = 0x1F;
}  // namespace ox

class IContexteDonnees {
 public:
  OX_SLOTS_BEGIN();
  // One more window uses the context.
  OX_SLOT(0) virtual void OXSTDCALL AttacheFenetre() = 0;
  // A copy is about to be made for a window: a value of the window's and its native window (or its native parent
  // before it exists); then the copy is finished.
  OX_SLOT(1) virtual void OXSTDCALL DebutCopie(OXMOT nValeur, HWND hFenetre) = 0;
  OX_SLOT(2) virtual void OXSTDCALL FinCopie() = 0;
  // A window hands back a context it owned, with its virtual-machine object.
  OX_SLOT(3) virtual void OXSTDCALL Libere(void* pclProjet) = 0;
  OX_SLOTS_END(4);

  OX_INTERFACE_BODY(IContexteDonnees)
};

class IGestionnaireDonnees {
 public:
  OX_SLOTS_BEGIN();
  // Nonzero while the manager is busy: windows then raise none of their current-window notifications.
  OX_SLOT(0) virtual int32_t OXSTDCALL nEtat() = 0;
  // A copy of a context with the parts of `ox::kContextCopyAll`; null, with the error filled, when none is made.
  OX_SLOT(1)
  virtual IContexteDonnees* OXSTDCALL pclCopieContexte(IContexteDonnees* pclSource, uint32_t nParties,
                                                       CXError* pErreur) = 0;
  OX_SLOT(2) virtual void OXSTDCALL Libere() = 0;
  OX_SLOTS_END(3);

  OX_INTERFACE_BODY(IGestionnaireDonnees)
};

#endif  // OX220OBJ_DATABASE_MANAGER_H
