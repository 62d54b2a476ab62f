// Conversions between the value types, as the library asks them of the VM.
#include <gtest/gtest.h>

#include "host.h"
#include "value_fixture.h"

namespace ox::host::test {
namespace {

// Checks value conversions by building a value from a text in one Area, converting it into a
// second Area and reading that back as text. A result of 0 is success; the constants here are the
// refusals that the tables expect. Four tables, grouped by kind of type, feed one parameterised
// test. Separate tests cover wrapping without the overflow flag, the code page option, the release
// of memory and number objects, and a sweep of sample values over the type codes 0 to 255.
constexpr int32_t kOverflow = 120, kBadText = 121, kIncompatible = 122, kInvalidDate = 110, kInvalidDuration = 112;

// One row is a chain of two steps: {8, L"-3", 1, 0, L"1"} makes -3 a value of code 8, converts it
// to code 1, and expects success with the text 1.
struct ConversionCase {
  int32_t fromCode;  // the text is first made a value of this code (110 keeps it a text)
  const wchar_t* text;
  int32_t toCode;
  // Results and type codes are separate number spaces: 110 here is kInvalidDate, while 110 as a
  // type code is a text.
  int32_t result;
  // Null in the rows that expect a refusal.
  const wchar_t* expected;  // the converted value as a text, when the conversion succeeds
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ConvertsOrRefuses) {
  const ConversionCase& c = GetParam();
  Area source;
  // Fatal, so that a source that could not be built is not reported as a wrong conversion.
  ASSERT_EQ(source.Set(c.fromCode, c.text), 0);
  Area target;
  // Without a third argument the conversion reports overflow, which the kOverflow rows depend on;
  // passing 0 there makes integers wrap instead.
  EXPECT_EQ(source.ConvertTo(target, c.toCode), c.result);
  // The guard is needed because a refused row has a null expected text, which must not be compared
  // with a string.
  if (c.result == 0) EXPECT_EQ(target.Text(), c.expected);
}

// The rows sit on both sides of the limits: code 2 takes 255 and refuses 256, code 6 takes -128
// and refuses -129. Blanks around a number are accepted and an empty text counts as 0, but
// trailing letters and hexadecimal notation are bad text. Code 1 reduces a non-zero integer to 1,
// so -3 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Integers, ConversionTest,
    ::testing::Values(ConversionCase{110, L"255", 2, 0, L"255"}, ConversionCase{110, L"256", 2, kOverflow, nullptr},
                      ConversionCase{110, L"-1", 4, kOverflow, nullptr}, ConversionCase{110, L"-128", 6, 0, L"-128"},
                      ConversionCase{110, L"-129", 6, kOverflow, nullptr},
                      ConversionCase{110, L"65535", 3, 0, L"65535"}, ConversionCase{110, L"-32768", 7, 0, L"-32768"},
                      ConversionCase{110, L"4294967295", 4, 0, L"4294967295"},
                      ConversionCase{110, L"4294967296", 4, kOverflow, nullptr},
                      ConversionCase{110, L"2147483648", 8, kOverflow, nullptr},
                      ConversionCase{110, L"18446744073709551615", 5, 0, L"18446744073709551615"},
                      ConversionCase{110, L"-9223372036854775808", 9, 0, L"-9223372036854775808"},
                      ConversionCase{110, L"9223372036854775808", 9, kOverflow, nullptr},
                      ConversionCase{110, L" 42 ", 14, 0, L"42"}, ConversionCase{110, L"7", 15, 0, L"7"},
                      ConversionCase{110, L"12.7", 8, 0, L"12"},  // toward zero
                      ConversionCase{110, L"-12.7", 8, 0, L"-12"}, ConversionCase{110, L"1.5e3", 8, 0, L"1500"},
                      ConversionCase{110, L"", 8, 0, L"0"}, ConversionCase{110, L"12abc", 8, kBadText, nullptr},
                      ConversionCase{110, L"0x10", 8, kBadText, nullptr},
                      ConversionCase{12, L"1e300", 9, kOverflow, nullptr}, ConversionCase{1, L"1", 8, 0, L"1"},
                      ConversionCase{8, L"-3", 1, 0, L"1"}, ConversionCase{8, L"0", 1, 0, L"0"}));

// Code 10 counts millionths, so the text 0.0000015 is 1.5 millionths and rounds to 2. Going from
// code 10 to an integer cuts instead of rounding: 2.5 gives 2. Code 11 has the range of a 32-bit
// float, which is why 1e39 overflows. Code 13 keeps the 38 digits of its long sample exactly, but
// 1e40 is too large for it.
INSTANTIATE_TEST_SUITE_P(
    CurrencyAndReals, ConversionTest,
    ::testing::Values(ConversionCase{110, L"1.5", 10, 0, L"1.5"}, ConversionCase{110, L"100", 10, 0, L"100"},
                      ConversionCase{110, L"0.0000015", 10, 0, L"0.000002"},  // halves away from zero
                      ConversionCase{110, L"-0.0000015", 10, 0, L"-0.000002"},
                      ConversionCase{110, L"604462909807314587.353087", 10, 0,
                                     L"604462909807314587.353087"},  // 2^79 - 1 millionths
                      ConversionCase{110, L"604462909807314587.353088", 10, kOverflow, nullptr},
                      ConversionCase{110, L"-604462909807314587.353088", 10, kOverflow, nullptr},
                      ConversionCase{12, L"0.1", 10, 0, L"0.1"},
                      ConversionCase{12, L"0.0000035", 10, 0, L"0.000003"},  // the real is a little below 0.0000035
                      ConversionCase{12, L"0.0000025", 10, 0, L"0.000003"},  // and this one a little above 0.0000025
                      ConversionCase{12, L"1e300", 10, kOverflow, nullptr},
                      ConversionCase{10, L"-1.25", 12, 0, L"-1.25"}, ConversionCase{10, L"2.5", 8, 0, L"2"},
                      ConversionCase{110, L"0.1", 12, 0, L"0.1"}, ConversionCase{110, L"1.5", 11, 0, L"1.5"},
                      ConversionCase{110, L"3.4028234663852886e+38", 11, 0, L"3.4028234663852886e+38"},
                      ConversionCase{110, L"1e39", 11, kOverflow, nullptr},
                      ConversionCase{110, L"1e-300", 12, 0, L"1e-300"}, ConversionCase{110, L"-0", 12, 0, L"0"},
                      ConversionCase{110, L"inf", 12, kBadText, nullptr},
                      ConversionCase{110, L"123456789012345678901234567890.12345678", 13, 0,
                                     L"123456789012345678901234567890.12345678"},
                      ConversionCase{110, L"-0.5", 13, 0, L"-0.5"}, ConversionCase{13, L"2.75", 12, 0, L"2.75"},
                      ConversionCase{13, L"-7.9", 9, 0, L"-7"}, ConversionCase{110, L"1e40", 13, kOverflow, nullptr}));

// For code 1 a text may be a word or a number, and 2.5 counts as true. Codes 17 and 81 keep one
// character. kIncompatible says that the pair of types has no conversion, whatever the text; code
// 0 instead succeeds and reads back as an empty text.
INSTANTIATE_TEST_SUITE_P(
    BooleansAndTexts, ConversionTest,
    ::testing::Values(ConversionCase{110, L"Vrai", 1, 0, L"1"}, ConversionCase{110, L"false", 1, 0, L"0"},
                      ConversionCase{110, L"2.5", 1, 0, L"1"}, ConversionCase{110, L"maybe", 1, kBadText, nullptr},
                      ConversionCase{110, L"\u00E9t\u00E9", 16, 0, L"\u00E9t\u00E9"},
                      ConversionCase{110, L"\u00E9t\u00E9", 19, 0, L"\u00E9t\u00E9"},  // through code page 1252
                      ConversionCase{110, L"\u00E9t\u00E9", 18, 0, L"\u00E9t\u00E9"},
                      ConversionCase{110, L"\u00E9t\u00E9", 17, 0, L"\u00E9"}, ConversionCase{110, L"xyz", 81, 0, L"x"},
                      ConversionCase{110, L"", 16, 0, L""}, ConversionCase{110, L"abc", 28, 0, L"abc"},
                      ConversionCase{28, L"abc", 16, 0, L"abc"}, ConversionCase{16, L"12", 148, 0, L"12"},
                      ConversionCase{110, L"abc", 30, kIncompatible, nullptr},
                      ConversionCase{110, L"abc", 83, kIncompatible, nullptr},
                      ConversionCase{110, L"abc", 29, kIncompatible, nullptr},
                      ConversionCase{110, L"abc", 151, kIncompatible, nullptr},
                      ConversionCase{110, L"abc", 0, 0, L""}));

// Dates follow the Gregorian leap rule: 2000 has a 29 February, 1900 does not. An empty text stays
// an empty date but becomes midnight as a time. Impossible times also give kInvalidDate; only
// durations have their own code. As an integer a date is its digits, 20240115, while a duration is
// its milliseconds: 90000000 is 25 hours, written 1010000000 for 1 day and 01:00:00.000. A
// duration of a day or more does not fit a time of day and overflows.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ConversionTest,
    ::testing::Values(
        ConversionCase{110, L"20240229", 24, 0, L"20240229"},
        ConversionCase{110, L"20230229", 24, kInvalidDate, nullptr},
        ConversionCase{110, L"19000229", 24, kInvalidDate, nullptr},
        ConversionCase{110, L"20000229", 128, 0, L"20000229"},
        ConversionCase{110, L"20240115103000", 24, 0, L"20240115"}, ConversionCase{110, L"", 24, 0, L""},
        ConversionCase{110, L"1230", 25, 0, L"123000000"}, ConversionCase{110, L"235959999", 129, 0, L"235959999"},
        ConversionCase{110, L"2460", 25, kInvalidDate, nullptr}, ConversionCase{110, L"", 25, 0, L"000000000"},
        ConversionCase{110, L"20240115", 26, 0, L"20240115000000000"},
        ConversionCase{110, L"202401151030", 26, 0, L"20240115103000000"},
        ConversionCase{24, L"20240115", 26, 0, L"20240115000000000"},
        ConversionCase{26, L"20240115103000123", 24, 0, L"20240115"},
        ConversionCase{26, L"20240115103000123", 25, 0, L"103000123"},
        ConversionCase{110, L"00095959990", 27, 0, L"095959990"},  // hours, then MMSSLLL
        ConversionCase{110, L"-000001500", 27, 0, L"-000001500"},
        ConversionCase{110, L"1500", 27, 0, L"000001500"},  // a count of milliseconds
        ConversionCase{110, L"00096059990", 27, kInvalidDuration, nullptr},
        // Ten digits and more begin with the days: one day is 24 hours, and a duration of a day or more is written
        // that way back.
        ConversionCase{110, L"1000000000", 27, 0, L"1000000000"}, ConversionCase{27, L"1000000000", 8, 0, L"86400000"},
        ConversionCase{8, L"90000000", 27, 0, L"1010000000"},
        ConversionCase{110, L"-2013000000", 27, 0, L"-2013000000"},
        ConversionCase{110, L"+013000000", 27, 0, L"013000000"}, ConversionCase{27, L"000001500", 8, 0, L"1500"},
        ConversionCase{25, L"010000000", 27, 0, L"010000000"}, ConversionCase{27, L"250000000", 25, kOverflow, nullptr},
        ConversionCase{24, L"20240115", 8, 0, L"20240115"}, ConversionCase{8, L"20240115", 24, 0, L"20240115"},
        ConversionCase{8, L"20241315", 24, kInvalidDate, nullptr}, ConversionCase{24, L"20240115", 12, 0, L"20240115"},
        ConversionCase{24, L"20240115", 27, kIncompatible, nullptr}));

TEST(Conversion, WithoutTheOverflowFlagIntegersWrap) {
  Area source;
  ASSERT_EQ(source.Set(110, L"257"), 0);
  Area target;
  // The third argument 0 turns the overflow report off and the low bits are kept: 257 - 256 = 1
  // for the 8-bit code 2.
  EXPECT_EQ(source.ConvertTo(target, 2, 0), 0);
  EXPECT_EQ(target.Text(), L"1");
  ASSERT_EQ(source.Set(110, L"-1"), 0);
  EXPECT_EQ(source.ConvertTo(target, 4, 0), 0);
  // In 32 unsigned bits -1 is 2^32 - 1.
  EXPECT_EQ(target.Text(), L"4294967295");
}

TEST(Conversion, EightBitTextsFollowTheCodePageOfTheOptions) {
  Area source;
  ASSERT_EQ(source.Set(110, L"\u00E9"), 0);
  // The first of the four option words is the code page; the others stay 0.
  uint32_t utf8[4] = {CP_UTF8, 0, 0, 0};
  Area target;
  ASSERT_EQ(source.ConvertTo(target, 28, 1, utf8), 0);
  const char* bytes;
  // The area holds a pointer to the characters, not the characters themselves. memcpy takes it out
  // without assuming how the bytes are aligned.
  memcpy(&bytes, target.bytes, sizeof bytes);
  // The length is given explicitly: the accented letter takes two bytes in UTF-8, but one in
  // Windows-1252, as the loop below expects.
  EXPECT_EQ(std::string(bytes, 2), "\xC3\xA9");
  // Code pages that depend on the machine's settings, and unknown ones, keep Windows-1252.
  for (const uint32_t codePage : {uint32_t{CP_OEMCP}, uint32_t{CP_THREAD_ACP}, uint32_t{12345}}) {
    uint32_t options[4] = {codePage, 0, 0, 0};
    ASSERT_EQ(source.ConvertTo(target, 28, 1, options), 0);
    // The pointer has to be fetched again after each conversion, since the target then holds a new
    // text.
    memcpy(&bytes, target.bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, 1), "\xE9") << codePage;
  }
}

TEST(Conversion, TemporariesReleaseAllTheyHold) {
  // Blocks may already be live when the test starts, so the counts are compared with this baseline
  // and not with zero.
  const int32_t blocks = LiveVmBlocks();
  const int32_t numbers = LiveNumberObjects();
  {
    // The inner scope makes the destructors run before the final counts are taken.
    Area a, b, c, d;
    ASSERT_EQ(a.Set(16, L"a VM string"), 0);
    ASSERT_EQ(b.Set(13, L"1.25"), 0);
    ASSERT_EQ(c.Set(28, L"bytes"), 0);
    ASSERT_EQ(a.ConvertTo(d, 19), 0);
    // Four areas are live here: texts in a, c and d, and a number in b. Checking the counts while
    // they live shows that the counters do move, so the return to the baseline below means
    // something.
    EXPECT_EQ(LiveVmBlocks(), blocks + 3);
    EXPECT_EQ(LiveNumberObjects(), numbers + 1);
  }
  EXPECT_EQ(LiveVmBlocks(), blocks);
  EXPECT_EQ(LiveNumberObjects(), numbers);
}

// A value of every type code that holds one, converted to every code 0 to 255: each conversion succeeds or
// fails with a code of 100 or more, releases all it made, and a value that converts to another type and back
// compares equal to itself.
TEST(Conversion, EveryPairOfTypesConvertsOrFailsCleanly) {
  // Several numbers lie in the upper half of an unsigned range, such as 200 for code 2 and 60000
  // for code 3, so signed types of the same width cannot hold them.
  const Sample samples[] = {
      {1, L"1"},
      {2, L"200"},
      {3, L"60000"},
      {4, L"4000000000"},
      {5, L"123"},
      {6, L"-100"},
      {7, L"-30000"},
      {8, L"-2000000000"},
      {9, L"-1234567890123"},
      {10, L"12.5"},
      {11, L"1.5"},
      {12, L"-2.25"},
      {13, L"12.75"},
      {14, L"77"},
      {15, L"7"},
      {16, L"cha\u00eene"},
      {17, L"z"},
      {18, L"octets"},
      {19, L"abc"},
      {24, L"20240229"},
      {25, L"123456789"},
      {26, L"20240229123456789"},
      {27, L"0123456789"},
      {28, L"bytes"},
      {81, L"\u00e9"},
      {110, L"texte"},
      {128, L"20240229"},
      {129, L"123456789"},
      {148, L"s"},
      {149, L"t"},
      {150, L"42"},
  };
  const int32_t blocks = LiveVmBlocks();
  const int32_t numbers = LiveNumberObjects();
  for (const Sample& sample : samples) {
    Area source;
    ASSERT_EQ(source.Set(sample.code, sample.text), 0) << sample.code;
    // The range includes codes that have no sample and codes that refuse texts, so the refusal
    // paths run as well.
    for (int32_t target = 0; target < 256; ++target) {
      // Each pass has its own areas, so what a conversion made is released before the next one
      // starts.
      Area converted;
      const int32_t result = source.ConvertTo(converted, target);
      // A result from 1 to 99 or below 0 fails the test; which refusal it is does not matter here.
      EXPECT_TRUE(result == 0 || result >= 100) << sample.code << " to " << target << ": " << result;
      // A value converted to code 0 is empty, so there is nothing to convert back.
      if (result != 0 || target == 0) continue;
      Area back;
      // The way back may be refused even though the way there worked; such a pair ends here.
      if (converted.ConvertTo(back, sample.code) != 0) continue;
      int32_t equal = 0;
      const bool character = target == 17 || target == 81;  // keeps only the first character of the text
      // The comparison returns 0 when it could be made and puts its answer in equal, so the answer
      // is looked at last. Pairs that cannot be compared are passed over.
      if (!character && nEgaliteEx(back.bytes, back.code, source.bytes, source.code, &equal, 0, 0) == 0 && !equal) {
        // Narrower types lose what they cannot hold; what they keep must read back as themselves.
        Area again;
        // For example 12.5 of code 10 becomes 12 in code 8 and comes back as 12, which differs
        // from the source. Converting that 12 to code 8 again must give 12 once more: a loss may
        // happen once, but must not grow.
        ASSERT_EQ(back.ConvertTo(again, target), 0) << sample.code << " to " << target;
        EXPECT_EQ(again.Text(), converted.Text()) << sample.code << " to " << target << " and back";
      }
    }
  }
  // The counts cover the whole sweep, 31 samples times 256 codes. A difference shows that
  // something was kept, but not which pair kept it.
  EXPECT_EQ(LiveVmBlocks(), blocks);
  EXPECT_EQ(LiveNumberObjects(), numbers);
}

TEST(Conversion, NumberObjectsComeFromTheNumberService) {
  // The query answers for the identifier 102 and gives null for its neighbour 101, so a caller has
  // to expect null.
  EXPECT_NE(pQueryProxy(102), nullptr);
  EXPECT_EQ(pQueryProxy(101), nullptr);
}

}  // namespace
}  // namespace ox::host::test
