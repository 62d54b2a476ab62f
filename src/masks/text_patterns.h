// How the text masks use a byte-oriented regular expression on UTF-16 texts: patterns are compiled from their
// Western (code page 1252) form, texts are converted to the mask's code page before matching, and replacements
// work on a form that keeps one byte per UTF-16 unit, so that what they copy comes from the UTF-16 text itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regex/regular_expression.h"

namespace ox {
// The text in a code page (0: the system's ANSI code page), for matching.
std::string TexteEnPageCode(std::wstring_view texte, uint32_t pageCode);
// Compiles a UTF-16 pattern: 0, or -1 when it does not compile (nothing is then compiled).
int nCompileTexte(CExpressionReguliere& expression, std::wstring_view motif);
// Whether the whole text, in the code page, matches.
bool bCorrespondToutTexte(CExpressionReguliere& expression, std::wstring_view texte, uint32_t pageCode);
// Every match, from left to right, replaced by the expansion of the replacement ("%1" to "%9" a group, "%A1" and
// "%a1" a group in upper or lower case, "%%" a percent sign); unmatched characters are copied.
std::wstring sRemplaceTout(CExpressionReguliere& expression, std::wstring_view texte, std::wstring_view remplacement);
}  // namespace ox
