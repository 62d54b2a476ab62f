// The type codes and result codes of the boundary under the names of what they hold in this VM, so that the
// value code reads as what it does: code 24 holds a date, 25 a time, 26 a date-time.
#ifndef OX220VM_VALUE_CODES_H
#define OX220VM_VALUE_CODES_H

#include <stdint.h>

#include <ox220obj/value.h>
#include <ox220obj/vm_calc.h>
#include <ox220obj/vm_number_service.h>
#include <ox220obj/vm_string.h>

namespace ox::host {

// The cast keeps the low eight bits without a warning, so an enumerator given to it must lie in 0
// to 255. Being constexpr, the results can serve as case labels.
constexpr uint8_t Code(TypeCode code) { return static_cast<uint8_t>(code); }

inline constexpr uint8_t kEmpty = Code(TypeCode::kEmpty);
inline constexpr uint8_t kBoolean = Code(TypeCode::kBoolean);
inline constexpr uint8_t kUInt8 = Code(TypeCode::kUInt8);
inline constexpr uint8_t kUInt16 = Code(TypeCode::kUInt16);
inline constexpr uint8_t kUInt32 = Code(TypeCode::kUInt32);
inline constexpr uint8_t kUInt64 = Code(TypeCode::kUInt64);
inline constexpr uint8_t kInt8 = Code(TypeCode::kInt8);
inline constexpr uint8_t kInt16 = Code(TypeCode::kInt16);
inline constexpr uint8_t kInt32 = Code(TypeCode::kInt32);
inline constexpr uint8_t kInt64 = Code(TypeCode::kInt64);
inline constexpr uint8_t kCurrency = Code(TypeCode::kCurrency);
inline constexpr uint8_t kReal32 = Code(TypeCode::kReal32);
inline constexpr uint8_t kReal64 = Code(TypeCode::kReal64);
inline constexpr uint8_t kNumber = Code(TypeCode::kNumberObject);
// The boundary's system integer is treated here as an unsigned 32-bit value, which sets it apart
// from kInt32 and kInt32Alias.
inline constexpr uint8_t kInt32Unsigned = Code(TypeCode::kSystemInteger);
inline constexpr uint8_t kInt32Alias = Code(TypeCode::kInt32Alias);
inline constexpr uint8_t kStringVM = Code(TypeCode::kVmString);
inline constexpr uint8_t kChar8 = Code(TypeCode::kChar8);
inline constexpr uint8_t kText8 = Code(TypeCode::kHeapText8);
inline constexpr uint8_t kString8VM = Code(TypeCode::kVmString8);
// Year, month and day at fixed widths: 14 July 2024 is "20240714". With the leading zeros kept,
// comparing two such texts as text also puts the dates in order.
inline constexpr uint8_t kDate = Code(TypeCode::kShortTextW8);     // "AAAAMMJJ"
inline constexpr uint8_t kTime = Code(TypeCode::kShortTextW9);     // "HHMMSSLLL"
// A number, unlike the texts of kDate and kTime. A day is 86400000 ms, so midnight at the start of
// 0001-01-02 is 86400000.
inline constexpr uint8_t kDateTime = Code(TypeCode::kEightBytes);  // milliseconds since 0001-01-01
// Counted in the same unit as kDateTime but from no starting date: an hour and a half is 5400000.
// The code alone tells such a count from a date-time.
inline constexpr uint8_t kDuration = Code(TypeCode::kDuration);    // milliseconds
inline constexpr uint8_t kBytesVM = Code(TypeCode::kVmBytes);
inline constexpr uint8_t kMemoryBlock = Code(TypeCode::kMemoryBlock);
inline constexpr uint8_t kObject = Code(TypeCode::kLibraryObject);
inline constexpr uint8_t kObjectOrNull = Code(TypeCode::kLibraryObjectOrNull);
inline constexpr uint8_t kObject65 = Code(TypeCode::kLibraryObject65);
inline constexpr uint8_t kCharW = Code(TypeCode::kCharW);
inline constexpr uint8_t kComInterface = Code(TypeCode::kComInterface);
inline constexpr uint8_t kObjectVM = Code(TypeCode::kVmObject108);
inline constexpr uint8_t kTextW = Code(TypeCode::kHeapTextW);
inline constexpr uint8_t kObjectVM6F = Code(TypeCode::kVmObject);
// The same kind of value as kDate under a code of its own, because the width of the characters
// differs; code that reads the text must choose by the code.
inline constexpr uint8_t kDate8 = Code(TypeCode::kShortText8A);  // a date in 8 bits
inline constexpr uint8_t kTime8 = Code(TypeCode::kShortText9A);  // a time in 8 bits
inline constexpr uint8_t kObjectVM135 = Code(TypeCode::kVmObject135);
inline constexpr uint8_t kObjectVM136 = Code(TypeCode::kVmObject136);
inline constexpr uint8_t kObjectVM141 = Code(TypeCode::kVmObject141);
inline constexpr uint8_t kObjectVM142 = Code(TypeCode::kVmObject142);
inline constexpr uint8_t kObjectVM143 = Code(TypeCode::kVmObject143);
inline constexpr uint8_t kStringVM148 = Code(TypeCode::kVmString148);
inline constexpr uint8_t kStringVM149 = Code(TypeCode::kVmString149);
// Holds the same kind of number as kUInt64 through a different enumerator, so a switch that lists
// just kUInt64 does not take it in.
inline constexpr uint8_t kUInt64Opaque = Code(TypeCode::kEightBytes150);  // an unsigned 64-bit integer
inline constexpr uint8_t kBytes16 = Code(TypeCode::kSixteenBytes);

// The results are cast to int32_t, the type that the services' methods return, so they can be
// returned and compared without a cast.
inline constexpr int32_t kDone = static_cast<int32_t>(ValueResult::kDone);
// Also the answer when the caller gives no place for a result, as the type service's nTexte does
// for a null out pointer.
inline constexpr int32_t kNoView = static_cast<int32_t>(ValueResult::kNoSuchView);
inline constexpr int32_t kTooLong = static_cast<int32_t>(ValueResult::kSizeOutOfRange);
inline constexpr int32_t kInvalidDate = static_cast<int32_t>(ValueResult::kInvalidDate);  // also times
inline constexpr int32_t kInvalidDuration = static_cast<int32_t>(ValueResult::kInvalidDuration);

inline constexpr int kTemporaryAreaSize = kVmTemporaryAreaSize;

}  // namespace ox::host

#endif  // OX220VM_VALUE_CODES_H
