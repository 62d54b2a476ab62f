// CElementNoeudArbre: one item of a tree view (element type 59), as the language reads and writes it.
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_NODE_ELEMENT_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_NODE_ELEMENT_H_

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/table/table/table_elements.h"

class CChampArbre;

namespace ox {
inline constexpr int32_t kTreeNodeElementType = ox::nIdType(ox::ControlType::TreeNode);
inline constexpr int32_t kTreeNodeKindText = 1863;
}  // namespace ox

// An item of a tree view: {tree view, row}. It is the row element of the tree's one-column table, so the row's
// font, height, colours, state and greyed state are read and written as a table row's; it adds the item's caption,
// its path as its value, the node's cell value and its mark. It keeps addressing the row number it was made with.
// One made by the factory has no tree: its value is -1, its getters answer defaults and its setters do nothing.
class CElementNoeudArbre : public CElementColonne {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementNoeudArbre(CChampArbre* pclArbre, int64_t nLigne);
  int32_t nGetType() const override { return ox::kTreeNodeElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeNodeKindText; }
  OX_PROPERTY_TABLE

  // The item's path, -1 without tree or row.
  void LitValeur(CRecepteurValeur& recepteur) override;
  CChampArbre* pclGetArbre() const;
  // A tree and a row with a node.
  bool bANoeud() const;
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_NODE_ELEMENT_H_
