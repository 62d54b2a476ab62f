// The reasons of a focus change between controls.
#ifndef CONTROLS_BASE_FOCUS_CHANGE_H_
#define CONTROLS_BASE_FOCUS_CHANGE_H_

#include <stdint.h>

#include "controls/base/control_type.h"

class CChamp;

namespace ox {

// Why the focus moves: whether the exit event of the control that loses it runs depends on it.
enum FocusReason : int32_t {
  kFocusReasonClick = 1,       // the exit event always runs
  kFocusReasonFunction = 2,    // the exit event always runs
  kFocusReasonHolder = 3,      // no native focus: the control's display holder is told instead
  kFocusReasonNavigation = 4,  // the exit event runs only under conditions
  kFocusReasonForced9 = 9,     // the exit event always runs
  kFocusReasonForced10 = 10,   // the exit event always runs
};
// The type of the controls that never make the losing control's exit event run on an ordinary move.
inline constexpr int32_t kFocusNeverExitType = ox::nIdType(ox::ControlType::Button);
// The pending state that lets a focus which an exit event moved onto the target count as taken.
inline constexpr int32_t kFocusPendingStateTaken = 3;

// The control whose exit event ran last in a focus change that still runs (null otherwise).
CChamp* pclDerniereSortie();

}  // namespace ox

#endif  // CONTROLS_BASE_FOCUS_CHANGE_H_
