#include "core/text/host_texts.h"

#include <windows.h>

#include <stdlib.h>
#include <wchar.h>
#include <wctype.h>

#include <string>
#include <string_view>

#include <vector>

#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/packed_text.h"

PFN_CHARGE_TEXTE_HOTE pfnChargeTexteHote = nullptr;

bool bChargeTexteRappel(uint32_t identifier, CChaine& text) {
  const PFN_CHARGE_TEXTE_HOTE callback = pfnChargeTexteHote;
  if (!callback) return false;
  std::vector<wchar_t> buffer(size_t(ox::kCallbackFirstCapacity) + 1, L'\0');
  const int32_t length = callback(identifier, buffer.data(), ox::kCallbackFirstCapacity);
  if (length <= 0) return false;
  if (length > ox::kCallbackFirstCapacity) {
    // Asked again with room for the whole text.
    buffer.assign(size_t(length) + 1, L'\0');
    if (callback(identifier, buffer.data(), length) <= 0) return false;
  }
  buffer[size_t(length)] = 0;
  text.AffecteN(buffer.data(), length);
  return true;
}

bool bChargeTexteHote(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text) {
  if (pfnChargeTexteHote && bChargeTexteRappel(identifier, text)) return true;
  if (!descriptor || !descriptor->pfnTrouveTexte) return false;
  stRequeteTexte request{identifier, 0, nullptr, 0, 0, -1};
  if (!descriptor->pfnTrouveTexte(&request)) return false;
  wchar_t* unpacked = pszDepaqueteTexteHote(&request);
  if (!unpacked) return false;
  try {
    text.Affecte(unpacked);
  } catch (...) {
    free(unpacked);
    throw;
  }
  free(unpacked);
  return true;
}

bool bFormateMessageHoteListe(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text,
                              ox::MessageArguments arguments) {
  CChaine message;
  if (!bChargeTexteHote(descriptor, identifier, message)) return false;
  return FormateMessageSysteme(message.pszOuVide(), text, arguments) > 0;
}

namespace {

constexpr int32_t kHighestInsert = 99;   // FormatMessageW reads %1 to %99
constexpr size_t kMostFormatDigits = 3;  // keeps a width or precision from asking for a huge buffer

// Whether an insert's own printf-style format (the text between its two '!') reads an argument of this kind
// and nothing more: flags, a width and a precision of a few digits, then one conversion.
bool bFormatConvient(std::wstring_view format, ox::ArgumentKind kind) {
  size_t i = 0;
  while (i < format.size() && wcschr(L"-+ #0", format[i])) ++i;
  const auto digits = [&] {
    const size_t start = i;
    while (i < format.size() && iswdigit(format[i])) ++i;
    return i - start <= kMostFormatDigits;
  };
  if (!digits()) return false;
  if (i < format.size() && format[i] == L'.') {
    ++i;
    if (!digits()) return false;
  }
  const std::wstring_view conversion = format.substr(i);
  if (kind == ox::ArgumentKind::kText) return conversion == L"s" || conversion == L"ls" || conversion == L"ws";
  static constexpr std::wstring_view kNumberConversions[] = {L"d",  L"i",  L"u",  L"x",  L"X",  L"o",
                                                             L"ld", L"li", L"lu", L"lx", L"lX", L"lo"};
  for (std::wstring_view allowed : kNumberConversions)
    if (conversion == allowed) return true;
  return false;
}

// The message with every insert in a form that reads its own argument safely.
std::wstring MessageSur(const wchar_t* message, ox::MessageArguments arguments) {
  std::wstring safe;
  const std::wstring_view text(message);
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c != L'%' || i + 1 >= text.size() || text[i + 1] < L'1' || text[i + 1] > L'9') {
      safe += c;
      if (c == L'%' && i + 1 < text.size()) safe += text[++i];  // an escape (%%, %n, %0 ...) stays as it is
      continue;
    }
    int32_t index = text[++i] - L'0';
    if (i + 1 < text.size() && iswdigit(text[i + 1])) index = index * 10 + (text[++i] - L'0');
    const ox::ArgumentKind kind = index <= arguments.count ? arguments.values[index - 1].kind : ox::ArgumentKind::kText;
    std::wstring_view format;
    bool unclosed = false;
    if (i + 1 < text.size() && text[i + 1] == L'!') {
      const size_t close = text.find(L'!', i + 2);
      if (close == std::wstring_view::npos) {
        unclosed = true;
        ++i;
      } else {
        format = text.substr(i + 2, close - i - 2);
        i = close;
      }
    }
    safe += L'%';
    safe += std::to_wstring(index);
    if (!format.empty() && bFormatConvient(format, kind)) {
      safe += L'!';
      safe += format;
      safe += L'!';
    } else if (kind == ox::ArgumentKind::kSigned) {
      safe += L"!d!";
    } else if (kind == ox::ArgumentKind::kUnsigned) {
      safe += L"!u!";
    }
    if (unclosed) safe += L"%!";  // the lone '!' was text
  }
  return safe;
}

}  // namespace

int32_t FormateMessageSysteme(const wchar_t* message, CChaine& text, ox::MessageArguments arguments) {
  const std::wstring safe = MessageSur(message ? message : L"", arguments);
  // Every insert FormatMessageW may read has an entry; those past the caller's arguments are empty texts.
  DWORD_PTR values[kHighestInsert];
  for (int32_t i = 0; i < kHighestInsert; ++i)
    values[i] = i < arguments.count ? DWORD_PTR(arguments.values[i].value) : DWORD_PTR(ox::kEmptyInsert);
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                     safe.c_str(), 0, 0, reinterpret_cast<wchar_t*>(&buffer), 0, reinterpret_cast<va_list*>(values));
  if (!buffer) return 0;
  try {
    text.AffecteN(buffer, int32_t(length));
  } catch (...) {
    LocalFree(buffer);
    throw;
  }
  LocalFree(buffer);
  return int32_t(length);
}
