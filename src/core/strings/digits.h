// The decimal digits of the library's texts, masks and numbers: the ASCII '0' to '9' only, whatever the locale.
#ifndef CORE_STRINGS_DIGITS_H_
#define CORE_STRINGS_DIGITS_H_

inline constexpr bool bChiffre(wchar_t c) { return c >= L'0' && c <= L'9'; }

#endif  // CORE_STRINGS_DIGITS_H_
