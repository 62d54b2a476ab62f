// Rewriting the text of a decimal number for display: surrounding spaces, a leading plus sign and an exponent
// are removed (the separator moves instead), the number is rounded to a number of decimals, and redundant zeros,
// signs and separators go. Only characters are handled; no number becomes binary but the exponent.
#ifndef BRIDGE_VALUES_DECIMAL_TEXT_H
#define BRIDGE_VALUES_DECIMAL_TEXT_H

#include <stddef.h>
#include <stdint.h>

namespace ox {
inline constexpr int32_t kDecimalTextMaxInput = 80;      // characters of the text, spaces included
inline constexpr int32_t kDecimalExponentMaxLength = 8;  // characters after the 'e'
inline constexpr int32_t kDecimalExpansionLimit = 50;    // the exponent moves the separator within this length
inline constexpr int32_t kKeepDecimals = -1;
}  // namespace ox

// Rewrites the text in place; nCapacite is the buffer's size in characters, terminator included. nDecimales
// -1 keeps the decimals that the text gives. A text, an exponent or a result that does not fit, and an exponent
// too large to apply, leave the text unchanged and answer false.
bool NormaliseTexteDecimal(wchar_t* pszTexte, size_t nCapacite, int32_t nDecimales);

#endif  // BRIDGE_VALUES_DECIMAL_TEXT_H
