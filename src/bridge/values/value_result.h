// Result codes of the operations on typed values and virtual-machine strings, as plain integers. Codes of 100
// and above that come from the virtual machine's entries are failures handed back unchanged.
#ifndef BRIDGE_VALUES_VALUE_RESULT_H
#define BRIDGE_VALUES_VALUE_RESULT_H

#include <stdint.h>

#include <ox220obj/value.h>

namespace ox {

inline constexpr int32_t kResultOk = static_cast<int32_t>(ValueResult::kDone);
inline constexpr int32_t kResultFailureThreshold = static_cast<int32_t>(ValueResult::kFirstFailure);
inline constexpr int32_t kResultNoAllocator = 101;  // our choice: no string allocator or entry has been bound
inline constexpr int32_t kResultNoValue = static_cast<int32_t>(ValueResult::kNoValue);
inline constexpr int32_t kResultNullValue = static_cast<int32_t>(ValueResult::kNullValue);
inline constexpr int32_t kResultNoView = static_cast<int32_t>(ValueResult::kNoSuchView);
inline constexpr int32_t kResultSizeOutOfRange = static_cast<int32_t>(ValueResult::kSizeOutOfRange);

inline bool bEchec(int32_t nCode) { return nCode >= kResultFailureThreshold; }

}  // namespace ox

#endif  // BRIDGE_VALUES_VALUE_RESULT_H
