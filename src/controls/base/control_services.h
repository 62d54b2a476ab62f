// What the common control layer's services share: the control's execution context.
#ifndef CONTROLS_BASE_CONTROL_SERVICES_H_
#define CONTROLS_BASE_CONTROL_SERVICES_H_

class CChamp;
class IMachineVirtuelle;

namespace ox {

// The execution context of a control: the VM's runtime interface of its window (or of its host container), through
// which its events, reports and language-function calls run; null without one.
IMachineVirtuelle* ContexteExecution(CChamp& champ);
// The same for any context pointer that a control answers.
inline IMachineVirtuelle* ContexteExecution(void* pclContexte) { return static_cast<IMachineVirtuelle*>(pclContexte); }

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_SERVICES_H_
