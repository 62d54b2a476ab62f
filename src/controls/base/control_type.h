// Factory type ids: the number by which a control, window or element is created, 0 to 124.
#ifndef CONTROLS_BASE_CONTROL_TYPE_H_
#define CONTROLS_BASE_CONTROL_TYPE_H_

#include <stdint.h>

namespace ox {

inline constexpr int32_t kFactoryTypeCount = 125;

// The factory type ids that have a name of their own (<ox220obj/control_type_numbers.inc>).
enum class ControlType : int32_t {
#define OX_CONTROL_TYPE(name, number) name = (number),
#include <ox220obj/control_type_numbers.inc>
};

// The number of a factory type, as `CObjet::nGetType` answers it.
constexpr int32_t nIdType(ControlType type) { return static_cast<int32_t>(type); }

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_TYPE_H_
