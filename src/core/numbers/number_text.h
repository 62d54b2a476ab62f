// Numbers read from and written as UTF-16 text, and 8-bit text converted to UTF-16.
#ifndef CORE_NUMBERS_NUMBER_TEXT_H_
#define CORE_NUMBERS_NUMBER_TEXT_H_

#include <stdint.h>

class CChaine;

namespace ox {
// Room for `pszEntier64VersTexte`: a sign, 19 digits and the terminator.
constexpr int32_t kInteger64TextCapacity = 21;
constexpr int32_t kRealTextBuffer = 30;
}  // namespace ox

// A real read from the text by the C library, once a 'd' or 'D' exponent has been turned into 'E'; a text
// that is not a number (a letter or "0x" after the sign) gives 0.0 with `*end` at the start of the text.
double dTexteVersReel(const wchar_t* text, const wchar_t** end);
// The text that `dTexteVersReel` hands to the C library: the text itself, a copy in `buffer` (30 units) or in
// `temporary`, or null when the text is not a number.
const wchar_t* pszPrepareTexteReel(const wchar_t* text, wchar_t* buffer, CChaine& temporary);
// A decimal integer read from the start of the text (its first 99 characters, through code page 1252).
int64_t nTexteVersEntier64(const wchar_t* text);
// The decimal text of the value; answers the buffer (`ox::kInteger64TextCapacity` units).
wchar_t* pszEntier64VersTexte(wchar_t* buffer, int64_t value);
// A new C-runtime block holding the text converted from the code page (length in bytes, or -1 to measure).
wchar_t* pszVersUnicode(const char* text, int32_t length, uint32_t codePage);
// Copies min(capacity, count) units (count -1: the text's length plus its terminator); with capacity 0 only
// answers the count.
int32_t nCopieTexteN(const wchar_t* source, int32_t count, wchar_t* destination, int32_t capacity);

#endif  // CORE_NUMBERS_NUMBER_TEXT_H_
