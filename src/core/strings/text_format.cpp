/*
 * Formats printf-style text through one template, instantiated for wide and for 8-bit output. The
 * parser gathers the flags, width, precision and size of a conversion into a Spec, reads the
 * matching argument and hands both to an emitter. Numbers become ASCII digits through
 * std::to_chars, which ignores the C locale, and end in Emit, which places sign, prefix and
 * padding. Texts have emitters of their own that pad for themselves. Output is appended, so what
 * the caller's string already holds stays in front.
 */
#include "core/strings/text_format.h"

#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace ox {
namespace {

// The size prefix decides the type with which va_arg reads the argument. A wrong type here would
// also misplace the arguments that follow. For characters and texts, kShort and kChar select 8-bit
// input and kLong selects wide input.
enum class Size { kDefault, kChar, kShort, kLong, kLongLong, kPointer, kLongDouble };

// One parsed conversion. A precision of -1 means that none was given, which differs from an
// explicit 0: "%d" of 0 prints "0", while "%.0d" of 0 prints no digit.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  Size size = Size::kDefault;
};

template <class Unit>
void Pad(std::basic_string<Unit>& out, size_t count, Unit unit) {
  out.append(count, unit);
}

// Writes `body` (already in output units) with its sign or prefix, under the width and the flags.
template <class Unit>
void Emit(std::basic_string<Unit>& out, const Spec& spec, const std::string& prefix, const std::string& digits,
          bool numeric) {
  // Prefix and digits come separately because blanks go before the prefix but zeros go after it.
  // For "%06d" of -42 the prefix is "-", the digits are "42", the length is 3 and three zeros go
  // between them: "-00042". The left flag overrides the zero flag.
  const size_t length = prefix.size() + digits.size();
  const size_t padding = spec.width > 0 && size_t(spec.width) > length ? size_t(spec.width) - length : 0;
  if (!spec.left && !(numeric && spec.zero)) Pad(out, padding, Unit(' '));
  for (char c : prefix) out.push_back(Unit(static_cast<unsigned char>(c)));
  if (!spec.left && numeric && spec.zero) Pad(out, padding, Unit('0'));
  for (char c : digits) out.push_back(Unit(static_cast<unsigned char>(c)));
  if (spec.left) Pad(out, padding, Unit(' '));
}

// The sign arrives apart from the magnitude, so the digits are produced from an unsigned number.
// The Spec is taken by value because a precision changes its zero flag.
template <class Unit>
void EmitInteger(std::basic_string<Unit>& out, Spec spec, uint64_t magnitude, bool negative, int base, bool upper) {
  // The longest result is a 64-bit value in base 8, which takes 22 digits, so the conversion
  // cannot run out of room and its error code is not tested.
  char buffer[72];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
  std::string digits(buffer, result.ptr);
  if (upper)
    for (char& c : digits)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // A precision is a minimum count of digits and cancels zero padding: "%08.3d" of 7 gives five
  // blanks and then "007".
  if (spec.precision >= 0) {
    spec.zero = false;
    if (spec.precision == 0 && magnitude == 0) digits.clear();
    if (digits.size() < size_t(spec.precision)) digits.insert(0, size_t(spec.precision) - digits.size(), '0');
  }
  std::string prefix;
  if (base == 10) {
    if (negative)
      prefix = "-";
    else if (spec.plus)
      prefix = "+";
    else if (spec.space)
      prefix = " ";
  } else if (spec.alternate && magnitude != 0) {
    if (base == 16)
      prefix = upper ? "0X" : "0x";
    else if (base == 8 && (digits.empty() || digits[0] != '0'))
      digits.insert(0, "0");
  }
  Emit(out, spec, prefix, digits, true);
}

template <class Unit>
void EmitReal(std::basic_string<Unit>& out, const Spec& spec, double value, char conversion) {
  std::string prefix;
  // The sign bit is tested rather than value < 0, so that negative zero keeps its minus sign: -0.0
  // prints as "-0.000000".
  const bool negative = std::signbit(value);
  if (negative) {
    prefix = "-";
    value = -value;
  } else if (spec.plus) {
    prefix = "+";
  } else if (spec.space) {
    prefix = " ";
  }
  const bool upper = conversion >= 'A' && conversion <= 'Z';
  const char lower = char(upper ? conversion - 'A' + 'a' : conversion);
  std::string digits;
  // The value has lost its sign by now, so one comparison covers both infinities, and only a NaN
  // differs from itself. Zero padding is switched off in a copy of the Spec: "%06f" of infinity is
  // three blanks and "inf".
  if (value != value || value == HUGE_VAL) {
    digits = value != value ? "nan" : "inf";
    Spec plain = spec;
    plain.zero = false;
    if (upper)
      for (char& c : digits) c = char(c - 'a' + 'A');
    Emit(out, plain, prefix, digits, true);
    return;
  }
  int precision = spec.precision < 0 ? 6 : spec.precision;
  char buffer[400];
  std::to_chars_result result{};
  if (lower == 'f') {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  } else if (lower == 'e') {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  } else if (lower == 'a') {
    result = spec.precision < 0
                 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex)
                 : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex, precision);
    // std::to_chars writes hexadecimal digits without "0x". Adding it to the prefix rather than to
    // the digits makes zero padding fall after it.
    prefix += "0x";
  } else {
    // In the general format the precision counts significant digits, and 0 is taken as 1.
    if (precision == 0) precision = 1;
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  }
  // A precision so large that the digits overflow the buffer makes std::to_chars fail, and a
  // question mark then stands for the number.
  if (result.ec != std::errc()) {
    digits = "?";
  } else {
    digits.assign(buffer, result.ptr);
  }
  if (lower == 'g' && spec.alternate && digits.find('.') == std::string::npos) {
    const size_t e = digits.find('e');
    digits.insert(e == std::string::npos ? digits.size() : e, ".");
  }
  // The "#" flag asks for a decimal point even when no digit follows it, and the point must come
  // before the exponent: "%#.0e" of 3 turns "3e+00" into "3.e+00". For hexadecimal the exponent
  // mark is "p", since "e" is a digit there.
  if (spec.alternate && lower != 'g' && digits.find('.') == std::string::npos) {
    const size_t e = digits.find(lower == 'a' ? 'p' : 'e');
    digits.insert(e == std::string::npos ? digits.size() : e, ".");
  }
  if (upper)
    for (char& c : digits)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // The prefix ends with the "x" of "0x", whether or not a sign precedes it, so changing its last
  // character is enough.
  if (upper && lower == 'a') prefix.back() = 'X';
  Emit(out, spec, prefix, digits, true);
}

template <class Unit>
void EmitWideText(std::basic_string<Unit>& out, const Spec& spec, const wchar_t* text) {
  // The substitute text obeys width and precision like any other: "%.3ls" of a null pointer gives
  // "(nu".
  if (!text) text = L"(null)";
  size_t length = 0;
  while (text[length] && (spec.precision < 0 || length < size_t(spec.precision))) ++length;
  const size_t padding = spec.width > 0 && size_t(spec.width) > length ? size_t(spec.width) - length : 0;
  if (!spec.left) Pad(out, padding, Unit(' '));
  for (size_t i = 0; i < length; ++i) out.push_back(static_cast<Unit>(text[i]));
  if (spec.left) Pad(out, padding, Unit(' '));
}

template <class Unit>
void EmitNarrowText(std::basic_string<Unit>& out, const Spec& spec, const char* text) {
  if (!text) text = "(null)";
  size_t length = 0;
  while (text[length] && (spec.precision < 0 || length < size_t(spec.precision))) ++length;
  const size_t padding = spec.width > 0 && size_t(spec.width) > length ? size_t(spec.width) - length : 0;
  if (!spec.left) Pad(out, padding, Unit(' '));
  // The step through unsigned char keeps bytes above 0x7F from being sign-extended: 0xE9 becomes
  // the unit 0x00E9, not 0xFFE9.
  for (size_t i = 0; i < length; ++i) out.push_back(static_cast<Unit>(static_cast<unsigned char>(text[i])));
  if (spec.left) Pad(out, padding, Unit(' '));
}

template <class Unit>
bool Format(std::basic_string<Unit>& out, const Unit* format, va_list arguments) {
  constexpr bool kWide = sizeof(Unit) == sizeof(wchar_t);
  va_list args;
  // Arguments are read from a copy, so the caller's list is not advanced and can be used for a
  // second pass. Both ways out of the function must end the copy.
  va_copy(args, arguments);
  const Unit* p = format;
  bool valid = true;
  while (*p) {
    if (*p != Unit('%')) {
      out.push_back(*p++);
      continue;
    }
    // The position of the percent sign is kept, because a refused conversion is copied from there.
    const Unit* start = p++;
    if (*p == Unit('%')) {
      out.push_back(Unit('%'));
      ++p;
      continue;
    }
    Spec spec;
    // Flags may come in any order and may repeat. This loop has to run before the width is read,
    // so that in "%010d" the first 0 is the flag and 10 is the width.
    for (;; ++p) {
      if (*p == Unit('-'))
        spec.left = true;
      else if (*p == Unit('+'))
        spec.plus = true;
      else if (*p == Unit(' '))
        spec.space = true;
      else if (*p == Unit('#'))
        spec.alternate = true;
      else if (*p == Unit('0'))
        spec.zero = true;
      else
        break;
    }
    // Arguments taken by "*" come before the value itself, width first and then precision. A
    // negative width means left alignment: -8 acts as the "-" flag with width 8.
    if (*p == Unit('*')) {
      spec.width = va_arg(args, int);
      if (spec.width < 0) {
        spec.left = true;
        spec.width = -spec.width;
      }
      ++p;
    } else {
      while (*p >= Unit('0') && *p <= Unit('9')) spec.width = spec.width * 10 + int(*p++ - Unit('0'));
    }
    if (*p == Unit('.')) {
      ++p;
      // A point without digits means precision 0, while a negative precision argument counts as
      // none given.
      spec.precision = 0;
      if (*p == Unit('*')) {
        spec.precision = va_arg(args, int);
        if (spec.precision < 0) spec.precision = -1;
        ++p;
      } else {
        while (*p >= Unit('0') && *p <= Unit('9')) spec.precision = spec.precision * 10 + int(*p++ - Unit('0'));
      }
    }
    if (*p == Unit('h')) {
      ++p;
      spec.size = Size::kShort;
      if (*p == Unit('h')) {
        ++p;
        spec.size = Size::kChar;
      }
    } else if (*p == Unit('l')) {
      ++p;
      spec.size = Size::kLong;
      if (*p == Unit('l')) {
        ++p;
        spec.size = Size::kLongLong;
      }
    } else if (*p == Unit('L')) {
      ++p;
      spec.size = Size::kLongDouble;
    } else if (*p == Unit('I')) {
      // The units after "I" are tested from left to right, so a format that ends early stops the
      // test at its terminator.
      if (p[1] == Unit('6') && p[2] == Unit('4')) {
        p += 3;
        spec.size = Size::kLongLong;
      } else if (p[1] == Unit('3') && p[2] == Unit('2')) {
        p += 3;
        spec.size = Size::kDefault;
      } else {
        ++p;
        spec.size = Size::kPointer;
      }
    } else if (*p == Unit('z') || *p == Unit('t')) {
      ++p;
      spec.size = Size::kPointer;
    } else if (*p == Unit('j')) {
      ++p;
      spec.size = Size::kLongLong;
    }
    // The terminator is not stepped over. A format that ends inside a conversion reaches the
    // default case with a zero unit.
    const Unit conversion = *p;
    if (conversion) ++p;
    switch (conversion) {
      case Unit('d'):
      case Unit('i'): {
        int64_t value;
        switch (spec.size) {
          case Size::kLongLong:  // NOLINT(bugprone-branch-clone): intptr_t, below, is this type on x86_64 only
            value = va_arg(args, long long);
            break;
          case Size::kPointer:
            value = va_arg(args, intptr_t);
            break;
          case Size::kLong:
            value = va_arg(args, long);
            break;
          case Size::kShort:
            // Variadic arguments narrower than int arrive as int, so they are read as int and then
            // cut: "%hd" of 65535 prints -1.
            value = short(va_arg(args, int));
            break;
          case Size::kChar:
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): "hh" reads the low byte as a signed number
            value = static_cast<signed char>(va_arg(args, int));
            break;
          default:
            value = va_arg(args, int);
        }
        const bool negative = value < 0;
        // The negation is done in unsigned arithmetic because the lowest 64-bit value has no
        // positive counterpart: it yields the magnitude 2^63 without signed overflow.
        EmitInteger(out, spec, negative ? 0 - uint64_t(value) : uint64_t(value), negative, 10, false);
        break;
      }
      case Unit('u'):
      case Unit('x'):
      case Unit('X'):
      case Unit('o'): {
        uint64_t value;
        switch (spec.size) {
          case Size::kLongLong:  // NOLINT(bugprone-branch-clone): uintptr_t, below, is this type on x86_64 only
            value = va_arg(args, unsigned long long);
            break;
          case Size::kPointer:
            value = va_arg(args, uintptr_t);
            break;
          case Size::kLong:
            value = va_arg(args, unsigned long);
            break;
          case Size::kShort:
            value = static_cast<unsigned short>(va_arg(args, unsigned));
            break;
          case Size::kChar:
            value = static_cast<unsigned char>(va_arg(args, unsigned));
            break;
          default:
            value = va_arg(args, unsigned);
        }
        const int base = conversion == Unit('o') ? 8 : conversion == Unit('u') ? 10 : 16;
        EmitInteger(out, spec, value, false, base, conversion == Unit('X'));
        break;
      }
      case Unit('p'): {
        // The precision forces every digit of the address to appear, 16 of them for 8-byte
        // pointers, in upper case: 0x1234 prints as "0000000000001234". A null pointer prints as
        // zeros.
        Spec pointer = spec;
        pointer.precision = int(sizeof(void*) * 2);
        EmitInteger(out, pointer, uintptr_t(va_arg(args, void*)), false, 16, true);
        break;
      }
      case Unit('f'):
      case Unit('F'):
      case Unit('e'):
      case Unit('E'):
      case Unit('g'):
      case Unit('G'):
      case Unit('a'):
      case Unit('A'): {
        const double value = spec.size == Size::kLongDouble ? double(va_arg(args, long double)) : va_arg(args, double);
        EmitReal(out, spec, value, char(conversion == Unit('F') ? 'f' : char(conversion)));
        break;
      }
      case Unit('c'):
      case Unit('C'): {
        // With no size prefix, "c" follows the kind of the format and "C" means the other kind.
        // The prefixes "h" and "hh" force a byte, and "l" forces a wide unit.
        const bool narrow = spec.size == Size::kShort || spec.size == Size::kChar ||
                            (!kWide && spec.size != Size::kLong && conversion == Unit('c')) ||
                            (kWide && conversion == Unit('C') && spec.size != Size::kLong);
        const int value = va_arg(args, int);
        if (narrow) {
          const char text[2] = {char(value), 0};
          EmitNarrowText(out, spec, text);
        } else {
          const wchar_t text[2] = {wchar_t(value), 0};
          EmitWideText(out, spec, text);
        }
        break;
      }
      case Unit('s'):
      case Unit('S'): {
        // Without a prefix, "s" has the kind of the format and "S" the opposite: in an 8-bit
        // format "%S" reads wide text, in a wide format 8-bit text.
        bool wide;
        if (spec.size == Size::kShort || spec.size == Size::kChar)
          wide = false;
        else if (spec.size == Size::kLong)
          wide = true;
        else
          wide = kWide == (conversion == Unit('s'));
        if (wide)
          EmitWideText(out, spec, va_arg(args, const wchar_t*));
        else
          EmitNarrowText(out, spec, va_arg(args, const char*));
        break;
      }
      default:
        // An unknown conversion, `%n` or a format that ends inside a conversion: the rest stands as written.
        valid = false;
        // Output made so far is kept and no further argument is read: "%d %q %d" with 7 gives "7
        // %q %d".
        out.append(start);
        va_end(args);
        return valid;
    }
  }
  va_end(args);
  return valid;
}

}  // namespace

// A null format counts as invalid and leaves the output untouched.
bool AppendFormatted(std::wstring& out, const wchar_t* format, va_list arguments) {
  return format ? Format(out, format, arguments) : false;
}

bool AppendFormatted(std::string& out, const char* format, va_list arguments) {
  return format ? Format(out, format, arguments) : false;
}

}  // namespace ox
