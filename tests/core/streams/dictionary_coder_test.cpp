// The code-dictionary coder: block formats pinned by hand-made fixtures, round trips, and refused blocks.
#include "core/streams/dictionary_coder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Compress(const Bytes& input) {
  CMethodeCompression method;
  method.FixeMethode(ox::kMethodCoded);
  Bytes output(input.size() + ox::kBlockOverhead);
  method.FixeEntree(input.data(), uint32_t(input.size()));
  method.FixeSortie(output.data(), uint32_t(output.size()));
  output.resize(size_t(method.nCompresse()));
  return output;
}

// The decoded bytes, or the decoder's answer when it is not the announced size.
int32_t Decompress(const Bytes& block, Bytes& output, uint32_t capacity) {
  CMethodeCompression method;
  method.FixeMethode(ox::kMethodCoded);
  output.assign(capacity, 0);
  method.FixeEntree(block.data(), uint32_t(block.size()));
  method.FixeSortie(output.data(), capacity);
  const int32_t size = method.nDecompresse();
  if (size >= 0) output.resize(size_t(size));
  return size;
}

Bytes Header(uint8_t method, uint32_t payload, uint32_t size) {
  Bytes header = {method};
  for (uint32_t word : {payload, size})
    for (int k = 0; k < 4; ++k) header.push_back(uint8_t(word >> (8 * k)));
  header.push_back(0);
  header.push_back(0);
  return header;
}

TEST(DictionaryCoder, SmallInputsAreStored) {
  const Bytes input(19, 'x');
  const Bytes block = Compress(input);
  ASSERT_EQ(block.size(), 24u);
  EXPECT_EQ(Bytes(block.begin(), block.begin() + 5), (Bytes{0, 19, 0, 0, 0}));
  EXPECT_EQ(Bytes(block.begin() + 5, block.end()), input);
}

TEST(DictionaryCoder, TwentyEqualBytesGiveTheKnownCodes) {
  // Codes 66, 258, 259, 260, 261, 261 and 257, each nine bits wide.
  Bytes expected = Header(ox::kMethodCoded, 8, 20);
  for (uint8_t b : {0x42, 0x04, 0x0E, 0x24, 0x58, 0xB0, 0x60, 0x40}) expected.push_back(b);
  EXPECT_EQ(Compress(Bytes(20, 0x41)), expected);
  Bytes output;
  EXPECT_EQ(Decompress(expected, output, 20), 20);
  EXPECT_EQ(output, Bytes(20, 0x41));
}

TEST(DictionaryCoder, DecodesAHandMadeBlockWithAReset) {
  // 'A', reset, 'B', end.
  Bytes block = Header(ox::kMethodCoded, 5, 2);
  for (uint8_t b : {0x42, 0x00, 0x0C, 0x09, 0x08}) block.push_back(b);
  Bytes output;
  EXPECT_EQ(Decompress(block, output, 16), 2);
  EXPECT_EQ(output, (Bytes{'A', 'B'}));
}

TEST(DictionaryCoder, RandomBytesAreStored) {
  std::mt19937 random(7);
  Bytes input(10000);
  for (uint8_t& b : input) b = uint8_t(random());
  const Bytes block = Compress(input);
  EXPECT_EQ(block.size(), 10005u);
  EXPECT_EQ(block[0], ox::kMethodStored);
  Bytes output;
  EXPECT_EQ(Decompress(block, output, 10000), 10000);
  EXPECT_EQ(output, input);
}

TEST(DictionaryCoder, RoundTripsThroughEveryCodeWidth) {
  std::mt19937 random(11);
  // Text-like input with a small vocabulary fills the dictionary and makes it restart several times.
  Bytes words;
  for (int i = 0; i < 100000; ++i) {
    const int length = 2 + int(random() % 6);
    for (int k = 0; k < length; ++k) words.push_back(uint8_t('a' + random() % 12));
    words.push_back(' ');
  }
  Bytes allBytes;
  for (int i = 0; i < 3000; ++i) allBytes.push_back(uint8_t(i * 7));
  for (const Bytes* input : {&words, &allBytes}) {
    const Bytes block = Compress(*input);
    ASSERT_LE(block.size(), input->size() + ox::kBlockOverhead);
    EXPECT_EQ(CCompresseurLZW::nTailleBloc(block.data(), uint32_t(block.size())), int32_t(block.size()));
    EXPECT_EQ(CCompresseurLZW::nTailleOrigine(block.data(), uint32_t(block.size())), int32_t(input->size()));
    Bytes output;
    ASSERT_EQ(Decompress(block, output, uint32_t(input->size())), int32_t(input->size()));
    EXPECT_EQ(output, *input);
  }
  EXPECT_LT(Compress(words).size(), words.size() * 6 / 10);
}

// Every pair of bytes once (a de Bruijn sequence of order two): no match ever grows past one byte, each pair
// takes its own first hash slot, and the dictionary fills to its last code without a collision.
Bytes EveryPairOnce() {
  Bytes sequence;
  std::vector<int> digits(3, 0);
  auto visit = [&](auto& self, int t, int p) -> void {
    if (t > 2) {
      if (2 % p == 0)
        for (int i = 1; i <= p; ++i) sequence.push_back(uint8_t(digits[i]));
      return;
    }
    digits[t] = digits[t - p];
    self(self, t + 1, p);
    for (int j = digits[t - p] + 1; j < 256; ++j) {
      digits[t] = j;
      self(self, t + 1, t);
    }
  };
  visit(visit, 1, 1);
  sequence.push_back(sequence.front());
  return sequence;
}

TEST(DictionaryCoder, AFullDictionaryThatCodesWorseStartsAgain) {
  const Bytes pairs = EveryPairOnce();
  ASSERT_EQ(pairs.size(), 65537u);
  // The pairs fill the dictionary while the output grows past the input: the first saving check after that finds
  // the saving below its best and starts again. A fresh dictionary then codes the run of zeros in a few hundred
  // codes; a full one would spend a 16-bit code on every two zeros, and the block would be stored.
  Bytes input = pairs;
  input.resize(pairs.size() + 200000, 0);
  const Bytes block = Compress(input);
  ASSERT_EQ(block[0], ox::kMethodCoded);
  EXPECT_LT(block.size(), 130000u);
  Bytes output;
  ASSERT_EQ(Decompress(block, output, uint32_t(input.size())), int32_t(input.size()));
  EXPECT_EQ(output, input);
}

TEST(DictionaryCoder, RefusesCutAndInvalidBlocks) {
  Bytes good = Header(ox::kMethodCoded, 8, 20);
  for (uint8_t b : {0x42, 0x04, 0x0E, 0x24, 0x58, 0xB0, 0x60, 0x40}) good.push_back(b);
  Bytes output;

  Bytes cut = good;
  cut.resize(cut.size() - 3);  // the payload size now passes the block
  EXPECT_EQ(Decompress(cut, output, 20), -1);

  Bytes shortPayload = good;  // codes end early: fewer bytes than announced
  shortPayload[1] = 4;
  shortPayload.resize(11 + 4);
  EXPECT_EQ(Decompress(shortPayload, output, 20), -1);

  Bytes unknownCode = Header(ox::kMethodCoded, 4, 2);  // 'A' then 300, which nothing defined
  for (uint8_t b : {0x42, 0x58, 0x06, 0x04}) unknownCode.push_back(b);
  EXPECT_EQ(Decompress(unknownCode, output, 16), -1);

  Bytes afterReset = Header(ox::kMethodCoded, 5, 2);  // reset followed by a dictionary code
  for (uint8_t b : {0x42, 0x00, 0xB0, 0x0C, 0x08}) afterReset.push_back(b);
  EXPECT_EQ(Decompress(afterReset, output, 16), -1);

  Bytes stored = {0, 5, 0, 0, 0, 1, 2, 3, 4, 5};
  EXPECT_EQ(Decompress(stored, output, 4), 0);  // larger than the output: unusable
  stored.resize(8);
  EXPECT_EQ(Decompress(stored, output, 16), -1);  // cut short

  const Bytes unused = Header(ox::kMethodUnused, 0, 3);
  EXPECT_EQ(Decompress(unused, output, 16), 0);
  const Bytes invalid = {9, 0, 0, 0, 0};
  EXPECT_EQ(CCompresseurLZW::nTailleBloc(invalid.data(), 5), -1);
  EXPECT_EQ(CCompresseurLZW::nTailleOrigine(invalid.data(), 5), -1);
}

}  // namespace
