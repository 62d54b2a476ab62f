/*
 * Compares UTF-16 and 8-bit texts, and maps them, through the virtual machine's string service.
 * Most paths check the global service pointer first and have a fallback for when it is null: the
 * system's comparison, an unmapped copy or a plain 0. The option-driven entries at the end first
 * build a normalised copy of each text, then choose between linguistic or byte order and natural
 * or plain order. Both natural orders share one loop that handles digit runs itself and leaves the
 * rest to a callback. Comparisons answer below, at or above 0, but the simple equality test has
 * its own three answers.
 */
#include "core/strings/text_compare.h"

#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>

#include "core/strings/digits.h"
#include "core/strings/wide_string.h"

namespace {

// The flags let through to the system. Bits outside this set, such as the library's own routing
// bits, are masked off because `CompareString` fails on flags it does not know.
constexpr uint32_t kSystemCompareFlags =
    NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

int32_t Sign(int32_t value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// The current locale is the service's when there is one, otherwise the Windows user's; `locale`
// counts only when the current one is not asked for.
LCID LocaleOf(bool current, uint32_t locale) {
  if (!current) return locale;
  return pclServiceChainesVM ? pclServiceChainesVM->nGetLocale() : GetUserDefaultLCID();
}

// Without the string service, the system compares with the same locale and flags.
int32_t SystemCompare(LCID locale, uint32_t flags, const wchar_t* text1, int32_t length1, const wchar_t* text2,
                      int32_t length2) {
  // The system answers 1, 2 or 3, so subtracting `CSTR_EQUAL` (2) gives -1, 0 or 1. Its failure
  // value 0 comes out as -2.
  return CompareStringW(locale, flags & kSystemCompareFlags, text1, length1, text2, length2) - CSTR_EQUAL;
}

int32_t SystemCompareA(LCID locale, uint32_t flags, const char* text1, int32_t length1, const char* text2,
                       int32_t length2) {
  return CompareStringA(locale, flags & kSystemCompareFlags, text1, length1, text2, length2) - CSTR_EQUAL;
}

// The current-locale bit only selects the route and is cleared before the flags go on. With it the
// service uses its own locale; without it the user default is passed explicitly.
int32_t CompareW(uint32_t flags, const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2) {
  const bool current = (flags & ox::kFlagCurrentLocale) != 0;
  flags &= ~ox::kFlagCurrentLocale;
  if (!pclServiceChainesVM)
    return SystemCompare(LocaleOf(current, ox::kLocaleUserDefault), flags, text1, length1, text2, length2);
  if (current) return pclServiceChainesVM->nCompareW(flags, text1, length1, text2, length2);
  return pclServiceChainesVM->nCompareLocaleW(ox::kLocaleUserDefault, flags, text1, length1, text2, length2);
}

int32_t CompareA(uint32_t flags, const char* text1, int32_t length1, const char* text2, int32_t length2) {
  const bool current = (flags & ox::kFlagCurrentLocale) != 0;
  flags &= ~ox::kFlagCurrentLocale;
  if (!pclServiceChainesVM)
    return SystemCompareA(LocaleOf(current, ox::kLocaleUserDefault), flags, text1, length1, text2, length2);
  if (current) return pclServiceChainesVM->nCompareA(flags, text1, length1, text2, length2);
  return pclServiceChainesVM->nCompareLocaleA(ox::kLocaleUserDefault, flags, text1, length1, text2, length2);
}

// Space and the control characters 9 to 13 (tab to carriage return). A no-break space (0xA0) is
// not a blank here.
bool IsBlank(wchar_t unit) { return unit == L' ' || (unit >= 9 && unit <= 13); }

// The UTF-16 texts compared in memory order (low byte of each unit first), the shorter one first when the
// shared part is equal.
int32_t CompareBytes(const void* text1, size_t bytes1, const void* text2, size_t bytes2) {
  // Memory order is not code unit order: U+0100 is stored as 00 01 and "A" as 41 00, so U+0100
  // comes before "A".
  const int c = memcmp(text1, text2, std::min(bytes1, bytes2));
  if (c) return Sign(c);
  return bytes1 < bytes2 ? -1 : bytes1 > bytes2 ? 1 : 0;
}

template <class Unit>
int32_t MeasuredLength(const Unit* text, int32_t length) {
  // A null text has length 0 whatever length was passed, so callers may index up to the result
  // without another null check.
  if (!text) return 0;
  if (length >= 0) return length;
  int32_t n = 0;
  while (text[n]) ++n;
  return n;
}

// The digit-run rule shared by both natural orders: answers a decision, or 0 to go on; moves both places
// past the runs. `tie` keeps the first tie-break of the whole comparison.
template <class Unit>
int32_t CompareDigitRuns(const Unit* text1, int32_t length1, int32_t& i, const Unit* text2, int32_t length2, int32_t& j,
                         int32_t& tie) {
  // The digits are never converted to an integer, so runs of any length compare without overflow.
  // Once surplus leading zeros are skipped, the longer run is the larger number: "12" against "7"
  // answers 1 at once, because the surplus "1" is not a zero.
  int32_t run1 = 0, run2 = 0;
  while (i + run1 < length1 && bChiffre(wchar_t(text1[i + run1]))) ++run1;
  while (j + run2 < length2 && bChiffre(wchar_t(text2[j + run2]))) ++run2;
  if (run1 > run2) {
    for (int32_t k = 0; k < run1 - run2; ++k)
      if (text1[i + k] != Unit('0')) return 1;
    i += run1 - run2;
    // More leading zeros sort first, but only if nothing else differs: "007" against "7" skips two
    // zeros, sets the tie to -1 and goes on. An earlier tie is kept, so "a01b1" comes before
    // "a1b01".
    if (!tie) tie = -1;
  } else if (run2 > run1) {
    for (int32_t k = 0; k < run2 - run1; ++k)
      if (text2[j + k] != Unit('0')) return -1;
    j += run2 - run1;
    if (!tie) tie = 1;
  }
  const int32_t shared = std::min(run1, run2);
  // Both runs now have the same length, so memory order is numeric order. This holds for UTF-16
  // too, where the high byte of an ASCII digit is 0.
  const int c = memcmp(text1 + i, text2 + j, size_t(shared) * sizeof(Unit));
  i += shared;
  j += shared;
  return Sign(c);
}

// The natural order of both widths: runs of digits compare by their numbers, the rest by `compareOther`, which
// compares what stands at i and j, moves both places past it and answers a decision or 0 to go on. A shorter text
// that is a prefix comes first; texts equal but for leading zeros fall to the first tie-break. The lengths are
// measured in place (a negative one up to the terminator), so that `compareOther` sees them.
template <class Unit, class CompareOther>
int32_t CompareNatural(const Unit* text1, int32_t& length1, const Unit* text2, int32_t& length2,
                       CompareOther compareOther) {
  length1 = MeasuredLength(text1, length1);
  length2 = MeasuredLength(text2, length2);
  if (length1 == 0) return length2 == 0 ? 0 : -1;
  int32_t i = 0, j = 0, tie = 0;
  // The loop ends only because each pass moves both places: a digit run has at least one digit,
  // and `compareOther` must advance i and j whenever it answers 0.
  for (;;) {
    if (i >= length1) return j < length2 ? -1 : tie;
    if (j >= length2) return 1;
    if (bChiffre(wchar_t(text1[i])) && bChiffre(wchar_t(text2[j]))) {
      if (const int32_t c = CompareDigitRuns(text1, length1, i, text2, length2, j, tie)) return c;
    } else if (const int32_t c = compareOther(i, j)) {
      return c;
    }
  }
}

}  // namespace

int32_t nServiceChaineInfo() { return pclServiceChainesVM ? pclServiceChainesVM->nInfo() : 0; }

uint32_t nPageCodeAnsiVM() { return pclServiceChainesVM ? pclServiceChainesVM->nGetPageCodeAnsi() : 0; }

// A null text compares as an empty one, and the length -1 means up to the terminator.
int32_t nCompareTexteVM(const wchar_t* text1, const wchar_t* text2, uint32_t flags) {
  return CompareW(flags, text1 ? text1 : L"", -1, text2 ? text2 : L"", -1);
}

int32_t nCompareTexteVMA(const char* text1, const char* text2, uint32_t flags) {
  return CompareA(flags | ox::kFlagEightBit, text1 ? text1 : "", -1, text2 ? text2 : "", -1);
}

int32_t nCompareTexteLongueurVM(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2,
                                uint32_t flags) {
  return CompareW(flags | ox::kFlagLengthsGiven, text1 ? text1 : L"", length1, text2 ? text2 : L"", length2);
}

// The units have no terminator after them, so they must go through the variant with explicit
// lengths.
int32_t nCompareCaractereVM(wchar_t unit1, wchar_t unit2, uint32_t flags) {
  return nCompareTexteLongueurVM(&unit1, 1, &unit2, 1, flags);
}

int32_t nCompareCaractereSansCasse(wchar_t unit1, wchar_t unit2) {
  return nCompareTexteLongueurVM(&unit1, 1, &unit2, 1, ox::kIgnoreCaseAndWidth);
}

// Answers the number of units produced. The service's two operations take their buffers in
// opposite orders, destination first in `nMappeW` and source first in `nMappeLocaleW`, so the
// arguments must not be lined up by habit.
int32_t nMappeTexteVM(uint32_t flags, const wchar_t* source, int32_t sourceLength, wchar_t* destination,
                      int32_t destinationLength) {
  const bool current = (flags & ox::kFlagCurrentLocale) != 0;
  flags &= ~ox::kFlagCurrentLocale;
  if (!pclServiceChainesVM) {
    const int32_t length = MeasuredLength(source, sourceLength);
    // Without the service the text is copied unmapped and cut at the destination's length.
    // `memmove` allows mapping in place, and a null destination only gets the count.
    const int32_t copied = std::min(length, destinationLength);
    if (destination && copied > 0) memmove(destination, source, size_t(copied) * sizeof(wchar_t));
    return copied;
  }
  if (current) return pclServiceChainesVM->nMappeW(flags, destination, destinationLength, source, sourceLength);
  return pclServiceChainesVM->nMappeLocaleW(ox::kLocaleAccentMapping, flags, source, sourceLength, destination,
                                            destinationLength);
}

wchar_t cSansAccent(wchar_t* out, wchar_t unit) {
  // Starting from the unit itself means that it comes back unchanged when there is no service.
  wchar_t result = unit;
  if (pclServiceChainesVM)
    pclServiceChainesVM->nMappeLocaleW(ox::kLocaleAccentMapping, ox::kIgnoreCaseAndWidth, &unit, 1, &result, 1);
  if (out) *out = result;
  return result;
}

int32_t nServiceChaineMappe14(const wchar_t* text, intptr_t argument1, intptr_t argument2) {
  if (!pclServiceChainesVM) return 0;
  return pclServiceChainesVM->nMappe14(ox::kLocaleAccentMapping, ox::kFlagMappingDefault, text, argument1, argument2,
                                       -1);
}

namespace {
// Printable ASCII without hyphen and apostrophe, which the system's default word sort weights
// differently from other symbols, so comparing them unit by unit would not settle a linguistic
// comparison.
bool IsPlainUnit(wchar_t unit) { return unit >= 0x20 && unit < 0x7F && unit != L'-' && unit != L'\''; }
wchar_t FoldPlainUnit(wchar_t unit) { return unit >= L'A' && unit <= L'Z' ? wchar_t(unit - L'A' + L'a') : unit; }
}  // namespace

// Answers 1 for equal, 0 for different and -1 when either text holds a unit that is not plain, so
// the result must not be tested as a boolean. A caller that gets -1 has no verdict on equality.
int32_t nEgaliteTexteSimple(const wchar_t* text1, const wchar_t* text2, int32_t maxLength, bool ignoreCase) {
  if (!text1) text1 = L"";
  if (!text2) text2 = L"";
  const int32_t length1 = maxLength < 0 ? int32_t(wcslen(text1)) : nLongueurBornee(text1, maxLength);
  const int32_t length2 = maxLength < 0 ? int32_t(wcslen(text2)) : nLongueurBornee(text2, maxLength);
  bool equal = length1 == length2;
  // The scan goes on after a difference, since a later unit that is not plain must still turn the
  // answer into -1: "abc" against "xb-" answers -1, not 0.
  for (int32_t i = 0; i < length1; ++i) {
    if (!IsPlainUnit(text1[i])) return -1;
    if (equal && i < length2 &&
        (ignoreCase ? FoldPlainUnit(text1[i]) != FoldPlainUnit(text2[i]) : text1[i] != text2[i]))
      equal = false;
  }
  for (int32_t i = 0; i < length2; ++i)
    if (!IsPlainUnit(text2[i])) return -1;
  return equal ? 1 : 0;
}

// Calls the system even when the service exists; the service then only supplies the current
// locale. Unlike the other system route, the flags are not masked here, so they must be valid for
// `CompareStringW`.
int32_t nCompareTextes(const wchar_t* text1, const wchar_t* text2, int32_t maxLength, uint32_t flags) {
  const bool current = (flags & ox::kFlagCurrentLocale) != 0;
  flags &= ~ox::kFlagCurrentLocale;
  const LCID locale = LocaleOf(current, ox::kLocaleUserDefault);
  // A negative bound compares the whole texts.
  const int32_t length1 = maxLength < 0 ? -1 : nLongueurBornee(text1, maxLength);
  const int32_t length2 = maxLength < 0 ? -1 : nLongueurBornee(text2, maxLength);
  const int32_t result = CompareStringW(locale, flags, text1 ? text1 : L"", length1, text2 ? text2 : L"", length2);
  return result - CSTR_EQUAL;
}

// `kFlagLengthsGiven` doubles as the switch between linguistic and byte order for the parts that
// are not digits. "file10" against "file9" passes the equal "file" runs, then the digit rule
// answers 1.
int32_t nCompareNaturel(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2, uint32_t flags) {
  const bool service = (flags & ox::kFlagLengthsGiven) != 0;
  // Letters in runs up to the next digit, or a letter against a digit one to one.
  return CompareNatural(text1, length1, text2, length2, [&](int32_t& i, int32_t& j) {
    if (!bChiffre(text1[i]) && !bChiffre(text2[j])) {
      int32_t run1 = 0, run2 = 0;
      while (i + run1 < length1 && !bChiffre(text1[i + run1])) ++run1;
      while (j + run2 < length2 && !bChiffre(text2[j + run2])) ++run2;
      // The service gets each run whole, so it can weigh neighbouring units together. It may find
      // runs of different lengths equal, which is why i and j advance by their own run.
      const int32_t c = service ? Sign(nCompareTexteLongueurVM(text1 + i, run1, text2 + j, run2, flags))
                                : CompareBytes(text1 + i, size_t(run1) * 2, text2 + j, size_t(run2) * 2);
      i += run1;
      j += run2;
      return c;
    }
    const int32_t c =
        service ? Sign(nCompareCaractereVM(text1[i], text2[j], flags)) : CompareBytes(text1 + i, 2, text2 + j, 2);
    ++i;
    ++j;
    return c;
  });
}

int32_t nCompareNaturelA(const char* text1, int32_t length1, const char* text2, int32_t length2, uint32_t flags) {
  const bool service = (flags & ox::kFlagLengthsGiven) != 0;
  // Other bytes one at a time; a byte of 0x80 or above goes to the service as its sign-widened unit.
  return CompareNatural(text1, length1, text2, length2, [&](int32_t& i, int32_t& j) {
    // In byte order the values are taken as unsigned, so 0xE9 counts as 233 and comes after "z"
    // (122).
    const int32_t c = service ? Sign(nCompareCaractereVM(wchar_t(int16_t(text1[i])), wchar_t(int16_t(text2[j])), flags))
                              : Sign(int32_t(uint8_t(text1[i])) - int32_t(uint8_t(text2[j])));
    ++i;
    ++j;
    return c;
  });
}

namespace {

// Bits 2 and 4 add up, while 0x100 excludes 1: options asking for 2, 0x100 and 1 give 0x102. A
// result of 0 makes the caller skip mapping.
uint32_t MappingFlags(uint32_t options) {
  uint32_t flags = 0;
  if (options & ox::kCompareMapsWithFlag2) flags |= 2;
  if (options & ox::kCompareMapsWithFlag4) flags |= 4;
  if (options & ox::kCompareMapsWithFlag100)
    flags |= 0x100;
  else if (options & (ox::kCompareMapsWithFlag1 | ox::kCompareMapsWithFlag1Too))
    flags |= 1;
  return flags;
}

template <class Unit>
void TrimEnds(std::basic_string<Unit>& text) {
  // The end is cut first and then bounds the search for the start, so a text of blanks alone
  // becomes empty.
  size_t end = text.size();
  while (end > 0 && IsBlank(wchar_t(text[end - 1]))) --end;
  size_t start = 0;
  while (start < end && IsBlank(wchar_t(text[start]))) ++start;
  text = text.substr(start, end - start);
}

// Blanks at both ends are kept: " a b " becomes " ab ". In a text of blanks alone, `first` reaches
// the end and the text stays as it is.
template <class Unit>
void RemoveInnerBlanks(std::basic_string<Unit>& text) {
  size_t first = 0;
  while (first < text.size() && IsBlank(wchar_t(text[first]))) ++first;
  size_t last = text.size();
  while (last > first && IsBlank(wchar_t(text[last - 1]))) --last;
  std::basic_string<Unit> result = text.substr(0, first);
  for (size_t k = first; k < last; ++k)
    if (!IsBlank(wchar_t(text[k]))) result.push_back(text[k]);
  result.append(text, last, std::string::npos);
  text = result;
}

// The service's mapping of a work copy in the current locale, through its UTF-16 or 8-bit operation.
int32_t Map(uint32_t flags, wchar_t* destination, int32_t capacity, const wchar_t* source, int32_t length) {
  // Overloads let the template pick the width from its unit type. They use the service without a
  // check, so the caller must have made sure that it exists.
  return pclServiceChainesVM->nMappeW(flags, destination, capacity, source, length);
}
int32_t Map(uint32_t flags, char* destination, int32_t capacity, const char* source, int32_t length) {
  return pclServiceChainesVM->nMappeA(flags, destination, capacity, source, length);
}

// The work copy of a text that the options compare: ends trimmed, mapped, inner blanks removed.
template <class Unit>
std::basic_string<Unit> Normalised(const Unit* text, int32_t length, uint32_t options) {
  // Stands in for a null text, because a string may not be built from a null pointer.
  static const Unit kEmpty[1] = {0};
  std::basic_string<Unit> copy(text ? text : kEmpty, size_t(MeasuredLength(text, length)));
  if (options & ox::kCompareTrimEnds) TrimEnds(copy);
  if (const uint32_t flags = MappingFlags(options); flags && pclServiceChainesVM) {
    // Room for mappings that lengthen the text: 3 units get 22, of which 21 are offered. The
    // answer is clamped to that range before resizing, so a negative count gives an empty text
    // instead of a huge size.
    std::basic_string<Unit> mapped(copy.size() * 2 + 16, Unit(0));
    const int32_t n = Map(flags, mapped.data(), int32_t(mapped.size()) - 1, copy.c_str(), int32_t(copy.size()));
    mapped.resize(size_t(std::clamp<int32_t>(n, 0, int32_t(mapped.size()) - 1)));
    copy = mapped;
  }
  // Runs after the mapping, so inner blanks that the mapping produces are removed as well.
  if (options & ox::kCompareRemoveInnerBlanks) RemoveInnerBlanks(copy);
  return copy;
}

}  // namespace

// Both texts go through the same normalisation, so null, negative lengths and trimming are settled
// before the order is chosen. The service flag in the options reaches only the linguistic order
// that is not natural.
int32_t nCompareTexteOptions(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2,
                             uint32_t options) {
  const std::wstring a = Normalised(text1, length1, options);
  const std::wstring b = Normalised(text2, length2, options);
  if (options & ox::kCompareLinguistic) {
    if (options & ox::kCompareNatural)
      return nCompareNaturel(a.c_str(), int32_t(a.size()), b.c_str(), int32_t(b.size()),
                             ox::kFlagCurrentLocale | ox::kFlagLengthsGiven);
    return Sign(nCompareTexteLongueurVM(a.c_str(), int32_t(a.size()), b.c_str(), int32_t(b.size()),
                                        ox::kFlagCurrentLocale | (options & ox::kCompareServiceFlag80000000)));
  }
  // Flags of 0 keep the service out, so this order does not depend on the locale.
  if (options & ox::kCompareNatural)
    return nCompareNaturel(a.c_str(), int32_t(a.size()), b.c_str(), int32_t(b.size()), 0);
  return CompareBytes(a.data(), a.size() * 2, b.data(), b.size() * 2);
}

int32_t nCompareTexteOptionsA(const char* text1, int32_t length1, const char* text2, int32_t length2,
                              uint32_t options) {
  const std::string a = Normalised(text1, length1, options);
  const std::string b = Normalised(text2, length2, options);
  if (options & ox::kCompareLinguistic) {
    if (options & ox::kCompareNatural)
      return nCompareNaturelA(a.c_str(), int32_t(a.size()), b.c_str(), int32_t(b.size()),
                              ox::kFlagCurrentLocale | ox::kFlagLengthsGiven);
    const LCID locale = LocaleOf(true, ox::kLocaleUserDefault);
    const size_t shared = std::min(a.size(), b.size());
    // Here the linguistic order is decided byte by byte, and the first pair that differs settles
    // it. Single bytes are not terminated, hence the explicit lengths of 1. If the shared part is
    // equal the shorter text comes first, as "ab" before "abc".
    for (size_t k = 0; k < shared; ++k) {
      const int32_t c = pclServiceChainesVM
                            ? pclServiceChainesVM->nCompareLocaleA(locale, ox::kFlagLengthsGiven, &a[k], 1, &b[k], 1)
                            : SystemCompareA(locale, 0, &a[k], 1, &b[k], 1);
      if (c) return Sign(c);
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  }
  if (options & ox::kCompareNatural)
    return nCompareNaturelA(a.c_str(), int32_t(a.size()), b.c_str(), int32_t(b.size()), 0);
  return CompareBytes(a.data(), a.size(), b.data(), b.size());
}
