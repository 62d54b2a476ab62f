/*
 * Lets a regular expression that reads bytes test and rewrite UTF-16 text. Patterns and tested
 * texts go through a plain code page conversion, where one character may take several bytes.
 * Replacement cannot use that form, because match offsets have to point back into the original
 * text; it searches a copy of equal length instead and takes its output from the original.
 */
#include "masks/text_patterns.h"

#include <windows.h>

#include <vector>

namespace ox {

std::string TexteEnPageCode(std::wstring_view texte, uint32_t pageCode) {
  // The conversion function treats a length of zero as an error, so an empty text is answered
  // first.
  if (texte.empty()) return {};
  const UINT page = pageCode ? pageCode : CP_ACP;
  const int n =
      WideCharToMultiByte(page, 0, texte.data(), static_cast<int>(texte.size()), nullptr, 0, nullptr, nullptr);
  // The length was passed explicitly, so n counts no terminator; a failed conversion gives an
  // empty string.
  std::string out(n > 0 ? n : 0, '\0');
  if (n > 0)
    WideCharToMultiByte(page, 0, texte.data(), static_cast<int>(texte.size()), out.data(), n, nullptr, nullptr);
  return out;
}

namespace {

// One byte per UTF-16 unit, so that byte offsets are unit offsets; a unit that the Western code page lacks
// becomes a byte that no class of letters or digits takes.
std::string OneBytePerUnit(std::wstring_view texte) {
  std::string out(texte.size(), '\0');
  for (size_t i = 0; i < texte.size(); ++i) {
    char byte = '\x7F';
    BOOL lost = FALSE;
    if (WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &texte[i], 1, &byte, 1, nullptr, &lost) != 1 || lost)
      byte = '\x7F';
    out[i] = byte;
  }
  return out;
}

std::wstring Cased(std::wstring_view text, bool upper) {
  std::wstring out(text);
  if (!out.empty()) {
    if (upper)
      CharUpperBuffW(out.data(), static_cast<DWORD>(out.size()));
    else
      CharLowerBuffW(out.data(), static_cast<DWORD>(out.size()));
  }
  return out;
}

}  // namespace

int nCompileTexte(CExpressionReguliere& expression, std::wstring_view motif) {
  const std::string pattern = TexteEnPageCode(motif, 1252);
  return expression.bCompile(pattern.c_str()) ? 0 : -1;
}

bool bCorrespondToutTexte(CExpressionReguliere& expression, std::wstring_view texte, uint32_t pageCode) {
  const std::string text = TexteEnPageCode(texte, pageCode);
  return expression.bCorrespondTout(text.c_str());
}

// Tries a match at each position and moves past what it consumed, so replaced text is never
// searched again. An empty text gives an empty result even if the pattern could match nothing.
std::wstring sRemplaceTout(CExpressionReguliere& expression, std::wstring_view texte, std::wstring_view remplacement) {
  if (!expression.bEstCompile()) return std::wstring(texte);
  const std::string narrow = OneBytePerUnit(texte);
  const int length = static_cast<int>(narrow.size());
  std::wstring out;
  out.reserve(texte.size());
  int position = 0;
  while (position < length) {
    const int matched = expression.nCherche(narrow.c_str(), position, length);
    if (matched < 0) {
      out += texte[position++];
      continue;
    }
    const re_registers& groups = expression.Registres();
    auto group = [&](int n) -> std::wstring_view {
      // A group that took no part in the match has a negative start and expands to nothing.
      if (n < 0 || static_cast<size_t>(n) >= groups.num_regs || groups.start[n] < 0) return {};
      return texte.substr(groups.start[n], groups.end[n] - groups.start[n]);
    };
    for (size_t i = 0; i < remplacement.size(); ++i) {
      const wchar_t c = remplacement[i];
      if (c != L'%') {
        out += c;
        continue;
      }
      if (i + 1 >= remplacement.size()) break;
      const wchar_t next = remplacement[++i];
      if (next >= L'1' && next <= L'9') {
        out += group(next - L'0');
      } else if ((next == L'A' || next == L'a') && i + 1 < remplacement.size() && remplacement[i + 1] >= L'0' &&
                 remplacement[i + 1] <= L'9') {
        out += Cased(group(remplacement[++i] - L'0'), next == L'A');
      } else if (next == L'%') {
        out += L'%';
      }
    }
    // An empty match consumes nothing, so one character is copied to move forward; otherwise the
    // loop would never end.
    if (matched == 0)
      out += texte[position++];
    else
      position += matched;
  }
  return out;
}

}  // namespace ox
