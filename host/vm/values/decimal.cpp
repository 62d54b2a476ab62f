/*
 * Computes with decimals as an integer mantissa over a power of ten, leaving the wide arithmetic
 * and its overflow tests to BigInteger. Add, Remainder and Compare first bring both operands to
 * the larger scale through Rescaled, so the digits line up; Multiply adds the scales and Divide
 * widens one side before a single rounding. Text and FromText are the exchange forms, and the
 * conversions to and from double pass through them. A false result means the output is not to be
 * used.
 */
#include "values/decimal.h"

#include <math.h>
#include <stdlib.h>

#include <charconv>

namespace ox::host {
namespace {

constexpr int kMaximumScale = 90;  // keeps 10^scale within the integers' width

}  // namespace

// The result may be the object itself, as in FromText, because each branch builds a local value
// first. Narrowing rounds: 12.345 to two decimals divides 12345 by 10 and gives 1235, hence 12.35.
bool Decimal::Rescaled(int newScale, Decimal& result) const {
  if (newScale > kMaximumScale) return false;
  if (newScale >= scale) {
    Decimal widened{{}, newScale};
    if (!BigInteger::Multiply(mantissa, BigInteger::PowerOfTen(newScale - scale), widened.mantissa)) return false;
    result = widened;
    return true;
  }
  Decimal narrowed{{}, newScale};
  if (!BigInteger::DivideRounded(mantissa, BigInteger::PowerOfTen(scale - newScale), narrowed.mantissa)) return false;
  result = narrowed;
  return true;
}

Decimal Decimal::Normalised() const {
  Decimal result = *this;
  const BigInteger ten = BigInteger::FromInt64(10);
  // Each turn removes one zero decimal and stops before a digit would be lost: 12500 with scale 3
  // ends as 125 with scale 1.
  while (result.scale > 0) {
    BigInteger quotient, remainder;
    BigInteger::Divide(result.mantissa, ten, quotient, remainder);
    if (!remainder.IsZero()) break;
    result.mantissa = quotient;
    --result.scale;
  }
  if (result.mantissa.IsZero()) result.scale = 0;
  return result;
}

BigInteger Decimal::Truncated() const {
  // An integer already: dividing by 10^0 would give it back (a zero without its sign).
  if (scale == 0) return mantissa.IsZero() ? BigInteger() : mantissa;
  BigInteger quotient, remainder;
  BigInteger::Divide(mantissa, BigInteger::PowerOfTen(scale), quotient, remainder);
  return quotient;
}

bool Decimal::Add(const Decimal& a, const Decimal& b, Decimal& sum) {
  // Widening to the larger scale loses nothing: 1.5 + 0.25 becomes 150 + 25 = 175 with scale 2.
  const int common = a.scale > b.scale ? a.scale : b.scale;
  Decimal x, y;
  if (!a.Rescaled(common, x) || !b.Rescaled(common, y)) return false;
  sum.scale = common;
  return BigInteger::Add(x.mantissa, y.mantissa, sum.mantissa);
}

bool Decimal::Subtract(const Decimal& a, const Decimal& b, Decimal& difference) {
  return Add(a, {-b.mantissa, b.scale}, difference);
}

bool Decimal::Multiply(const Decimal& a, const Decimal& b, Decimal& product) {
  if (a.scale + b.scale > kMaximumScale) return false;
  product.scale = a.scale + b.scale;
  return BigInteger::Multiply(a.mantissa, b.mantissa, product.mantissa);
}

bool Decimal::Divide(const Decimal& a, const Decimal& b, int scale, Decimal& quotient) {
  if (b.mantissa.IsZero()) return false;
  // a/b = (ma * 10^(scale + sb - sa)) / mb / 10^scale
  const int shift = scale + b.scale - a.scale;
  BigInteger numerator = a.mantissa;
  BigInteger denominator = b.mantissa;
  if (shift > kMaximumScale || -shift > kMaximumScale) return false;
  // Widening the denominator for a negative shift, instead of narrowing the numerator, keeps the
  // division exact until the one rounding at the end. With a positive shift, 1 / 8 to two decimals
  // is 100 / 8 = 12.5, rounded to 13, hence 0.13.
  if (shift >= 0) {
    if (!BigInteger::Multiply(numerator, BigInteger::PowerOfTen(shift), numerator)) return false;
  } else if (!BigInteger::Multiply(denominator, BigInteger::PowerOfTen(-shift), denominator)) {
    return false;
  }
  quotient.scale = scale;
  return BigInteger::DivideRounded(numerator, denominator, quotient.mantissa);
}

bool Decimal::Remainder(const Decimal& a, const Decimal& b, Decimal& remainder) {
  if (b.mantissa.IsZero()) return false;
  const int common = a.scale > b.scale ? a.scale : b.scale;
  Decimal x, y;
  if (!a.Rescaled(common, x) || !b.Rescaled(common, y)) return false;
  BigInteger quotient;
  // With both mantissas at one scale the integer remainder is the decimal one: -7.5 by 2 gives -75
  // by 20, remainder -15, hence -1.5.
  remainder.scale = common;
  return BigInteger::Divide(x.mantissa, y.mantissa, quotient, remainder.mantissa);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  Decimal difference;
  if (!Subtract(a, b, difference)) {
    // Too far apart to align: the signs and the integer parts decide.
    return BigInteger::Compare(a.Truncated(), b.Truncated());
  }
  return difference.mantissa.IsZero() ? 0 : (difference.mantissa.IsNegative() ? -1 : 1);
}

std::wstring Decimal::Text() const {
  const Decimal value = Normalised();
  std::string digits = value.mantissa.ToDecimal();
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (value.scale > 0) {
    // Pads so that one zero stands before the point: 5 with scale 2 becomes "005", then "0.05".
    // The sign was taken off first so that only digits are counted.
    if (static_cast<int>(digits.size()) <= value.scale) {
      digits.insert(0, static_cast<size_t>(value.scale) - digits.size() + 1, '0');
    }
    digits.insert(digits.size() - static_cast<size_t>(value.scale), 1, '.');
  }
  if (negative) digits.insert(0, 1, '-');
  return std::wstring(digits.begin(), digits.end());
}

bool Decimal::FromText(const std::wstring& text, Decimal& value) {
  size_t i = 0;
  const size_t end = text.find_last_not_of(L' ') == std::wstring::npos ? 0 : text.find_last_not_of(L' ') + 1;
  while (i < end && text[i] == L' ') ++i;
  std::string digits;
  if (i < end && (text[i] == L'+' || text[i] == L'-')) {
    if (text[i] == L'-') digits.push_back('-');
    ++i;
  }
  int scale = 0;
  bool anyDigit = false;
  bool inDecimals = false;
  for (; i < end; ++i) {
    const wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') {
      digits.push_back(static_cast<char>(c));
      anyDigit = true;
      if (inDecimals) ++scale;
    } else if (c == L'.' && !inDecimals) {
      inDecimals = true;
    } else {
      break;
    }
  }
  // Accepts "5." and ".5" but refuses a lone sign or point.
  if (!anyDigit) return false;
  int exponent = 0;
  if (i < end && (text[i] == L'e' || text[i] == L'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == L'+' || text[i] == L'-')) negativeExponent = text[i++] == L'-';
    if (i == end) return false;
    for (; i < end; ++i) {
      if (text[i] < L'0' || text[i] > L'9') return false;
      exponent = exponent * 10 + (text[i] - L'0');
      // Stops long before the int could overflow.
      if (exponent > 400) return false;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return false;
  Decimal result;
  if (!BigInteger::FromDecimal(digits, result.mantissa)) return false;
  // The exponent only moves the point: "1.5e3" has digits 15 and scale 1 - 3 = -2, which the
  // rescaling below turns into 1500 with scale 0.
  result.scale = scale - exponent;
  if (result.scale < 0) {
    if (!result.Rescaled(0, result)) return false;
  } else if (result.scale > kMaximumScale) {
    // More decimals than any type keeps: round them away.
    Decimal shortened = {result.mantissa, 0};
    BigInteger::DivideRounded(result.mantissa, BigInteger::PowerOfTen(result.scale - kMaximumScale),
                              shortened.mantissa);
    shortened.scale = kMaximumScale;
    result = shortened;
  }
  value = result.Normalised();
  return true;
}

double Decimal::ToDouble() const {
  const std::wstring text = Text();
  return strtod(std::string(text.begin(), text.end()).c_str(), nullptr);
}

bool Decimal::FromDouble(double value, Decimal& result) {
  if (!isfinite(value)) return false;
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back the same, so 0.1
  // becomes 1 with scale 1. It adds no terminator, hence the explicit end.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return false;
  return FromText(std::wstring(buffer, end), result);
}

}  // namespace ox::host
