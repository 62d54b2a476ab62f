// The scroll-bar sub-controls of a control: their kinds and the private message that gives them a window.
#ifndef CONTROLS_BASE_CONTROL_SCROLL_BARS_H_
#define CONTROLS_BASE_CONTROL_SCROLL_BARS_H_

#include <stdint.h>

namespace ox {
// Kinds of `CChamp::pclGetBarreDefilement`.
inline constexpr int32_t kScrollBarHorizontal = 0;
inline constexpr int32_t kScrollBarVertical = 1;
// Options of `CChamp::GetRectContenu`.
enum ContentRectOption : uint32_t {
  kContentKeepsVerticalBar = 0x1,  // the vertical bar only narrows the width that decides the horizontal one
  kContentRecheckVertical = 0x2,   // once the horizontal bar is taken off, the vertical one is judged again
};
}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_SCROLL_BARS_H_
