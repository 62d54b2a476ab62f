// Private window messages as the library names them, `ox::kMessageQueryObject` and the rest, one constant for
// each line of <ox220obj/private_message_numbers.inc> (aliases included).
#ifndef OX220OBJ_PRIVATE_MESSAGES_H
#define OX220OBJ_PRIVATE_MESSAGES_H

#include <windows.h>

namespace ox {
#define OX_PRIVATE_MESSAGE(name, number) inline constexpr UINT kMessage##name = (number);
#include <ox220obj/private_message_numbers.inc>
}  // namespace ox

#endif  // OX220OBJ_PRIVATE_MESSAGES_H
