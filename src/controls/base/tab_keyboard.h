// ox::OngletClavier: the role of the tab controls that the window and the language ask: Ctrl+Tab, the shortcuts
// of the current pane, and showing the pane of a control that takes the focus.
#ifndef CONTROLS_BASE_TAB_KEYBOARD_H_
#define CONTROLS_BASE_TAB_KEYBOARD_H_

#include <stdint.h>

class CChamp;
class CConteneurChamps;

namespace ox {

// A control that shows one of several panes and moves to the next (or previous) one on Ctrl+Tab wherever the
// focus is in its window. A control is one when `dynamic_cast` finds the role on it.
class OngletClavier {
 public:
  // Whether the control is enabled, shown and has a current pane.
  virtual bool bPrendCtrlTab() = 0;
  // Selects the next pane (the previous one backwards), raises the change event and moves the focus into the
  // pane; false when nothing moved.
  virtual bool bCtrlTab(bool bArriere) = 0;
  // The controls of the current pane, or null without one.
  virtual CConteneurChamps* pclGetConteneurVoletCourant() = 0;
  // Shows pane n as the program does, when it can be selected; false otherwise.
  virtual bool bAfficheVolet(int32_t n) = 0;

 protected:
  ~OngletClavier() = default;
};

// The role of a control, or null.
OngletClavier* pclCommeOngletClavier(CChamp* pclChamp);

}  // namespace ox

#endif  // CONTROLS_BASE_TAB_KEYBOARD_H_
