// The marked-up text codes that the language functions build, through the real DLL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/function_calls.h"
#include "function_fixture.h"

namespace ox::host::test {
namespace {

// Calls the markup functions by number through the loaded function table and compares the text
// they return with exact strings. Each test runs a table of cases through one loop, so a new case
// needs only a new row. The codes start with the escape character 0x1B, and the enclosing ones
// repeat the same code at the end.
constexpr int32_t kMarkupText = 163, kMarkupLiteral = 169, kMarkupGradient = 332, kMarkupInterpreted = 522;

using MarkupFunctions = LoadedFunctions;

TEST_F(MarkupFunctions, TheCodesEncloseTheirTextAndTheLiteralOneEscapesIt) {
  struct Case {
    int32_t function;
    Argument argument;
    std::wstring expected;
  };
  // The length is explicit because construction from a plain literal would stop at the NUL and
  // lose the b.
  const std::wstring withNul(L"a\0b", 3);
  const Case cases[] = {
      {kMarkupText, Argument::Text(L"Total"), L"\x1BVTotal\x1BV"},
      {kMarkupText, Argument::Text(L""), L"\x1BV\x1BV"},
      {kMarkupLiteral, Argument::String(L"C:\\data\nnext", arg::kOptional | arg::kString82),
       L"\x1BK"
       L"C:\\\\data\\nnext\x1BK"},
      {kMarkupLiteral, Argument::String(withNul, arg::kOptional | arg::kString82),
       L"\x1BK"
       L"a\\0b\x1BK"},  // what follows a NUL is kept
      {kMarkupLiteral, Argument::NullString(0x8082), L"\x1BK\x1BK"},
      {kMarkupInterpreted, Argument::Text(L"Plain"), L"Plain"},
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(c.function, {c.argument});
    EXPECT_FALSE(result.Failed()) << c.function;
    EXPECT_EQ(result.text, c.expected) << c.function;
  }
  // The interpreter's output of a marked-up text is its plain text, without the codes.
  const CallResult plain = functions->Call(kMarkupInterpreted, {Argument::Text(L"Total: \x1BVTotal\x1BV")});
  EXPECT_EQ(plain.text.find(L'\x1B'), std::wstring::npos);
  // Searching backwards from index 0 can match only there, so this checks the prefix and leaves
  // the rest open.
  EXPECT_EQ(plain.text.rfind(L"Total: ", 0), 0u);
}

TEST_F(MarkupFunctions, AGradientPlacesItsIntermediateColoursWhereTheyAreMissing) {
  struct Case {
    std::vector<int32_t> arguments;
    std::wstring expected;
  };
  // After the angle come the colour count, then each further colour with its position. Missing
  // positions, omitted or -1, divide the remaining span evenly: two give 33 and 66, while one
  // after 40 gives 40 + (100 - 40) / 2 = 70. The literals are split after \x1B because the hex
  // escape would otherwise swallow the A.
  const Case cases[] = {
      {{255, 65280},
       L"\x1B"
       L"A(255,65280,0,2)"},
      {{255, 65280, 400},
       L"\x1B"
       L"A(255,65280,360,2)"},  // the angle is kept within 0 to 360
      {{255, 65280, 90, 16711680},
       L"\x1B"
       L"A(255,65280,90,3,16711680,50)"},
      {{255, 65280, 0, 16711680, -1, 128},
       L"\x1B"
       L"A(255,65280,0,4,16711680,33,128,66)"},
      {{255, 65280, 0, 16711680, 40, 128},
       L"\x1B"
       L"A(255,65280,0,4,16711680,40,128,70)"},
      {{255, 65280, 0, 16711680, 40, 128, 90},
       L"\x1B"
       L"A(255,65280,0,4,16711680,40,128,90)"},
  };
  for (const Case& c : cases) {
    std::vector<Argument> arguments;
    // Only the listed values are passed, so trailing arguments are really absent.
    for (int32_t value : c.arguments) arguments.push_back(Argument::Integer(value));
    const CallResult result = functions->Call(kMarkupGradient, arguments);
    EXPECT_FALSE(result.Failed());
    EXPECT_EQ(result.text, c.expected) << c.arguments.size() << " arguments";
  }
}

}  // namespace
}  // namespace ox::host::test
