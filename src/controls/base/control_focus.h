// Focus and navigation order of a control.
#ifndef CONTROLS_BASE_CONTROL_FOCUS_H_
#define CONTROLS_BASE_CONTROL_FOCUS_H_

#include <stdint.h>

namespace ox {

// Bits of property 65 that the control layer owns.
enum TabOrderOption : int32_t {
  kTabOrderInOrder = 0x1,  // the control is in the navigation order (`SetDansOrdreTab`)
  kTabOrderSecond = 0x2,   // the property's second flag, stored as it is
};
// A tab number for "not in the order" as property 76 reads it.
inline constexpr int32_t kTabNumberNone = -1;

// Where a control stands in its container's navigation order. The container keeps the order itself (tab numbers
// stay dense as controls enter and leave); the control keeps its own number and flag.
struct FocusState {
  bool bDansOrdreTab = false;
  bool bSecondDrapeauOrdre = false;
  bool bGardeFocus = false;   // keeps the focus after a click (when false a button gives it back)
  bool bFocusAuClic = false;  // a click gives the control the focus
  int32_t nNumeroOrdre = 0;   // 0-based
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_FOCUS_H_
