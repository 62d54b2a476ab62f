// The code of a sub-control's change that code, not the user, made.
#ifndef CONTROLS_BASE_SUB_CONTROL_CHANGE_H_
#define CONTROLS_BASE_SUB_CONTROL_CHANGE_H_

#include <stdint.h>

namespace ox {
// Given to the owner's `CChamp::SousChampModifie` when a value was written into a sub-control (property 1) by a
// property write rather than by the user's hand: an owner that keeps its sub-controls' values (a looper's rows)
// stores it without running the application's change code.
inline constexpr int32_t kSubControlValueWritten = -1;
}  // namespace ox

#endif  // CONTROLS_BASE_SUB_CONTROL_CHANGE_H_
