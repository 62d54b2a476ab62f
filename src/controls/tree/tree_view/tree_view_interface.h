// CInterfaceChampArbre: the interface object of a tree view.
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_VIEW_INTERFACE_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_VIEW_INTERFACE_H_

#include <ox220obj/tree_view_interface.h>

#include "controls/tree/tree_table/tree_table_interface.h"

class CChampArbre;

// What other modules ask of a tree view: the hierarchical table's slots up to 378, then the tree view's item
// operations by path from 379 to 423 and slot 424, which deletes it.
class CInterfaceChampArbre : public CInterfaceChampTableHierarchique {
 public:
  explicit CInterfaceChampArbre(CChampArbre& arbre);
  CChampArbre& ArbreVue() const;

  void OXSTDCALL Detruit() override { DetruitInterfaceArbreVue(1); }

#define OX_TREE_VIEW_OWN_SLOTS_(X) OX220OBJ_TREE_VIEW_OPERATION_SLOTS(X) OX220OBJ_TREE_VIEW_DESTRUCTOR_SLOT(X)
  OX_TYPE_OWN_SLOTS_FROM(ox::kTreeViewInterfaceFirstSlot, OX_TREE_VIEW_OWN_SLOTS_, ox::kTreeViewInterfaceSlotCount);
#undef OX_TREE_VIEW_OWN_SLOTS_
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_VIEW_INTERFACE_H_
