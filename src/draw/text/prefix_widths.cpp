/*
 * Turns away null or empty input and texts with special characters before asking GDI for extents;
 * m_valid stays false on each of these early returns.
 */
#include "draw/text/prefix_widths.h"

#include <wchar.h>

namespace ox {
LargeursPrefixes::LargeursPrefixes(HDC dc, const wchar_t* text, int32_t length, bool prefixProcessing) {
  if (!dc || !text || length <= 0) return;
  for (int32_t i = 0; i < length; ++i) {
    if (text[i] == L'\t' || text[i] == L'\r' || text[i] == L'\n' || (prefixProcessing && text[i] == L'&')) return;
  }
  m_widths.assign(size_t(length), 0);
  INT fit = 0;
  SIZE size = {};
  m_valid = GetTextExtentExPointW(dc, text, length, 0, &fit, m_widths.data(), &size) != FALSE;
}
}  // namespace ox
