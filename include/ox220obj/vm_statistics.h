// IStatistiquesVM: the usage statistics that a window's object in the VM keeps for its window (handed out by
// IObjetFenetreVM slot 14). The library reports to it the time of the user's actions on the window and its
// controls, and the window's time of use when it closes. The host implements it; the library calls it. Calling
// convention: stdcall with the object first. Every slot number is our choice.
#ifndef OX220OBJ_VM_STATISTICS_H
#define OX220OBJ_VM_STATISTICS_H

#include <stdint.h>

#include <ox220obj/abi.h>

class IStatistiquesVM {
 public:
  OX_SLOTS_BEGIN();
  // Takes one reference more, and drops one (the last one frees the object); both answer the references left.
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  // The period of the window's statistics timer, in seconds (0: the timer does not run).
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetPeriode() = 0;
  // The duration of an action that no control's record takes (the window's opening, action 242), in milliseconds.
  OX_SLOT(3) virtual void OXSTDCALL SignaleDureeSansEnregistrement(uint64_t nMillisecondes) = 0;
  // The duration of an action on the control of the key (its full name), under the action's code, and under the
  // action's second code.
  OX_SLOT(4) virtual void OXSTDCALL SignaleDuree(const wchar_t* pszCle, int32_t nCode, uint64_t nMillisecondes) = 0;
  OX_SLOT(5)
  virtual void OXSTDCALL SignaleDureeSeconde(const wchar_t* pszCle, int32_t nCode, uint64_t nMillisecondes) = 0;
  // The window's time of use at its end (time open less time idle), in milliseconds, always above 0.
  OX_SLOT(6) virtual void OXSTDCALL SignaleTempsUtilisation(uint64_t nMillisecondes) = 0;

  OX_INTERFACE_BODY(IStatistiquesVM)
};

#endif  // OX220OBJ_VM_STATISTICS_H
