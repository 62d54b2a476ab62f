// ox::ChangeObserver: an object that follows the user's changes of one control.
#ifndef CONTROLS_BASE_CHANGE_OBSERVER_H_
#define CONTROLS_BASE_CHANGE_OBSERVER_H_

#include <stdint.h>

class CChamp;

namespace ox {
// The code that a control hands its bindings after its value changed.
inline constexpr int32_t kBindingValueChanged = 5;

// An object that a control may have (an ordinary control has none) and that follows what the user changes in it:
// it is handed each change, and its window tells it when a change starts and when it ends. A control held by an
// observer offers its own editing commands greyed: the observer decides about its changes. The control holds one
// reference of its observer.
class ChangeObserver {
 public:
  virtual int32_t AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  // The user changed the control.
  virtual void ChampModifie(CChamp& champ) = 0;
  // The window saw a user's change of the control start, and later end.
  virtual void ModificationCommence(CChamp& champ) = 0;
  virtual void ModificationTerminee(CChamp& champ) = 0;

 protected:
  ~ChangeObserver() = default;
};
}  // namespace ox

#endif  // CONTROLS_BASE_CHANGE_OBSERVER_H_
