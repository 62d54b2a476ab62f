// CPeintreTableHierarchique: the painter of a hierarchical table.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_

#include "controls/table/table/table_painter.h"

class CChampTableHierarchique;

// The table's painter, which leaves each row's tree part in the tree column: the indentation of its level and the
// expand mark of a node that has children (or a branch still to be filled), a box with a plus when the node is
// collapsed and a minus when it is expanded.
// TODO(tree): the tree lines, the node images and the themed marks of the tree painter draw in that part, with the
// tree painter.
class CPeintreTableHierarchique : public CPeintreTable {
 public:
  explicit CPeintreTableHierarchique(CChampTableHierarchique* pclArbre);

  CChampTableHierarchique* pclGetArbre() const;
  bool bDessinePartieArbre(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, RECT& rect,
                           CStyleTexte* pclStyle, CCelluleTable* pclCellules, int32_t& nLargeurUtilisee) override;
  // The expand mark of a row centred in the box [x, x + largeur) of the row's rectangle.
  void DessineMarque(CContexteDessin& contexte, const RECT& boite, bool bDeplie, uint32_t nCouleur);
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_
