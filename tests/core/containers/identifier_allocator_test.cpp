// The identifier allocator: numbering from 1, reuse of the last freed number, emptying once all are back.
#include <gtest/gtest.h>

#include "core/containers/identifier_allocator.h"

namespace {

// nAlloue returns an index from 0, while Libere takes a number from 1. Adding 1 gives the number
// that can be handed back to Libere.
int32_t Identifiant(CAllocateurIdentifiants& allocateur) { return allocateur.nAlloue() + 1; }

TEST(IdentifierAllocator, HandsOutFromOneAndReusesTheLastFreedNumberFirst) {
  CAllocateurIdentifiants allocateur;
  EXPECT_EQ(Identifiant(allocateur), 1);
  EXPECT_EQ(Identifiant(allocateur), 2);
  EXPECT_EQ(Identifiant(allocateur), 3);

  allocateur.Libere(2);
  // bEstUtilise takes the index, not the number: number 2 is index 1.
  EXPECT_FALSE(allocateur.bEstUtilise(1));
  EXPECT_EQ(Identifiant(allocateur), 2);

  allocateur.Libere(1);
  allocateur.Libere(3);
  EXPECT_EQ(Identifiant(allocateur), 3);  // the most recently freed first
  EXPECT_EQ(Identifiant(allocateur), 1);
  // A fresh number comes out only after the freed 3 and 1 have been taken again.
  EXPECT_EQ(Identifiant(allocateur), 4);
  EXPECT_EQ(allocateur.nGetUtilises(), 4);
}

TEST(IdentifierAllocator, StartsAgainFromOneOnceEveryNumberIsBack) {
  CAllocateurIdentifiants allocateur;
  for (int i = 0; i < 3; ++i) allocateur.nAlloue();
  allocateur.Libere(1);
  allocateur.Libere(2);
  allocateur.Libere(3);
  // The last return also drops the storage, so capacity goes back to 0 and numbering restarts.
  EXPECT_EQ(allocateur.nGetCapacite(), 0);
  EXPECT_EQ(Identifiant(allocateur), 1);
}

TEST(IdentifierAllocator, FreeingANumberNotInUseChangesNothing) {
  CAllocateurIdentifiants allocateur;
  allocateur.nAlloue();
  allocateur.nAlloue();
  // With 1 and 2 handed out, 0 and -5 lie below the first number, and 3 and 100 above the last.
  for (int32_t nIdentifiant : {0, 3, -5, 100}) allocateur.Libere(nIdentifiant);
  allocateur.Libere(2);
  allocateur.Libere(2);  // twice
  // The second Libere(2) must not lower the count again, or it would read 0 with number 1 still
  // out.
  EXPECT_EQ(allocateur.nGetUtilises(), 1);
  EXPECT_TRUE(allocateur.bEstUtilise(0));
  EXPECT_FALSE(allocateur.bEstUtilise(1));
  EXPECT_FALSE(allocateur.bEstUtilise(2));  // beyond the mark
  EXPECT_EQ(Identifiant(allocateur), 2);
}

TEST(IdentifierAllocator, GrowsByFiveEntries) {
  CAllocateurIdentifiants allocateur;
  for (int i = 0; i < 5; ++i) allocateur.nAlloue();
  EXPECT_EQ(allocateur.nGetCapacite(), 5);
  // Five entries are full, so the sixth allocation grows the storage to 10 and must keep the five
  // marks already set.
  EXPECT_EQ(Identifiant(allocateur), 6);
  EXPECT_EQ(allocateur.nGetCapacite(), 10);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(allocateur.bEstUtilise(i));
}

}  // namespace
