#include "core/text/host_texts.h"

#include <windows.h>

#include <stdlib.h>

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

bool bFormateMessageHote(const stDescripteurModule* descriptor, uint32_t identifier, CChaine* text, ...) {
  va_list arguments;
  va_start(arguments, text);
  const bool done = bFormateMessageHoteListe(descriptor, identifier, *text, arguments);
  va_end(arguments);
  return done;
}

bool bFormateMessageHoteListe(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text,
                              va_list arguments) {
  CChaine message;
  if (!bChargeTexteHote(descriptor, identifier, message)) return false;
  return FormateMessageSysteme(message.pszOuVide(), text, arguments) > 0;
}

int32_t FormateMessageSysteme(const wchar_t* message, CChaine& text, va_list arguments) {
  wchar_t* buffer = nullptr;
  va_list copy;
  va_copy(copy, arguments);
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_STRING, message, 0, 0,
                                      reinterpret_cast<wchar_t*>(&buffer), 0, &copy);
  va_end(copy);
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
