// Versioned records: version ranges, sized blocks written and skipped, and records cut short.
#include "draw/styles/versioned_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/errors/error.h"
#include "core/strings/wide_string.h"

namespace {

using Words = std::vector<uint32_t>;

// A stream holding the words, positioned at the start.
struct Stream {
  // Writing leaves the position at the end, so the stream is rewound before the test reads from
  // it.
  explicit Stream(const Words& words) {
    for (uint32_t word : words) stream.EcritEntier(word);
    stream.Positionne(0, ox::kSeekFromStart);
  }
  CFluxMemoire stream;
};

// Zero means that nothing was raised. Only CXError is caught; another exception type escapes and
// fails the test.
uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

TEST(VersionedRecord, VersionRangeIsCheckedUnsigned) {
  struct Case {
    uint32_t word, minimum, maximum, error;
  } cases[] = {
      {50, 0, 100, 0},
      {0, 0, 100, 0},
      {100, 0, 100, 0},
      {101, 0, 100, 10084},
      {0xFFFFFFFF, 0, 100, 10084},
      {599, 600, 701, 10014},
      {702, 600, 701, 10084},
  };
  for (const Case& c : cases) {
    // The second word is there to be left alone: a position of 4 afterwards shows that one word
    // was consumed, on refusal as well as on success.
    Stream s({c.word, 77});
    uint32_t version = 0;
    EXPECT_EQ(ErrorOf([&] { version = nLitVersion(s.stream, c.minimum, c.maximum); }), c.error) << c.word;
    if (!c.error) EXPECT_EQ(version, c.word);
    EXPECT_EQ(s.stream.nPosition(), 4u) << "the position stays after the word";
  }
}

TEST(VersionedRecord, SignedRangeRefusesNegativeVersionsAsTooOld) {
  Stream s({0xFFFFFFFF});
  // Read as signed the word is -1, below the minimum, hence 10014; the unsigned reader above sees
  // it over the maximum and raises 10084.
  EXPECT_EQ(ErrorOf([&] { nLitVersionSignee(s.stream, 0, 100); }), 10014u);
}

TEST(VersionedRecord, WrittenBlockCountsItsOwnSizeWord) {
  CFluxMemoire stream;
  stream.EcritEntier(7);
  {
    // The size is known only once the fields are written, so the inner scope must end before the 9
    // follows. Size word plus two fields make 3 x 4 = 12 bytes.
    ox::BlocEcrit block(stream);
    stream.EcritEntier(1);
    stream.EcritEntier(2);
  }
  stream.EcritEntier(9);
  const uint32_t* words = reinterpret_cast<const uint32_t*>(stream.pDonnees());
  EXPECT_EQ(words[1], 12u);
  EXPECT_EQ(words[4], 9u);
}

TEST(VersionedRecord, ReaderSkipsFieldsOfNewerWriters) {
  // Block of 5 words (20 bytes): the reader knows one field; two more follow, then the next record.
  Stream s({20, 1, 555, 666, 777, 0xABCD});
  ox::BlocLu block(s.stream);
  block.Ouvre();
  EXPECT_EQ(ox::nLitMot(s.stream), 1u);
  // The block began at 0 and declares 20 bytes, so closing moves from 8, after the one known
  // field, to 20, where 0xABCD stands.
  block.Ferme();
  EXPECT_EQ(ox::nLitMot(s.stream), 0xABCDu);
}

TEST(VersionedRecord, ReadingPastTheDeclaredSizeRaises10011AtTheBlockEnd) {
  Stream s({8, 1, 2, 3});
  ox::BlocLu block(s.stream);
  block.Ouvre();
  ox::nLitMot(s.stream);
  ox::nLitMot(s.stream);
  // The block ends at 8, but two reads have reached 12. The reads themselves succeed; closing
  // detects the overrun, and the position is put back to 8 even though it raises.
  EXPECT_EQ(ErrorOf([&] { block.Ferme(); }), 10011u);
  EXPECT_EQ(s.stream.nPosition(), 8u);
}

TEST(VersionedRecord, BlockLargerThanTheStreamIsRefused) {
  Stream s({0x7FFFFFF0, 1});
  ox::BlocLu block(s.stream);
  EXPECT_EQ(ErrorOf([&] { block.Ouvre(); }), 10011u);
  EXPECT_LE(s.stream.nPosition(), s.stream.nTaille());
}

TEST(VersionedRecord, VersionWithoutBlockReadsNoSizeWord) {
  Stream s({42});
  ox::BlocLu block(s.stream);
  // With false, no size word is expected: 42 is the first field, and closing has no end to move
  // to.
  block.Ouvre(false);
  EXPECT_EQ(ox::nLitMot(s.stream), 42u);
  block.Ferme();
  EXPECT_EQ(s.stream.nPosition(), 4u);
}

TEST(VersionedRecord, CutWordsTextsAndCountsAreErrors) {
  CFluxMemoire stream;
  CChaine text(L"%s", L"Frame");
  ox::EcritTexte(stream, text);
  const uint32_t size = stream.nTaille();
  // Every shorter prefix of the record is tried, from no bytes at all up to one byte missing, and
  // each must raise.
  for (uint32_t cut = 0; cut < size; ++cut) {
    CFluxMemoire shorter;
    shorter.Ecrit(stream.pDonnees(), cut);
    shorter.Positionne(0, ox::kSeekFromStart);
    CChaine read;
    shorter.FixeModeTexte(ox::kTextTaggedOnly);
    EXPECT_NE(ErrorOf([&] { ox::LitTexte(shorter, read); }), 0u) << cut;
  }
  Stream word({});
  word.stream.Ecrit("\1\2", 2);
  word.stream.Positionne(0, ox::kSeekFromStart);
  EXPECT_EQ(ErrorOf([&] { ox::nLitMot(word.stream); }), 10011u);
  // At 4 bytes an item, 1000 items need 4000 bytes while 8 follow, so the count is refused before
  // anything is sized by it.
  Stream count({1000, 1, 2});
  EXPECT_EQ(ErrorOf([&] { ox::nLitNombre(count.stream, 4); }), 10011u);
}

TEST(VersionedRecord, TextRoundTrip) {
  // Both writers, the empty text included: the field after the text must be read where it was written.
  for (const wchar_t* source : {L"cadre.png", L"", L"x"}) {
    for (const bool compact : {false, true}) {
      CFluxMemoire stream;
      const CChaine text(source);
      (compact ? ox::EcritTexteCompact : ox::EcritTexte)(stream, text);
      stream.EcritEntier(5);
      stream.Positionne(0, ox::kSeekFromStart);
      // The old content makes the empty text a real case: reading it must clear the target, not
      // leave it alone.
      CChaine read(L"left over");
      ox::LitTexte(stream, read);
      EXPECT_STREQ(read.pszOuVide(), source) << compact;
      EXPECT_EQ(ox::nLitMot(stream), 5u) << compact;
    }
  }
}

}  // namespace

#include "bridge/context/feature_set.h"

namespace {

TEST(MemberSet, MembersBitsAndRecords) {
  const CEnsemble128 last(127);
  // Member 127 is 3 x 32 + 31: the top bit of the fourth word.
  EXPECT_EQ(last.nMot(3), 0x80000000u);
  // 128 is one past the last member and gives the empty set.
  EXPECT_EQ(CEnsemble128(128).nCompte(), 0);
  CEnsemble128 all;
  for (int m = 0; m < 128; ++m) all.Union(CEnsemble128(uint8_t(m)));
  CFluxMemoire stream;
  all.bEcrit(stream);
  // The record is a count byte followed by one byte per member, in ascending order.
  ASSERT_EQ(stream.nTaille(), 129u);
  EXPECT_EQ(stream.pDonnees()[0], 128);
  EXPECT_EQ(stream.pDonnees()[128], 127);
  stream.Positionne(0, ox::kSeekFromStart);
  CEnsemble128 read;
  read.Lit(stream);
  EXPECT_EQ(read, all);

  CFluxMemoire repeated;
  // A count of 3, then 5 twice and 200: the repeat merges and 200 is out of range, so one member
  // remains. The target was full before, so reading replaces instead of adding.
  for (uint8_t b : {3, 5, 5, 200}) repeated.Ecrit(&b, 1);
  repeated.Positionne(0, ox::kSeekFromStart);
  read.Lit(repeated);
  EXPECT_EQ(read.nCompte(), 1);
  EXPECT_TRUE(read.bIntersecte(CEnsemble128(5)));
  // Member 64 lies just past the two low words, so even full masks miss it.
  EXPECT_FALSE(CEnsemble128(64).bTesteBas(0xFFFFFFFF, 0xFFFFFFFF));
  read.Retire(read);
  EXPECT_EQ(read.nCompte(), 0);

  CFluxMemoire cut;
  // The count promises three members and one follows.
  for (uint8_t b : {3, 5}) cut.Ecrit(&b, 1);
  cut.Positionne(0, ox::kSeekFromStart);
  EXPECT_EQ(ErrorOf([&] { read.Lit(cut); }), 10011u);
}

}  // namespace
