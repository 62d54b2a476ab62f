// The system keyboard's repeat timing, which controls that repeat while a button is held take when they are not
// given their own.
#ifndef CONTROLS_BASE_KEYBOARD_REPEAT_H_
#define CONTROLS_BASE_KEYBOARD_REPEAT_H_

#include <stdint.h>

namespace ox {
// Milliseconds before the first repeat: the system's delay setting (0 to 3) in quarter seconds.
int32_t nDelaiRepetitionClavier();
// Milliseconds between repeats: a second divided by the system's keyboard speed (a speed of 0 counts as 1).
int32_t nIntervalleRepetitionClavier();
}  // namespace ox

#endif  // CONTROLS_BASE_KEYBOARD_REPEAT_H_
