// The state of a window's message loops and modal run.
#ifndef WINDOWS_WINDOW_WINDOW_MODAL_H_
#define WINDOWS_WINDOW_WINDOW_MODAL_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/linked_list.h"

class CFenetre;

namespace ox {

// Modal run: the nesting, the loop that the window joins, the windows it disabled, and the current window it
// replaced.
struct WindowModal {
  int32_t nNiveauModal = 0;
  CFenetre* pclFenetreBoucle = nullptr;  // the window whose modal loop this one joins
  // Native windows that this window disabled while modal; only those are enabled again.
  CListeChainee<HWND> lstFenetresDesactivees;
  CFenetre* pclFenetreCourantePrecedente = nullptr;
  HWND hFenetreCourantePrecedente = nullptr;
  int32_t bSansCrochetModal = 0;

  bool bEnModal() const { return nNiveauModal > 0; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_MODAL_H_
