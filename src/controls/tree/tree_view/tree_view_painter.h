// CPeintreArbre: the painter of a tree view.
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_

#include "controls/tree/tree_table/tree_table_painter.h"

class CChampArbre;

// The tree view draws its rows as the hierarchical table does: it adds nothing to that painter, which the tree
// view's own hit test (`CChampArbre::nTestePoint`) reads the same way.
class CPeintreArbre : public CPeintreTableHierarchique {
 public:
  explicit CPeintreArbre(CChampArbre* pclArbre);
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_
