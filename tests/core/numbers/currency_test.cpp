// Currency values: an exact count of millionths, its arithmetic, rounding and texts.
#include "core/numbers/currency.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks a fixed-point amount stored as five 16-bit words, lowest word first, in two's complement.
// Most cases go in through Parse and come out through Text, so both sides of a comparison are
// decimal texts. Raw words and Largest serve where the bounds or the word layout matter.
// Operations write their result over their first operand and return null when they fail, so a test
// that needs the old operand again must parse it again.
CMonetaire Parse(const wchar_t* text) {
  CMonetaire value{};
  // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning void.
  // A refused text is reported and the test goes on.
  EXPECT_NE(CMonetaire::DeTexte(&value, text), nullptr) << text;
  return value;
}

std::wstring Text(const CMonetaire& value) {
  wchar_t buffer[CMonetaire::kTextCapacity];
  // The std::wstring copies the characters before the local buffer disappears.
  return CMonetaire::EnTexte(buffer, &value);
}

// The stored integer of millionths, for values that fit in 64 bits.
int64_t Millionths(const CMonetaire& value) {
  uint64_t low = 0;
  // Runs from word 3 down to word 0 and ignores word 4. Negative values still come out right: for
  // -1 the four words are 0xFFFF, which make 2^64 - 1 and convert to -1.
  for (int i = 3; i >= 0; --i) low = (low << 16) | value.m_mots[i];
  return int64_t(low);
}

CMonetaire Largest() {
  // Only the sign bit of the top word is clear, so this is 2^79 - 1 millionths.
  CMonetaire value{{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x7FFF}};
  return value;
}

TEST(Currency, ReadsDecimalTexts) {
  struct Case {
    const wchar_t* text;
    int64_t millionths;
  };
  // Decimals past the sixth are cut, not rounded: -1.5 millionths reads as -1. Reading stops at
  // the first foreign character, and an empty text gives zero. The full-width signs are split from
  // their digits because a hexadecimal escape would otherwise take in the following 2 or 3.
  const Case cases[] = {{L" +1.5", 1500000},
                        {L"-0.0000015", -1},
                        {L"\xFF0D"
                         L"2",
                         -2000000},
                        {L"", 0},
                        {L"12abc", 12000000},
                        {L"1.5x", 1500000},
                        {L"\xFF0B"
                         L"3.25",
                         3250000},
                        {L"  -.5", -500000},
                        {L"0.1234567", 123456}};
  for (const Case& c : cases) EXPECT_EQ(Millionths(Parse(c.text)), c.millionths) << c.text;
  CMonetaire value{};
  EXPECT_EQ(CMonetaire::DeTexte(&value, L"700000000000000000"), nullptr);  // 7e17 passes 2^79 millionths
}

TEST(Currency, WritesTheShortestText) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"12", L"12"}, {L"0.5", L"0.5"}, {L"-1.25", L"-1.25"},         {L"0.000005", L"0.000005"},
      {L"0", L"0"},   {L"100", L"100"}, {L"-0.000001", L"-0.000001"}, {L"604462909807.314587", L"604462909807.314587"}};
  for (const Case& c : cases) EXPECT_EQ(Text(Parse(c.in)), c.out) << c.in;
  // Built from words because its magnitude, 2^79, is one more than the largest positive value. It
  // shows that the text is right even for a number whose opposite does not fit.
  CMonetaire smallest{{0, 0, 0, 0, 0x8000}};
  EXPECT_EQ(Text(smallest), L"-604462909807314587.353088");
  EXPECT_EQ(Text(Largest()), L"604462909807314587.353087");
}

TEST(Currency, HexadecimalTextsAreTheRawInteger) {
  // An array, not a pointer to a literal, since the call writes into the text. 0x7A120 is 500000,
  // half a unit.
  wchar_t text[] = L" 7a120";
  CMonetaire value{};
  ASSERT_NE(CMonetaire::DeTexteHexa(&value, text), nullptr);
  EXPECT_EQ(Millionths(value), 500000);
  EXPECT_STREQ(text, L" 7A120");                 // upper-cased in the caller's buffer
  wchar_t wide[] = L"123456789ABCDEF01234FFFF";  // only the first 20 digits count
  CMonetaire::DeTexteHexa(&value, wide);
  // The kept digits split into 1234 5678 9ABC DEF0 1234 from word 4 to word 0, so the FFFF at the
  // end leaves no trace.
  EXPECT_EQ(value.m_mots[4], 0x1234);
  EXPECT_EQ(value.m_mots[0], 0x1234);
  wchar_t none[] = L"xyz";
  // The value still holds the previous number, so reading zero here shows that a text without
  // digits resets it.
  CMonetaire::DeTexteHexa(&value, none);
  EXPECT_TRUE(value.bZero());
}

TEST(Currency, AdditionOverflowsAtBothEnds) {
  CMonetaire a = Largest();
  CMonetaire one{{1, 0, 0, 0, 0}};
  EXPECT_EQ(CMonetaire::Additionne(&a, &one), nullptr);
  CMonetaire half{{0, 0, 0, 0, 0xC000}};  // -2^78
  CMonetaire other = half;
  // The five words could hold this sum, as the smallest value shows, but addition is expected to
  // refuse it.
  EXPECT_EQ(CMonetaire::Additionne(&other, &half), nullptr);  // exactly -2^79
  CMonetaire x = Parse(L"1.5");
  EXPECT_NE(CMonetaire::Additionne(&x, &x), nullptr);  // the same value twice
  EXPECT_EQ(Text(x), L"3");
  CMonetaire y = Parse(L"1");
  const CMonetaire two = Parse(L"2.25");
  ASSERT_NE(CMonetaire::Soustrait(&y, &two), nullptr);
  EXPECT_EQ(Text(y), L"-1.25");
  CMonetaire opposite = Largest();
  CMonetaire negative = Parse(L"-5");
  EXPECT_NE(CMonetaire::Additionne(&opposite, &negative), nullptr);  // different signs never overflow
}

TEST(Currency, MultipliesAndDividesWithRounding) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* product;
    const wchar_t* quotient;
  };
  // Both operands count millionths, so a raw product carries the scale twice: 1500000 times
  // 1500000 must come back to 2250000. In a quotient the scale cancels and has to be put back,
  // which is why Divise receives kUnMillion.
  const Case cases[] = {{L"1.5", L"1.5", L"2.25", L"1"},
                        {L"0.000001", L"0.5", L"0.000001", L"0.000002"},  // halves round away from zero
                        {L"1", L"3", L"3", L"0.333333"},
                        {L"2", L"3", L"6", L"0.666667"},
                        {L"-2", L"3", L"-6", L"-0.666667"},
                        {L"-1.5", L"-0.5", L"0.75", L"3"}};
  for (const Case& c : cases) {
    CMonetaire product = Parse(c.a);
    const CMonetaire b = Parse(c.b);
    ASSERT_NE(CMonetaire::Multiplie(product.m_mots, 5, &b, true), nullptr) << c.a;
    EXPECT_EQ(Text(product), c.product) << c.a << " * " << c.b;
    // The product has overwritten the first operand, so it is parsed anew.
    CMonetaire quotient = Parse(c.a);
    ASSERT_NE(CMonetaire::Divise(quotient.m_mots, 5, &b, &CMonetaire::kUnMillion), nullptr) << c.a;
    EXPECT_EQ(Text(quotient), c.quotient) << c.a << " / " << c.b;
  }
  CMonetaire one = Parse(L"1");
  const CMonetaire zero{};
  EXPECT_EQ(CMonetaire::Divise(one.m_mots, 5, &zero, &CMonetaire::kUnMillion), nullptr);
  // 7e11 times 1e6 is 7e17, above the limit of about 6.04e17, although each factor fits easily.
  CMonetaire big = Parse(L"700000000000");
  const CMonetaire factor = Parse(L"1000000");
  EXPECT_EQ(CMonetaire::Multiplie(big.m_mots, 5, &factor, true), nullptr);
}

TEST(Currency, AQuotientTooWideForItsWordsFails) {
  CMonetaire big = Parse(L"700000000000");
  const CMonetaire tiny = Parse(L"0.000001");
  EXPECT_EQ(CMonetaire::Divise(big.m_mots, 5, &tiny, &CMonetaire::kUnMillion), nullptr);
  uint16_t two[2] = {0x0000, 0x4000};  // 2^30 in two words: its double needs the sign bit
  const CMonetaire half = Parse(L"0.5");
  EXPECT_EQ(CMonetaire::Divise(two, 2, &half, &CMonetaire::kUnMillion), nullptr);
  // Halving the divisor's unit doubles the raw number: 0x1000 becomes 0x2000, which leaves the
  // sign bit of the second word free.
  uint16_t fits[2] = {0x1000, 0x0000};
  ASSERT_NE(CMonetaire::Divise(fits, 2, &half, &CMonetaire::kUnMillion), nullptr);
  EXPECT_EQ(fits[0], 0x2000);
}

TEST(Currency, RoundsHalfAwayFromZero) {
  struct Case {
    const wchar_t* value;
    int32_t decimals;
    const wchar_t* rounded;
  };
  // Rounding looks at the whole remainder once: 1.2345 gives 1.23, not 1.24 by way of 1.235. Six
  // decimals or more change nothing, and 9.99999 carries through to 10.
  const Case cases[] = {{L"1.2345", 2, L"1.23"},   {L"1.235", 2, L"1.24"},  {L"-1.235", 2, L"-1.24"},
                        {L"2.5", 0, L"3"},         {L"-2.5", 0, L"-3"},     {L"1.2345", 6, L"1.2345"},
                        {L"1.2345", 9, L"1.2345"}, {L"0.0000049", 5, L"0"}, {L"9.99999", 4, L"10"}};
  for (const Case& c : cases) {
    CMonetaire value = Parse(c.value);
    ASSERT_NE(CMonetaire::Arrondit(&value, c.decimals), nullptr) << c.value;
    EXPECT_EQ(Text(value), c.rounded) << c.value << " to " << c.decimals;
  }
  CMonetaire largest = Largest();
  // Largest lies less than half a unit below the limit, and rounding it to units must report
  // failure.
  EXPECT_EQ(CMonetaire::Arrondit(&largest, 0), nullptr);
}

TEST(Currency, FromIntegersAndReals) {
  CMonetaire value{};
  ASSERT_NE(CMonetaire::DeEntier(&value, -7), nullptr);
  EXPECT_EQ(Millionths(value), -7000000);
  // The magnitude of INT32_MIN does not fit in an int32_t, so negating it in that type before
  // widening would overflow.
  ASSERT_NE(CMonetaire::DeEntier(&value, INT32_MIN), nullptr);
  EXPECT_EQ(Text(value), L"-2147483648");
  // Reals are rounded to the nearest millionth, whereas texts are cut.
  ASSERT_NE(CMonetaire::DeReel(&value, 1.0000005), nullptr);
  EXPECT_EQ(Text(value), L"1.000001");
  ASSERT_NE(CMonetaire::DeReel(&value, -0.25), nullptr);
  EXPECT_EQ(Text(value), L"-0.25");
  ASSERT_NE(CMonetaire::DeReel(&value, 1e-9), nullptr);
  EXPECT_EQ(Text(value), L"0");
  EXPECT_EQ(CMonetaire::DeReel(&value, 1e300), nullptr);
  EXPECT_EQ(CMonetaire::DeReel(&value, HUGE_VAL), nullptr);
}

TEST(Currency, NegationCarriesOnlyForZero) {
  uint16_t zero[5] = {};
  // Negation inverts the words and adds one. The carry leaves the top word only if every inverted
  // word was 0xFFFF, that is, for zero.
  EXPECT_EQ(CMonetaire::Oppose(zero, 5), 1);
  uint16_t one[5] = {1, 0, 0, 0, 0};
  EXPECT_EQ(CMonetaire::Oppose(one, 5), 0);
  EXPECT_EQ(one[4], 0xFFFF);
  EXPECT_EQ(CMonetaire::Oppose(one, 0), 0);
}

}  // namespace
