// The language's currency value: an exact count of millionths.
#ifndef CORE_NUMBERS_CURRENCY_H_
#define CORE_NUMBERS_CURRENCY_H_

#include <stdint.h>

// A currency amount: an 80-bit two's-complement integer N of millionths held as five 16-bit words, least
// significant first (10 bytes, no header); the value is N / 1,000,000, so amounts carry exactly six decimals.
// The range is -2^79 to 2^79 - 1 millionths (about ±6.04 × 10^17).
//
// Every operation works in place on a value owned by the caller and answers it, or null on overflow or
// division by zero (the value is then partly changed and must be discarded). The multiplication and the
// division also work on longer integers of n words (n up to 10) in the same layout.
struct CMonetaire {
  static constexpr int32_t kWords = 5;
  static constexpr int32_t kWideWords = 10;
  // Room for the longest text of `EnTexte`, terminator included.
  static constexpr int32_t kTextCapacity = 32;

  uint16_t m_mots[kWords];

  // 1,000,000, the scale of the stored integer.
  static const CMonetaire kUnMillion;

  static CMonetaire* DeEntier(CMonetaire* value, int32_t integer);
  // The real rounded to six decimals.
  static CMonetaire* DeReel(CMonetaire* value, double real);
  // A decimal text: spaces, an optional sign (fullwidth signs too), digits, and up to six decimals after a
  // '.'; reading stops at the first other character. Null when the integer part overflows.
  static CMonetaire* DeTexte(CMonetaire* value, const wchar_t* text);
  // Up to 20 hexadecimal digits as the raw integer N. The text is turned to upper case in place.
  static CMonetaire* DeTexteHexa(CMonetaire* value, wchar_t* text);
  // The shortest decimal text ("12", "0.5", "-1.25"); the buffer holds `kTextCapacity` units.
  static wchar_t* EnTexte(wchar_t* buffer, const CMonetaire* value);
  // a = a + b; a and b may be the same value.
  static CMonetaire* Additionne(CMonetaire* a, const CMonetaire* b);
  static CMonetaire* Soustrait(CMonetaire* a, const CMonetaire* b);
  // a (n words) = a × b, divided by 1,000,000 with rounding when `divide` is set.
  static uint16_t* Multiplie(uint16_t* a, int32_t n, const CMonetaire* b, bool divide);
  // a (n words) = round(a × m / b), or round(a / b) without m; halves round away from zero. Null when b is 0
  // or the quotient does not fit in n words.
  static uint16_t* Divise(uint16_t* a, int32_t n, const CMonetaire* b, const CMonetaire* multiplier);
  // Rounds to k decimals, half away from zero; k >= 6 leaves the value.
  static CMonetaire* Arrondit(CMonetaire* value, int32_t decimals);
  // Two's-complement negation of the first n words; answers the carry out of the fifth word.
  static int32_t Oppose(uint16_t* words, int32_t n);

  bool bNegatif() const { return (m_mots[kWords - 1] & 0x8000) != 0; }
  bool bZero() const;
};
static_assert(sizeof(CMonetaire) == 10);

#endif  // CORE_NUMBERS_CURRENCY_H_
