// The places of the table's interface slots, read from the boundary header: the list box's part in the same places
// as in the list's table, and the table's own after it, every number once, the destroying slot last.
#include <gtest/gtest.h>

#include <set>

#include <ox220obj/column_interface.h>
#include <ox220obj/container_column_interface.h>
#include <ox220obj/list_interface.h>
#include <ox220obj/table_interface.h>

#include "slot_of.h"

namespace {

using ox::test::Slot;
using ox::test::SlotOf;

// The table must answer a caller that knows only the list's numbers, so each shared operation is
// held to the same place in both interfaces.
TEST(TableInterfaceSlots, TheListsOperationsAndTheSharedPartKeepTheListsPlaces) {
  // Counts the entries the two lists expand to. An entry dropped from a list would otherwise just
  // go unchecked; 217 entries fill places 0 to 216.
  int count = 0;
// Two checks for each name: the first alone would still pass if both interfaces shifted by one
// place together, so the second pins the table's place to the listed number.
#define OX_SAME_AS_LIST_(slot, result, name, parameters, arguments)                             \
  EXPECT_EQ(SlotOf(&IInterfaceChampTable::name), SlotOf(&IInterfaceChampListe::name)) << #name; \
  EXPECT_EQ(SlotOf(&IInterfaceChampTable::name), slot) << #name;                                \
  ++count;
// A reserved place has no name in the list, only its number, which is pasted onto nReserveType.
// The number must therefore be a plain literal: 5 gives nReserveType5, while a named constant
// would be pasted unexpanded.
#define OX_SAME_RESERVED_(slot)                                                               \
  EXPECT_EQ(SlotOf(&IInterfaceChampTable::nReserveType##slot), slot) << "nReserveType" #slot; \
  ++count;
  OX220OBJ_CONTROL_TYPE_SLOTS(OX_SAME_AS_LIST_, OX_SAME_RESERVED_)
  OX220OBJ_LIST_OPERATION_SLOTS(OX_SAME_AS_LIST_)
#undef OX_SAME_RESERVED_
#undef OX_SAME_AS_LIST_
  EXPECT_EQ(count, 217);
  // Only the list's own destroying slot is not the table's.
  EXPECT_EQ(SlotOf(&IInterfaceChampListe::DetruitInterface), 217);
  // The table's own slots push its destroying slot from 217 to 370. In a table, place 217 is
  // AjouteColonneExistante, so the list's number for destroying must not be used on one.
  EXPECT_EQ(SlotOf(&IInterfaceChampTable::DetruitInterface), 370);
}

TEST(TableInterfaceSlots, TheTablesOwnSlotsRunFrom217To370EachOnce) {
  // Holds each number seen; insert reports false in its second member when a number comes twice.
  std::set<long> numbers;
#define OX_TABLE_SLOT_(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&IInterfaceChampTable::name), slot) << #name;  \
  EXPECT_TRUE(numbers.insert(slot).second) << #name;
  // The destroying slot stands in a list of its own. Both lists are needed to reach 370 - 217 + 1
  // = 154 numbers.
  OX220OBJ_TABLE_OPERATION_SLOTS(OX_TABLE_SLOT_)
  OX220OBJ_TABLE_DESTRUCTOR_SLOT(OX_TABLE_SLOT_)
#undef OX_TABLE_SLOT_
  ASSERT_EQ(numbers.size(), 154u);
  // The size assertion above stops the test before begin or rbegin could be read on an empty set.
  // With 154 distinct numbers, a first of 217 and a last of 370 leave no room for a gap.
  EXPECT_EQ(*numbers.begin(), ox::kTableInterfaceFirstSlot);
  EXPECT_EQ(*numbers.rbegin(), ox::kTableInterfaceSlotCount - 1);
  // Literals here, so that the header's constants cannot drift together with its lists.
  EXPECT_EQ(ox::kTableInterfaceSlotCount, 371);
  // The common part fills places 0 to 101, which is why a column's own slots start at 102, with
  // nGetLargeur96.
  EXPECT_EQ(ox::kCommonTableSlotCount, 102);
}

// Places that callers know by number, written out rather than taken from the list.
TEST(TableInterfaceSlots, TheKnownPlacesOfTheTablesOperations) {
  // Reserved places are sampled as well as named ones, since removing a filler would move every
  // slot after it.
  const Slot cases[] = {
      OX_SLOT_CASE(IInterfaceChampTable, nAjouteLigne, 134),
      OX_SLOT_CASE(IInterfaceChampTable, nReserveListe216, 216),
      OX_SLOT_CASE(IInterfaceChampTable, AjouteColonneExistante, 217),
      OX_SLOT_CASE(IInterfaceChampTable, pclAjouteNouvelleColonne, 218),
      OX_SLOT_CASE(IInterfaceChampTable, bSupprimeColonne, 221),
      OX_SLOT_CASE(IInterfaceChampTable, nGetNbLignes, 225),
      OX_SLOT_CASE(IInterfaceChampTable, nGetNbColonnes, 229),
      OX_SLOT_CASE(IInterfaceChampTable, pclGetInterfaceColonne, 231),
      OX_SLOT_CASE(IInterfaceChampTable, SetModeSelection, 235),
      OX_SLOT_CASE(IInterfaceChampTable, nReserveTable252, 252),
      OX_SLOT_CASE(IInterfaceChampTable, nGetHauteurEntete, 253),
      OX_SLOT_CASE(IInterfaceChampTable, SetLibelleLigneSpeciale, 268),
      OX_SLOT_CASE(IInterfaceChampTable, nChercheColonne, 274),
      OX_SLOT_CASE(IInterfaceChampTable, nGetColonneAffichee, 283),
      OX_SLOT_CASE(IInterfaceChampTable, nAjouteRupture, 284),
      OX_SLOT_CASE(IInterfaceChampTable, nGetNbRuptures, 286),
      OX_SLOT_CASE(IInterfaceChampTable, SetValeur1Rupture, 288),
      OX_SLOT_CASE(IInterfaceChampTable, EchangeRuptures, 304),
      OX_SLOT_CASE(IInterfaceChampTable, bGetMemorisePositionSelection, 305),
      OX_SLOT_CASE(IInterfaceChampTable, nGetNbColonnesDecrites, 308),
      OX_SLOT_CASE(IInterfaceChampTable, hGetFenetreTable, 309),
      OX_SLOT_CASE(IInterfaceChampTable, pclGetParamTirer, 327),
      OX_SLOT_CASE(IInterfaceChampTable, nGetValeurElementsEnFin, 336),
      OX_SLOT_CASE(IInterfaceChampTable, pszNomFenetreElemSupplDefaut, 338),
      OX_SLOT_CASE(IInterfaceChampTable, pszNomFenetreEtatChargement, 345),
      OX_SLOT_CASE(IInterfaceChampTable, SetDerouleSurvol, 347),
      OX_SLOT_CASE(IInterfaceChampTable, nReserveTable348, 348),
      OX_SLOT_CASE(IInterfaceChampTable, nReserveTable369, 369),
      OX_SLOT_CASE(IInterfaceChampTable, DetruitInterface, 370),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// A container column's interface has every slot of a column's in the same place, then its value child's three
// before its destroying slot.
TEST(TableInterfaceSlots, TheContainerColumnsInterfaceKeepsTheColumnsPlacesAndAddsItsValueChildsAfterThem) {
  int count = 0;
// Compares both interfaces with each other and with the listed number, as for the list and the
// table.
#define OX_SAME_AS_COLUMN_(slot, result, name, parameters, arguments)                              \
  EXPECT_EQ(SlotOf(&IInterfaceColonneConteneur::name), SlotOf(&IInterfaceColonne::name)) << #name; \
  EXPECT_EQ(SlotOf(&IInterfaceColonne::name), slot) << #name;                                      \
  ++count;
  OX220OBJ_COLUMN_SLOTS(OX_SAME_AS_COLUMN_)
#undef OX_SAME_AS_COLUMN_
  EXPECT_EQ(count, 45);
  // Place 153 appears twice: it destroys a plain column but returns the value child's interface in
  // a container column, so a caller must know which of the two it holds.
  const Slot cases[] = {
      OX_SLOT_CASE(IInterfaceColonne, nGetLargeur96, 102),
      OX_SLOT_CASE(IInterfaceColonne, pclGetInterfaceCelluleLigne, 137),
      OX_SLOT_CASE(IInterfaceColonne, SupprimeGestionnaires, 146),
      OX_SLOT_CASE(IInterfaceColonne, DetruitInterface, 153),
      OX_SLOT_CASE(IInterfaceColonneConteneur, pclGetInterfaceEnfantValeur, 153),
      OX_SLOT_CASE(IInterfaceColonneConteneur, SetNomEnfantValeur, 154),
      OX_SLOT_CASE(IInterfaceColonneConteneur, pszGetNomEnfantValeur, 155),
      OX_SLOT_CASE(IInterfaceColonneConteneur, DetruitInterface, 156),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

}  // namespace
