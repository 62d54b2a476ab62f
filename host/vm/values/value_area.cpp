/*
 * Converts values between the VM's typed memory areas and Datum, the common form in between.
 * ReadArea decodes an area by its type code; TextOf, DecimalOf, RealOf, BooleanOf and CalendarOf
 * each turn a Datum into one plain form; WriteArea picks among them by the target code and stores
 * the result. Failures travel back as status codes, with kDone for success. Some written areas own
 * an allocation, so ReleaseArea must be called with the same code before such an area is written
 * again or dropped.
 */
#include "values/value_area.h"

#include <windows.h>

#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <charconv>

#include "strings/vm_string.h"
#include "value_codes.h"
#include "values/calendar.h"
#include "values/number_object.h"

namespace ox::host {
namespace {

// A currency area is a 10-byte two's complement count of millionths: 1.5 is held as 1500000.
constexpr int kCurrencyBytes = 10;
constexpr int kCurrencyScale = 6;
// Lengths of the inline date and time fields, without the terminator that the storing helpers add.
constexpr int kDateUnits = 8;
constexpr int kTimeUnits = 9;
constexpr int kOpaqueBytes = 16;
// Exclusive bound on the reals that become decimals or currency. It also keeps the fixed notation
// written for currency within its 128-character buffer: a sign, 90 digits, a point and 6 decimals
// make 98.
constexpr double kLargestConvertibleReal = 1e90;
constexpr size_t kShortestDurationText = 8;  // one hour digit and "MMSSLLL"

// Width and signedness are all that separates the integer codes, so one path reads them and one
// path writes them.
struct IntegerShape {
  int bytes;
  bool isSigned;
};

// Meaningful only after IsIntegerCode has accepted the code: the default branch answers "4 bytes,
// signed" for a text or object code too.
IntegerShape ShapeOf(uint8_t code) {
  switch (code) {
    case kUInt8:
      return {1, false};
    case kUInt16:
      return {2, false};
    case kUInt32:
      return {4, false};
    case kUInt64:
    case kUInt64Opaque:
      return {8, false};
    case kInt8:
      return {1, true};
    case kInt16:
      return {2, true};
    case kInt64:
      return {8, true};
    default:
      return {4, true};  // 8, 14 and 15
  }
}

// Copies the bytes out instead of casting the pointer, so the area needs no particular alignment
// and no aliasing rule is broken. T must be trivially copyable.
template <typename T>
T Load(const void* area) {
  T value;
  memcpy(&value, area, sizeof value);  // NOLINT(bugprone-sizeof-expression): T may be the pointer the area holds
  return value;
}

template <typename T>
void Store(void* area, const T& value) {
  memcpy(area, &value, sizeof value);  // NOLINT(bugprone-sizeof-expression): T may be the pointer the area holds
}

// Stops at a zero unit or at the maximum, so a field filled to its last unit needs no terminator.
std::wstring InlineTextW(const void* area, int maximumUnits) {
  std::wstring text;
  for (int i = 0; i < maximumUnits; ++i) {
    const wchar_t unit = Load<wchar_t>(static_cast<const uint8_t*>(area) + 2 * i);
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

std::string InlineTextA(const void* area, int maximumBytes) {
  const char* text = static_cast<const char*>(area);
  return std::string(text, strnlen(text, static_cast<size_t>(maximumBytes)));
}

// Longer text is cut. The area must have room for one unit more than the maximum, since the
// terminator is cleared as well: a wide time takes 10 units, that is 20 bytes.
void StoreInlineTextW(void* area, const std::wstring& text, int maximumUnits) {
  const size_t units = text.size() < static_cast<size_t>(maximumUnits) ? text.size() : maximumUnits;
  memset(area, 0, (maximumUnits + 1) * sizeof(wchar_t));
  memcpy(area, text.data(), units * sizeof(wchar_t));
}

void StoreInlineTextA(void* area, const std::string& text, int maximumBytes) {
  const size_t bytes = text.size() < static_cast<size_t>(maximumBytes) ? text.size() : maximumBytes;
  memset(area, 0, maximumBytes + 1);
  memcpy(area, text.data(), bytes);
}

// Content that is no valid date is kept as text instead of being lost, so a value with a date code
// may have the kind kText; callers must branch on the kind. The condition is evaluated before
// either branch, so the text is moved only after parsing.
Datum DateFromText(std::wstring text, uint8_t code) {
  int64_t day;
  Datum value = ParseDateText(text, day) ? Datum::Counted(Datum::Kind::kDate, day) : Datum::Text(std::move(text));
  value.code = code;
  return value;
}

// Same fallback as for dates: digits that do not parse as a time stay readable as text.
Datum TimeFromText(std::wstring text, uint8_t code) {
  int64_t millisecond;
  Datum value =
      ParseTimeText(text, millisecond) ? Datum::Counted(Datum::Kind::kTime, millisecond) : Datum::Text(std::move(text));
  value.code = code;
  return value;
}

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r\n");
  // Blank text has to leave here, because substr throws when its start is npos.
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// Gives the shortest digits that read back as the same double, so 0.1 yields "0.1" and not its
// long binary expansion. Such text stays far below 64 characters.
std::wstring RealText(double real) {
  if (real == 0) return L"0";  // and not "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, real);
  return std::wstring(buffer, result.ptr);
}

// An integer reads as a time by its digits "HHMMSSLLL", as a time converts to an integer.
std::wstring TimeDigits(const std::wstring& digits) {
  // Restores the leading zeros an integer cannot hold: 93000000 becomes "093000000", half past
  // nine. Nine digits or more pass unchanged.
  const size_t units = kTimeUnits;
  return digits.size() < units ? std::wstring(units - digits.size(), L'0') + digits : digits;
}

// Every source goes through Decimal, so text, reals and dates share one path and any fraction is
// dropped before the range check. A source that is not a number fails earlier with the status of
// DecimalOf.
int32_t WriteInteger(const Datum& value, uint8_t code, void* area, const ConversionOptions& options) {
  Decimal number;
  if (const int32_t result = DecimalOf(value, number, options); result != kDone) return result;
  const BigInteger integer = number.Truncated();
  const IntegerShape shape = ShapeOf(code);
  uint8_t bytes[8] = {};
  bool fits;
  if (shape.isSigned) {
    fits = integer.ToTwosComplement(bytes, shape.bytes);
  } else {
    // An unsigned integer of n bytes fits a signed one of n + 1 with a clear sign.
    uint8_t wider[9] = {};
    // For one unsigned byte, 200 gives C8 00 and fits, while 300 gives 2C 01 and does not, as the
    // extra byte is not zero. Negative numbers are refused first.
    fits = !integer.IsNegative() && integer.ToTwosComplement(wider, shape.bytes + 1) && wider[shape.bytes] == 0;
    memcpy(bytes, wider, shape.bytes);
  }
  if (!fits) {
    // Without overflowFails the low bytes are kept instead: 300 written to one byte becomes 44.
    if (options.overflowFails) return kOverflow;
    const uint64_t wrapped = integer.WrappedLow64();
    memcpy(bytes, &wrapped, shape.bytes);
  }
  // Bytes above the integer's width stay zero even for a negative number, so the area must be read
  // back with the same code and not as a wider integer.
  memset(area, 0, 8);
  memcpy(area, bytes, shape.bytes);
  return kDone;
}

// Produces the date's characters first, then stores them wide or in 8 bits. An empty value or
// blank text leaves a zeroed field, which is no date rather than day 0.
int32_t WriteDate(const Datum& value, void* area, bool wide) {
  std::wstring text;
  switch (value.kind) {
    case Datum::Kind::kDate:
      text = DateText(value.count);
      break;
    case Datum::Kind::kDateTime:
      // The date is the first eight characters of the date-time text.
      text = DateTimeText(value.count).substr(0, kDateUnits);
      break;
    case Datum::Kind::kEmpty:
      break;
    case Datum::Kind::kText:
    case Datum::Kind::kInteger: {
      // An integer is taken by its digits, so 20240131 is tried as the text "20240131".
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      text = Trimmed(text);
      int64_t unused;
      if (text.empty()) break;
      // Parsing serves only as a check: the trimmed text itself is stored. A full date-time is
      // accepted second and cut to its date part.
      if (ParseDateText(text, unused)) break;
      if (ParseDateTimeText(text, unused)) {
        text.resize(kDateUnits);
        break;
      }
      return kInvalidDate;
    }
    default:
      return kIncompatible;
  }
  if (wide) {
    StoreInlineTextW(area, text, kDateUnits);
  } else {
    StoreInlineTextA(area, std::string(text.begin(), text.end()), kDateUnits);
  }
  return kDone;
}

// Reduces each accepted kind to a millisecond of the day, then formats once. Unlike WriteDate, an
// empty value or blank text gives a real time, millisecond 0.
int32_t WriteTime(const Datum& value, void* area, bool wide) {
  int64_t millisecond = 0;
  switch (value.kind) {
    case Datum::Kind::kTime:
      millisecond = value.count;
      break;
    case Datum::Kind::kDateTime:
      millisecond = value.count % kMillisecondsPerDay;
      break;
    case Datum::Kind::kDuration:
      // A duration can stand for a time only within one day; 25 hours or a negative duration
      // overflows instead of wrapping round.
      if (value.count < 0 || value.count >= kMillisecondsPerDay) return kOverflow;
      millisecond = value.count;
      break;
    case Datum::Kind::kEmpty:
      break;
    case Datum::Kind::kText:
    case Datum::Kind::kInteger: {
      std::wstring text;
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      text = Trimmed(text);
      if (text.empty()) break;
      // Only integers are padded, because they lose their leading zeros; a text has to parse as it
      // stands.
      if (value.kind == Datum::Kind::kInteger) text = TimeDigits(text);
      if (!ParseTimeText(text, millisecond)) return kInvalidDate;
      break;
    }
    default:
      return kIncompatible;
  }
  const std::wstring text = TimeText(millisecond);
  if (wide) {
    StoreInlineTextW(area, text, kTimeUnits);
  } else {
    StoreInlineTextA(area, std::string(text.begin(), text.end()), kTimeUnits);
  }
  return kDone;
}

// Turns a number into a whole count that fits 64 bits. The default options are enough, since
// DecimalOf does not consult them, and count is left untouched on failure.
int32_t CountFromNumber(const Datum& value, int64_t& count) {
  Decimal number;
  if (const int32_t result = DecimalOf(value, number, {}); result != kDone) return result;
  Decimal whole;
  if (!number.Rescaled(0, whole) || !whole.mantissa.FitsInt64()) return kOverflow;
  count = whole.mantissa.ToInt64();
  return kDone;
}

// Stores only after the conversion has succeeded, so a failure leaves the area as WriteArea
// cleared it.
int32_t WriteDateTime(const Datum& value, void* area) {
  int64_t milliseconds = 0;
  if (const int32_t result = CalendarOf(value, Datum::Kind::kDateTime, milliseconds); result != kDone) return result;
  Store<int64_t>(area, milliseconds);
  return kDone;
}

int32_t WriteDuration(const Datum& value, void* area) {
  int64_t milliseconds = 0;
  if (const int32_t result = CalendarOf(value, Datum::Kind::kDuration, milliseconds); result != kDone) return result;
  Store<int64_t>(area, milliseconds);
  return kDone;
}

// Bytes pass through unchanged; other kinds give the bytes of their text. The integer 12 thus
// becomes the two characters "12", not a binary number.
int32_t BytesOf(const Datum& value, std::string& bytes, const ConversionOptions& options) {
  if (value.kind == Datum::Kind::kBytes) {
    bytes = value.bytes;
    return kDone;
  }
  if (value.kind == Datum::Kind::kObject) return kIncompatible;
  std::wstring text;
  if (const int32_t result = TextOf(value, text); result != kDone) return result;
  bytes = Encode8Bit(text, options.codePage);
  return kDone;
}

// Allocates with malloc because ReleaseArea gives these blocks back with free; the two must change
// together. Null means that memory ran out.
void* CopyBlock(const void* data, size_t bytes) {
  void* block = malloc(bytes);
  if (block != nullptr) memcpy(block, data, bytes);
  return block;
}

}  // namespace

// The first test relies on the integer codes from kUInt8 to kInt64 being contiguous: a new code
// numbered inside that range would count as an integer. The remaining integer codes are named one
// by one.
bool IsIntegerCode(uint8_t code) {
  return (code >= kUInt8 && code <= kInt64) || code == kInt32Unsigned || code == kInt32Alias || code == kUInt64Opaque;
}
bool IsSignedIntegerCode(uint8_t code) { return IsIntegerCode(code) && ShapeOf(code).isSigned; }
// kBytesVM is left out although it uses the same 8-bit VM string, because its content is raw bytes
// and not text.
bool Is8BitTextCode(uint8_t code) {
  return code == kChar8 || code == kText8 || code == kString8VM || code == kDate8 || code == kTime8;
}
// Dates and times count as text since their areas hold characters; kDateTime and kDuration do not,
// as theirs hold 64-bit counts.
bool IsTextCode(uint8_t code) {
  return code == kStringVM || code == kStringVM148 || code == kStringVM149 || code == kTextW || code == kCharW ||
         code == kDate || code == kTime || Is8BitTextCode(code);
}
bool IsObjectCode(uint8_t code) {
  switch (code) {
    case kObject:
    case kObjectOrNull:
    case kObject65:
    case kComInterface:
    case kObjectVM:
    case kObjectVM6F:
    case kObjectVM135:
    case kObjectVM136:
    case kObjectVM141:
    case kObjectVM142:
    case kObjectVM143:
      return true;
    default:
      return false;
  }
}
// Known does not mean writable: kMemoryBlock is accepted here and can be read, but WriteArea
// refuses it.
bool IsKnownCode(uint8_t code) {
  return code == kEmpty || code == kBoolean || IsIntegerCode(code) || code == kCurrency || code == kReal32 ||
         code == kReal64 || code == kNumber || IsTextCode(code) || code == kDateTime || code == kDuration ||
         code == kBytesVM || code == kMemoryBlock || code == kBytes16 || IsObjectCode(code);
}

std::wstring Decode8Bit(const std::string& bytes, uint32_t codePage) {
  // The Windows call treats a length of 0 as an error, so empty input leaves early. The first call
  // below measures and the second fills; explicit lengths let embedded zeros through, and a failed
  // measure gives empty text.
  if (bytes.empty()) return {};
  const int units = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(units > 0 ? units : 0, L'\0');
  if (units > 0) MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), units);
  return text;
}

// Measures and then fills, like Decode8Bit. The two null arguments accept the system's replacement
// character, and the UTF-8 code page requires them to be null.
std::string Encode8Bit(const std::wstring& text, uint32_t codePage) {
  if (text.empty()) return {};
  const int bytes =
      WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(bytes > 0 ? bytes : 0, '\0');
  if (bytes > 0) {
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(), bytes, nullptr,
                        nullptr);
  }
  return result;
}

// Text and bytes are copied into the Datum, so they outlive the area; an object is only the
// pointer found there, with no reference taken. A code that no branch handles gives a default
// Datum that still carries the code.
Datum ReadArea(const void* area, uint8_t code) {
  Datum value;
  const auto* bytes = static_cast<const uint8_t*>(area);
  if (code == kBoolean) {
    value = Datum::Boolean(Load<int32_t>(area) != 0);
  } else if (IsIntegerCode(code)) {
    const IntegerShape shape = ShapeOf(code);
    // Nine bytes leave room for the zero above a 64-bit unsigned value. The byte C8 is read as C8
    // 00, hence 200 and not -56.
    uint8_t raw[9] = {};
    memcpy(raw, area, shape.bytes);
    // An unsigned value is read as a signed one of one more byte, whose top byte is 0.
    value = Datum::Integer(BigInteger::FromTwosComplement(raw, shape.isSigned ? shape.bytes : shape.bytes + 1));
  } else {
    switch (code) {
      case kCurrency:
        value = Datum::Number({BigInteger::FromTwosComplement(bytes, kCurrencyBytes), kCurrencyScale});
        break;
      case kReal32:
        value = Datum::Real(Load<float>(area));
        break;
      case kReal64:
        value = Datum::Real(Load<double>(area));
        break;
      case kNumber: {
        auto* number = Load<INombreVM*>(area);
        uint8_t data[kVmNumberDataSize] = {};
        // A null number is not dereferenced; the zeroed data is decoded in its place.
        if (number != nullptr) number->LitDonnees(data);
        Decimal decimal;
        DecimalFromNumberData(data, decimal);
        value = Datum::Number(decimal);
        break;
      }
      case kStringVM:
      case kStringVM148:
      case kStringVM149:
        value = Datum::Text(ReadVmStringW(Load<void*>(area)));
        break;
      case kTextW: {
        const auto* text = Load<const wchar_t*>(area);
        // A null pointer reads as empty text, which matches WriteArea storing null for an empty
        // text.
        value = Datum::Text(text != nullptr ? text : L"");
        break;
      }
      case kCharW:
        value = Datum::Text(InlineTextW(area, 1));
        break;
      case kChar8:
        // 8-bit text is read here as code page 1252, whereas writing takes the code page from the
        // options.
        value = Datum::Text(Decode8Bit(InlineTextA(area, 1), 1252));
        break;
      case kText8: {
        const auto* text = Load<const char*>(area);
        value = Datum::Text(Decode8Bit(text != nullptr ? text : "", 1252));
        break;
      }
      case kString8VM:
        value = Datum::Text(Decode8Bit(ReadVmStringA(Load<void*>(area)), 1252));
        break;
      case kDate:
        value = DateFromText(InlineTextW(area, kDateUnits), code);
        break;
      case kDate8:
        value = DateFromText(Decode8Bit(InlineTextA(area, kDateUnits), 1252), code);
        break;
      case kTime:
        value = TimeFromText(InlineTextW(area, kTimeUnits), code);
        break;
      case kTime8:
        value = TimeFromText(Decode8Bit(InlineTextA(area, kTimeUnits), 1252), code);
        break;
      case kDateTime:
        value = Datum::Counted(Datum::Kind::kDateTime, Load<int64_t>(area));
        break;
      case kDuration:
        value = Datum::Counted(Datum::Kind::kDuration, Load<int64_t>(area));
        break;
      case kBytesVM:
        value = Datum::Bytes(ReadVmStringA(Load<void*>(area)));
        break;
      case kMemoryBlock: {
        const auto* address = Load<const char*>(area);
        // The length follows the pointer directly, so its offset depends on the pointer size: 4
        // bytes in a 32-bit build, 8 in a 64-bit one.
        const auto length = Load<uint32_t>(bytes + sizeof(void*));
        value = Datum::Bytes(address != nullptr ? std::string(address, length) : std::string());
        break;
      }
      case kBytes16:
        value = Datum::Bytes(std::string(reinterpret_cast<const char*>(area), kOpaqueBytes));
        break;
      default:
        if (IsObjectCode(code)) {
          value.kind = Datum::Kind::kObject;
          value.object = Load<const void*>(area);
        }
        break;
    }
  }
  // Set last because the branches above replace the whole Datum, which would lose a code set
  // earlier.
  value.code = code;
  return value;
}

// Fails only for objects, which is why callers that have already checked the kind may ignore its
// result.
int32_t TextOf(const Datum& value, std::wstring& text) {
  switch (value.kind) {
    case Datum::Kind::kEmpty:
      text.clear();
      return kDone;
    case Datum::Kind::kBoolean:
      text = value.boolean ? L"1" : L"0";
      return kDone;
    case Datum::Kind::kInteger:
    case Datum::Kind::kDecimal:
      text = value.number.Text();
      return kDone;
    case Datum::Kind::kReal:
      text = RealText(value.real);
      return kDone;
    case Datum::Kind::kText:
      text = value.text;
      return kDone;
    case Datum::Kind::kBytes:
      text = Decode8Bit(value.bytes, 1252);
      return kDone;
    case Datum::Kind::kDate:
      text = DateText(value.count);
      return kDone;
    case Datum::Kind::kTime:
      text = TimeText(value.count);
      return kDone;
    case Datum::Kind::kDateTime:
      text = DateTimeText(value.count);
      return kDone;
    case Datum::Kind::kDuration:
      text = DurationText(value.count);
      return kDone;
    case Datum::Kind::kObject:
      return kIncompatible;
  }
  return kIncompatible;
}

// The options are not used: whether a number fits is decided by the code that writes it. Empty
// values and blank text count as 0, while bytes and objects are not numbers.
int32_t DecimalOf(const Datum& value, Decimal& number, const ConversionOptions&) {
  switch (value.kind) {
    case Datum::Kind::kEmpty:
      number = {};
      return kDone;
    case Datum::Kind::kBoolean:
      number = {BigInteger::FromInt64(value.boolean ? 1 : 0), 0};
      return kDone;
    case Datum::Kind::kInteger:
    case Datum::Kind::kDecimal:
      number = value.number;
      return kDone;
    case Datum::Kind::kReal:
      // Infinities and NaN have no decimal form, so they are turned away before the conversion.
      if (!isfinite(value.real) || fabs(value.real) >= kLargestConvertibleReal) return kOverflow;
      return Decimal::FromDouble(value.real, number) ? kDone : kOverflow;
    case Datum::Kind::kText: {
      const std::wstring text = Trimmed(value.text);
      if (text.empty()) {
        number = {};
        return kDone;
      }
      return Decimal::FromText(text, number) ? kDone : kBadText;
    }
    case Datum::Kind::kDate:
    case Datum::Kind::kTime:
    case Datum::Kind::kDateTime: {
      // A date or time reads as the number its digits make.
      std::wstring text;
      // Cannot fail for these three kinds. The time "093000000" becomes the number 93000000;
      // TimeDigits puts the zero back on the return path.
      TextOf(value, text);
      return Decimal::FromText(text, number) ? kDone : kBadText;
    }
    case Datum::Kind::kDuration:
      // A duration is its count of milliseconds, not the number its formatted digits would make.
      number = {BigInteger::FromInt64(value.count), 0};
      return kDone;
    case Datum::Kind::kBytes:
    case Datum::Kind::kObject:
      return kIncompatible;
  }
  return kIncompatible;
}

// Reals and texts are handled directly, without a detour through Decimal, so a real above the
// decimal limit, an infinity or a NaN passes unchanged. Other kinds follow the rules of DecimalOf.
int32_t RealOf(const Datum& value, double& real) {
  switch (value.kind) {
    case Datum::Kind::kReal:
      real = value.real;
      return kDone;
    case Datum::Kind::kText: {
      const std::wstring text = Trimmed(value.text);
      if (text.empty()) {
        real = 0;
        return kDone;
      }
      // Decimal digits with an optional exponent; no hexadecimal, infinity or NaN texts.
      if (text.find_first_not_of(L"+-.0123456789eE") != std::wstring::npos) return kBadText;
      wchar_t* end = nullptr;
      real = wcstod(text.c_str(), &end);
      // The whole text must be consumed: "1.2.3" and "1e" pass the character filter but stop
      // wcstod early and are refused.
      return end == text.c_str() + text.size() ? kDone : kBadText;
    }
    default: {
      Decimal number;
      if (const int32_t result = DecimalOf(value, number, {}); result != kDone) return result;
      real = number.ToDouble();
      return kDone;
    }
  }
}

// Text is tried as a French or English word first and then as a number: " VRAI " is true, "0.0" is
// false and "abc" gives kBadText. Dates, times, date-times, bytes and objects have no truth value.
int32_t BooleanOf(const Datum& value, bool& boolean) {
  switch (value.kind) {
    case Datum::Kind::kEmpty:
      boolean = false;
      return kDone;
    case Datum::Kind::kBoolean:
      boolean = value.boolean;
      return kDone;
    case Datum::Kind::kInteger:
    case Datum::Kind::kDecimal:
      boolean = !value.number.IsZero();
      return kDone;
    case Datum::Kind::kReal:
      boolean = value.real != 0;
      return kDone;
    case Datum::Kind::kDuration:
      boolean = value.count != 0;
      return kDone;
    case Datum::Kind::kText: {
      std::wstring text = Trimmed(value.text);
      for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
      if (text.empty() || text == L"false" || text == L"faux") {
        boolean = false;
        return kDone;
      }
      if (text == L"true" || text == L"vrai") {
        boolean = true;
        return kDone;
      }
      double real;
      if (RealOf(value, real) != kDone) return kBadText;
      boolean = real != 0;
      return kDone;
    }
    default:
      return kIncompatible;
  }
}

// Converts to the calendar kind asked for. The count is in days for kDate and in milliseconds for
// the other kinds, so the caller must read it by the kind it requested. An empty value is 0 in
// each of them.
int32_t CalendarOf(const Datum& value, Datum::Kind kind, int64_t& count) {
  if (value.kind == kind) {
    count = value.count;
    return kDone;
  }
  if (value.kind == Datum::Kind::kEmpty) {
    count = 0;
    return kDone;
  }
  switch (kind) {
    case Datum::Kind::kDate:
      if (value.kind == Datum::Kind::kDateTime) {
        // Whole days come from the division, and the time case below takes the remainder: two days
        // and one second split into 2 and 1000.
        count = value.count / kMillisecondsPerDay;
        return kDone;
      }
      if (value.kind == Datum::Kind::kText || value.kind == Datum::Kind::kInteger) {
        std::wstring text;
        TextOf(value, text);
        return ParseDateText(Trimmed(text), count) ? kDone : kInvalidDate;
      }
      return kIncompatible;
    case Datum::Kind::kTime:
      if (value.kind == Datum::Kind::kDateTime) {
        count = value.count % kMillisecondsPerDay;
        return kDone;
      }
      // Integers are not accepted as times here; WriteTime pads their digits and parses them
      // itself.
      if (value.kind == Datum::Kind::kText) return ParseTimeText(Trimmed(value.text), count) ? kDone : kInvalidDate;
      return kIncompatible;
    case Datum::Kind::kDateTime:
      if (value.kind == Datum::Kind::kDate) {
        // A date alone becomes the first millisecond of its day.
        count = value.count * kMillisecondsPerDay;
        return kDone;
      }
      if (value.kind == Datum::Kind::kText || value.kind == Datum::Kind::kInteger) {
        std::wstring text;
        TextOf(value, text);
        text = Trimmed(text);
        // Blank text counts as 0 for date-times and durations, whereas the date and time cases
        // leave it to their parsers.
        if (text.empty()) {
          count = 0;
          return kDone;
        }
        return ParseDateTimeText(text, count) ? kDone : kInvalidDate;
      }
      return kIncompatible;
    case Datum::Kind::kDuration:
      if (value.kind == Datum::Kind::kTime) {
        count = value.count;
        return kDone;
      }
      if (value.kind == Datum::Kind::kText) {
        const std::wstring text = Trimmed(value.text);
        if (text.empty()) {
          count = 0;
          return kDone;
        }
        // The duration form; a text too short for it is a count of milliseconds.
        if (ParseDurationText(text, count)) return kDone;
        // The sign is not counted as a digit. "1500" is short enough to mean 1500 milliseconds,
        // while a text of eight characters or more that failed the duration form is an error, not
        // a huge count.
        if (text.size() - (text[0] == L'-' ? 1 : 0) >= kShortestDurationText) return kInvalidDuration;
        Decimal number;
        if (!Decimal::FromText(text, number)) return kInvalidDuration;
        return CountFromNumber(Datum::Number(number), count);
      }
      if (value.IsNumeric() || value.kind == Datum::Kind::kBoolean) return CountFromNumber(value, count);
      return kIncompatible;
    default:
      return kIncompatible;
  }
}

// Clears kTemporaryAreaSize bytes whatever the code, so the area must be that large even for a
// single byte. Earlier content is overwritten without being released. Each failure returns before
// anything is stored, which leaves the area zeroed.
int32_t WriteArea(const Datum& value, uint8_t code, void* area, const ConversionOptions& options) {
  memset(area, 0, kTemporaryAreaSize);
  if (IsObjectCode(code)) {
    // An object keeps its exact code, with no conversion between object types. The pointer is
    // stored without taking a reference, and ReleaseArea drops none.
    if (value.kind == Datum::Kind::kObject && value.code == code) {
      Store<const void*>(area, value.object);
      return kDone;
    }
    return value.kind == Datum::Kind::kEmpty ? kDone : kIncompatible;  // the empty value gives a null object
  }
  if (value.kind == Datum::Kind::kObject) return kIncompatible;
  if (code == kBoolean) {
    bool boolean;
    if (const int32_t result = BooleanOf(value, boolean); result != kDone) return result;
    Store<int32_t>(area, boolean ? 1 : 0);
    return kDone;
  }
  if (IsIntegerCode(code)) return WriteInteger(value, code, area, options);
  switch (code) {
    // Any value except an object may be written as empty; the cleared area is the result.
    case kEmpty:
      return kDone;
    case kCurrency: {
      Decimal number;
      if (value.kind == Datum::Kind::kReal) {
        // A real becomes its exact binary value rounded to six decimals, as the currency type reads reals.
        if (!isfinite(value.real) || fabs(value.real) >= kLargestConvertibleReal) return kOverflow;
        char buffer[128];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, value.real, std::chars_format::fixed, kCurrencyScale);
        if (written.ec != std::errc() || !Decimal::FromText(std::wstring(buffer, written.ptr), number)) {
          return kOverflow;
        }
      } else if (const int32_t result = DecimalOf(value, number, options); result != kDone) {
        return result;
      }
      // At scale 6 the mantissa is the stored count, so 1.5 gives 1500000. It must then fit in 80
      // signed bits.
      Decimal amount;
      uint8_t bytes[kCurrencyBytes];
      // The smallest 80-bit count is left out, as the currency arithmetic refuses it.
      if (!number.Rescaled(kCurrencyScale, amount) || !amount.mantissa.ToTwosComplement(bytes, kCurrencyBytes) ||
          (bytes[9] == 0x80 && std::all_of(bytes, bytes + 9, [](uint8_t b) { return b == 0; }))) {
        return kOverflow;
      }
      memcpy(area, bytes, kCurrencyBytes);
      return kDone;
    }
    case kReal32: {
      double real;
      if (const int32_t result = RealOf(value, real); result != kDone) return result;
      // Only a finite real too large for a float is an overflow, and only when the options ask for
      // it; infinities and NaN are stored as floats.
      if (isfinite(real) && fabs(real) > FLT_MAX && options.overflowFails) return kOverflow;
      Store<float>(area, static_cast<float>(real));
      return kDone;
    }
    case kReal64: {
      double real;
      if (const int32_t result = RealOf(value, real); result != kDone) return result;
      Store<double>(area, real);
      return kDone;
    }
    case kNumber: {
      Decimal number;
      if (const int32_t result = DecimalOf(value, number, options); result != kDone) return result;
      // The number belongs to this function until it is stored. On overflow it must be destroyed
      // here, because the area never receives it; on success ReleaseArea hands it back to the same
      // service.
      auto* object = static_cast<NumberObject*>(NumberService()->pclCreeNombre(0));
      if (!object->SetValue(number)) {
        object->Destroy();
        return kOverflow;
      }
      Store<INombreVM*>(area, object);
      return kDone;
    }
    case kStringVM:
    case kStringVM148:
    case kStringVM149: {
      std::wstring text;
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      // The limit is exclusive and counts UTF-16 units, not bytes or characters.
      if (text.size() >= kVmStringUnitLimit) return kTooLong;
      void* string = NewVmStringW(text);
      // A null string is an error only when there was text to store; the same test follows the
      // other text allocations.
      if (string == nullptr && !text.empty()) return kNoMemory;
      Store<void*>(area, string);
      return kDone;
    }
    case kTextW: {
      std::wstring text;
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      // The extra unit copies the terminator, which ReadArea needs to find the end of the text.
      void* block = text.empty() ? nullptr : CopyBlock(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
      if (block == nullptr && !text.empty()) return kNoMemory;
      Store<void*>(area, block);
      return kDone;
    }
    case kCharW: {
      std::wstring text;
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      // Keeps the first unit only; empty text leaves a zero unit.
      StoreInlineTextW(area, text, 1);
      return kDone;
    }
    case kChar8:
    case kText8:
    case kString8VM: {
      std::wstring text;
      if (const int32_t result = TextOf(value, text); result != kDone) return result;
      // Encoded once for the three 8-bit forms, which differ only in where the bytes end up:
      // inline, in a malloc block or in a VM string.
      const std::string bytes = Encode8Bit(text, options.codePage);
      if (code == kChar8) {
        StoreInlineTextA(area, bytes, 1);
      } else if (code == kText8) {
        void* block = bytes.empty() ? nullptr : CopyBlock(bytes.c_str(), bytes.size() + 1);
        if (block == nullptr && !bytes.empty()) return kNoMemory;
        Store<void*>(area, block);
      } else {
        void* string = NewVmStringA(bytes);
        if (string == nullptr && !bytes.empty()) return kNoMemory;
        Store<void*>(area, string);
      }
      return kDone;
    }
    case kDate:
      return WriteDate(value, area, true);
    case kDate8:
      return WriteDate(value, area, false);
    case kTime:
      return WriteTime(value, area, true);
    case kTime8:
      return WriteTime(value, area, false);
    case kDateTime:
      return WriteDateTime(value, area);
    case kDuration:
      return WriteDuration(value, area);
    case kBytesVM: {
      std::string bytes;
      if (const int32_t result = BytesOf(value, bytes, options); result != kDone) return result;
      void* string = NewVmStringA(bytes);
      if (string == nullptr && !bytes.empty()) return kNoMemory;
      Store<void*>(area, string);
      return kDone;
    }
    case kBytes16: {
      if (value.kind == Datum::Kind::kEmpty) return kDone;
      // The length must match exactly: bytes are neither padded nor cut. An empty value leaves
      // sixteen zero bytes.
      if (value.kind != Datum::Kind::kBytes || value.bytes.size() != kOpaqueBytes) return kIncompatible;
      memcpy(area, value.bytes.data(), kOpaqueBytes);
      return kDone;
    }
    case kMemoryBlock:  // a memory block never owns its bytes, so a conversion has nowhere to keep them
    default:
      return kIncompatible;
  }
}

// Undoes the allocations of WriteArea, each by its own counterpart, so the code must be the one
// the area was written with. Areas whose pointer belongs to someone else must not be passed.
void ReleaseArea(void* area, uint8_t code) {
  switch (code) {
    case kNumber:
      NumberService()->LibereNombre(Load<INombreVM*>(area));
      break;
    case kStringVM:
    case kStringVM148:
    case kStringVM149:
    case kString8VM:
    case kBytesVM:
      ReleaseVmString(Load<void*>(area));
      break;
    case kTextW:
    case kText8:
      free(Load<void*>(area));
      break;
    default:
      // Returns instead of breaking, so the values of codes that own nothing are not overwritten
      // by the clearing below.
      return;
  }
  // Leaves no dangling pointer: a later read or release of this area finds null.
  Store<void*>(area, nullptr);
}

}  // namespace ox::host
