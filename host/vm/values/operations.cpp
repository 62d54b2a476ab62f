/*
 * Computes, negates, compares and matches the VM's values for mixed operand types. Compute and
 * Order first try to read a text as the calendar kind of the other operand. Compute then joins
 * texts or bytes, hands calendar values to ComputeCalendar, and sends the rest through
 * NumericOperand to ComputeNumeric. The int32_t functions answer kDone or an error code, and their
 * out parameters count only after kDone. ResultCodeFor and CanCompare run the same Compute and
 * Order on sample values, so a change in those two also changes the types reported.
 */
#include "values/operations.h"

#include <windows.h>

#include <float.h>
#include <math.h>
#include <string.h>
#include <wctype.h>

#include <algorithm>

#include "value_codes.h"
#include "values/calendar.h"
#include "values/number_object.h"
#include "values/value_area.h"

namespace ox::host {
namespace {

using Kind = Datum::Kind;

constexpr int kCurrencyScale = 6;
constexpr double kNearlyEqualTolerance = 1e-9;
constexpr double kLargestCount = 9.2e18;  // a real below it rounds to a 64-bit count of milliseconds

// Base letters of the accented letters of Latin-1 and Latin Extended-A, from U+00C0; 0 keeps the unit.
constexpr char kLatin1Bases[] =
    "AAAAAAACEEEEIIII"
    "DNOOOOO\0OUUUUY\0s"
    "aaaaaaaceeeeiiii"
    "dnooooo\0ouuuuy\0y";
// Eight rows of 16 entries, indexed by unit - 0x100, so a row must keep its length or later
// letters shift. U+0153 falls in row 5, column 3, which holds 0, and is therefore kept.
constexpr char kLatinExtendedABases[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii\0\0JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "Oo\0\0RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// How a numeric operand takes part in arithmetic, from the narrowest to the widest.
enum class Rank { kInteger, kCurrency, kNumber, kReal };

// Codes whose integer results stay 64-bit even when small. kUInt32 is among them because its upper
// half does not fit a signed 32-bit integer.
bool IsWideIntegerCode(uint8_t code) {
  return code == kUInt64 || code == kInt64 || code == kUInt64Opaque || code == kUInt32;
}

// A text that carries a date or time code. NumericOperand answers kInvalidDate for it instead of
// reading its digits as a number, and it does not by itself turn an addition into a join.
bool IsDateText(const Datum& d) {
  return d.kind == Kind::kText && (d.code == kDate || d.code == kDate8 || d.code == kTime || d.code == kTime8);
}

// A text operand of arithmetic reads as a number: an integer when it has no decimals, else a real.
int32_t NumericOperand(const Datum& value, Datum& numeric) {
  if (value.IsNumeric()) {
    numeric = value;
    return kDone;
  }
  // A boolean takes part as 1 or 0 and keeps its own code, which RankOf then ranks as an integer.
  if (value.kind == Kind::kBoolean || value.kind == Kind::kEmpty) {
    numeric = Datum::Integer(BigInteger::FromInt64(value.boolean ? 1 : 0));
    numeric.code = value.kind == Kind::kEmpty ? kInt32 : kBoolean;
    return kDone;
  }
  if (value.kind == Kind::kText && !IsDateText(value)) {
    Decimal number;
    if (DecimalOf(value, number, {}) != kDone) {
      double real;
      if (RealOf(value, real) != kDone) return kBadText;
      numeric = Datum::Real(real);
      numeric.code = kReal64;
      return kDone;
    }
    number = number.Normalised();
    // "12" becomes an integer coded kInt64 and "12.5" a real. An integer beyond 64 bits also
    // becomes a real, so it can lose its last digits.
    if (number.scale == 0 && number.mantissa.FitsInt64()) {
      numeric = Datum::Integer(number.mantissa);
      numeric.code = kInt64;
    } else {
      numeric = Datum::Real(number.ToDouble());
      numeric.code = kReal64;
    }
    return kDone;
  }
  return IsDateText(value) ? kInvalidDate : kIncompatible;
}

// Whatever is not a real, a number or a currency ranks as an integer. ComputeNumeric works in the
// higher of the two ranks, so a currency plus an integer is a currency.
Rank RankOf(const Datum& numeric) {
  if (numeric.kind == Kind::kReal) return Rank::kReal;
  if (numeric.code == kNumber) return Rank::kNumber;
  if (numeric.code == kCurrency) return Rank::kCurrency;
  return Rank::kInteger;
}

// The code depends on the value: 2147483647 + 1 from two 32-bit operands gives 2147483648 coded
// kInt64. Results must fit a signed 64-bit integer even when an operand was kUInt64; beyond that
// the answer is kOverflow.
int32_t IntegerResult(const BigInteger& value, bool wide, Datum& result, uint8_t& code) {
  if (!value.FitsInt64()) return kOverflow;
  const int64_t v = value.ToInt64();
  code = (!wide && v >= INT32_MIN && v <= INT32_MAX) ? kInt32 : kInt64;
  result = Datum::Integer(value);
  result.code = code;
  return kDone;
}

int32_t NumberResult(const Decimal& value, Datum& result, uint8_t& code) {
  uint8_t data[kVmNumberDataSize];
  Decimal fitted = value.Normalised();
  // Give up decimals until the mantissa fits its 128 bits.
  while (!NumberDataFromDecimal(fitted, data)) {
    // 20/3 written with 38 decimals has a mantissa near 6.67e38, above the limit of 2^128 (about
    // 3.40e38), so one decimal goes and 37 remain. With no decimals left to give up, the value
    // overflows.
    if (fitted.scale == 0 || !fitted.Rescaled(fitted.scale - 1, fitted)) return kOverflow;
  }
  result = Datum::Number(fitted);
  result.code = code = kNumber;
  return kDone;
}

int32_t ComputeNumeric(Arithmetic operation, const Datum& a, const Datum& b, Datum& result, uint8_t& code) {
  // Rank is declared from narrowest to widest, and this max relies on that order.
  const Rank rank = std::max(RankOf(a), RankOf(b));
  if (rank == Rank::kReal) {
    double x, y;
    RealOf(a, x);
    RealOf(b, y);
    double r = 0;
    switch (operation) {
      case Arithmetic::kAdd:
        r = x + y;
        break;
      case Arithmetic::kSubtract:
        r = x - y;
        break;
      case Arithmetic::kMultiply:
        r = x * y;
        break;
      case Arithmetic::kDivide:
        if (y == 0) return kDivisionByZero;
        r = x / y;
        break;
      case Arithmetic::kModulo:
        if (y == 0) return kDivisionByZero;
        // fmod keeps the sign of the dividend: -7 modulo 3 is -1.
        r = fmod(x, y);
        break;
    }
    // This also turns an infinity or a NaN that came in with an operand into kOverflow.
    if (!isfinite(r)) return kOverflow;
    const bool single = a.code == kReal32 && (b.code == kReal32 || b.kind != Kind::kReal);
    // The sum is done in double precision, so a result too large for a 32-bit real is still exact
    // enough to be returned as kReal64.
    code = single && fabs(r) <= FLT_MAX ? kReal32 : kReal64;
    result = Datum::Real(r);
    result.code = code;
    return kDone;
  }
  const Decimal& x = a.number;
  const Decimal& y = b.number;
  Decimal r;
  if ((operation == Arithmetic::kDivide || operation == Arithmetic::kModulo) && y.IsZero()) return kDivisionByZero;
  // 7 / 2 gives 3.5, and 6 / 2 gives 3.0, also coded kReal64, so the type does not depend on
  // whether the division comes out even. Integers therefore never reach the Decimal::Divide below.
  if (rank == Rank::kInteger && operation == Arithmetic::kDivide) {
    // A quotient of integers is a real.
    const double quotient = x.ToDouble() / y.ToDouble();
    code = kReal64;
    result = Datum::Real(quotient);
    result.code = code;
    return kDone;
  }
  bool ok = true;
  switch (operation) {
    case Arithmetic::kAdd:
      ok = Decimal::Add(x, y, r);
      break;
    case Arithmetic::kSubtract:
      ok = Decimal::Subtract(x, y, r);
      break;
    case Arithmetic::kMultiply:
      ok = Decimal::Multiply(x, y, r);
      break;
    case Arithmetic::kDivide:
      // A quotient may have endless decimals, so the scale is set here: 6 for currency, 38 for
      // numbers.
      ok = Decimal::Divide(x, y, rank == Rank::kCurrency ? kCurrencyScale : kNumberMaximumScale, r);
      break;
    case Arithmetic::kModulo:
      ok = Decimal::Remainder(x, y, r);
      break;
  }
  if (!ok) return kOverflow;
  switch (rank) {
    case Rank::kInteger:
      return IntegerResult(r.mantissa, IsWideIntegerCode(a.code) || IsWideIntegerCode(b.code), result, code);
    case Rank::kCurrency: {
      // Currency keeps six decimals, halves rounded away from zero, within its 80 bits.
      if (!r.Rescaled(kCurrencyScale, r)) return kOverflow;
      // WriteArea is called for its range check alone; the bytes it puts in this buffer are
      // dropped.
      uint8_t check[kTemporaryAreaSize];
      result = Datum::Number(r);
      result.code = code = kCurrency;
      return WriteArea(result, kCurrency, check, {}) == kDone ? kDone : kOverflow;
    }
    default:
      return NumberResult(r, result, code);
  }
}

int32_t CheckedCount(int64_t a, int64_t b, bool subtract, int64_t& r) {
  // The builtins report overflow instead of running into undefined signed arithmetic. After
  // kOverflow r holds a wrapped value that callers must not use.
  const bool overflow = subtract ? __builtin_sub_overflow(a, b, &r) : __builtin_add_overflow(a, b, &r);
  return overflow ? kOverflow : kDone;
}

int32_t DayResult(int64_t day, uint8_t code, Datum& result, uint8_t& resultCode) {
  // The operand's code is passed in and kept, so a kDate8 plus days is still a kDate8.
  if (!IsDayInRange(day)) return kOverflow;
  result = Datum::Counted(Kind::kDate, day);
  result.code = resultCode = code;
  return kDone;
}

int32_t DateTimeResult(int64_t milliseconds, Datum& result, uint8_t& code) {
  // The sign is tested first because division truncates towards zero: -1 ms would otherwise be
  // checked as day 0.
  if (milliseconds < 0 || !IsDayInRange(milliseconds / kMillisecondsPerDay)) return kOverflow;
  result = Datum::Counted(Kind::kDateTime, milliseconds);
  result.code = code = kDateTime;
  return kDone;
}

int32_t DurationResult(int64_t milliseconds, Datum& result, uint8_t& code) {
  result = Datum::Counted(Kind::kDuration, milliseconds);
  result.code = code = kDuration;
  return kDone;
}

// The operand as a count of days (for dates) when it is an integer.
bool IntegerCount(const Datum& value, int64_t& count) {
  Datum numeric;
  // Only a whole number counts as days, so a date plus 1.5 finds no match here. A boolean does
  // count: a date plus true is the next day.
  if (NumericOperand(value, numeric) != kDone || numeric.kind != Kind::kInteger) return false;
  if (!numeric.number.mantissa.FitsInt64()) return false;
  count = numeric.number.mantissa.ToInt64();
  return true;
}

bool NumericFactor(const Datum& value, double& factor) {
  Datum numeric;
  return NumericOperand(value, numeric) == kDone && RealOf(numeric, factor) == kDone;
}

// A date or a date-time as milliseconds since 0001-01-01: a date stands for its midnight.
bool Instant(const Datum& value, int64_t& milliseconds) {
  if (value.kind == Kind::kDateTime) {
    milliseconds = value.count;
    return true;
  }
  if (value.kind == Kind::kDate) {
    milliseconds = value.count * kMillisecondsPerDay;
    return true;
  }
  return false;
}

// Tries the pairs of kinds in turn, and the first match answers, so the order of the tests
// matters. A pair that no test accepts, such as a number divided by a duration, is kIncompatible.
int32_t ComputeCalendar(Arithmetic operation, const Datum& a, const Datum& b, Datum& result, uint8_t& code) {
  const bool add = operation == Arithmetic::kAdd;
  const bool subtract = operation == Arithmetic::kSubtract;
  int64_t n = 0;
  int64_t r = 0;
  // Dates with days.
  if (a.kind == Kind::kDate && (add || subtract) && IntegerCount(b, n)) {
    if (CheckedCount(a.count, n, subtract, r) != kDone) return kOverflow;
    return DayResult(r, a.code, result, code);
  }
  if (b.kind == Kind::kDate && add && IntegerCount(a, n)) {
    if (CheckedCount(b.count, n, false, r) != kDone) return kOverflow;
    return DayResult(r, b.code, result, code);
  }
  // This must precede the subtraction of instants below, which would also accept two dates.
  // 2000-01-03 minus 2000-01-01 is the integer 2, while a date minus a date-time is a duration.
  if (a.kind == Kind::kDate && b.kind == Kind::kDate && subtract) {
    return IntegerResult(BigInteger::FromInt64(a.count - b.count), false, result, code);
  }
  // Instants and durations.
  int64_t x, y;
  // A date takes part as its midnight, and the result is a date-time even when the duration is a
  // whole number of days.
  if (Instant(a, x) && b.kind == Kind::kDuration && (add || subtract)) {
    if (CheckedCount(x, b.count, subtract, r) != kDone) return kOverflow;
    return DateTimeResult(r, result, code);
  }
  if (a.kind == Kind::kDuration && Instant(b, y) && add) {
    if (CheckedCount(y, a.count, false, r) != kDone) return kOverflow;
    return DateTimeResult(r, result, code);
  }
  if (Instant(a, x) && Instant(b, y) && subtract) return DurationResult(x - y, result, code);
  // Times of day.
  if (a.kind == Kind::kTime && b.kind == Kind::kDuration && (add || subtract)) {
    if (CheckedCount(a.count, b.count, subtract, r) != kDone) return kOverflow;
    // Times do not wrap around midnight: 23:00 plus two hours is kOverflow, not 01:00.
    if (r < 0 || r >= kMillisecondsPerDay) return kOverflow;
    result = Datum::Counted(Kind::kTime, r);
    result.code = code = a.code;
    return kDone;
  }
  if (a.kind == Kind::kTime && b.kind == Kind::kTime && subtract)
    return DurationResult(a.count - b.count, result, code);
  // Durations among themselves and with numbers.
  if (a.kind == Kind::kDuration && b.kind == Kind::kDuration) {
    switch (operation) {
      case Arithmetic::kAdd:
      case Arithmetic::kSubtract:
        if (CheckedCount(a.count, b.count, subtract, r) != kDone) return kOverflow;
        return DurationResult(r, result, code);
      case Arithmetic::kDivide:
        if (b.count == 0) return kDivisionByZero;
        result = Datum::Real(static_cast<double>(a.count) / static_cast<double>(b.count));
        result.code = code = kReal64;
        return kDone;
      case Arithmetic::kModulo:
        if (b.count == 0) return kDivisionByZero;
        return DurationResult(a.count % b.count, result, code);
      default:
        return kIncompatible;
    }
  }
  double factor;
  // Two durations have already returned, so at most one of these calls runs and writes factor. It
  // is read only when one of the flags is true.
  const bool durationFirst = a.kind == Kind::kDuration && NumericFactor(b, factor);
  const bool durationSecond = b.kind == Kind::kDuration && NumericFactor(a, factor);
  if ((durationFirst || durationSecond) && operation == Arithmetic::kMultiply) {
    const double product = static_cast<double>(durationFirst ? a.count : b.count) * factor;
    // The test is negated so that a NaN, for which every comparison is false, is refused too. It
    // must come before llround, whose result is unspecified outside 64 bits.
    if (!(fabs(product) < kLargestCount)) return kOverflow;
    return DurationResult(llround(product), result, code);
  }
  if (durationFirst && operation == Arithmetic::kDivide) {
    if (factor == 0) return kDivisionByZero;
    const double quotient = static_cast<double>(a.count) / factor;
    if (!(fabs(quotient) < kLargestCount)) return kOverflow;
    // llround takes halves away from zero: 5 ms divided by 2 is 3 ms.
    return DurationResult(llround(quotient), result, code);
  }
  return kIncompatible;
}

// A calendar operand that came as a text is read as the kind of the other operand.
Datum AsCalendarLike(const Datum& value, const Datum& other) {
  // A text that does not read as the other's kind comes back unchanged, and callers go on treating
  // it as a text. A converted one keeps its text code.
  if (!other.IsCalendar() || value.kind != Kind::kText) return value;
  int64_t count;
  if (CalendarOf(value, other.kind, count) != kDone) return value;
  Datum converted = Datum::Counted(other.kind, count);
  converted.code = value.code;
  return converted;
}

int CompareBytes(const std::string& a, const std::string& b) {
  // memcmp compares unsigned bytes over the shared length. When those agree the shorter string
  // comes first, so "AB" precedes "ABC".
  const int c = memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (c != 0) return c < 0 ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareTexts(const std::wstring& a, const std::wstring& b) {
  // The order is by code unit, without regard to language, so "Z" precedes "a". The result is cut
  // to -1, 0 or 1 because Order gives 2 a meaning of its own.
  const int c = a.compare(b);
  return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

int Sign(int64_t a, int64_t b) { return a == b ? 0 : (a < b ? -1 : 1); }

}  // namespace

wchar_t WithoutAccent(wchar_t unit) {
  // U+00E9 has index 41 and gives "e". U+00D7, the multiplication sign, has a 0 entry and is
  // returned as it is. Case is kept here; FoldText lowers it afterwards.
  if (unit >= 0xC0 && unit <= 0xFF && kLatin1Bases[unit - 0xC0] != 0) return kLatin1Bases[unit - 0xC0];
  if (unit >= 0x100 && unit <= 0x17F && kLatinExtendedABases[unit - 0x100] != 0) {
    return kLatinExtendedABases[unit - 0x100];
  }
  return unit;
}

// Prepares a text for MatchText. " L'Été " becomes "l'été" when loose, and "lete" at the level
// that also drops spaces, punctuation and accents.
std::wstring FoldText(const std::wstring& text, Leniency leniency) {
  if (leniency == Leniency::kExact) return text;
  std::wstring folded;
  if (leniency == Leniency::kLoose) {
    // Only the space character is trimmed, and only at the ends. A text made of spaces alone folds
    // to an empty one.
    const size_t first = text.find_first_not_of(L' ');
    if (first != std::wstring::npos) folded = text.substr(first, text.find_last_not_of(L' ') - first + 1);
  } else {
    for (const wchar_t unit : text) {
      if (iswspace(unit) || iswpunct(unit)) continue;
      folded.push_back(WithoutAccent(unit));
    }
  }
  if (!folded.empty()) CharLowerBuffW(folded.data(), static_cast<DWORD>(folded.size()));
  return folded;
}

// Sets order to -1, 0 or 1, or to 2 when the values can be compared but have no order. Callers
// must test for 2 before reading the sign.
int32_t Order(const Datum& a0, const Datum& b0, int& order) {
  if (a0.kind == Kind::kObject || b0.kind == Kind::kObject) {
    if (a0.kind != b0.kind && a0.kind != Kind::kEmpty && b0.kind != Kind::kEmpty) return kIncompatible;
    // Objects compare by identity: the same pointer is equal, and different ones are unordered.
    order = a0.object == b0.object ? 0 : 2;
    return kDone;
  }
  // Both calls look at the original operands, so converting one cannot affect how the other is
  // read.
  const Datum a = AsCalendarLike(a0, b0);
  const Datum b = AsCalendarLike(b0, a0);
  if (a.kind == Kind::kEmpty && b.kind == Kind::kEmpty) {
    order = 0;
    return kDone;
  }
  if (a.IsCalendar() || b.IsCalendar()) {
    if (a.kind == b.kind) {
      order = Sign(a.count, b.count);
      return kDone;
    }
    int64_t x, y;
    if (Instant(a, x) && Instant(b, y)) {
      order = Sign(x, y);
      return kDone;
    }
    if (a.kind == Kind::kEmpty || b.kind == Kind::kEmpty) {
      // An empty value counts as zero here, so it comes before a duration of 5 ms and after one of
      // -5 ms.
      const Datum& other = a.kind == Kind::kEmpty ? b : a;
      const int sign = Sign(other.count, 0);
      order = a.kind == Kind::kEmpty ? -sign : sign;
      return kDone;
    }
    // Calendar kinds that share no scale, or a date and an integer, stop here. A text that did not
    // read as a calendar value goes on and ends up compared with the other operand's text.
    if (a.kind != Kind::kText && b.kind != Kind::kText) return kIncompatible;
  }
  if (a.kind == Kind::kBytes || b.kind == Kind::kBytes) {
    if (a.kind == Kind::kBytes && b.kind == Kind::kBytes) {
      order = CompareBytes(a.bytes, b.bytes);
      return kDone;
    }
    const Datum& other = a.kind == Kind::kBytes ? b : a;
    if (other.kind != Kind::kText && other.kind != Kind::kEmpty) return kIncompatible;
    // The text is encoded in Windows code page 1252 so that both sides are compared as bytes.
    const std::string otherBytes = Encode8Bit(other.text, 1252);
    order = a.kind == Kind::kBytes ? CompareBytes(a.bytes, otherBytes) : CompareBytes(otherBytes, b.bytes);
    return kDone;
  }
  const bool aText = a.kind == Kind::kText;
  const bool bText = b.kind == Kind::kText;
  // Two texts are never compared as numbers, so "10" comes before "9". Against the number 9 the
  // text "10" is read as a number and comes after.
  if (aText && bText) {
    order = CompareTexts(a.text, b.text);
    return kDone;
  }
  if (aText || bText) {
    // A text meets a number as a number when it reads as one, else as a text.
    Datum numericA, numericB;
    // The recursion goes one level deep, since NumericOperand turns both sides into numeric
    // values.
    if (NumericOperand(a, numericA) == kDone && NumericOperand(b, numericB) == kDone)
      return Order(numericA, numericB, order);
    std::wstring x, y;
    TextOf(a, x);
    TextOf(b, y);
    order = CompareTexts(x, y);
    return kDone;
  }
  Datum x, y;
  if (NumericOperand(a, x) != kDone || NumericOperand(b, y) != kDone) return kIncompatible;
  // One real operand makes the comparison a floating-point one, where integers above 2^53 may lose
  // their last digits. Without a real, the decimals are compared exactly.
  if (x.kind == Kind::kReal || y.kind == Kind::kReal) {
    double p, q;
    RealOf(x, p);
    RealOf(y, q);
    if (isnan(p) || isnan(q)) {
      order = 2;  // unordered
      return kDone;
    }
    order = p == q ? 0 : (p < q ? -1 : 1);
    return kDone;
  }
  order = Decimal::Compare(x.number, y.number);
  return kDone;
}

int32_t NearlyEqual(const Datum& a, const Datum& b, bool& equal) {
  if (a.kind == Kind::kReal || b.kind == Kind::kReal) {
    Datum x, y;
    double p, q;
    if (NumericOperand(a, x) == kDone && NumericOperand(b, y) == kDone && RealOf(x, p) == kDone &&
        RealOf(y, q) == kDone) {
      // The tolerance grows with the larger operand but never drops below 1e-9: around 1,000,000
      // it is 0.001. A NaN makes the test false.
      equal = fabs(p - q) <= kNearlyEqualTolerance * std::max({1.0, fabs(p), fabs(q)});
      return kDone;
    }
  }
  // Reached by a text when neither side is a real, or when a side does not read as a number. Case
  // and outer spaces are then ignored.
  if (a.kind == Kind::kText || b.kind == Kind::kText) return MatchText(a, b, TextTest::kEqual, Leniency::kLoose, equal);
  int order;
  if (const int32_t result = Order(a, b, order); result != kDone) return result;
  // An order of 2 counts as different, so unordered objects are not equal.
  equal = order == 0;
  return kDone;
}

int32_t MatchText(const Datum& a, const Datum& b, TextTest test, Leniency leniency, bool& holds) {
  std::wstring x, y;
  // Both operands are turned into texts first, so numbers can be matched as well. The same folding
  // is applied to both sides, since folding one alone would make equal texts differ.
  if (TextOf(a, x) != kDone || TextOf(b, y) != kDone) return kIncompatible;
  x = FoldText(x, leniency);
  y = FoldText(y, leniency);
  switch (test) {
    case TextTest::kEqual:
      holds = x == y;
      break;
    // With an empty y, this test, kContains and kEndsWith all hold.
    case TextTest::kBeginsWith:
      holds = x.compare(0, y.size(), y) == 0 && x.size() >= y.size();
      break;
    case TextTest::kContains:
      holds = x.find(y) != std::wstring::npos;
      break;
    case TextTest::kEndsWith:
      // The size test must come first: with a shorter x the subtraction would wrap, and compare
      // would throw for a position past the end.
      holds = x.size() >= y.size() && x.compare(x.size() - y.size(), y.size(), y) == 0;
      break;
  }
  return kDone;
}

int32_t Compute(Arithmetic operation, const Datum& a0, const Datum& b0, Datum& result, uint8_t& code) {
  if (a0.kind == Kind::kObject || b0.kind == Kind::kObject) return kIncompatible;
  // Conversion precedes the joins, so a text that reads as the other operand's calendar kind is
  // computed with, and any other text is joined.
  const Datum a = AsCalendarLike(a0, b0);
  const Datum b = AsCalendarLike(b0, a0);
  if (operation == Arithmetic::kAdd) {
    // Texts and byte strings join.
    if (a.kind == Kind::kBytes || b.kind == Kind::kBytes) {
      std::string x = a.bytes, y = b.bytes;
      std::wstring text;
      if (a.kind != Kind::kBytes) {
        if (TextOf(a, text) != kDone) return kIncompatible;
        x = Encode8Bit(text, 1252);
      }
      if (b.kind != Kind::kBytes) {
        if (TextOf(b, text) != kDone) return kIncompatible;
        y = Encode8Bit(text, 1252);
      }
      result = Datum::Bytes(x + y);
      result.code = code = kBytesVM;
      return kDone;
    }
    // "5" + 2 is joined into "52", while "5" - 2 skips this block and gives the integer 3.
    if ((a.kind == Kind::kText && !IsDateText(a)) || (b.kind == Kind::kText && !IsDateText(b))) {
      std::wstring x, y;
      if (TextOf(a, x) != kDone || TextOf(b, y) != kDone) return kIncompatible;
      result = Datum::Text(x + y);
      // The joined text stays 8-bit only when both operand codes are 8-bit text codes.
      const bool eightBit = Is8BitTextCode(a.code) && Is8BitTextCode(b.code);
      result.code = code = eightBit ? kString8VM : kStringVM;
      return kDone;
    }
  }
  if (a.IsCalendar() || b.IsCalendar()) return ComputeCalendar(operation, a, b, result, code);
  Datum x, y;
  if (const int32_t r = NumericOperand(a, x); r != kDone) return r;
  if (const int32_t r = NumericOperand(b, y); r != kDone) return r;
  return ComputeNumeric(operation, x, y, result, code);
}

// Durations are the only calendar values that can be negated; NumericOperand refuses the others.
int32_t Negate(const Datum& a, Datum& result, uint8_t& code) {
  if (a.kind == Kind::kDuration) return DurationResult(-a.count, result, code);
  Datum x;
  if (const int32_t r = NumericOperand(a, x); r != kDone) return r;
  if (x.kind == Kind::kReal) {
    result = Datum::Real(-x.real);
    result.code = code = x.code == kReal32 ? kReal32 : kReal64;
    return kDone;
  }
  const Decimal negated{-x.number.mantissa, x.number.scale};
  switch (RankOf(x)) {
    case Rank::kInteger:
      // IntegerResult widens where needed: negating -2147483648 gives 2147483648 coded kInt64. The
      // lowest 64-bit integer has no positive counterpart and overflows.
      return IntegerResult(negated.mantissa, IsWideIntegerCode(x.code), result, code);
    case Rank::kCurrency:
      result = Datum::Number(negated);
      result.code = code = kCurrency;
      return kDone;
    default:
      return NumberResult(negated, result, code);
  }
}

namespace {

Datum SampleOf(uint8_t code) {
  // A value of the type that takes part in every operation the type offers.
  uint8_t area[ox::kValueAreaSize] = {};
  switch (code) {
    case kDate:
    case kDate8: {
      const wchar_t text[] = L"20000101";
      if (code == kDate)
        memcpy(area, text, 16);  // NOLINT(bugprone-not-null-terminated-result): a date is 8 digits, no terminator
      else
        memcpy(area, "20000101", 8);  // NOLINT(bugprone-not-null-terminated-result): the same, in bytes
      break;
    }
    case kTime:
    case kTime8: {
      const wchar_t text[] = L"120000000";
      if (code == kTime)
        memcpy(area, text, 18);  // NOLINT(bugprone-not-null-terminated-result): a time is 9 digits, no terminator
      else
        memcpy(area, "120000000", 9);  // NOLINT(bugprone-not-null-terminated-result): the same, in bytes
      break;
    }
    case kDateTime: {
      const int64_t noon = DayNumber(2000, 1, 1) * kMillisecondsPerDay;
      memcpy(area, &noon, sizeof noon);
      break;
    }
    case kDuration: {
      const int64_t second = 1000;
      memcpy(area, &second, sizeof second);
      break;
    }
    default: {
      // Nonzero numbers, so that divisions have a type to answer.
      const Datum one = Datum::Integer(BigInteger::FromInt64(1));
      uint8_t temporary[kTemporaryAreaSize] = {};
      // The 1 is written in the format of the code and read back, so the sample looks like a
      // stored value of that type. A code that cannot take a 1 falls back to the zeroed area.
      if (WriteArea(one, code, temporary, {}) == kDone) {
        Datum sample = ReadArea(temporary, code);
        ReleaseArea(temporary, code);
        return sample;
      }
      break;
    }
  }
  return ReadArea(area, code);
}

}  // namespace

// Answers 0 for an unknown code or an operation that the types do not offer. The samples are
// small, so two 32-bit integers report kInt32 for a sum, although Compute answers kInt64 when
// actual values exceed 32 bits.
uint8_t ResultCodeFor(Arithmetic operation, uint8_t codeA, uint8_t codeB) {
  if (!IsKnownCode(codeA) || !IsKnownCode(codeB)) return 0;
  Datum result;
  uint8_t code = 0;
  if (Compute(operation, SampleOf(codeA), SampleOf(codeB), result, code) != kDone) return 0;
  if (code == kInt32 && (IsWideIntegerCode(codeA) || IsWideIntegerCode(codeB))) code = kInt64;
  return code;
}

bool CanCompare(uint8_t codeA, uint8_t codeB) {
  if (!IsKnownCode(codeA) || !IsKnownCode(codeB)) return false;
  int order;
  // Only success matters here: types whose samples come out unordered still count as comparable.
  return Order(SampleOf(codeA), SampleOf(codeB), order) == kDone;
}

}  // namespace ox::host
