// A check made before GNU regex compiles a pattern: it copies a repeated group once per repetition, so
// stacked repetition operators ("(a*,)*+++++++") and counts that multiply past its own bound make it take
// exponential time or memory. Only what no sensible pattern writes is refused: "a*?" (a lazy quantifier
// of other syntaxes, here harmless) still compiles.
#ifndef CORE_REGEX_COSTLY_PATTERN_H_
#define CORE_REGEX_COSTLY_PATTERN_H_

#include <string_view>

namespace ox {

// The most operators that may follow one another on one operand ("a*?" is two).
inline constexpr int kMostStackedRepetitions = 2;
// The largest count that GNU regex takes in one interval (its RE_DUP_MAX); the counts of nested intervals
// multiply and may not pass it either.
inline constexpr long kMostRepetitions = 0x7FFF;

// Why the pattern is refused, or null when it may be compiled. `escapesInLists` is the syntax bit that lets
// a backslash escape a character inside a bracket list.
const char* pszMotifCouteux(std::string_view pattern, bool escapesInLists);

}  // namespace ox

#endif  // CORE_REGEX_COSTLY_PATTERN_H_
