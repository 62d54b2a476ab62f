// Lists of typed values and their stream form.
#include "draw/effects/value_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/values/value.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {

std::vector<uint8_t> Bytes(CFluxMemoire& stream) {
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

// The integer 12 (type 8) and the text "abc" (type 110), assembled by hand.
const std::vector<uint8_t> kTwoValues = {
    0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xFF, 0xCE, 0x88, 0xF1, 0x0F, 0x00, 0x00,
    0x00, 0x31, 0x32, 0x00, 0xFE, 0xED, 0x98, 0xE1, 0x6E, 0x00, 0x00, 0x00, 0xFF, 0xCE, 0x88,
    0xF1, 0x10, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63, 0x00, 0xFE, 0xED, 0x98, 0xE1,
};

TEST(ValueList, HandMadeRecordReadsAndWritesBackTheSame) {
  CFluxMemoire in;
  in.Ecrit(kTwoValues.data(), uint32_t(kTwoValues.size()));
  in.Positionne(0, ox::kSeekFromStart);
  CListeValeurs list;
  list.Ajoute(CValeur(L"replaced"));
  list.Lit(in);
  ASSERT_EQ(list.nNombre(), 2);
  EXPECT_EQ(in.nReste(), 0u);
  const wchar_t* text = nullptr;
  list[0]->pGetTampon(&text, nullptr);
  EXPECT_STREQ(text, L"12");
  EXPECT_EQ(list[1]->nCode(), 110);
  // The type of each value is written back from its low byte.
  CListeValeurs texts;
  texts.Ajoute(CValeur(L"abc"));
  CFluxMemoire out;
  texts.Ecrit(out);
  const std::vector<uint8_t> bytes = Bytes(out);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.end()),
            std::vector<uint8_t>(kTwoValues.begin() + 23, kTwoValues.end()));
}

TEST(ValueList, EmptyListAndEmptyText) {
  CListeValeurs list;
  CFluxMemoire empty;
  list.Ecrit(empty);
  EXPECT_EQ(Bytes(empty), (std::vector<uint8_t>{0, 0, 0, 0}));
  list.Ajoute(CValeur(L""));
  CFluxMemoire one;
  list.Ecrit(one);
  const std::vector<uint8_t> bytes = Bytes(one);
  ASSERT_EQ(bytes.size(), 9u);
  EXPECT_EQ(bytes[8], 0);
}

TEST(ValueList, EveryTruncationIsAnError) {
  for (size_t n = 0; n < kTwoValues.size(); ++n) {
    CFluxMemoire cut;
    cut.Ecrit(kTwoValues.data(), uint32_t(n));
    cut.Positionne(0, ox::kSeekFromStart);
    CListeValeurs list;
    EXPECT_ANY_THROW(list.Lit(cut)) << n;
  }
}

}  // namespace
