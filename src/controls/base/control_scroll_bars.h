// The scroll-bar sub-controls of a control: their kinds and the private message that gives them a window.
#ifndef CONTROLS_BASE_CONTROL_SCROLL_BARS_H_
#define CONTROLS_BASE_CONTROL_SCROLL_BARS_H_

#include <stdint.h>

namespace ox {
// Kinds of `CChamp::pclGetBarreDefilement`.
inline constexpr int32_t kScrollBarHorizontal = 0;
inline constexpr int32_t kScrollBarVertical = 1;
}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_SCROLL_BARS_H_
