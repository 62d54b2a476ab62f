// CInterfaceChampTable: the interface object of a table.
#ifndef CONTROLS_TABLE_TABLE_TABLE_INTERFACE_H_
#define CONTROLS_TABLE_TABLE_TABLE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/table_interface.h>

#include "controls/list/list/list_interface.h"

class CChampTable;

// What other modules ask of a table, in the slots of `IInterfaceChampTable`: the list box's slots 134 to 216 as
// the list's interface object answers them, then the table's own from 217 to 369 (its columns, rows, geometry,
// options, totals, breaks, extra elements and loading). The tables made on the table keep all of these and end
// the type table with their own destroying slot and operations, as `CInterfaceChampTableSeule` does with 370.
//
// Each slot calls the table's own operation or reads and writes its field: the table has no table of operations
// of its own beside its class, and a derived table changes a slot's answer by replacing the virtual that the slot
// calls, never the slot. The second table, the common one of 102 slots, comes whole from `CInterfaceChamp`.
class CInterfaceChampTable : public CInterfaceChampListe {
 public:
  explicit CInterfaceChampTable(CChampTable& table);
  CChampTable& Table() const;

  // A table's row holds its cells, not a text: the list's sort of the memory rows sorts them on their columns' cell
  // values, the first column first, ascending.
  void OXSTDCALL Trie() override;
  // A move of the table takes the positions that its columns keep for the rows' controls along.
  void OXSTDCALL SetPosition(int32_t x, int32_t y) override;

  OX_TYPE_OWN_SLOTS_FROM(ox::kTableInterfaceFirstSlot, OX220OBJ_TABLE_OPERATION_SLOTS,
                         ox::kTableInterfaceSlotCount - 1);
};

// The interface object of a table itself: the table's slots and slot 370, which deletes it.
class CInterfaceChampTableSeule : public CInterfaceChampTable {
 public:
  using CInterfaceChampTable::CInterfaceChampTable;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS_FROM(ox::kTableInterfaceSlotCount - 1, OX220OBJ_TABLE_DESTRUCTOR_SLOT,
                         ox::kTableInterfaceSlotCount);
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_INTERFACE_H_
