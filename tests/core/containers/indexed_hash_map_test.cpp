// The indexed hash map with prime sizes: growth, shrinking and walks that remove.
#include "core/indexed/indexed_hash_map.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the calls to Hache, so that a test can prove a search ended before any hashing.
int gHachages = 0;
uint32_t Hache(uintptr_t cle) {
  ++gHachages;
  // The multiplier is odd, so distinct keys below 2^32 keep distinct 32-bit hashes.
  return uint32_t(cle * 2654435761u);
}
// Zero means equal, as with strcmp. Returning the result of == directly would turn every match
// round.
int32_t Egal(uintptr_t a, uintptr_t b) { return a == b ? 0 : 1; }

// The caller owns the table. Both functions are set before any entry goes in, since adding and
// searching call them.
CTableHachageIndexee* Nouvelle() {
  auto* table = new CTableHachageIndexee();
  table->Initialise(7, false);
  table->SetFonctionHachage(Hache);
  table->SetFonctionComparaison(Egal);
  return table;
}

// Capacity is half the bucket count rounded down: 17 buckets give 8 entries, 53 give 26. The test
// crosses the growth limit once and the shrink limit once.
TEST(IndexedHashMap, GrowsAtTheNinthAndShrinksBelowAQuarter) {
  std::unique_ptr<CTableHachageIndexee> table(Nouvelle());
  EXPECT_EQ(table->nCapacite(), 8u);
  EXPECT_EQ(table->nSeaux(), 17u);
  gHachages = 0;
  EXPECT_FALSE(table->bCherche(3, nullptr, nullptr));
  // An empty table answers without calling the hash function.
  EXPECT_EQ(gHachages, 0);
  for (uintptr_t k = 1; k <= 8; ++k) table->Ajoute(k, k * 10);
  EXPECT_EQ(table->nCapacite(), 8u);
  // Eight entries fill the table exactly, so the ninth forces the larger size, and the loop below
  // checks that the earlier entries survived the move.
  table->Ajoute(9, 90);
  EXPECT_EQ(table->nCapacite(), 26u);
  EXPECT_EQ(table->nSeaux(), 53u);
  for (uintptr_t k = 1; k <= 9; ++k) {
    uintptr_t v = 0;
    ASSERT_TRUE(table->bCherche(k, &v, nullptr));
    EXPECT_EQ(v, k * 10);
  }
  for (uintptr_t k = 1; k <= 5; ++k) ASSERT_TRUE(table->bSupprime(k, nullptr, nullptr));
  EXPECT_EQ(table->nNombre(), 4u);
  EXPECT_EQ(table->nCapacite(), 26u);  // 17 / 4 = 4: not below
  // Three entries remain, which is below 4, so the table returns to 17 buckets and has to place 7,
  // 8 and 9 again.
  ASSERT_TRUE(table->bSupprime(6, nullptr, nullptr));
  EXPECT_EQ(table->nCapacite(), 8u);
  EXPECT_EQ(table->nSeaux(), 17u);
  for (uintptr_t k = 7; k <= 9; ++k) EXPECT_TRUE(table->bCherche(k, nullptr, nullptr)) << k;
  EXPECT_FALSE(table->bCherche(6, nullptr, nullptr));
  table->Ajoute(7, 777);  // equal keys: the newest is found
  uintptr_t v = 0;
  ASSERT_TRUE(table->bCherche(7, &v, nullptr));
  EXPECT_EQ(v, 777u);
}

TEST(IndexedHashMap, WalksRemoveWithoutShrinking) {
  std::unique_ptr<CTableHachageIndexee> table(Nouvelle());
  for (uintptr_t k = 1; k <= 40; ++k) table->Ajoute(k, k);
  const uint32_t capacite = table->nCapacite();
  uint32_t position = 0;
  uintptr_t valeur = 0;
  int vues = 0;
  bool premier = true;
  // Position 0 starts the walk, and the true argument removes each entry as it is handed out. When
  // the call returns false the walk has closed itself, which is why nParcours is 0 below without
  // FinParcours.
  while (table->bSuivant(position, true, &valeur, nullptr)) {
    ++vues;
    if (premier) {
      // Position 0 is the start mark and names no entry, so the change is refused.
      EXPECT_FALSE(table->bSetValeur(0, 1, nullptr));
      premier = false;
    }
  }
  EXPECT_EQ(vues, 40);
  EXPECT_EQ(table->nNombre(), 0u);
  // The table is empty yet keeps its size: removals made by a walk do not shrink it, so positions
  // stay valid while walking.
  EXPECT_EQ(table->nCapacite(), capacite);
  EXPECT_EQ(table->nParcours(), 0);
  table->Ajoute(5, 50);
  position = 0;
  ASSERT_TRUE(table->bSuivant(position, false, &valeur, nullptr));
  uintptr_t ancienne = 0;
  // After bSuivant, position names the entry just given, so its value can be replaced without a
  // search.
  ASSERT_TRUE(table->bSetValeur(position, 55, &ancienne));
  EXPECT_EQ(ancienne, 50u);
  // This walk stopped before its end, so it is closed by hand.
  table->FinParcours();
  ASSERT_TRUE(table->bCherche(5, &valeur, nullptr));
  EXPECT_EQ(valeur, 55u);
  // Many entries through growth and shrinking stay findable.
  for (uintptr_t k = 100; k < 5100; ++k) table->Ajoute(k, k + 1);
  // Removing 4900 of 5001 entries leaves key 5 and the hundred keys checked below.
  for (uintptr_t k = 100; k < 5000; ++k) ASSERT_TRUE(table->bSupprime(k, nullptr, nullptr));
  for (uintptr_t k = 5000; k < 5100; ++k) {
    ASSERT_TRUE(table->bCherche(k, &valeur, nullptr)) << k;
    ASSERT_EQ(valeur, k + 1);
  }
}

TEST(IndexedHashMap, AValueIsChangedInPlaceAndAWalkedEntryTakesANewKey) {
  std::unique_ptr<CTableHachageIndexee> table(Nouvelle());
  gHachages = 0;
  EXPECT_EQ(table->pChercheValeur(3), nullptr);
  EXPECT_EQ(gHachages, 0);
  for (uintptr_t k = 1; k <= 20; ++k) table->Ajoute(k, k * 10);
  EXPECT_EQ(table->pChercheValeur(21), nullptr);
  // The pointer leads to the value inside the table, so writing through it changes what later
  // searches return.
  uintptr_t* pValeur = table->pChercheValeur(7);
  ASSERT_NE(pValeur, nullptr);
  EXPECT_EQ(*pValeur, 70u);
  *pValeur = 77;
  uintptr_t valeur = 0;
  ASSERT_TRUE(table->bCherche(7, &valeur, nullptr));
  EXPECT_EQ(valeur, 77u);

  uintptr_t ancienne = 0;
  EXPECT_FALSE(table->bSetCle(0, 99, &ancienne));
  // Valid positions run from 1 to the capacity. Both refusals leave ancienne untouched.
  EXPECT_FALSE(table->bSetCle(table->nCapacite() + 1, 99, &ancienne));
  EXPECT_EQ(ancienne, 0u);
  uint32_t position = 0;
  uintptr_t cle = 0;
  ASSERT_TRUE(table->bSuivant(position, false, &valeur, &cle));
  table->FinParcours();
  // The key of the entry just walked: the old one comes out, and the next walk gives the new one with the value.
  ASSERT_TRUE(table->bSetCle(position, cle + 1000, &ancienne));
  EXPECT_EQ(ancienne, cle);
  // The position still names the entry after its key changed, and the old key may be declined with
  // null.
  EXPECT_TRUE(table->bSetCle(position, cle + 2000, nullptr));
  uint32_t suite = 0;
  uintptr_t nouvelle = 0, valeurNouvelle = 0;
  // A new walk meets the same entry first, so changing a key does not move it in walk order.
  ASSERT_TRUE(table->bSuivant(suite, false, &valeurNouvelle, &nouvelle));
  table->FinParcours();
  EXPECT_EQ(nouvelle, cle + 2000);
  EXPECT_EQ(valeurNouvelle, valeur);
  EXPECT_EQ(table->nNombre(), 20u);
}

}  // namespace
