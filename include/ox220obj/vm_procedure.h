// IProcedureVM: a procedure object of the VM that a timer runs (context interface slots 12 and 21). Like the
// VM's call objects (<ox220obj/procedure_call.h>) it is released through slot 52. The host implements it; the
// application context's timers call it. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_VM_PROCEDURE_H
#define OX220OBJ_VM_PROCEDURE_H

#include <ox220obj/abi.h>

class IProcedureVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_32(OXSTDCALL, 0);
  OX_RESERVED_16(OXSTDCALL, 32);
  OX_RESERVED_4(OXSTDCALL, 48);
  OX_SLOT(52) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_RESERVED_8(OXSTDCALL, 53);
  // Runs the procedure with the timer's user value; the other three arguments are 0.
  OX_SLOT(61)
  virtual int32_t OXSTDCALL nExecute(OXMOT nValeurUtilisateur, OXMOT nZero1, OXMOT nZero2, OXMOT nZero3) = 0;
  OX_RESERVED_32(OXSTDCALL, 62);
  OX_RESERVED_16(OXSTDCALL, 94);
  OX_RESERVED_2(OXSTDCALL, 110);
  OX_RESERVED_1(OXSTDCALL, 112);
  OX_SLOT(113) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_RESERVED_16(OXSTDCALL, 114);
  OX_RESERVED_8(OXSTDCALL, 130);
  OX_RESERVED_2(OXSTDCALL, 138);
  // Whether a thread other than the main thread may start a timer with this procedure.
  OX_SLOT(140) virtual OXBOOL OXSTDCALL bHorsThreadPrincipal() = 0;

  OX_INTERFACE_BODY(IProcedureVM)
};

#endif  // OX220OBJ_VM_PROCEDURE_H
