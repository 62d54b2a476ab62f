// The VM's representation of a value of each type code in a value area, read into a Datum and written from one.
// Writing converts: every pair of types that has a sensible meaning converts, the others answer
// kIncompatible. What a written area owns (a VM string, a number object, a text block) is released by
// ReleaseArea, which is what the VM's FinConversion does with its temporaries.
#ifndef OX220VM_VALUES_VALUE_AREA_H
#define OX220VM_VALUES_VALUE_AREA_H

#include <stdint.h>

#include <string>

#include "value_codes.h"
#include "values/datum.h"

namespace ox::host {

// The VM's failure codes (100 and above) beside the ones that the boundary names.
inline constexpr int32_t kOverflow = 120;      // the value is outside the target type's range
inline constexpr int32_t kBadText = 121;       // a text that is not a number (dates, times and durations have
                                               // kInvalidDate and kInvalidDuration)
inline constexpr int32_t kIncompatible = 122;  // no conversion or operation between these types
inline constexpr int32_t kDivisionByZero = 123;
inline constexpr int32_t kNoMemory = 124;

struct ConversionOptions {
  uint32_t codePage = 1252;   // of 8-bit texts and byte strings
  bool overflowFails = true;  // otherwise integers wrap as in C and reals become infinite
};

Datum ReadArea(const void* area, uint8_t code);
int32_t WriteArea(const Datum& value, uint8_t code, void* area, const ConversionOptions& options);
void ReleaseArea(void* area, uint8_t code);

// The views that conversions, comparisons and arithmetic share.
int32_t TextOf(const Datum& value, std::wstring& text);
int32_t DecimalOf(const Datum& value, Decimal& number, const ConversionOptions& options);
int32_t RealOf(const Datum& value, double& real);
int32_t BooleanOf(const Datum& value, bool& boolean);
// A date, time, date-time or duration read from a text or a number for an operation with such a value.
int32_t CalendarOf(const Datum& value, Datum::Kind kind, int64_t& count);

bool IsIntegerCode(uint8_t code);
bool IsSignedIntegerCode(uint8_t code);
bool IsTextCode(uint8_t code);
bool Is8BitTextCode(uint8_t code);
bool IsObjectCode(uint8_t code);
bool IsKnownCode(uint8_t code);

std::wstring Decode8Bit(const std::string& bytes, uint32_t codePage);
std::string Encode8Bit(const std::wstring& text, uint32_t codePage);

}  // namespace ox::host

#endif  // OX220VM_VALUES_VALUE_AREA_H
