// The current control and the focus bookkeeping of a window.
#ifndef WINDOWS_WINDOW_WINDOW_FOCUS_H_
#define WINDOWS_WINDOW_WINDOW_FOCUS_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/linked_list.h"

class CChamp;

namespace ox {

// The current control, the control about to gain the focus while a focus change runs, and the flat list of
// every control of the window (nested ones included). None of the pointers holds a reference: the window forgets a
// control in every one of them when it leaves (`CFenetre::OublieReferencesChamp`).
struct WindowFocus {
  CChamp* pclChampEnCours = nullptr;
  CChamp* pclChampPrecedent = nullptr;  // the current control before the last change
  CChamp* pclChampFocusDemande = nullptr;
  int32_t nRaisonFocus = 0;  // reason of the last focus change
  CChamp* pclDernierChampFocus = nullptr;
  // The control that the window singles out (`CFenetre::SetChampDistingue`); forgotten with the control.
  CChamp* pclChampDistingue = nullptr;
  // Every control of the window, in any container, in order of registration.
  CListeChainee<CChamp*> lstChamps;
  // Windows below this one (at any depth, through their parent link) that were created with the main-window flag
  // and are still open.
  int32_t nNbFenetresPrincipalesDescendantes = 0;
  // Refuses notification 12 when the window loses its place as the current window.
  int32_t bSansNotificationPerte = 0;
  // Refuses the activations that reach the window.
  int32_t bRefuseActivation = 0;
  // Set while a combo box that is a table column's control closes its drop-down.
  int32_t bEditionColonne = 0;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_FOCUS_H_
