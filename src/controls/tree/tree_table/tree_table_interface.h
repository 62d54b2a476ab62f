// CInterfaceChampTableHierarchique: the interface object of a hierarchical table.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_INTERFACE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_INTERFACE_H_

#include <ox220obj/tree_table_interface.h>

#include "controls/table/table/table_interface.h"

class CChampTableHierarchique;

// What other modules ask of a hierarchical table: the table's slots 134 to 369 as the table's interface object
// answers them, then the hierarchical table's own from 370 to 377 and slot 378, which deletes it.
class CInterfaceChampTableHierarchique : public CInterfaceChampTable {
 public:
  explicit CInterfaceChampTableHierarchique(CChampTableHierarchique& arbre);
  CChampTableHierarchique& Arbre() const;

  void OXSTDCALL Detruit() override { DetruitInterfaceArbre(1); }

#define OX_TREE_TABLE_OWN_SLOTS_(X) OX220OBJ_TREE_TABLE_OPERATION_SLOTS(X) OX220OBJ_TREE_TABLE_DESTRUCTOR_SLOT(X)
  OX_TYPE_OWN_SLOTS_FROM(ox::kTreeTableInterfaceFirstSlot, OX_TREE_TABLE_OWN_SLOTS_, ox::kTreeTableInterfaceSlotCount);
#undef OX_TREE_TABLE_OWN_SLOTS_
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_INTERFACE_H_
