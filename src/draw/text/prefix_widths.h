// The single-line widths of every prefix of a text, measured in one pass, so that cutting a text at words
// or characters never measures each prefix anew.
#ifndef DRAW_TEXT_PREFIX_WIDTHS_H_
#define DRAW_TEXT_PREFIX_WIDTHS_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

namespace ox {
// Widths of the prefixes of a text in the font selected into the device context. Texts that single-line
// drawing lays out differently from plain extents (tabs to expand, "&" mnemonics) have no widths: `bValide`
// is false and the caller measures each prefix itself.
class LargeursPrefixes {
 public:
  LargeursPrefixes(HDC dc, const wchar_t* text, int32_t length, bool prefixProcessing);
  bool bValide() const { return m_valid; }
  // Width of the first n characters (0 for none).
  int32_t nLargeur(int32_t n) const { return n <= 0 ? 0 : m_widths[size_t(n - 1)]; }

 private:
  std::vector<int32_t> m_widths;
  bool m_valid = false;
};
}  // namespace ox

#endif  // DRAW_TEXT_PREFIX_WIDTHS_H_
