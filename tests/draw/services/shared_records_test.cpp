// Small shared records: currency lookups and conversions, the binding request's count, the label's buffers.
#include <gtest/gtest.h>

#include <string.h>

#include "draw/services/binding_request.h"
#include "draw/services/currency_tables.h"
#include "draw/services/label_buffers.h"

namespace {

// Checks three independent helpers. Currency rates and entries are looked up by index in a table
// the test owns, and amounts are converted from text to text through Money and Text, so a failure
// prints readable numbers. A counted request reports to its owner when its last reference goes.
// Label buffers are prepared repeatedly against an owner whose sizes change in between.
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
  // Rates count millionths of the reference unit: 2500000 stands for 2.5 and 655957 for 0.655957.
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
    // Entries are compared by address, so the lookup must answer a pointer into the caller's
    // table, not a copy.
    if (c.entry) EXPECT_EQ(pszDevise(table, c.index, c.defaultA), c.entry) << c.index;
  }
  EXPECT_EQ(*static_cast<const wchar_t*>(pszDevise(table, 3, false)), L'\0');
  // 0xFFFF alone picks a default here; 0xFFFE is an ordinary index past the end.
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
  // From 1000000 to 655957, 10 becomes 10 / 1 x 0.655957 = 6.55957; 1 / 3 shows that the result
  // stops at six decimals.
  for (const Case& c : cases) {
    ASSERT_TRUE(bConvertitDevise(Money(c.amount), &result, c.from, c.to)) << c.amount;
    EXPECT_EQ(Text(result), c.expected) << c.amount;
  }
  // A rate of zero is a division by zero.
  EXPECT_FALSE(bConvertitDevise(Money(L"1"), &result, 0, 1000000));
}

class Owner : public ox::ProprietaireRequetes {
 public:
  void RetireRequete(CRequeteLiaison& request) override { removedIndex = request.nIndice; }
  // Starts at a value no request holds here, so a removal that comes too early shows even while
  // the index is still -1.
  int32_t removedIndex = -99;
};

TEST(BindingRequest, TheLastReleaseHasTheOwnerRemoveIt) {
  Owner owner;
  CRequeteLiaison* request = CRequeteLiaison::pclCree(&owner);
  EXPECT_EQ(request->nIndice, -1);
  EXPECT_EQ(request->nIndice2, -1);
  request->nIndice = 4;
  // The creator already holds one reference, so this makes two and the owner hears of the second
  // release, not the first.
  request->AjouteReference();
  EXPECT_EQ(request->nLibere(), 1);
  EXPECT_EQ(owner.removedIndex, -99);
  EXPECT_EQ(request->nLibere(), 0);
  EXPECT_EQ(owner.removedIndex, 4);
}

class Label : public ox::LabelBufferOwner {
 public:
  SIZE TailleLibelle() override { return size; }
  SIZE TailleDescription() override { return description; }
  SIZE size = {40, 20};
  SIZE description = {30, 10};
};

TEST(LabelBuffers, RemadeOnlyWhenTheLabelsSizeChanges) {
  Label label;
  CTamponsLibelle buffers(label);
  HDC screen = GetDC(nullptr);
  buffers.Prepare(screen);
  ASSERT_NE(buffers.premier.hDC, nullptr);
  ASSERT_NE(buffers.second.hDC, nullptr);
  EXPECT_EQ(buffers.premier.nLargeur, 40);
  EXPECT_EQ(buffers.second.nHauteur, 10);
  // A bitmap made compatible with a fresh memory DC has one bit per pixel, so the depth tells
  // whether the screen's DC was used.
  BITMAP bitmap = {};
  GetObjectW(buffers.second.hBitmap, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));  // the device's depth, not monochrome
  const HDC first = buffers.premier.hDC;
  buffers.Prepare(screen);
  EXPECT_EQ(buffers.premier.hDC, first);
  label.size = {50, 20};
  label.description = {50, 12};
  buffers.Prepare(screen);
  EXPECT_EQ(buffers.premier.nLargeur, 50);
  EXPECT_EQ(buffers.nHauteurSeconde, 12);
  ReleaseDC(nullptr, screen);
}

}  // namespace
