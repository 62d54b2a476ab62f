// The feature list of a control: on and off through the control's state, and the state record pinned by hand.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "controls/base/control_feature_list.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"

namespace {

// A control's feature state: the numbers that are off.
class State : public ox::IEtatFonctionnalites {
 public:
  // A number missing from the set counts as active, so a fresh State has every feature on.
  bool bFonctionnaliteActive(int32_t n) override { return !off.count(n); }
  void SetFonctionnaliteActive(int32_t n, bool active) override {
    if (active)
      off.erase(n);
    else
      off.insert(n);
  }
  std::set<int32_t> off;
};

using Bytes = std::vector<uint8_t>;
// Appends the low byte first: 140202 (0x000223AA) becomes AA 23 02 00.
void Word(Bytes& b, uint32_t w) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(w >> (8 * i)));
}
// Builds the expected bytes independently of the list's own code: version, size, low and high
// halves of the 64-bit word, then, if withList, a count byte and one byte per member.
Bytes Record(uint32_t version, uint32_t low, uint32_t high, const std::vector<uint8_t>& members, bool withList) {
  Bytes b;
  Word(b, version);
  Bytes body;
  Word(body, low);
  Word(body, high);
  if (withList) {
    body.push_back(static_cast<uint8_t>(members.size()));
    body.insert(body.end(), members.begin(), members.end());
  }
  // The size counts its own four bytes but not the version: members {8, 90} give a body of 8 + 1 +
  // 2 = 11, so the size is 15 and the whole record 19 bytes.
  Word(b, static_cast<uint32_t>(body.size() + 4));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}
Bytes Saved(CListeFonctionnalitesChamp& liste) {
  CTampon tampon;
  liste.Sauve(tampon);
  return Bytes(tampon.pOctets(), tampon.pOctets() + tampon.nTaille());
}
// Turns a thrown CXError into its identifier, so that 0 means the load succeeded.
uint32_t Load(CListeFonctionnalitesChamp& liste, const Bytes& b) {
  try {
    liste.Charge(b.data(), static_cast<uint32_t>(b.size()));
  } catch (CXError& erreur) {
    return erreur.nIdentifiant;
  }
  return 0;
}

class FeatureList : public ::testing::Test {
 protected:
  // 31904 is member 0, 32162 member 90, 31926 member 8.
  const ox::FeatureRow table[4] = {{31904, 0, 0}, {32162, 0, 0}, {31926, 0, 0}, {0, 0, 0}};
  // Must stay declared before liste, whose initializer passes its address; it is then also
  // destroyed after the list.
  State state;
  const ox::Reference<CListeFonctionnalitesChamp> liste =
      ox::Reference<CListeFonctionnalitesChamp>::Adopt(CListeFonctionnalitesChamp::pclConstruit(table, &state));
};

TEST_F(FeatureList, IsBuiltFromTheTypesTableForItsStateHolder) {
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->nGetNombre(), 3);
  EXPECT_EQ(CListeFonctionnalitesChamp::pclConstruit(nullptr, &state), nullptr);
  EXPECT_EQ(CListeFonctionnalitesChamp::pclConstruit(table, nullptr), nullptr);
  // The result of pclGetEntree is adopted and so released here, whereas those of pclCherche are
  // used without a release.
  const auto entree = ox::Reference<CFonctionnaliteChamp>::Adopt(liste->pclGetEntree(1));
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->nGetNumero(), 32162);
  EXPECT_STREQ(entree->pszGetLibelle(), L"");
  EXPECT_EQ(entree->pclGetObjetImage(), nullptr);
  entree->SetActive(false);
  EXPECT_TRUE(state.off.count(32162));
  EXPECT_FALSE(entree->bEstActive());
  EXPECT_EQ(liste->pclGetEntree(3), nullptr);
  EXPECT_EQ(liste->pclCherche(31926)->nGetNumero(), 31926);
  liste->Supprime(31926);
  // Removing a number that is already gone is accepted.
  liste->Supprime(31926);
  EXPECT_EQ(liste->pclCherche(31926), nullptr);
}

TEST_F(FeatureList, SavesTheMembersOfTheEntriesThatAreOff) {
  EXPECT_EQ(Saved(*liste), Record(140202, 0, 0, {}, true));
  state.off = {32162, 31926};
  // Member 8 fits the 64-bit word and appears both there and in the list; member 90 lies beyond
  // bit 63, so only the list carries it.
  EXPECT_EQ(Saved(*liste), Record(140202, 1u << 8, 0, {8, 90}, true));
}

TEST_F(FeatureList, LoadingAppliesTheSetToEveryEntry) {
  state.off = {31904};
  ASSERT_EQ(Load(*liste, Record(140202, 1u << 8, 0, {8, 90}, true)), 0u);
  // 31904 was off before the load and is on again: loading replaces the set instead of adding to
  // it.
  EXPECT_EQ(state.off, (std::set<int32_t>{31926, 32162}));
  // The oldest record has only the 64-bit word: member 90 stays clear.
  ASSERT_EQ(Load(*liste, Record(140201, 1u << 0, 0, {}, false)), 0u);
  EXPECT_EQ(state.off, std::set<int32_t>{31904});
  EXPECT_EQ(Load(*liste, Record(140302, 0, 0, {}, true)), ox::kErrorRecordTooNew);
  EXPECT_EQ(Load(*liste, Record(140200, 0, 0, {}, true)), ox::kErrorRecordTooOld);
  // Empty input is no error and leaves the state as it was.
  EXPECT_EQ(Load(*liste, {}), 0u);
  EXPECT_EQ(state.off, std::set<int32_t>{31904});
  // A cut record is refused.
  Bytes coupe = Record(140202, 0, 0, {8, 90}, true);
  // Drops both member bytes while the count byte still announces two.
  coupe.resize(coupe.size() - 2);
  EXPECT_NE(Load(*liste, coupe), 0u);
}

TEST_F(FeatureList, CompleteAddsOnlyWhatTheOtherListLacks) {
  State autreEtat;
  const ox::FeatureRow autreTable[2] = {{32162, 0, 0}, {0, 0, 0}};
  {
    const auto autre = ox::Reference<CListeFonctionnalitesChamp>::Adopt(
        CListeFonctionnalitesChamp::pclConstruit(autreTable, &autreEtat));
    CFonctionnaliteChamp* gardee = autre->pclCherche(32162);
    // The argument is the list that grows, here from one entry to three, and its existing 32162
    // entry stays the same object.
    liste->Complete(*autre);
    EXPECT_EQ(autre->nGetNombre(), 3);
    EXPECT_EQ(autre->pclCherche(32162), gardee);
  }

  // A clone keeps its state itself.
  state.off = {31904};
  const auto clone = ox::Reference<CListeFonctionnalitesChamp>::Adopt(liste->pclClone());
  EXPECT_EQ(clone->nGetNombre(), 3);
  clone->pclCherche(31926)->SetActive(false);
  EXPECT_FALSE(clone->pclCherche(31926)->bEstActive());
  // 31904 is off in state but active in the clone, so cloning does not carry over what was off.
  EXPECT_TRUE(clone->pclCherche(31904)->bEstActive());
  EXPECT_EQ(state.off, std::set<int32_t>{31904});
}

}  // namespace
