// The current control and the focus bookkeeping of a window.
#ifndef WINDOWS_WINDOW_WINDOW_FOCUS_H_
#define WINDOWS_WINDOW_WINDOW_FOCUS_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/linked_list.h"

class CChamp;

namespace ox {

// The current control, the control about to gain the focus while a focus change runs, and the flat list of
// every control of the window (nested ones included).
struct WindowFocus {
  CChamp* pclChampEnCours = nullptr;
  CChamp* pclChampFocusDemande = nullptr;
  int32_t nRaisonFocus = 0;  // reason of the last focus change
  CChamp* pclDernierChampFocus = nullptr;
  CListeChainee<CChamp*> lstChamps;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_FOCUS_H_
