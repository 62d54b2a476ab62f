#include "core/numbers/number_text.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <new>

#include "core/strings/wide_string.h"

namespace {
constexpr int32_t kIntegerTextBytes = 100;

bool IsAsciiLetter(wchar_t unit) { return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z'); }
}  // namespace

const wchar_t* pszPrepareTexteReel(const wchar_t* text, wchar_t* buffer, CChaine& temporary) {
  if (!text) return nullptr;
  const wchar_t* p = text;
  while (*p && iswspace(*p)) ++p;
  if (*p == L'+' || *p == L'-') ++p;
  if (!*p || IsAsciiLetter(*p)) return nullptr;
  if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X')) return nullptr;
  const wchar_t* exponent = p;
  while (*exponent && *exponent != L'd' && *exponent != L'D') ++exponent;
  if (!*exponent) return text;
  const size_t length = wcslen(text);
  const size_t at = size_t(exponent - text);
  if (length <= size_t(ox::kRealTextBuffer) - 1) {
    memcpy(buffer, text, (length + 1) * sizeof(wchar_t));
    buffer[at] = L'E';
    return buffer;
  }
  temporary.Affecte(text);
  temporary.pszTampon()[at] = L'E';
  return temporary.psz();
}

double dTexteVersReel(const wchar_t* text, const wchar_t** end) {
  wchar_t buffer[ox::kRealTextBuffer];
  CChaine temporary;
  const wchar_t* prepared = pszPrepareTexteReel(text, buffer, temporary);
  if (!prepared) {
    if (end) *end = text;
    return 0.0;
  }
  wchar_t* stop = nullptr;
  const double value = wcstod(prepared, &stop);
  if (end) *end = text + (stop - prepared);
  return value;
}

int64_t nTexteVersEntier64(const wchar_t* text) {
  char bytes[kIntegerTextBytes] = {};
  if (!text) return 0;
  for (int32_t i = 0; i < kIntegerTextBytes - 1 && text[i]; ++i) {
    uint8_t byte = '?';
    bCaractereVers1252(text[i], &byte);
    bytes[i] = char(byte);
  }
  return _strtoi64(bytes, nullptr, 10);
}

wchar_t* pszEntier64VersTexte(wchar_t* buffer, int64_t value) {
  wchar_t digits[ox::kInteger64TextCapacity];
  int32_t count = 0;
  uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
  do {
    digits[count++] = wchar_t(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  int32_t at = 0;
  if (value < 0) buffer[at++] = L'-';
  while (count) buffer[at++] = digits[--count];
  buffer[at] = 0;
  return buffer;
}

wchar_t* pszVersUnicode(const char* text, int32_t length, uint32_t codePage) {
  if (!text) text = "";
  if (length < 0) length = int32_t(strlen(text));
  const int units = length ? MultiByteToWideChar(codePage, 0, text, length, nullptr, 0) : 0;
  auto* result = static_cast<wchar_t*>(malloc((size_t(units > 0 ? units : 0) + 1) * sizeof(wchar_t)));
  if (!result) throw std::bad_alloc();
  const int written = units > 0 ? MultiByteToWideChar(codePage, 0, text, length, result, units) : 0;
  result[written > 0 ? written : 0] = 0;
  return result;
}

int32_t nCopieTexteN(const wchar_t* source, int32_t count, wchar_t* destination, int32_t capacity) {
  if (count < 0) count = source ? int32_t(wcslen(source)) + 1 : 0;
  if (capacity <= 0 || !destination) return count;
  const int32_t copied = count < capacity ? count : capacity;
  if (copied > 0 && source) memmove(destination, source, size_t(copied) * sizeof(wchar_t));
  return copied;
}
