// The VM's comparisons, text matching, logic and arithmetic on values read from their areas.
#ifndef OX220VM_VALUES_OPERATIONS_H
#define OX220VM_VALUES_OPERATIONS_H

#include <stdint.h>

#include <string>

#include "values/datum.h"

namespace ox::host {

enum class Arithmetic { kAdd, kSubtract, kMultiply, kDivide, kModulo };

// How texts are matched: exactly; "souple": ignoring case and the spaces around; "très souple": ignoring case,
// accents, spaces and punctuation.
enum class Leniency { kExact, kLoose, kVeryLoose };
enum class TextTest { kEqual, kBeginsWith, kContains, kEndsWith };

// The order of two values: -1, 0 or 1. kIncompatible when they cannot be compared; values that compare only for
// identity (objects) answer `order` 0 or 2 (different).
int32_t Order(const Datum& a, const Datum& b, int& order);
// Equality within a relative 1e-9 for reals, and loose equality for texts.
int32_t NearlyEqual(const Datum& a, const Datum& b, bool& equal);
int32_t MatchText(const Datum& a, const Datum& b, TextTest test, Leniency leniency, bool& holds);
std::wstring FoldText(const std::wstring& text, Leniency leniency);
wchar_t WithoutAccent(wchar_t unit);

// result = a op b, and the type code the result takes.
int32_t Compute(Arithmetic operation, const Datum& a, const Datum& b, Datum& result, uint8_t& resultCode);
int32_t Negate(const Datum& a, Datum& result, uint8_t& resultCode);
// The type code that an operation on two types gives (integers may widen from 8 to 9 when the value does not
// fit); 0 when the types do not combine.
uint8_t ResultCodeFor(Arithmetic operation, uint8_t codeA, uint8_t codeB);
bool CanCompare(uint8_t codeA, uint8_t codeB);

}  // namespace ox::host

#endif  // OX220VM_VALUES_OPERATIONS_H
