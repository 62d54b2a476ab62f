// What the common control layer's services share: the control's execution context and the flags of its file
// choice.
#ifndef CONTROLS_BASE_CONTROL_SERVICES_H_
#define CONTROLS_BASE_CONTROL_SERVICES_H_

#include <stdint.h>

class CChamp;
class IMachineVirtuelle;

namespace ox {

// The execution context of a control: the VM's runtime interface of its window (or of its host container), through
// which its events, reports and language-function calls run; null without one.
IMachineVirtuelle* ContexteExecution(CChamp& champ);
// The same for any context pointer that a control answers.
inline IMachineVirtuelle* ContexteExecution(void* pclContexte) { return static_cast<IMachineVirtuelle*>(pclContexte); }

// The flags of a control's file choice (`CChamp::bSelectionneFichier`): the dialog asks before a chosen file that
// exists is replaced (without the save flag); the save dialog of the runtime, with its own title; a password entry.
inline constexpr uint32_t kFileChoiceConfirmOverwrite = 0x1;
inline constexpr uint32_t kFileChoiceSave = 0x2;
inline constexpr uint32_t kFileChoicePassword = 0x4;

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_SERVICES_H_
