// A break level of an authored table or looper, for the tests that open them on a window: a break on a column with a
// header and a footer zone of the usual heights, each in its own colour.
#ifndef TESTS_CONTROLS_TABLE_TABLE_AUTHORED_BREAK_LEVEL_H
#define TESTS_CONTROLS_TABLE_TABLE_AUTHORED_BREAK_LEVEL_H

#include <windows.h>

#include <stdint.h>

#include "controls/table.h"

namespace ox::test {

// The zones' heights at 96 dpi.
inline constexpr int kBreakHeader96 = 20;
inline constexpr int kBreakFooter96 = 12;

inline authoring::TableBreak AuthoredBreakLevel(int32_t column, COLORREF header, COLORREF footer) {
  authoring::TableBreak level;
  level.column = column;
  level.header.height = kBreakHeader96;
  level.header.background = header;
  level.footer.height = kBreakFooter96;
  level.footer.background = footer;
  return level;
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_AUTHORED_BREAK_LEVEL_H
