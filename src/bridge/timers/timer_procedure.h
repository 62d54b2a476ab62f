// The operations of the virtual machine's procedure object that a timer runs: run with the user value, take
// and drop a reference, and whether it may be started from a thread other than the main thread.
#ifndef BRIDGE_TIMERS_TIMER_PROCEDURE_H_
#define BRIDGE_TIMERS_TIMER_PROCEDURE_H_

#include <stdint.h>

#include <ox220obj/abi.h>

#include "bridge/context/interface_slot_call.h"

class IProcedureVM;

namespace ox {

enum TimerProcedureSlot : int {
  kTimerProcedureRelease = 52,
  kTimerProcedureRun = 61,
  kTimerProcedureAddReference = 113,
  kTimerProcedureRunsOffMainThread = 140,
};

inline void ExecuteProcedure(IProcedureVM* procedure, uintptr_t valeurUtilisateur) {
  AppelleSlot<int32_t>(procedure, kTimerProcedureRun, static_cast<OXMOT>(valeurUtilisateur), OXMOT{0}, OXMOT{0},
                       OXMOT{0});
}
inline void AjouteReferenceProcedure(IProcedureVM* procedure) {
  AppelleSlot<int32_t>(procedure, kTimerProcedureAddReference);
}
inline void LibereProcedure(IProcedureVM* procedure) { AppelleSlot<int32_t>(procedure, kTimerProcedureRelease); }
inline bool bProcedureHorsThreadPrincipal(IProcedureVM* procedure) {
  return AppelleSlot<OXBOOL>(procedure, kTimerProcedureRunsOffMainThread) != 0;
}

}  // namespace ox

#endif  // BRIDGE_TIMERS_TIMER_PROCEDURE_H_
