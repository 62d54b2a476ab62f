// Conversions of the VM's typed values that property setters share.
#ifndef CONTROLS_BASE_VALUE_CONVERSION_H_
#define CONTROLS_BASE_VALUE_CONVERSION_H_

#include <stdint.h>

class CValeur;

namespace ox {
// "The current ANSI code page" where a code page is asked.
inline constexpr int32_t kCurrentCodePage = -1;
}  // namespace ox

// True for the UTF-16 string types (16, 20, 24, 25, 81 and 110).
bool bEstTypeChaine(const CValeur& valeur);
// The 8-bit twin of a UTF-16 string type (16 -> 19, 24 -> 128, 25 -> 129, 81 -> 17, 110 -> 18), or 0 for none.
uint16_t nTypeChaineAnsi(uint16_t nCode);
// True when the low byte of the type word is a numeric type (2 to 15), whatever the flags of the high byte.
bool bTypeValeur2a15(const CValeur& valeur);
// A byte buffer (type 28) becomes a UTF-16 string (type 16) in place, its bytes read in the code page (-1: the
// current ANSI one); other values are left alone.
void ConvertitTamponEnTexte(CValeur& valeur, int32_t nPageCode);
// A UTF-16 string value becomes its 8-bit twin in the code page; other values are left alone.
void ConvertitEnAnsi(CValeur& valeur, int32_t nPageCode);

#endif  // CONTROLS_BASE_VALUE_CONVERSION_H_
