// Event numbers as the library names them, `ox::kEventClick` and the rest, one constant for each line of
// <ox220obj/event_numbers.inc> (aliases included).
#ifndef OX220OBJ_EVENTS_H
#define OX220OBJ_EVENTS_H

#include <stdint.h>

namespace ox {
#define OX_EVENT(name, number) inline constexpr int32_t kEvent##name = (number);
#include <ox220obj/event_numbers.inc>
}  // namespace ox

#endif  // OX220OBJ_EVENTS_H
