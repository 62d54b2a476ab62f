/*
 * Checks compiling, whole-text matching and positional search of the regular expression class.
 * Each case compiles a pattern into an object, then asks for a match or a matched length. A
 * compile replaces the object's pattern even when it fails, so the result of a search depends on
 * the last compile or release.
 */
#include "core/regex/regular_expression.h"

#include <gtest/gtest.h>

namespace {

TEST(RegularExpression, WholeTextMatchesOfTheLibrarySyntax) {
  struct Cas {
    const char* motif;
    const char* texte;
    bool tout;
  };
  // An unpaired closing parenthesis is literal, the dot accepts a newline, and a backslash inside
  // a list is an ordinary member, so [\d] accepts either a backslash or the letter d.
  const Cas cas[] = {
      {"a{2}", "aa", true},  {"a{2}", "aaa", false},         {"(ab|cd)", "cd", true},
      {"a)", "a)", true},    {"a.b", "a\nb", true},          {"ab", "abc", false},
      {"ab.*", "abc", true}, {"[[:digit:]]+", "2024", true}, {"[[:digit:]]+", "20x4", false},
      {"x*", "", true},      {"[\\d]", "\\", true},          {"[\\d]", "d", true},
  };
  for (const Cas& c : cas) {
    CExpressionReguliere expression;
    ASSERT_TRUE(expression.bCompile(c.motif)) << c.motif;
    EXPECT_EQ(expression.bCorrespondTout(c.texte), c.tout) << c.motif << " / " << c.texte;
  }
}

TEST(RegularExpression, BackslashEscapesInListsOnlyWithTheOption) {
  CExpressionReguliere expression;
  expression.nOptionRegex = 1;
  ASSERT_TRUE(expression.bCompile("[\\]]"));
  EXPECT_TRUE(expression.bCorrespondTout("]"));
  // The escaped hyphen is a plain member here. Unescaped, it would form a range from backslash
  // (0x5C) to z (0x7A), which contains m (0x6D).
  ASSERT_TRUE(expression.bCompile("[a\\-z]"));
  EXPECT_TRUE(expression.bCorrespondTout("-"));
  EXPECT_FALSE(expression.bCorrespondTout("m"));
}

TEST(RegularExpression, SearchIsAnchoredAtTheStart) {
  CExpressionReguliere expression;
  EXPECT_EQ(expression.nCherche("abc", 0, 0), CExpressionReguliere::kPasDeMotif);
  ASSERT_TRUE(expression.bCompile("b+"));
  EXPECT_LT(expression.nCherche("abbbc", 0, 0), 0);
  EXPECT_EQ(expression.nCherche("abbbc", 1, 0), 3);
  // A length of 3 leaves "abb"; from position 1 only two b's remain.
  EXPECT_EQ(expression.nCherche("abbbc", 1, 3), 2);  // the length bounds the text
  EXPECT_LT(expression.nCherche("abbbc", 9, 0), 0);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(expression.nCherche("abbbc", 1, 0), 3);  // registers are reused
}

TEST(RegularExpression, InvalidPatternLeavesNothingCompiled) {
  CExpressionReguliere expression;
  ASSERT_TRUE(expression.bCompile("a"));
  EXPECT_FALSE(expression.bCompile("[ab"));
  // The failed compile also dropped the earlier valid pattern.
  EXPECT_FALSE(expression.bEstCompile());
  EXPECT_EQ(expression.nCherche("a", 0, 0), CExpressionReguliere::kPasDeMotif);
  EXPECT_TRUE(expression.bCompile("a"));
  expression.Libere();
  EXPECT_EQ(expression.nCherche("a", 0, 0), CExpressionReguliere::kPasDeMotif);
}

// GNU regex takes exponential time or memory on these, so they are refused before it sees them; patterns
// that only look alike still compile.
TEST(RegularExpression, CostlyRepetitionsAreRefusedWithAReason) {
  // Three stacked operators are refused, as are nested counts whose product is large: 200 x 200
  // gives 40,000 copies.
  const char* refuses[] = {
      "(a*,)*+++++++", "a*+*", "x{2}*+", "(a{200}){200}", "((a{40}){40}b){40}", "a{32768}", "a{99999999999999}",
  };
  for (const char* motif : refuses) {
    CExpressionReguliere expression;
    EXPECT_FALSE(expression.bCompile(motif)) << motif;
    EXPECT_FALSE(expression.bEstCompile()) << motif;
    ASSERT_NE(expression.pszErreur(), nullptr) << motif;
  }
  // Counts side by side add up instead of multiplying: 100 x 100 + 300 is 10,300. Operators that
  // are escaped or inside a list repeat nothing.
  const char* acceptes[] = {
      "a*?",   "(a*,)*+", "a{32767}", "(a{100}){100}x{300}", "[*+?]{3}", R"(\*\+\?a*)", "[[:digit:]*+]+", "(a|b*)*|c+",
      "a{,5}", "*+a",     "[]*+]+",   "(a)(b){3}(c){3}",
  };
  for (const char* motif : acceptes) {
    CExpressionReguliere expression;
    EXPECT_TRUE(expression.bCompile(motif)) << motif << ": " << (expression.pszErreur() ? expression.pszErreur() : "");
    EXPECT_EQ(expression.pszErreur(), nullptr) << motif;
  }
  CExpressionReguliere expression;
  EXPECT_FALSE(expression.bCompile("[ab"));
  EXPECT_NE(expression.pszErreur(), nullptr);  // GNU regex's own reason
}

}  // namespace
