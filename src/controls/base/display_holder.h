// ox::DisplayHolder: the object linked to a control that shows the control in its own place.
#ifndef CONTROLS_BASE_DISPLAY_HOLDER_H_
#define CONTROLS_BASE_DISPLAY_HOLDER_H_

#include <stdint.h>

class CChamp;

namespace ox {
// An object that a control may be linked to (an ordinary control has none) and that may hold the control's display:
// while it does, the control leaves its drawing to it and asks it to refresh. A control given the focus without
// the native focus moving asks its holder to show it. The control holds one reference of its holder.
class DisplayHolder {
 public:
  virtual int32_t AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  // Whether the holder draws the control now.
  virtual bool bRetientAffichage(CChamp& champ) = 0;
  // Draws the control again from its current state.
  virtual void Rafraichit(CChamp& champ) = 0;
  // Brings the control into view (mode 1: for the focus); false when it cannot.
  virtual bool bMontre(CChamp& champ, int32_t nMode) = 0;

 protected:
  ~DisplayHolder() = default;
};
}  // namespace ox

#endif  // CONTROLS_BASE_DISPLAY_HOLDER_H_
