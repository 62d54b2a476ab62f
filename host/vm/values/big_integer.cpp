/*
 * Does exact integer arithmetic on a fixed number of 32-bit words, least significant first, with
 * the sign kept apart from the magnitude. Values come in from 64-bit integers, two's-complement
 * bytes or decimal text, and go out the same ways or as a double. Add, Multiply, Divide and
 * FromDecimal build their results in locals and store them at the end, so a false answer leaves
 * the output as it was, and an output may also be an operand.
 */
#include "values/big_integer.h"

#include <string.h>

#include <algorithm>

namespace ox::host {

BigInteger BigInteger::FromUInt64(uint64_t value) {
  BigInteger result;
  result.words_[0] = static_cast<uint32_t>(value);
  result.words_[1] = static_cast<uint32_t>(value >> 32);
  return result;
}

BigInteger BigInteger::FromInt64(int64_t value) {
  const bool negative = value < 0;
  // The magnitude of INT64_MIN does not fit an int64: negate in unsigned arithmetic.
  BigInteger result = FromUInt64(negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  result.negative_ = negative;
  return result;
}

BigInteger BigInteger::PowerOfTen(int exponent) {
  BigInteger result = FromUInt64(1);
  for (int i = 0; i < exponent; ++i) result.MultiplySmallAdd(10, 0);
  return result;
}

BigInteger BigInteger::FromTwosComplement(const uint8_t* data, int bytes) {
  BigInteger result;
  // The bytes run from the least significant, so the sign is the top bit of the last one. For the
  // single byte 0xFE, inverting gives 1 and the carry makes it 2, which is read as -2.
  const bool negative = bytes > 0 && (data[bytes - 1] & 0x80) != 0;
  uint8_t magnitude[kWords * 4] = {};
  memcpy(magnitude, data, std::min(bytes, kWords * 4));
  if (negative) {
    // Two's-complement negation over the value's own width.
    unsigned carry = 1;
    for (int i = 0; i < bytes; ++i) {
      const unsigned sum = static_cast<uint8_t>(~magnitude[i]) + carry;
      magnitude[i] = static_cast<uint8_t>(sum);
      carry = sum >> 8;
    }
  }
  for (int i = 0; i < kWords; ++i) {
    result.words_[i] = magnitude[4 * i] | (magnitude[4 * i + 1] << 8) | (magnitude[4 * i + 2] << 16) |
                       (static_cast<uint32_t>(magnitude[4 * i + 3]) << 24);
  }
  result.negative_ = negative;
  return result;
}

bool BigInteger::IsZero() const {
  return std::all_of(words_.begin(), words_.end(), [](uint32_t w) { return w == 0; });
}

// The position of the highest set bit, counted from 1: 5 gives 3, 2^32 gives 32 * 1 + 1 = 33, and
// zero gives 0.
int BigInteger::BitLength() const {
  for (int i = kWords - 1; i >= 0; --i) {
    if (words_[i] != 0) {
      int bits = 32;
      while ((words_[i] & (1u << (bits - 1))) == 0) --bits;
      return 32 * i + bits;
    }
  }
  return 0;
}

bool BigInteger::FitsUInt64() const { return !IsNegative() && BitLength() <= 64; }

bool BigInteger::FitsInt64() const {
  const int bits = BitLength();
  if (bits <= 63) return true;
  // -2^63 is the one 64-bit magnitude that fits.
  return IsNegative() && bits == 64 && words_[1] == 0x80000000u && words_[0] == 0;
}

// The low 64 bits of the magnitude, whatever the sign: -3 gives 3. FitsUInt64 tells beforehand
// whether this is the whole value.
uint64_t BigInteger::ToUInt64() const { return (static_cast<uint64_t>(words_[1]) << 32) | words_[0]; }

int64_t BigInteger::ToInt64() const { return static_cast<int64_t>(WrappedLow64()); }

// The value modulo 2^64: -3 gives 2^64 - 3, which ToInt64 reads back as -3.
uint64_t BigInteger::WrappedLow64() const {
  const uint64_t low = ToUInt64();
  return negative_ ? 0 - low : low;
}

bool BigInteger::ToTwosComplement(uint8_t* data, int bytes) const {
  const int bits = BitLength();
  // In one byte 7 bits are available: 127 fits with 7, and 128 needs 8 and is refused. -128 also
  // needs 8 but equals the single top bit and passes, while -129 does not.
  const int available = 8 * bytes - 1;  // magnitude bits besides the sign
  bool fits = bits <= available;
  if (!fits && IsNegative() && bits == available + 1) {
    // -2^(8n-1): the magnitude is a single top bit.
    BigInteger top = PowerOfTen(0);
    for (int i = 0; i < available; ++i) top.MultiplySmallAdd(2, 0);
    fits = CompareMagnitudes(*this, top) == 0;
  }
  if (!fits) return false;
  uint8_t raw[kWords * 4];
  for (int i = 0; i < kWords; ++i) {
    for (int b = 0; b < 4; ++b) raw[4 * i + b] = static_cast<uint8_t>(words_[i] >> (8 * b));
  }
  if (IsNegative()) {
    unsigned carry = 1;
    for (int i = 0; i < bytes; ++i) {
      const unsigned sum = static_cast<uint8_t>(~raw[i]) + carry;
      raw[i] = static_cast<uint8_t>(sum);
      carry = sum >> 8;
    }
  }
  memcpy(data, raw, bytes);
  return true;
}

// The text is a plain integer, so the locale's decimal point plays no part in reading it.
double BigInteger::ToDouble() const {
  // Through the decimal text, so that the C library rounds the value correctly once.
  return strtod(ToDecimal().c_str(), nullptr);
}

BigInteger BigInteger::operator-() const {
  BigInteger result = *this;
  result.negative_ = !negative_;
  return result;
}

int BigInteger::CompareMagnitudes(const BigInteger& a, const BigInteger& b) {
  for (int i = kWords - 1; i >= 0; --i) {
    if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
  }
  return 0;
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
  const bool aNegative = a.IsNegative();
  const bool bNegative = b.IsNegative();
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  const int magnitudes = CompareMagnitudes(a, b);
  // Among negatives the larger magnitude is the smaller value: -5 against -3 compares as 1 by
  // magnitude and answers -1.
  return aNegative ? -magnitudes : magnitudes;
}

bool BigInteger::Add(const BigInteger& a, const BigInteger& b, BigInteger& sum) {
  BigInteger result;
  if (a.IsNegative() == b.IsNegative()) {
    uint64_t carry = 0;
    for (int i = 0; i < kWords; ++i) {
      const uint64_t s = static_cast<uint64_t>(a.words_[i]) + b.words_[i] + carry;
      result.words_[i] = static_cast<uint32_t>(s);
      carry = s >> 32;
    }
    // A carry out of the top word means that the sum needs more words than there are.
    if (carry != 0) return false;
    result.negative_ = a.IsNegative();
  } else {
    // Different signs: the larger magnitude minus the smaller keeps the larger one's sign.
    const bool aLarger = CompareMagnitudes(a, b) >= 0;
    const BigInteger& large = aLarger ? a : b;
    const BigInteger& small = aLarger ? b : a;
    int64_t borrow = 0;
    for (int i = 0; i < kWords; ++i) {
      int64_t d = static_cast<int64_t>(large.words_[i]) - small.words_[i] - borrow;
      borrow = d < 0 ? 1 : 0;
      // Borrows from the next word: for 2^32 - 1 the low word is 0 - 1, which becomes 0xFFFFFFFF,
      // and the next word, 1, loses the borrow.
      if (d < 0) d += int64_t{1} << 32;
      result.words_[i] = static_cast<uint32_t>(d);
    }
    result.negative_ = large.IsNegative();
  }
  // -5 + 5 takes its sign from the first operand, so the zero it leaves must lose it.
  if (result.IsZero()) result.negative_ = false;
  sum = result;
  return true;
}

bool BigInteger::Subtract(const BigInteger& a, const BigInteger& b, BigInteger& difference) {
  return Add(a, -b, difference);
}

bool BigInteger::Multiply(const BigInteger& a, const BigInteger& b, BigInteger& product) {
  uint32_t wide[2 * kWords] = {};
  for (int i = 0; i < kWords; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < kWords; ++j) {
      // The sum cannot overflow: (2^32 - 1)^2 plus twice 2^32 - 1 is exactly 2^64 - 1.
      const uint64_t t = static_cast<uint64_t>(a.words_[i]) * b.words_[j] + wide[i + j] + carry;
      wide[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    // A plain store is enough, as no earlier row has reached this word.
    wide[i + kWords] = static_cast<uint32_t>(carry);
  }
  for (int i = kWords; i < 2 * kWords; ++i) {
    if (wide[i] != 0) return false;
  }
  BigInteger result;
  std::copy(wide, wide + kWords, result.words_.begin());
  result.negative_ = !result.IsZero() && (a.IsNegative() != b.IsNegative());
  product = result;
  return true;
}

// Truncates towards zero and gives the remainder the dividend's sign: -7 by 2 is -3, remainder -1.
// A zero divisor answers false.
bool BigInteger::Divide(const BigInteger& a, const BigInteger& b, BigInteger& quotient, BigInteger& remainder) {
  if (b.IsZero()) return false;
  BigInteger q;
  BigInteger r;
  BigInteger divisor = b;
  divisor.negative_ = false;
  // Binary long division, from the dividend's most significant bit.
  for (int bit = a.BitLength() - 1; bit >= 0; --bit) {
    // r = 2r + bit
    uint32_t carry = (a.words_[bit / 32] >> (bit % 32)) & 1;
    for (int i = 0; i < kWords; ++i) {
      const uint32_t next = r.words_[i] >> 31;
      r.words_[i] = (r.words_[i] << 1) | carry;
      carry = next;
    }
    // For 7 by 2, r goes 1, then 3 less 2 = 1, then again 3 less 2 = 1, which sets bits 1 and 0 of
    // q: 3, remainder 1. Since r stays below the divisor after each step, one subtraction is
    // enough.
    if (CompareMagnitudes(r, divisor) >= 0) {
      Subtract(r, divisor, r);
      q.words_[bit / 32] |= 1u << (bit % 32);
    }
  }
  q.negative_ = !q.IsZero() && (a.IsNegative() != b.IsNegative());
  r.negative_ = !r.IsZero() && a.IsNegative();
  quotient = q;
  remainder = r;
  return true;
}

// Rounds to the nearest integer, halves away from zero: 7 by 2 has remainder 1, and twice 1
// reaches 2, so 3 becomes 4; 4 by 3 stays 1.
bool BigInteger::DivideRounded(const BigInteger& a, const BigInteger& b, BigInteger& quotient) {
  BigInteger q;
  BigInteger r;
  if (!Divide(a, b, q, r)) return false;
  BigInteger twice;
  Add(r, r, twice);
  if (CompareMagnitudes(twice, b) >= 0) {
    // The direction comes from the operands because a zero quotient has no sign: -1 by 2 truncates
    // to 0 and must become -1.
    const BigInteger one = (a.IsNegative() != b.IsNegative()) ? FromInt64(-1) : FromInt64(1);
    if (!Add(q, one, q)) return false;
  }
  quotient = q;
  return true;
}

uint32_t BigInteger::DivideSmall(uint32_t divisor) {
  uint64_t remainder = 0;
  for (int i = kWords - 1; i >= 0; --i) {
    // The remainder is below the divisor, so each partial quotient fits in 32 bits. The divisor
    // must not be zero.
    const uint64_t current = (remainder << 32) | words_[i];
    words_[i] = static_cast<uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  return static_cast<uint32_t>(remainder);
}

// Works in place on the magnitude and leaves the sign alone. On false the words have already been
// overwritten with the low part of the result.
bool BigInteger::MultiplySmallAdd(uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (int i = 0; i < kWords; ++i) {
    const uint64_t t = static_cast<uint64_t>(words_[i]) * factor + carry;
    words_[i] = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
  return carry == 0;
}

std::string BigInteger::ToDecimal() const {
  BigInteger work = *this;
  std::string digits;
  // The digits come out last first and are reversed below; testing after the first digit makes
  // zero "0".
  do {
    digits.push_back(static_cast<char>('0' + work.DivideSmall(10)));
  } while (!work.IsZero());
  if (IsNegative()) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

bool BigInteger::FromDecimal(const std::string& text, BigInteger& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Refuses an empty text and a sign with no digits.
  if (i == text.size()) return false;
  BigInteger result;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    if (!result.MultiplySmallAdd(10, static_cast<uint32_t>(text[i] - '0'))) return false;
  }
  // "-0" is read as plain zero.
  result.negative_ = negative && !result.IsZero();
  value = result;
  return true;
}

}  // namespace ox::host
