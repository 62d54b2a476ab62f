// GNU regex as the library builds it, on any pattern and text: it must answer, never crash.
#include <regex.h>

#include <cstring>
#include <string>

#include "support/fuzz.h"

namespace {

constexpr long kMostRepetitions = 255;

bool HasCostlyRepetition(const std::string& pattern) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (i + 2 < pattern.size() && strchr("*+?}", pattern[i]) && strchr("*+?{", pattern[i + 1]) &&
        strchr("*+?{", pattern[i + 2]))
      return true;
    // Any number above the bound, so that "{2,30000}" counts too.
    long number = 0;
    for (size_t j = i; j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && number <= kMostRepetitions; ++j)
      number = number * 10 + (pattern[j] - '0');
    if (number > kMostRepetitions) return true;
  }
  return false;
}

}  // namespace

// The input is a pattern, a zero byte, then the text to match.
OX_FUZZ(RegexCompileAndMatch) {
  const auto* bytes = reinterpret_cast<const char*>(data);
  const void* zero = memchr(bytes, 0, size);
  const size_t patternSize = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : size;
  const std::string pattern(bytes, patternSize);
  const std::string text = zero ? std::string(bytes + patternSize + 1, size - patternSize - 1) : std::string();

  // GNU regex copies a repeated group once per repetition: stacked repetitions ("(a*,)*+++++++") and large
  // counts ("(|ab){25555}") take it exponential time or memory. Code that compiles a person's pattern must
  // refuse them first, as this does.
  if (HasCostlyRepetition(pattern)) return;

  re_set_syntax(RE_SYNTAX_POSIX_EXTENDED);
  re_pattern_buffer compiled{};
  if (re_compile_pattern(pattern.data(), pattern.size(), &compiled) == nullptr) {
    re_match(&compiled, text.data(), static_cast<regoff_t>(text.size()), 0, nullptr);
  }
  regfree(&compiled);
}
OX_FUZZ_SEED(RegexCompileAndMatch, "(a|ab){2}\0abab");
OX_FUZZ_SEED(RegexCompileAndMatch, "[A-Z][a-z]+ [0-9]{2,4}(-[0-9]+)?\0Invoice 2024-17");
OX_FUZZ_SEED(RegexCompileAndMatch, "^([^,]*,)*x$\0a,b,c,x");
