#include "core/numbers/currency.h"

#include <windows.h>

#include <string.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int32_t kWords = CMonetaire::kWords;
constexpr int32_t kWide = CMonetaire::kWideWords;
constexpr uint16_t kSignBit = 0x8000;
constexpr int32_t kDecimals = 6;
constexpr int32_t kHexDigits = 20;

bool IsZero(const uint16_t* words, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (words[i]) return false;
  return true;
}

// words = words × 10 + digit over five words; false on overflow (a carry out of the top word or its sign bit).
bool TimesTenPlus(uint16_t* words, uint32_t digit) {
  uint32_t carry = digit;
  for (int32_t i = 0; i < kWords; ++i) {
    const uint32_t value = uint32_t(words[i]) * 10 + carry;
    words[i] = uint16_t(value);
    carry = value >> 16;
  }
  return carry == 0 && !(words[kWords - 1] & kSignBit);
}

// Shifts an n-word integer left by one bit; answers the bit shifted out.
uint32_t ShiftLeft(uint16_t* words, int32_t n, uint32_t carryIn) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t out = words[i] >> 15;
    words[i] = uint16_t((words[i] << 1) | carryIn);
    carryIn = out;
  }
  return carryIn;
}

// a >= b over n words.
bool NotBelow(const uint16_t* a, const uint16_t* b, int32_t n) {
  for (int32_t i = n - 1; i >= 0; --i)
    if (a[i] != b[i]) return a[i] > b[i];
  return true;
}

void SubtractInPlace(uint16_t* a, const uint16_t* b, int32_t n) {
  int32_t borrow = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t value = int32_t(a[i]) - int32_t(b[i]) - borrow;
    a[i] = uint16_t(value);
    borrow = value < 0 ? 1 : 0;
  }
}

// Divides a five-word magnitude by 10 in place; answers the remainder.
uint32_t DivideByTen(uint16_t* words) {
  uint32_t remainder = 0;
  for (int32_t i = kWords - 1; i >= 0; --i) {
    const uint32_t value = (remainder << 16) | words[i];
    words[i] = uint16_t(value / 10);
    remainder = value % 10;
  }
  return remainder;
}

}  // namespace

const CMonetaire CMonetaire::kUnMillion = {{0x4240, 0x000F, 0, 0, 0}};

bool CMonetaire::bZero() const { return IsZero(m_mots, kWords); }

int32_t CMonetaire::Oppose(uint16_t* words, int32_t n) {
  if (n <= 0) return 0;
  for (int32_t i = 0; i < n; ++i) words[i] = uint16_t(~words[i]);
  // The carry runs through the five words of a value, or through every word of a longer integer.
  const int32_t span = n > kWords ? n : kWords;
  uint32_t carry = 1;
  uint32_t carryOutOfFifth = 0;
  for (int32_t i = 0; i < span && carry; ++i) {
    const uint32_t value = uint32_t(words[i]) + carry;
    words[i] = uint16_t(value);
    carry = value >> 16;
    if (i == kWords - 1) carryOutOfFifth = carry;
  }
  return int32_t(carryOutOfFifth);
}

CMonetaire* CMonetaire::Additionne(CMonetaire* a, const CMonetaire* b) {
  const bool negativeA = a->bNegatif();
  const bool negativeB = b->bNegatif();
  uint16_t addend[kWords];
  memcpy(addend, b->m_mots, sizeof addend);  // a and b may be the same value
  uint32_t carry = 0;
  for (int32_t i = 0; i < kWords; ++i) {
    const uint32_t value = uint32_t(a->m_mots[i]) + addend[i] + carry;
    a->m_mots[i] = uint16_t(value);
    carry = value >> 16;
  }
  if (negativeA != negativeB) return a;
  const bool negativeSum = a->bNegatif();
  if (negativeSum != negativeA) return nullptr;
  if (negativeA && a->m_mots[kWords - 1] == kSignBit && IsZero(a->m_mots, kWords - 1)) return nullptr;
  return a;
}

CMonetaire* CMonetaire::Soustrait(CMonetaire* a, const CMonetaire* b) {
  CMonetaire negated = *b;
  Oppose(negated.m_mots, kWords);
  return Additionne(a, &negated);
}

uint16_t* CMonetaire::Multiplie(uint16_t* a, int32_t n, const CMonetaire* b, bool divide) {
  if (n <= 0 || n > kWide) return nullptr;
  const bool negativeA = (a[n - 1] & kSignBit) != 0;
  if (negativeA) Oppose(a, n);
  CMonetaire factor = *b;
  const bool negativeB = factor.bNegatif();
  if (negativeB) Oppose(factor.m_mots, kWords);
  const bool negative = negativeA != negativeB;

  uint16_t product[kWide] = {};
  for (int32_t i = 0; i < n; ++i) {
    if (!a[i]) continue;
    for (int32_t j = 0; j < kWords; ++j) {
      uint32_t carry = uint32_t(a[i]) * factor.m_mots[j];
      for (int32_t k = i + j; carry; ++k) {
        if (k >= kWide) return nullptr;
        const uint32_t value = uint32_t(product[k]) + (carry & 0xFFFF);
        product[k] = uint16_t(value);
        carry = (carry >> 16) + (value >> 16);
      }
    }
  }
  if (divide && !Divise(product, kWide, &kUnMillion, nullptr)) return nullptr;
  for (int32_t k = n; k < kWide; ++k)
    if (product[k]) return nullptr;
  if (product[n - 1] & kSignBit) return nullptr;
  memcpy(a, product, size_t(n) * sizeof(uint16_t));
  if (negative) Oppose(a, n);
  return a;
}

uint16_t* CMonetaire::Divise(uint16_t* a, int32_t n, const CMonetaire* b, const CMonetaire* multiplier) {
  if (n <= 0 || n > kWide || b->bZero()) return nullptr;
  const bool negativeA = (a[n - 1] & kSignBit) != 0;
  uint16_t dividend[kWide] = {};
  memcpy(dividend, a, size_t(n) * sizeof(uint16_t));
  if (negativeA) Oppose(dividend, n);
  CMonetaire divisor = *b;
  const bool negativeB = divisor.bNegatif();
  if (negativeB) Oppose(divisor.m_mots, kWords);
  const bool negative = negativeA != negativeB;
  if (multiplier && !Multiplie(dividend, kWide, multiplier, false)) return nullptr;
  if (IsZero(dividend, kWide)) {
    memset(a, 0, size_t(n) * sizeof(uint16_t));
    return a;
  }

  // Binary long division, most significant bit first; the remainder needs one word more than the divisor.
  constexpr int32_t kRemainderWords = kWords + 1;
  uint16_t quotient[kWide] = {};
  uint16_t remainder[kRemainderWords] = {};
  uint16_t wideDivisor[kRemainderWords] = {};
  memcpy(wideDivisor, divisor.m_mots, sizeof divisor.m_mots);
  for (int32_t bit = kWide * 16 - 1; bit >= 0; --bit) {
    const uint32_t in = (dividend[bit / 16] >> (bit % 16)) & 1;
    ShiftLeft(remainder, kRemainderWords, in);
    ShiftLeft(quotient, kWide, 0);
    if (NotBelow(remainder, wideDivisor, kRemainderWords)) {
      SubtractInPlace(remainder, wideDivisor, kRemainderWords);
      quotient[0] |= 1;
    }
  }
  // Halves round away from zero: twice the remainder at least the divisor adds one.
  ShiftLeft(remainder, kRemainderWords, 0);
  if (NotBelow(remainder, wideDivisor, kRemainderWords)) {
    uint32_t carry = 1;
    for (int32_t k = 0; k < kWide && carry; ++k) {
      const uint32_t value = uint32_t(quotient[k]) + carry;
      quotient[k] = uint16_t(value);
      carry = value >> 16;
    }
  }
  // A quotient that does not fit in n words is an overflow, never a cut value.
  for (int32_t k = n; k < kWide; ++k)
    if (quotient[k]) return nullptr;
  if (quotient[n - 1] & kSignBit) return nullptr;
  memcpy(a, quotient, size_t(n) * sizeof(uint16_t));
  if (negative) Oppose(a, n);
  return a;
}

CMonetaire* CMonetaire::DeEntier(CMonetaire* value, int32_t integer) {
  const uint16_t extension = integer < 0 ? 0xFFFF : 0;
  value->m_mots[0] = uint16_t(uint32_t(integer));
  value->m_mots[1] = uint16_t(uint32_t(integer) >> 16);
  value->m_mots[2] = value->m_mots[3] = value->m_mots[4] = extension;
  return Multiplie(value->m_mots, kWords, &kUnMillion, false) ? value : nullptr;
}

CMonetaire* CMonetaire::DeTexte(CMonetaire* value, const wchar_t* text) {
  memset(value->m_mots, 0, sizeof value->m_mots);
  if (!text) return value;
  const wchar_t* p = text;
  while (*p == L' ') ++p;
  bool negative = false;
  if (*p == L'+' || *p == 0xFF0B) {
    ++p;
  } else if (*p == L'-' || *p == 0xFF0D) {
    negative = true;
    ++p;
  }
  for (; *p >= L'0' && *p <= L'9'; ++p)
    if (!TimesTenPlus(value->m_mots, uint32_t(*p - L'0'))) return nullptr;
  int32_t decimals = 0;
  if (*p == L'.') {
    for (++p; decimals < kDecimals && *p >= L'0' && *p <= L'9'; ++p, ++decimals)
      if (!TimesTenPlus(value->m_mots, uint32_t(*p - L'0'))) return nullptr;
  }
  for (; decimals < kDecimals; ++decimals)
    if (!TimesTenPlus(value->m_mots, 0)) return nullptr;
  if (negative) Oppose(value->m_mots, kWords);
  return value;
}

CMonetaire* CMonetaire::DeTexteHexa(CMonetaire* value, wchar_t* text) {
  memset(value->m_mots, 0, sizeof value->m_mots);
  if (!text) return DeEntier(value, 0);
  wchar_t* p = text;
  while (*p == L' ') ++p;
  if (*p) CharUpperW(p);
  int32_t count = 0;
  auto hex = [](wchar_t unit) -> int32_t {
    if (unit >= L'0' && unit <= L'9') return unit - L'0';
    if (unit >= L'A' && unit <= L'F') return unit - L'A' + 10;
    return -1;
  };
  while (hex(p[count]) >= 0) ++count;
  if (count == 0) return DeEntier(value, 0);
  if (count > kHexDigits) count = kHexDigits;
  // The first group of ((count - 1) mod 4) + 1 digits fills the top word used, then groups of four.
  int32_t word = (count - 1) / 4;
  int32_t group = (count - 1) % 4 + 1;
  for (int32_t i = 0; i < count; word--) {
    uint32_t bits = 0;
    for (int32_t k = 0; k < group; ++k) bits = bits * 16 + uint32_t(hex(p[i++]));
    value->m_mots[word] = uint16_t(bits);
    group = 4;
  }
  return value;
}

wchar_t* CMonetaire::EnTexte(wchar_t* buffer, const CMonetaire* value) {
  uint16_t magnitude[kWords];
  memcpy(magnitude, value->m_mots, sizeof magnitude);
  const bool negative = value->bNegatif();
  if (negative) Oppose(magnitude, kWords);
  // Digits from the least significant, with the point after the sixth.
  wchar_t reversed[kTextCapacity];
  int32_t length = 0;
  int32_t digits = 0;
  while (!IsZero(magnitude, kWords)) {
    reversed[length++] = wchar_t(L'0' + DivideByTen(magnitude));
    if (++digits == kDecimals) reversed[length++] = L'.';
  }
  if (digits < kDecimals) {
    while (digits++ < kDecimals) reversed[length++] = L'0';
    reversed[length++] = L'.';
  }
  if (reversed[length - 1] == L'.') reversed[length++] = L'0';
  if (negative) reversed[length++] = L'-';
  for (int32_t i = 0; i < length; ++i) buffer[i] = reversed[length - 1 - i];
  // Trailing zeros of the decimals, then a trailing point.
  while (length > 0 && buffer[length - 1] == L'0') --length;
  if (length > 0 && buffer[length - 1] == L'.') --length;
  buffer[length] = 0;
  return buffer;
}

CMonetaire* CMonetaire::Arrondit(CMonetaire* value, int32_t decimals) {
  if (decimals >= kDecimals) return value;
  if (decimals < 0) decimals = 0;
  static const wchar_t* const kHalfUnits[kDecimals] = {L"7A120", L"C350", L"1388", L"1F4", L"32", L"5"};
  wchar_t text[8];
  wcscpy(text, kHalfUnits[decimals]);
  CMonetaire half;
  DeTexteHexa(&half, text);
  const bool negative = value->bNegatif();
  if (negative) Oppose(value->m_mots, kWords);
  if (!Additionne(value, &half)) return nullptr;
  if (negative) Oppose(value->m_mots, kWords);
  wchar_t written[kTextCapacity];
  EnTexte(written, value);
  if (wchar_t* point = wcschr(written, L'.')) {
    const int32_t kept = decimals == 0 ? 0 : decimals + 1;
    if (int32_t(wcslen(point)) > kept) point[kept] = 0;
  }
  return DeTexte(value, written);
}

CMonetaire* CMonetaire::DeReel(CMonetaire* value, double real) {
  if (!std::isfinite(real)) return nullptr;
  char digits[400];
  const auto result = std::to_chars(digits, digits + sizeof digits, real, std::chars_format::fixed, kDecimals);
  if (result.ec != std::errc()) return nullptr;
  std::wstring text;
  for (const char* p = digits; p < result.ptr; ++p) text.push_back(wchar_t(static_cast<unsigned char>(*p)));
  return DeTexte(value, text.c_str());
}
