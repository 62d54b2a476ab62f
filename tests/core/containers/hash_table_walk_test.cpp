// The walk over every pair of a hash table.
#include "core/indexed/hash_table_walk.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each key hashes to itself, so a test can work out the bucket of a pair as the key modulo the
// bucket count, without asking the table.
class TableEntiers : public CTableHachage {
 public:
  using CTableHachage::CTableHachage;
  uint32_t nHache(Cle cle) const override { return uint32_t(cle); }
  bool bEgal(Cle a, Cle b) const override { return a == b; }
};

TEST(HashTableWalk, VisitsEveryPairOnceInBucketOrder) {
  TableEntiers vide(11);
  vide.Alloue();
  // With no pair in any bucket, the walk is already finished once constructed, so pPaire must not
  // be read before bFini.
  EXPECT_TRUE(CParcoursTableHachage(vide).bFini());
  TableEntiers table(11);
  table.Alloue();
  for (uintptr_t k = 0; k < 50; ++k) table.Ajoute(k * 3, k);
  std::set<uintptr_t> vus;
  uint32_t dernierSeau = 0;
  for (CParcoursTableHachage parcours(table); !parcours.bFini(); parcours.Suivant()) {
    const auto* paire = parcours.pPaire();
    ASSERT_NE(paire, nullptr);
    EXPECT_TRUE(vus.insert(paire->key).second);
    // Buckets may only stay equal or rise. Keys 0, 33 and 66 all share bucket 0, and key 3 sits in
    // bucket 3.
    EXPECT_GE(table.nHache(paire->key) % 11, dernierSeau);
    dernierSeau = table.nHache(paire->key) % 11;
  }
  EXPECT_EQ(vus.size(), 50u);
}

TEST(HashTableWalk, RemovingPairsOnTheWayVisitsEveryOtherPairOnceAndKeepsTheCount) {
  TableEntiers table(5);
  table.Alloue();
  // Several pairs a bucket, so that removals fall first, inside and last in their buckets.
  for (uintptr_t k = 0; k < 40; ++k) table.Ajoute(k, k);
  std::set<uintptr_t> vus;
  for (CParcoursTableHachage parcours(table); !parcours.bFini(); parcours.Suivant()) {
    const auto* paire = parcours.pPaire();
    ASSERT_NE(paire, nullptr);
    EXPECT_TRUE(vus.insert(paire->key).second);
    // The key is read before the removal, as the pair is gone afterwards. Suivant still runs next
    // and must neither skip nor repeat a pair.
    if (paire->key % 3 == 0) parcours.SupprimeCourant();
  }
  EXPECT_EQ(vus.size(), 40u);
  // Multiples of 3 from 0 to 39 number 14, so 26 pairs remain.
  EXPECT_EQ(table.nNombre(), 40 - 14);
  for (uintptr_t k = 0; k < 40; ++k) EXPECT_EQ(table.bChercheValeur(k, nullptr), k % 3 != 0) << k;
}

}  // namespace
