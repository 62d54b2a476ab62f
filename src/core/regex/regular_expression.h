// CExpressionReguliere: one compiled GNU regular expression with the library's fixed syntax, used by
// "regexp:" input masks and the spreadsheet. Patterns and texts are 8-bit; callers convert from UTF-16.
#ifndef CORE_REGEX_REGULAR_EXPRESSION_H_
#define CORE_REGEX_REGULAR_EXPRESSION_H_

// The GNU extensions of <regex.h> (syntax bits, re_compile_pattern, re_match) are declared only for
// GNU sources.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE 1
#endif
#include <regex.h>

#include <cstdint>

class CExpressionReguliere {
 public:
  // Character classes, a dot that matches a newline, intervals with plain braces, plain parentheses
  // and bar, and a lone closing parenthesis taken as an ordinary character.
  static constexpr reg_syntax_t kSyntaxe = RE_CHAR_CLASSES | RE_DOT_NEWLINE | RE_INTERVALS | RE_NO_BK_BRACES |
                                           RE_NO_BK_PARENS | RE_NO_BK_VBAR | RE_UNMATCHED_RIGHT_PAREN_ORD;
  static_assert(kSyntaxe == 0x2B244);
  // Answered by nCherche when no pattern is compiled.
  static constexpr int kPasDeMotif = -2;

  CExpressionReguliere();
  ~CExpressionReguliere();
  CExpressionReguliere(const CExpressionReguliere&) = delete;
  CExpressionReguliere& operator=(const CExpressionReguliere&) = delete;

  // Compiles the pattern, dropping any earlier one; false (and nothing compiled) when it is invalid or would
  // take GNU regex exponential time or memory (see costly_pattern.h). pszErreur then says why.
  bool bCompile(const char* motif, const void* inutilise = nullptr);
  // Length of the match that starts at `debut`, or a negative value; `longueur` 0 means up to the
  // terminator.
  int nCherche(const char* texte, int debut, int longueur);
  // Whether the whole text matches.
  bool bCorrespondTout(const char* texte);
  void Libere();

  bool bEstCompile() const { return m_bCompile != 0; }
  // Why the last compilation failed, in English; null after a success.
  const char* pszErreur() const { return m_pszErreur; }
  // The groups of the last match that nCherche found (the text masks copy them into replacements).
  const re_registers& Registres() const { return m_registres; }
  // 1 allows backslash escapes inside bracket lists.
  int32_t nOptionRegex = 0;

 private:
  re_pattern_buffer m_motif{};
  int32_t m_bCompile = 0;
  const char* m_pszErreur = nullptr;
  re_registers m_registres{};
};

#endif  // CORE_REGEX_REGULAR_EXPRESSION_H_
