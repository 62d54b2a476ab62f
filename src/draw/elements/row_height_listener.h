// What a list style element tells the list-like control it belongs to.
#ifndef DRAW_ELEMENTS_ROW_HEIGHT_LISTENER_H_
#define DRAW_ELEMENTS_ROW_HEIGHT_LISTENER_H_

#include <stdint.h>

namespace ox {
// The list-like control that a list style element belongs to: told when the element's row height changes, so that
// its rows are laid out again at once.
class RowHeightListener {
 public:
  // The default row height, as the element keeps it (at 96 DPI), before and after the change; the same height
  // twice when something else that a row's height depends on changed.
  virtual void HauteurLigneStyleChangee(int32_t nAncienne96, int32_t nNouvelle96) = 0;

 protected:
  ~RowHeightListener() = default;
};
}  // namespace ox

#endif  // DRAW_ELEMENTS_ROW_HEIGHT_LISTENER_H_
