// Raising a control's event: the application's code for it runs through the virtual machine.
#ifndef CONTROLS_BASE_EVENT_RAISING_H_
#define CONTROLS_BASE_EVENT_RAISING_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

class CChamp;
class CObjet;
class IMachineVirtuelle;

namespace ox {

// A control's event hook: an object that sees each of the control's events before its code runs.
class EventHook {
 public:
  virtual void AvantEvenement(int32_t nEvenement) = 0;

 protected:
  ~EventHook() = default;
};

// What raising events needs of a control beyond its identity: its hook, the handle of its compiled code, and
// whether its window holds procedures for its events.
struct ControlEvents {
  EventHook* pclCrochet = nullptr;  // not owned
  OXMOT nCode = 0;
  bool bProceduresFenetre = false;
  // Files dropped on the control: the drop point, kept for the language functions while the application's
  // procedure for WM_DROPFILES runs.
  bool bDepotEnCours = false;
  POINT pointDepot{};
};

// The window's procedure modes around a control's own code.
inline constexpr int32_t kWindowProcedureBefore = 1;
inline constexpr int32_t kWindowProcedureAfter = 0;
// The error of a run that the window's procedure ended on purpose, which is not reported.
inline constexpr int32_t kProcedureErrorQuiet = 1;

}  // namespace ox

// Runs the application's code for a control's event: the hook and the host's observer see it first, the window's
// "before" procedure may stop it, the control's code runs with its interface object as the current object, a
// focus change that the code asked for is applied, the window's "after" procedure runs, and a cursor that the
// code changed is put back. Values B and A are the fifth and sixth arguments of the code's run. With an object given,
// the control's code runs with that object (a table's cell that the control shows) as its current object instead.
// The control may die during any step: the event then ends quietly.
void NotifieChamp(int32_t nEvenement, CChamp* pclChamp, IMachineVirtuelle* pclRuntime, OXMOT nValeurA, OXMOT nValeurB,
                  CObjet* pclObjetCourant = nullptr);
// Runs the application's code for an event of an element that a control holds (a table's column, a status-bar pane,
// a window's stream group), under the element's identifier with its interface object as the current object. The run
// is bracketed as a control's is: the host's observer (or the window's) sees it first under the element's name, the
// event's runtime is set while the code runs, a focus change that the code asked for is applied, and a cursor that
// the code changed is put back. The holder (the table, the window) stays in memory until the run is over. Value A is
// the code's sixth argument. The caller has checked that the holder's window lets the event through.
void NotifieElement(int32_t nEvenement, CObjet& element, CChamp& porteur, IMachineVirtuelle& runtime, OXMOT nValeurA);
// Runs the window's procedure for (control, event, mode); stop is set when the event must not continue.
void bProcedureFenetreEvenement(int32_t nEvenement, CChamp* pclChamp, IMachineVirtuelle* pclRuntime, int32_t nMode,
                                bool& bStop);

#endif  // CONTROLS_BASE_EVENT_RAISING_H_
