// CElementCelluleArbre: the cell of a hierarchical table, which also stands for its row's node.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_CELL_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_CELL_H_

#include <stdint.h>

#include "controls/table/table/table_elements.h"

class CChampTableHierarchique;
class CNoeudTableHierarchique;

namespace ox {
inline constexpr int32_t kTreeTableCellElementType = 67;
}  // namespace ox

// A table cell whose caption (5 and 143) is its row node's caption, whose images (145, 146) are the node's two
// images and whose collapsed state (147) is the node's; the title (35) keeps the table cell's caption. Every other
// property is the table cell's.
class CElementCelluleArbre : public CElementCellule {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementCelluleArbre(CChampTableHierarchique* pclArbre, int64_t nLigne, int32_t nColonne);
  int32_t nGetType() const override { return ox::kTreeTableCellElementType; }
  OX_PROPERTY_TABLE

  CChampTableHierarchique* pclGetArbre() const;
  // The node of the cell's row; null without a tree or for a row without a node.
  CNoeudTableHierarchique* pclGetNoeud() const;
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_CELL_H_
