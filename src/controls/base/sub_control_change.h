// The code of a sub-control's change that code, not the user, made.
#ifndef CONTROLS_BASE_SUB_CONTROL_CHANGE_H_
#define CONTROLS_BASE_SUB_CONTROL_CHANGE_H_

#include <stdint.h>

namespace ox {
// Given to a looper's `CChamp::SousChampModifie` when a property write (not the user's hand) put a value
// (property 1) into one of its row controls: the looper stores it into the row without running the application's
// change code. Owners of other kinds hear only of the user's changes.
inline constexpr int32_t kSubControlValueWritten = -1;
// Given to a looper's `CChamp::SousChampModifie` when a property write other than the value may have changed how
// one of its row controls looks: the looper paints its rows again where the control lies, since it paints every
// row but the live one from its template controls.
inline constexpr int32_t kSubControlRepaint = -2;
}  // namespace ox

#endif  // CONTROLS_BASE_SUB_CONTROL_CHANGE_H_
