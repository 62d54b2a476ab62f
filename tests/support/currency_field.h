// Currency edits for tests that open them: the conversion record that makes a numeric edit convert between
// currencies, and such an edit, alone on a window or as a table's column.
#ifndef TESTS_SUPPORT_CURRENCY_FIELD_H_
#define TESTS_SUPPORT_CURRENCY_FIELD_H_

#include <stdint.h>

#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "record_writer.h"

namespace ox::test {

// A conversion's record: the currency the user types in, the one the value is held in (euros, 0, by default), the
// edit whose amount follows this one's (by name, none when empty), the approximation and the decimals.
inline std::vector<uint8_t> CurrencyConversion(uint16_t entry, uint16_t value = 0, const wchar_t* linked = L"",
                                               int32_t approximation = 0, int32_t decimals = 2) {
  constexpr uint32_t kConversionVersion = 701;
  constexpr uint16_t kEndOfConversion = 0xFFFF;
  ox::authoring::RecordWriter out;
  out.Word(kConversionVersion);
  out.Half(entry);
  out.Half(value);
  out.Signed(1);
  out.Signed(1);
  out.Signed(1);
  out.Text(linked);
  out.Signed(approximation);
  out.Signed(decimals);
  out.Half(kEndOfConversion);
  return out.Take();
}

// A numeric edit of the runtime's currency type with that mask and conversion record.
inline ox::authoring::Control CurrencyField(const wchar_t* name, const wchar_t* mask, std::vector<uint8_t> conversion) {
  constexpr int32_t kCurrencyType = 10;
  ox::authoring::Control edit = ox::authoring::Edit(name);
  ox::authoring::EditPart& part =
      edit.Own<ox::authoring::EditPart>().Kind(ox::authoring::EditKind::kNumeric).Mask(mask);
  part.vmType = kCurrencyType;
  part.conversion = 1;
  part.conversionRecord = std::move(conversion);
  return edit;
}

}  // namespace ox::test

#endif  // TESTS_SUPPORT_CURRENCY_FIELD_H_
