// CPeintreArbre: the painter of a tree view.
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_

#include "controls/tree/tree_table/tree_table_painter.h"

class CChampArbre;

// The tree view draws its rows as the hierarchical table does, which the tree view's own hit test
// (`CChampArbre::nTestePoint`) reads the same way, and over them the insertion line of a drop in progress, so that
// a repaint during the drag keeps it.
class CPeintreArbre : public CPeintreTableHierarchique {
 public:
  explicit CPeintreArbre(CChampArbre* pclArbre);

  void DessineContenu(CContexteDessin& contexte) override;
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_VIEW_PAINTER_H_
