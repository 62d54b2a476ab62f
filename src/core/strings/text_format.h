// The library's printf-style formatter, so that every format means the same on every target: in a wide
// format `%s` is UTF-16 text (as is `%ls`; `%hs` is 8-bit text), `%c` a UTF-16 unit (`%hc` a byte), and the
// size prefixes "h", "hh", "l", "ll", "I32", "I64", "I", "z", "j" and "t" are understood. In an 8-bit format
// `%s` is 8-bit text and `%ls` UTF-16 text. `%n` is refused (the conversion is written as it stands).
#ifndef CORE_STRINGS_TEXT_FORMAT_H_
#define CORE_STRINGS_TEXT_FORMAT_H_

#include <stdarg.h>

#include <string>

namespace ox {

// Appends the formatted text to `out`; answers false for an invalid conversion (the rest of the format is
// then copied as it stands).
bool AppendFormatted(std::wstring& out, const wchar_t* format, va_list arguments);
bool AppendFormatted(std::string& out, const char* format, va_list arguments);

}  // namespace ox

#endif  // CORE_STRINGS_TEXT_FORMAT_H_
