// Authorisation objects and the application's catalogue: blocking and allowing numbered feature sets, the
// catalogue's record in each of its versions, and the entries of the control types.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/base/authorisations.h"
#include "controls/base/automatic_features.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

namespace {

constexpr int32_t kSetOfMember0 = 31904;   // a command whose feature is member 0
constexpr int32_t kSetOfMember51 = 32163;  // member 51
constexpr int32_t kSetOfMember86 = 29850;  // member 86, beyond the 64-bit part

// A record assembled by hand, word by word.
struct Record {
  Record& Word(uint32_t w) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(w >> (8 * i)));
    return *this;
  }
  Record& Byte(uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  std::vector<uint8_t> bytes;
};

uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

TEST(Authorisations, BlockingANumberedSetRefusesItUntilItIsAllowedAgain) {
  CAutorisations* autorisations = new CAutorisations();
  EXPECT_EQ(autorisations->EnsembleBloque(), EnsembleBloqueDefaut());
  EXPECT_TRUE(autorisations->bEstAutorise(kSetOfMember86));
  autorisations->Autorise(kSetOfMember86, false);
  EXPECT_FALSE(autorisations->bEstAutorise(kSetOfMember86));
  EXPECT_TRUE(autorisations->bEstAutorise(kSetOfMember0));
  autorisations->Autorise(kSetOfMember86, true);
  EXPECT_TRUE(autorisations->bEstAutorise(kSetOfMember86));
  autorisations->Libere();
}

TEST(Authorisations, TheCatalogueWritesAndReadsItsRecordByteForByte) {
  // Version 141202: the size counts itself, the 64-bit part (member 0), then the whole set (members 0 and 86).
  const std::vector<uint8_t> record = Record().Word(141202).Word(15).Word(1).Word(0).Byte(2).Byte(0).Byte(86).bytes;
  CCatalogueAutorisations ecrit;
  ecrit.EnsembleBloque().Vide();
  ecrit.Autorise(kSetOfMember0, false);
  ecrit.Autorise(kSetOfMember86, false);
  std::vector<uint8_t> octets;
  ecrit.Ecrit(octets);
  EXPECT_EQ(octets, record);

  CCatalogueAutorisations lu;
  lu.Lit(record);
  EXPECT_EQ(lu.EnsembleBloque(), ecrit.EnsembleBloque());
  // An empty buffer changes nothing.
  lu.Lit({});
  EXPECT_EQ(lu.EnsembleBloque(), ecrit.EnsembleBloque());
}

TEST(Authorisations, AnOldRecordLoadsItsLowPartAndABadOneLosesNothing) {
  CCatalogueAutorisations ancien;
  ancien.Lit(Record().Word(141201).Word(12).Word(0).Word(1u << (51 - 32)).bytes);
  EXPECT_FALSE(ancien.bEstAutorise(kSetOfMember51));
  EXPECT_TRUE(ancien.bEstAutorise(kSetOfMember86));

  struct Case {
    std::vector<uint8_t> record;
    uint32_t error;
  } cases[] = {
      {Record().Word(141200).Word(12).Word(0).Word(0).bytes, 10014},
      {Record().Word(141302).Word(12).Word(0).Word(0).bytes, 10084},
      {Record().Word(141202).Word(15).Word(1).Word(0).Byte(2).Byte(0).bytes, 10011},  // a member cut off
      {Record().Word(141202).Word(8).Word(1).bytes, 10011},                           // the 64-bit part cut
  };
  for (const Case& c : cases) {
    CCatalogueAutorisations catalogue;
    const CEnsemble128 avant = catalogue.EnsembleBloque();
    EXPECT_EQ(ErrorOf([&] { catalogue.Lit(c.record); }), c.error);
    EXPECT_EQ(catalogue.EnsembleBloque(), avant);
  }
}

TEST(Authorisations, TheCatalogueKeepsAnEntryForEachTypeThatItCanMake) {
  CCatalogueAutorisations catalogue;
  EXPECT_EQ(catalogue.nTrouveType(1), nullptr);  // nothing is built before the first request
  const CAutorisationsType* premiere = catalogue.pclGetType(0);
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(premiere->nType, 1);  // the window comes first
  EXPECT_EQ(catalogue.nTrouveType(1), premiere);
  EXPECT_EQ(catalogue.pclGetType(-1), nullptr);
  EXPECT_EQ(catalogue.pclGetType(16), nullptr);
  EXPECT_EQ(catalogue.nTrouveType(3), nullptr);  // not one of the catalogue's types
}

}  // namespace
