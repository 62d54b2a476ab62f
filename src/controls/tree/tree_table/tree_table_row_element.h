// CElementColonneArbre: a hierarchical table's row as the language reads and writes it, "tree[row]".
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_ROW_ELEMENT_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_ROW_ELEMENT_H_

#include <windows.h>

#include <stdint.h>

#include "controls/table/table/table_elements.h"

class CChampTableHierarchique;
class CNoeudTableHierarchique;

namespace ox {
inline constexpr int32_t kTreeTableRowElementType = 66;
inline constexpr int32_t kTreeTableRowKindText = 743;
}  // namespace ox

// A table row whose table is hierarchical: its cells are tree cells, and it answers its node's images, collapsed
// state, child loader, number of children and level width. Each of them answers its default for a row without a
// node.
class CElementColonneArbre : public CElementColonne {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementColonneArbre(CChampTableHierarchique* pclArbre, int64_t nLigne);
  int32_t nGetType() const override { return ox::kTreeTableRowElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeTableRowKindText; }
  OX_PROPERTY_TABLE

  CChampTableHierarchique* pclGetArbre() const;
  // The node of the row; null without a tree or for a row without a node.
  CNoeudTableHierarchique* pclGetNoeud() const;
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_ROW_ELEMENT_H_
