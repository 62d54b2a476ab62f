// The record that the application context keeps for each timer that the application's code starts. Nine
// 32-bit fields, in the order the virtual machine's side builds them through the context interface.
#ifndef BRIDGE_TIMERS_APPLICATION_TIMER_RECORD_H_
#define BRIDGE_TIMERS_APPLICATION_TIMER_RECORD_H_

#include <stdint.h>

class CContexteApplication;
class IProcedureVM;

struct STMinuterieContexte {
  uintptr_t nIdentifiant = 0;         // answered to the caller
  uintptr_t nValeurUtilisateur = 0;   // handed back to the procedure at each run
  uintptr_t nIdentifiantSysteme = 0;  // matched against the identifier the timer procedure receives
  CContexteApplication* pclProprietaire = nullptr;
  IProcedureVM* pclProcedure = nullptr;  // may be null; the record holds one reference
  int32_t bScrutee = 0;                  // 0: a system timer; otherwise polled by the waiting loops
  uint32_t nPeriode = 0;                 // milliseconds; a polled timer counts 0 as 1
  uint32_t nDerniereExecution = 0;       // tick of the last run, or of the creation of a polled timer
  uint32_t nThread = 0;                  // the thread that asked for the timer
};

#endif  // BRIDGE_TIMERS_APPLICATION_TIMER_RECORD_H_
