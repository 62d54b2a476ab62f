// Which factory type ids are controls, and which the factory can make.
#ifndef CONTROLS_BASE_CONTROL_TYPE_KINDS_H_
#define CONTROLS_BASE_CONTROL_TYPE_KINDS_H_

#include <stdint.h>

namespace ox {

// True for the type ids of real controls (not the window, not the elements).
bool bEstTypeChamp(int32_t nType);
// True when the factory table holds the type as a type, and it is not 93, which shares the class of 8 and is
// never made from a record. A type whose class is not built yet still fails at creation (E_FAIL).
bool bTypeExiste(int32_t nType);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_TYPE_KINDS_H_
