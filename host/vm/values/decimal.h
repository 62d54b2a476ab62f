// Exact decimal numbers: an integer mantissa and a count of decimals. Currency amounts are decimals with six
// decimals; the number objects of code 13 are decimals of up to 38 decimals whose mantissa fits 128 bits.
#ifndef OX220VM_VALUES_DECIMAL_H
#define OX220VM_VALUES_DECIMAL_H

#include <string>

#include "values/big_integer.h"

namespace ox::host {

struct Decimal {
  BigInteger mantissa;
  int scale = 0;  // value = mantissa / 10^scale

  static Decimal FromInteger(const BigInteger& value) { return {value, 0}; }

  // The same value with `scale` decimals, halves rounded away from zero; false when the mantissa overflows.
  bool Rescaled(int newScale, Decimal& result) const;
  // Drops trailing zero decimals.
  Decimal Normalised() const;
  // Truncates toward zero to an integer.
  BigInteger Truncated() const;
  bool IsZero() const { return mantissa.IsZero(); }

  static bool Add(const Decimal& a, const Decimal& b, Decimal& sum);
  static bool Subtract(const Decimal& a, const Decimal& b, Decimal& difference);
  static bool Multiply(const Decimal& a, const Decimal& b, Decimal& product);  // exact: scales add up
  // a / b with `scale` decimals, halves rounded away from zero; false for a zero divisor or an overflow.
  static bool Divide(const Decimal& a, const Decimal& b, int scale, Decimal& quotient);
  // The remainder of the truncating division, with the dividend's sign.
  static bool Remainder(const Decimal& a, const Decimal& b, Decimal& remainder);
  static int Compare(const Decimal& a, const Decimal& b);

  // "-12.5": no exponent, no trailing zero decimals, "0" for zero.
  std::wstring Text() const;
  // A whole number text: spaces around, an optional sign, digits with an optional '.' and decimals, and an optional
  // exponent "e" or "E" with a sign and digits. False for anything else.
  static bool FromText(const std::wstring& text, Decimal& value);
  double ToDouble() const;
  // The shortest decimal that reads back as the same double; false for an infinity or NaN.
  static bool FromDouble(double value, Decimal& result);
};

}  // namespace ox::host

#endif  // OX220VM_VALUES_DECIMAL_H
