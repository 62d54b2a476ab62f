// Result codes of the operations on typed values and virtual-machine strings. Codes of 100 and above that come
// from the virtual machine's entries are failures handed back unchanged.
#ifndef BRIDGE_VALUES_VALUE_RESULT_H
#define BRIDGE_VALUES_VALUE_RESULT_H

#include <stdint.h>

namespace ox {

inline constexpr int32_t kResultOk = 0;
inline constexpr int32_t kResultFailureThreshold = 100;  // this code and above: failure
inline constexpr int32_t kResultNoAllocator = 101;       // our choice: no string allocator has been bound
inline constexpr int32_t kResultNoValue = 102;           // the value is empty
inline constexpr int32_t kResultNullValue = 103;         // the value carries the null flag
inline constexpr int32_t kResultNoView = 105;            // no such view of the type, or a failed text conversion
inline constexpr int32_t kResultSizeOutOfRange = 108;    // a size of 0x7FFFFF00 units or more

inline bool bEchec(int32_t nCode) { return nCode >= kResultFailureThreshold; }

}  // namespace ox

#endif  // BRIDGE_VALUES_VALUE_RESULT_H
