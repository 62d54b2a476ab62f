// The spell-checking functions through the real DLL, while no spell checker serves the application: each fails
// with error 10440 and answers as if every word were right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/function_calls.h"
#include "function_fixture.h"

namespace ox::host::test {
namespace {

constexpr int32_t kWordCorrect = 416, kSuggestions = 417, kIgnoreWord = 418, kAvailable = 424, kMistakes = 563;
constexpr uint32_t kSpellingUnavailable = 10440;

using SpellingFunctions = LoadedFunctions;

TEST_F(SpellingFunctions, WithoutASpellCheckerEveryFunctionFailsAndEveryWordIsRight) {
  struct Case {
    int32_t function;
    std::vector<Argument> arguments;
    int64_t integer;
    std::wstring text;
  };
  const Case cases[] = {
      {kWordCorrect, {Argument::Text(L"teh")}, 1, L""},
      {kSuggestions, {Argument::Text(L"teh")}, 0, L""},
      {kIgnoreWord, {Argument::Text(L"teh")}, 0, L""},
      {kIgnoreWord, {Argument::Text(L"teh"), Argument::Integer(1)}, 0, L""},
      // The checker is asked for first: an unknown mode meets the same error.
      {kIgnoreWord, {Argument::Text(L"teh"), Argument::Integer(7)}, 0, L""},
      {kAvailable, {}, 0, L""},
      {kMistakes, {Argument::Text(L"teh cat sat")}, 0, L""},
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(c.function, c.arguments);
    EXPECT_EQ(result.status, 0) << c.function;
    EXPECT_TRUE(result.Failed()) << c.function;
    EXPECT_EQ(result.error.number, kSpellingUnavailable) << c.function;
    EXPECT_EQ(result.integer, c.integer) << c.function;
    EXPECT_EQ(result.text, c.text) << c.function;
  }
}

}  // namespace
}  // namespace ox::host::test
