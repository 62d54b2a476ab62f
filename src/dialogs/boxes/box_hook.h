// The hook through which a host answers built-in boxes in the user's place. The host installs it on the
// application context (`CContexteApplication::pclCrochetBoites`).
#ifndef DIALOGS_BOXES_BOX_HOOK_H
#define DIALOGS_BOXES_BOX_HOOK_H

#include <stdint.h>

#include <ox220obj/abi.h>

class IMachineVirtuelle;

class CCrochetBoites {
 public:
  // Codes of the dialog boxes; a message box passes its style.
  static constexpr int32_t kDialogue = -1;
  static constexpr int32_t kDialogueSaisie = -2;  // a dialog box that asks for a typed value
  // Non-zero when the hook answered in the box's place (the answer in *pnReponse).
  virtual OXBOOL bIntercepteBoite(int32_t nCode, IMachineVirtuelle* pclVM, int32_t* pnReponse) = 0;
  // Told the outcome of every box that was shown.
  virtual void ResultatBoite(uint32_t nStyle, int32_t nResultat) = 0;

 protected:
  ~CCrochetBoites() = default;
};

#endif  // DIALOGS_BOXES_BOX_HOOK_H
