// The library's own printf-style formatter: the same text on every target.
#include "core/strings/text_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/strings/wide_string.h"

namespace {

// Turns its variable arguments into the va_list the formatter takes and returns the text appended
// to an empty one. The success flag is dropped, so failures are tested by a direct call.
std::wstring Format(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::wstring text;
  ox::AppendFormatted(text, format, arguments);
  va_end(arguments);
  return text;
}

std::string FormatA(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text;
  ox::AppendFormatted(text, format, arguments);
  va_end(arguments);
  return text;
}

TEST(TextFormat, WideTextConversionsAreUtf16) {
  // In a wide format %s takes a wide text and %S a narrow one; %ls and %hs state the width
  // themselves. In a narrow format %s takes a narrow text.
  EXPECT_EQ(Format(L"[%s|%ls|%hs|%S]", L"wide", L"also", "narrow", "upper S"), L"[wide|also|narrow|upper S]");
  EXPECT_EQ(Format(L"%c%hc%lc", L'\x00E9', 'b', L'c'),
            L"\x00E9"
            L"bc");
  // The precision cuts first and the width pads after: "xyz" becomes "xy", then three spaces bring
  // it to 5.
  EXPECT_EQ(Format(L"%-5s|%5.2s|", L"ab", L"xyz"), L"ab   |   xy|");
  EXPECT_EQ(Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)");
  EXPECT_EQ(FormatA("%s %ls", "a", L"b"), "a b");
}

TEST(TextFormat, IntegersWithSizePrefixes) {
  // Holds the finished text, because the arguments differ in type and number from one case to the
  // next.
  struct Case {
    std::wstring got;
    const wchar_t* expected;
  };
  // Size prefixes cut the value: 65537 keeps its low 16 bits and 257 its low 8, so both print 1. A
  // precision of 0 prints no digit for the value 0, and a star takes the width from the argument
  // before the value.
  const Case cases[] = {
      {Format(L"%d", -12), L"-12"},
      {Format(L"%5d|%-5d|%05d", 42, 42, -42), L"   42|42   |-0042"},
      {Format(L"%+d % d", 3, 3), L"+3  3"},
      {Format(L"%u", 4294967295u), L"4294967295"},
      {Format(L"%x %X %#x %o", 255u, 255u, 255u, 8u), L"ff FF 0xff 10"},
      {Format(L"%I64d %lld", INT64_MIN, 5LL), L"-9223372036854775808 5"},
      {Format(L"%I32u %hu %hhd", 7u, 65537u, 257), L"7 1 1"},
      {Format(L"%Iu %zu", size_t(9), size_t(10)), L"9 10"},
      {Format(L"%.3d|%.0d", 5, 0), L"005|"},
      {Format(L"%*d|%-*d", 4, 1, 3, 2), L"   1|2  "},
      {Format(L"100%%"), L"100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormat, Reals) {
  EXPECT_EQ(Format(L"%f", 1.5), L"1.500000");
  EXPECT_EQ(Format(L"%.2f|%8.3f|%-8.1f|", 3.14159, -2.5, 1.0), L"3.14|  -2.500|1.0     |");
  EXPECT_EQ(Format(L"%e", 12345.678), L"1.234568e+04");
  EXPECT_EQ(Format(L"%g %g %G", 0.0001, 1e20, 1e-10), L"0.0001 1e+20 1E-10");
  // 2.25 is exact in binary and lies halfway, so it rounds to the even digit, 2.2.
  EXPECT_EQ(Format(L"%+.1f %08.2f", 2.25, -3.5), L"+2.2 -0003.50");
}

// The 8-bit output runs through the same integer and real conversions.
TEST(TextFormat, NarrowOutputOfNumbers) {
  EXPECT_EQ(FormatA("%5d|%-5d|%05d|%+d", 42, 42, -42, 3), "   42|42   |-0042|+3");
  EXPECT_EQ(FormatA("%#X %#o %.3u %I64d", 255u, 8u, 5u, INT64_MIN), "0XFF 010 005 -9223372036854775808");
  EXPECT_EQ(FormatA("%.2f|%8.3f|%-8.1f|", 3.14159, -2.5, 1.0), "3.14|  -2.500|1.0     |");
  EXPECT_EQ(FormatA("%e %G %+.1f %08.2f", 12345.678, 1e-10, 2.25, -3.5), "1.234568e+04 1E-10 +2.2 -0003.50");
  // Infinities are still padded to the width, and # keeps the decimal point when no decimals
  // follow.
  EXPECT_EQ(FormatA("%f %5.1f %#.0f", HUGE_VAL, -HUGE_VAL, 2.0), "inf  -inf 2.");
}

TEST(TextFormat, AnInvalidConversionFailsAndKeepsTheRestAsWritten) {
  // The list holds no arguments, so none may be read: %n has to fail first, and the %d after it is
  // copied, not converted.
  va_list none{};
  std::wstring text;
  EXPECT_FALSE(ox::AppendFormatted(text, L"a%n%d", none));
  EXPECT_EQ(text, L"a%n%d");
}

}  // namespace
