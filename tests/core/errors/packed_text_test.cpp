// Packed texts: the unpacking rules on hand-made bytes, and the packer that builds the text table.
#include "core/text/packed_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The pair of bytes that carries three digits.
Bytes Pair(uint32_t d1, uint32_t d2, uint32_t d3) {
  const uint32_t v = d1 * 1600 + d2 * 40 + d3;
  return {uint8_t(v / 255 + 1), uint8_t(v % 255 + 1)};
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Unpack(const Bytes& packed, int32_t* code = nullptr) {
  std::vector<uint8_t> work(2 + packed.size() * 3 / 2);
  uint32_t count = 0;
  const int32_t result =
      nDepaqueteOctets(work.data(), uint32_t(work.size()), packed.data(), uint32_t(packed.size()), &count);
  if (code) *code = result;
  return std::string(reinterpret_cast<const char*>(work.data()), count < work.size() ? count : 0);
}

TEST(PackedText, SymbolsShiftsLocksAndEscapes) {
  // 'a', 'b', 'c' from the locked alphabet 0.
  EXPECT_EQ(Unpack(Pair(8, 9, 10)), "abc");
  // A one-shot shift to alphabet 1 for 'H', then 'i'; the last byte alone is one more digit ('!' needs a shift).
  EXPECT_EQ(Unpack(Pair(1, 15, 16) + Pair(1, 37, 35) + Bytes{1 + 1}), "Hi!.");
  // Lock alphabet 2 for digits.
  EXPECT_EQ(Unpack(Pair(6, 9, 10) + Pair(8, 4, 8)),
            "12\x30"
            "a");
  // Shift to alphabet 3, escape 38: one raw byte follows the pair. The shift is still pending after it.
  EXPECT_EQ(Unpack(Pair(3, 38, 0) + Bytes{0x01} + Pair(8, 8, 8)), "\x01\taa");
  // Escape 39 with a count of 0 appends nothing; with 3, three raw bytes (zeros allowed).
  EXPECT_EQ(Unpack(Pair(3, 39, 0) + Bytes{0} + Pair(9, 9, 9)), "`bb");
  EXPECT_EQ(Unpack(Pair(7, 39, 0) + Bytes{3, 0, 'z', 0xFF} + Pair(4, 8, 8)), std::string("\0z\xFF"
                                                                                         "aa",
                                                                                         5));
}

TEST(PackedText, RefusesZerosAndEscapesPastTheEnd) {
  int32_t code = -9;
  Unpack(Pair(8, 8, 8) + Bytes{0, 5}, &code);
  EXPECT_EQ(code, ox::kUnpackInvalid);
  Unpack(Pair(3, 38, 0), &code);
  EXPECT_EQ(code, ox::kUnpackTruncated);
  Unpack(Pair(3, 39, 0) + Bytes{4, 'a', 'b'}, &code);
  EXPECT_EQ(code, ox::kUnpackTruncated);
  Unpack(Pair(8, 9, 10), &code);
  EXPECT_EQ(code, ox::kUnpackComplete);
}

Bytes Pack(const std::string& text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  Bytes packed(ox::PackBytes(bytes, uint32_t(text.size()), nullptr, 0));
  ox::PackBytes(bytes, uint32_t(text.size()), packed.data(), uint32_t(packed.size()));
  return packed;
}

TEST(PackedText, ThePackerRoundTripsAnyBytes) {
  const std::string texts[] = {"",
                               "a",
                               "ab",
                               "The window %1 does not exist.",
                               "Fen\xC3\xAAtre \xE2\x80\x99quot",
                               "TAB\there\r\nLine 2: {x} = [42] & done!",
                               std::string("\0\0\x01\x02", 4)};
  for (const std::string& text : texts) {
    const Bytes packed = Pack(text);
    int32_t code = -9;
    EXPECT_EQ(Unpack(packed, &code), text);
    EXPECT_EQ(code, ox::kUnpackComplete);
    EXPECT_LE(text.size(), packed.size() * 3 / 2 + 2);
  }
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    std::string text(size_t(random() % 300), '\0');
    for (char& c : text) c = char(round % 2 ? random() : "abcdef ABC.,%19\t"[random() % 16]);
    EXPECT_EQ(Unpack(Pack(text)), text) << round;
  }
  EXPECT_LT(Pack("plain lower case english words pack well").size(), 30u);
}

stRequeteTexte Request(const Bytes& packed, uint32_t form) {
  return stRequeteTexte{1, 0, packed.data(), uint32_t(packed.size()), form, 0};
}

TEST(PackedText, HostTextsAreCutAtTheCapacity) {
  const Bytes packed = Pack("twelve chars");
  const stRequeteTexte request = Request(packed, ox::kPackedUtf8);
  wchar_t output[10];
  int32_t capacity = 10;
  EXPECT_EQ(nDepaqueteTexteHote(output, &capacity, &request), ox::kUnpackCut);
  EXPECT_STREQ(output, L"twelve ch");
  EXPECT_EQ(capacity, 12);
  wchar_t whole[20];
  capacity = 20;
  EXPECT_EQ(nDepaqueteTexteHote(whole, &capacity, &request), ox::kUnpackComplete);
  EXPECT_STREQ(whole, L"twelve chars");
  EXPECT_EQ(capacity, 12);

  wchar_t* text = pszDepaqueteTexteHote(&request);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, L"twelve chars");
  free(text);

  const std::string utf16("h\0i\0", 4);
  const Bytes wide = Pack(utf16);
  const stRequeteTexte wideRequest = Request(wide, ox::kPackedUtf16);
  capacity = 8;
  EXPECT_EQ(nDepaqueteTexteHote(whole, &capacity, &wideRequest), ox::kUnpackComplete);
  EXPECT_STREQ(whole, L"hi");

  const stRequeteTexte unknownForm = Request(packed, 3);
  capacity = 20;
  EXPECT_EQ(nDepaqueteTexteHote(whole, &capacity, &unknownForm), ox::kUnpackInvalid);
  EXPECT_EQ(capacity, -1);
  const Bytes zero = {5, 0};
  const stRequeteTexte invalid = Request(zero, ox::kPackedUtf8);
  capacity = 20;
  EXPECT_EQ(nDepaqueteTexteHote(whole, &capacity, &invalid), ox::kUnpackInvalid);
  EXPECT_EQ(capacity, -1);
  EXPECT_EQ(pszDepaqueteTexteHote(&invalid), nullptr);
}

}  // namespace
