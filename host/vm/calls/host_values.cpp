/*
 * Moves values between the host's arguments and the library's value records, through the converter
 * interface embedded in each record. FillValue wraps an argument in a temporary HostValue and has
 * its converter copy it to the destination; TextOfValue asks a value's converter for text and
 * falls back on the digits of a 32-bit integer.
 */
#include "calls/host_values.h"

#include <stddef.h>
#include <string.h>

#include <string>

#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>

#include "host.h"

namespace ox::host::calls {
namespace {

// A copy of a host value into the library's value keeps the host's converter.
void CopyInto(HostValue& source, CValeur* value) {
  // The interface is a subobject of the value, so its address is computed from the layout's
  // offset.
  auto* converter = static_cast<IConvertisseurValeur*>(
      static_cast<void*>(static_cast<char*>(source.Raw()) + offsetof(DispositionValeur, pInterfaceConvertisseur)));
  converter->CopieVers(value);
}

}  // namespace

std::wstring TextOfValue(const CValeur* value) {
  if (value == nullptr) return {};
  auto* converter = static_cast<IConvertisseurValeur*>(static_cast<void*>(
      const_cast<char*>(reinterpret_cast<const char*>(value)) + offsetof(DispositionValeur, pInterfaceConvertisseur)));
  const wchar_t* text = nullptr;
  // An answer of 0 means success.
  if (converter->nGetTexteW(&text) == 0 && text != nullptr) return text;
  // A 32-bit integer that the value's converter does not turn into text is written with its digits.
  const auto* layout = reinterpret_cast<const DispositionValeur*>(value);
  if ((layout->nType & kTypeCodeMask) == static_cast<uint8_t>(TypeCode::kInt32)) {
    int32_t number = 0;
    memcpy(&number, layout->abDonnee, sizeof number);
    return std::to_wstring(number);
  }
  return {};
}

bool FillValue(CValeur* value, const Argument& argument) {
  if (value == nullptr) return false;
  switch (arg::Kind(argument.code)) {
    case arg::kText74:
    case arg::kText:
    case arg::kTextValue:
    case arg::kString79:
    case arg::kString7E:
    case arg::kString82:
    case arg::kWindowName: {
      // A null text argument arrives as an empty text, since nullText isn't consulted.
      HostValue text(argument.text);
      CopyInto(text, value);
      return true;
    }
    case arg::kBoolean:
    case arg::kInteger: {
      HostValue integer(static_cast<int32_t>(argument.word));
      CopyInto(integer, value);
      return true;
    }
    // Other kinds leave the destination untouched.
    default:
      return false;
  }
}

}  // namespace ox::host::calls
