// Exact integers for the host's arithmetic: a sign and a magnitude of up to 320 bits. Integers of every width,
// currency amounts (millionths) and the number objects' mantissas are all computed with it, so that no value
// loses a digit on the way; each type checks its own range when the result is stored.
#ifndef OX220VM_VALUES_BIG_INTEGER_H
#define OX220VM_VALUES_BIG_INTEGER_H

#include <stdint.h>

#include <array>
#include <string>

namespace ox::host {

class BigInteger {
 public:
  static constexpr int kWords = 10;  // 320 bits of magnitude

  BigInteger() = default;
  static BigInteger FromInt64(int64_t value);
  static BigInteger FromUInt64(uint64_t value);
  static BigInteger PowerOfTen(int exponent);  // 0 to 96
  // Reads a two's-complement integer of `bytes` bytes, least significant first.
  static BigInteger FromTwosComplement(const uint8_t* data, int bytes);

  bool IsZero() const;
  bool IsNegative() const { return negative_ && !IsZero(); }
  int BitLength() const;  // of the magnitude

  // Range tests and extraction; the Fits tests say whether the value can be held without loss.
  bool FitsInt64() const;
  bool FitsUInt64() const;
  int64_t ToInt64() const;    // when FitsInt64
  uint64_t ToUInt64() const;  // when FitsUInt64
  // The low 64 bits of the two's-complement form (C-like wrapping).
  uint64_t WrappedLow64() const;
  // Writes the value as a two's-complement integer of `bytes` bytes; false when it does not fit.
  bool ToTwosComplement(uint8_t* data, int bytes) const;
  double ToDouble() const;

  BigInteger operator-() const;
  // Each operation answers false on overflow of the 320-bit magnitude (the result is then unusable).
  static bool Add(const BigInteger& a, const BigInteger& b, BigInteger& sum);
  static bool Subtract(const BigInteger& a, const BigInteger& b, BigInteger& difference);
  static bool Multiply(const BigInteger& a, const BigInteger& b, BigInteger& product);
  // Truncating division (quotient toward zero, remainder with the dividend's sign); false for a zero divisor.
  static bool Divide(const BigInteger& a, const BigInteger& b, BigInteger& quotient, BigInteger& remainder);
  // Division rounding halves away from zero; false for a zero divisor.
  static bool DivideRounded(const BigInteger& a, const BigInteger& b, BigInteger& quotient);

  static int CompareMagnitudes(const BigInteger& a, const BigInteger& b);
  static int Compare(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }

  std::string ToDecimal() const;  // "-123"
  // Reads an optional sign and decimal digits, the whole text; false for anything else or too many digits.
  static bool FromDecimal(const std::string& text, BigInteger& value);

 private:
  std::array<uint32_t, kWords> words_{};  // magnitude, least significant first
  bool negative_ = false;

  uint32_t DivideSmall(uint32_t divisor);  // magnitude /= divisor; answers the remainder
  bool MultiplySmallAdd(uint32_t factor, uint32_t addend);
};

}  // namespace ox::host

#endif  // OX220VM_VALUES_BIG_INTEGER_H
