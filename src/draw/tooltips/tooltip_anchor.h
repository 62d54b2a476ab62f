// What the tooltip asks of a control whose tip, laid over the control, stands over one part of it only (a list's
// cut row) rather than over the whole control.
#ifndef DRAW_TOOLTIPS_TOOLTIP_ANCHOR_H_
#define DRAW_TOOLTIPS_TOOLTIP_ANCHOR_H_

#include <windows.h>

namespace ox {

class TooltipAnchor {
 public:
  // The part that the tip stands over, from the top-left corner of the control's window rectangle (the top-right
  // one when the window is laid out right to left, as its own coordinates run); empty for the whole control.
  virtual void GetRectBulle(RECT& rect) = 0;

 protected:
  ~TooltipAnchor() = default;
};

}  // namespace ox

#endif  // DRAW_TOOLTIPS_TOOLTIP_ANCHOR_H_
