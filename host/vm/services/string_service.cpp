// Service 12: comparison and mapping of texts for the library, as the language compares them.
// Comparison flags: 1 ignores case, 2 ignores accents, 4 ignores spaces and punctuation; the top four bits are
// the callers' markers and are dropped. Mapping flags: 2 removes accents, 4 removes spaces and punctuation, 0x100
// lowers and 0x200 raises the case; 1 changes nothing in a mapping. The case rules are the system's and do not
// depend on the locale, which the service only reports.
#include <windows.h>

#include <wctype.h>

#include <string>

#include <ox220obj/vm_execution.h>

#include <ox220obj/vm_string_service.h>

#include "host.h"
#include "service_registry.h"
#include "value_codes.h"
#include "values/operations.h"
#include "values/value_area.h"

namespace ox::host {
namespace {

constexpr uint32_t kMarkerBits = 0xF0000000;
constexpr uint32_t kIgnoreCase = 0x1;
constexpr uint32_t kIgnoreAccents = 0x2;
constexpr uint32_t kIgnoreSymbols = 0x4;
constexpr uint32_t kLowerCase = 0x100;
constexpr uint32_t kUpperCase = 0x200;
constexpr int32_t kServiceVersion = 1;
constexpr uint32_t kLocaleFrench = 0x40C;
constexpr uint32_t kLocaleEnglish = 0x409;
constexpr uint32_t kLocaleChinese = 0x804;
constexpr int kFrench = 12;
constexpr int kChinese = 4;

std::wstring Span(const wchar_t* text, int32_t length) {
  if (text == nullptr) return {};
  std::wstring result = length < 0 ? std::wstring(text) : std::wstring(text, length);
  while (!result.empty() && result.back() == 0) result.pop_back();  // a count may take in the terminator
  return result;
}

std::wstring SpanA(const char* text, int32_t length) {
  if (text == nullptr) return {};
  std::string bytes = length < 0 ? std::string(text) : std::string(text, length);
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  return Decode8Bit(bytes, Settings().ansiCodePage);
}

std::wstring Fold(const std::wstring& text, uint32_t flags, bool mapping) {
  std::wstring result;
  for (const wchar_t unit : text) {
    if ((flags & kIgnoreSymbols) && (iswspace(unit) || iswpunct(unit))) continue;
    result.push_back((flags & kIgnoreAccents) ? WithoutAccent(unit) : unit);
  }
  if (result.empty()) return result;
  const bool lower = mapping ? (flags & kLowerCase) != 0 : (flags & kIgnoreCase) != 0;
  if (lower) CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
  if (mapping && (flags & kUpperCase)) CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

int32_t Compare(uint32_t flags, const std::wstring& a, const std::wstring& b) {
  flags &= ~kMarkerBits;
  const int c = Fold(a, flags, false).compare(Fold(b, flags, false));
  return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

// Each UTF-16 unit as Fold leaves it in a comparison, made once for the four ways of treating case and accents
// (the case rules do not depend on the locale, and the C library's classes are those of its one locale), and
// whether Fold drops it as a space or a punctuation mark.
struct FoldTables {
  std::wstring units[4];  // by the flags' case and accent bits
  std::string symbol;     // 1 for a space or punctuation mark
};

const FoldTables& Tables() {
  static const FoldTables tables = [] {
    FoldTables made;
    made.symbol.assign(0x10000, 0);
    for (uint32_t flags = 0; flags < 4; ++flags) {
      std::wstring& units = made.units[flags];
      units.resize(0x10000);
      for (size_t u = 0; u < units.size(); ++u) {
        const auto unit = static_cast<wchar_t>(u);
        units[u] = (flags & kIgnoreAccents) ? WithoutAccent(unit) : unit;
      }
      if (flags & kIgnoreCase) CharLowerBuffW(units.data(), static_cast<DWORD>(units.size()));
    }
    for (size_t u = 0; u < made.symbol.size(); ++u) {
      const auto unit = static_cast<wchar_t>(u);
      made.symbol[u] = (iswspace(unit) || iswpunct(unit)) ? 1 : 0;
    }
    return made;
  }();
  return tables;
}

// A text as the comparison reads it: its units without the terminators that a count may take in.
struct Units {
  const wchar_t* text;
  size_t length;
};

Units UnitsOf(const wchar_t* text, int32_t length) {
  if (text == nullptr) return {L"", 0};
  size_t units = length < 0 ? wcslen(text) : static_cast<size_t>(length);
  while (units > 0 && text[units - 1] == 0) --units;
  return {text, units};
}

// The next unit of a text as Fold leaves it, from `at` on; false at the end. A surrogate stops the reading: its
// case belongs to the pair.
bool NextUnit(const Units& text, size_t& at, bool symbols, const wchar_t* folded, const char* symbol, wchar_t& unit,
              bool& surrogate) {
  for (; at < text.length; ++at) {
    const wchar_t u = text.text[at];
    if (u >= 0xD800 && u <= 0xDFFF) {
      surrogate = true;
      return false;
    }
    if (symbols && symbol[u]) continue;
    unit = folded[u];
    ++at;
    return true;
  }
  return false;
}

// Compare without copying: the texts are folded unit by unit as they are read. A text with a surrogate is
// compared as a whole by Compare, whose case mapping sees the pair.
int32_t CompareUnits(uint32_t flags, const wchar_t* a, int32_t na, const wchar_t* b, int32_t nb) {
  flags &= ~kMarkerBits;
  const Units x = UnitsOf(a, na), y = UnitsOf(b, nb);
  const FoldTables& tables = Tables();
  const wchar_t* folded = tables.units[flags & (kIgnoreCase | kIgnoreAccents)].data();
  const char* symbol = tables.symbol.data();
  const bool symbols = (flags & kIgnoreSymbols) != 0;
  size_t i = 0, j = 0;
  bool surrogate = false;
  for (;;) {
    wchar_t u = 0, v = 0;
    const bool more = NextUnit(x, i, symbols, folded, symbol, u, surrogate);
    const bool moreToo = !surrogate && NextUnit(y, j, symbols, folded, symbol, v, surrogate);
    if (surrogate) break;
    if (!more || !moreToo) return more == moreToo ? 0 : (more ? 1 : -1);
    if (u != v) return u < v ? -1 : 1;
  }
  return Compare(flags, std::wstring(x.text, x.length), std::wstring(y.text, y.length));
}

// Copies the mapped text into the destination (at most `capacity` units, terminated when there is room) and
// answers its length; with no destination, only the length.
int32_t Deliver(const std::wstring& mapped, wchar_t* destination, int32_t capacity) {
  if (destination != nullptr && capacity > 0) {
    const size_t units = mapped.size() < static_cast<size_t>(capacity) ? mapped.size() : capacity;
    wmemcpy(destination, mapped.data(), units);
    if (units < static_cast<size_t>(capacity)) destination[units] = 0;
  }
  return static_cast<int32_t>(mapped.size());
}

uint32_t CurrentLocale() {
  switch (Settings().applicationLanguage) {
    case kFrench:
      return kLocaleFrench;
    case kChinese:
      return kLocaleChinese;
    default:
      return kLocaleEnglish;
  }
}

// The string service, on the comparison and mapping rules above.
class StringService final : public IServiceChainesVM {
 public:
  int32_t OXSTDCALL nInfo() override { return kServiceVersion; }
  uint32_t OXSTDCALL nGetLocale() override { return CurrentLocale(); }
  int32_t OXSTDCALL nCompareW(uint32_t flags, const wchar_t* a, int32_t na, const wchar_t* b, int32_t nb) override {
    return CompareUnits(flags, a, na, b, nb);
  }
  int32_t OXSTDCALL nCompareA(uint32_t flags, const char* a, int32_t na, const char* b, int32_t nb) override {
    return Compare(flags, SpanA(a, na), SpanA(b, nb));
  }
  int32_t OXSTDCALL nCompareLocaleW(uint32_t, uint32_t flags, const wchar_t* a, int32_t na, const wchar_t* b,
                                    int32_t nb) override {
    return CompareUnits(flags, a, na, b, nb);
  }
  int32_t OXSTDCALL nCompareLocaleA(uint32_t, uint32_t flags, const char* a, int32_t na, const char* b,
                                    int32_t nb) override {
    return Compare(flags, SpanA(a, na), SpanA(b, nb));
  }
  int32_t OXSTDCALL nMappeW(uint32_t flags, wchar_t* destination, int32_t capacity, const wchar_t* source,
                            int32_t length) override {
    return Deliver(Fold(Span(source, length), flags & ~kMarkerBits, true), destination, capacity);
  }
  int32_t OXSTDCALL nMappeA(uint32_t flags, char* destination, int32_t capacity, const char* source,
                            int32_t length) override {
    const std::string mapped =
        Encode8Bit(Fold(SpanA(source, length), flags & ~kMarkerBits, true), Settings().ansiCodePage);
    if (destination != nullptr && capacity > 0) {
      const size_t bytes = mapped.size() < static_cast<size_t>(capacity) ? mapped.size() : capacity;
      memcpy(destination, mapped.data(), bytes);
      if (bytes < static_cast<size_t>(capacity)) destination[bytes] = 0;
    }
    return static_cast<int32_t>(mapped.size());
  }
  int32_t OXSTDCALL nMappeLocaleW(uint32_t, uint32_t flags, const wchar_t* source, int32_t length, wchar_t* destination,
                                  int32_t capacity) override {
    return Deliver(Fold(Span(source, length), flags & ~kMarkerBits, true), destination, capacity);
  }
  // The mapping of a NUL-terminated text into a destination (a) of a capacity (b) in units.
  int32_t OXSTDCALL nMappe14(uint32_t, uint32_t flags, const wchar_t* text, OXMOT destination, OXMOT capacity,
                             int32_t length) override {
    return Deliver(Fold(Span(text, length), flags & ~kMarkerBits, true), reinterpret_cast<wchar_t*>(destination),
                   static_cast<int32_t>(capacity));
  }
  uint32_t OXSTDCALL nGetPageCodeAnsi() override { return Settings().ansiCodePage; }
};

StringService service;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kStrings), [] {
  return reinterpret_cast<OXMOT>(static_cast<IServiceChainesVM*>(&service));
});

}  // namespace
}  // namespace ox::host
