// GNU regex as the library builds it: compiling a pattern, and matching with it.
#include <regex.h>

#include <cstring>

#include "support/bench.h"

namespace {

constexpr char kPattern[] = "[A-Z][a-z]+ [0-9]{2,4}(-[0-9]+)?";
// A match at offset 0 takes "Invoice 2024-17", 15 characters, and ends at the space after it.
constexpr char kText[] = "Invoice 2024-17 and the rest of the line that the pattern does not read";

}  // namespace

OX_BENCH(RegexCompile) {
  // The syntax is global state that re_compile_pattern reads, so it is set first; {2,4} counts as
  // a repeat only under a syntax with intervals.
  re_set_syntax(RE_SYNTAX_POSIX_EXTENDED);
  while (state.Next()) {
    // Zeroed each round, so that the compile allocates afresh.
    re_pattern_buffer compiled{};
    ox::bench::KeepAlive(re_compile_pattern(kPattern, sizeof kPattern - 1, &compiled));
    regfree(&compiled);
  }
}

OX_BENCH(RegexMatch) {
  re_set_syntax(RE_SYNTAX_POSIX_EXTENDED);
  re_pattern_buffer compiled{};
  // Compiled before the loop, so that the repetitions time matching alone.
  re_compile_pattern(kPattern, sizeof kPattern - 1, &compiled);
  while (state.Next()) ox::bench::KeepAlive(re_match(&compiled, kText, sizeof kText - 1, 0, nullptr));
  regfree(&compiled);
}
