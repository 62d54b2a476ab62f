// The currency tables: lookups by index, the defaults, and conversions through the reference unit.
#include "draw/services/currency_tables.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

CMonetaire Money(const wchar_t* text) {
  CMonetaire value{};
  EXPECT_NE(CMonetaire::DeTexte(&value, text), nullptr);
  return value;
}

std::wstring Text(const CMonetaire& value) {
  wchar_t buffer[CMonetaire::kTextCapacity];
  return CMonetaire::EnTexte(buffer, &value);
}

TEST(Currencies, LookupsByIndexAndDefaults) {
  const int32_t rates[] = {1000000, 2500000, 655957};
  uint8_t entries[3][16] = {};
  memcpy(entries[2], "FRF", 3);
  TableDevises table{rates, &entries[0][0], 3, 2, 1};
  struct Case {
    uint16_t index;
    bool defaultA;
    int32_t rate;
    const void* entry;
  } cases[] = {
      {0, false, 1000000, entries[0]},
      {2, true, 655957, entries[2]},
      {0xFFFF, true, 655957, entries[2]},    // the table's default A
      {0xFFFF, false, 2500000, entries[1]},  // and B
      {3, false, -2, nullptr},               // past the table: no rate, the empty text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nTauxDevise(table, c.index, c.defaultA), c.rate) << c.index;
    if (c.entry) EXPECT_EQ(pszDevise(table, c.index, c.defaultA), c.entry) << c.index;
  }
  EXPECT_EQ(*static_cast<const wchar_t*>(pszDevise(table, 3, false)), L'\0');
  EXPECT_EQ(nTauxDevise(table, 0xFFFE, false), -2);
  const TableDevises empty{};
  EXPECT_EQ(nTauxDevise(empty, 0, false), -2);
  EXPECT_EQ(pszDevise(empty, 0, false), nullptr);
}

TEST(Currencies, ConversionGoesThroughTheReferenceUnit) {
  CMonetaire result{};
  struct Case {
    const wchar_t* amount;
    int32_t from;
    int32_t to;
    const wchar_t* expected;
  } cases[] = {
      {L"10", 2000000, 3000000, L"15"},      // 10 / 2 x 3
      {L"12.5", 2000000, 2000000, L"12.5"},  // equal rates copy the amount
      {L"10", 1000000, 655957, L"6.55957"}, {L"6.55957", 655957, 1000000, L"10"}, {L"1", 3000000, 1000000, L"0.333333"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(bConvertitDevise(Money(c.amount), &result, c.from, c.to)) << c.amount;
    EXPECT_EQ(Text(result), c.expected) << c.amount;
  }
  // A rate of zero is a division by zero.
  EXPECT_FALSE(bConvertitDevise(Money(L"1"), &result, 0, 1000000));
}

}  // namespace
