// ox::OngletClavier: the role of the tab controls that the window asks when the user presses Ctrl+Tab.
#ifndef CONTROLS_BASE_TAB_KEYBOARD_H_
#define CONTROLS_BASE_TAB_KEYBOARD_H_

class CChamp;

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

 protected:
  ~OngletClavier() = default;
};

// The role of a control, or null.
OngletClavier* pclCommeOngletClavier(CChamp* pclChamp);

}  // namespace ox

#endif  // CONTROLS_BASE_TAB_KEYBOARD_H_
