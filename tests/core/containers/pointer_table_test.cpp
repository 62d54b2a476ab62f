// The table of objects by their address.
#include "core/containers/pointer_table.h"

#include <gtest/gtest.h>

namespace {

// Both ints hold 1, so a table that compared what its keys point at would wrongly find b. Only the
// address of a was added.
TEST(PointerTable, FindsAnObjectByItsAddressOnly) {
  CTablePointeurs table;
  int a = 1, b = 1;
  table.Ajoute(reinterpret_cast<uintptr_t>(&a), 10);
  CTableHachage::Valeur found = 0;
  EXPECT_TRUE(table.bChercheValeur(reinterpret_cast<uintptr_t>(&a), &found));
  EXPECT_EQ(found, 10u);
  EXPECT_FALSE(table.bChercheValeur(reinterpret_cast<uintptr_t>(&b), &found)) << "an equal object is another key";
}

}  // namespace
