// The timers' procedure objects of the stand-in VM: counted references, runs counted, and live objects counted.
#include "runtime/host_runtime.h"

#include <atomic>
#include <functional>
#include <utility>

#include <ox220obj/vm_procedure.h>

namespace ox::host {

struct TimerProcedure : IProcedureVM {
  int32_t OXSTDCALL nLibere() override;
  int32_t OXSTDCALL nExecute(OXMOT valeur, OXMOT, OXMOT, OXMOT) override;
  int32_t OXSTDCALL nAjouteReference() override;
  OXBOOL OXSTDCALL bHorsThreadPrincipal() override;

  TimerProcedure(std::function<void(OXMOT)> run, bool offMain);
  virtual ~TimerProcedure();

  std::function<void(OXMOT)> onRun;
  bool offMainThread;
  std::atomic<int32_t> references{1};
  std::atomic<int32_t> runs{0};
};

namespace {
std::atomic<int32_t> gLiveProcedures{0};
}  // namespace

TimerProcedure::TimerProcedure(std::function<void(OXMOT)> run, bool offMain)
    : onRun(std::move(run)), offMainThread(offMain) {
  ++gLiveProcedures;
}
TimerProcedure::~TimerProcedure() { --gLiveProcedures; }

int32_t OXSTDCALL TimerProcedure::nLibere() {
  const int32_t rest = --references;
  if (rest == 0) delete this;
  return rest;
}
int32_t OXSTDCALL TimerProcedure::nExecute(OXMOT valeur, OXMOT, OXMOT, OXMOT) {
  ++runs;
  if (onRun) onRun(valeur);
  return 0;
}
int32_t OXSTDCALL TimerProcedure::nAjouteReference() { return ++references; }
OXBOOL OXSTDCALL TimerProcedure::bHorsThreadPrincipal() { return offMainThread ? 1 : 0; }

TimerProcedure* NewTimerProcedure(std::function<void(OXMOT)> onRun, bool runsOffMainThread) {
  return new TimerProcedure(std::move(onRun), runsOffMainThread);
}
void ReleaseProcedure(TimerProcedure* procedure) { procedure->nLibere(); }
int32_t ProcedureRuns(const TimerProcedure* procedure) { return procedure->runs; }
int32_t LiveTimerProcedures() { return gLiveProcedures; }

}  // namespace ox::host
