// CColonneArbre: the column of the hierarchical table and of the tree view.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_COLUMN_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_COLUMN_H_

#include <stdint.h>

#include "controls/table/table/table_column.h"

class CChampTableHierarchique;

namespace ox {
// The entry flags of a check-box cell that the tree column keeps for its node's own box.
inline constexpr int32_t kEntryByKeyboard = 2;
}  // namespace ox

// A table column that belongs to a tree: its content starts after the tree's indentation, a row's caption is its
// node's, three properties of the tree (145, 146 and 147) are read and written through any of its columns, and
// under a tree view that draws its node text on its own background the rest of the cell takes the row's first cell
// background. Without an owner every tree answer falls back: 0, false, a plain fill.
class CColonneArbre : public CColonne {
 public:
  // The factory's column: no owner, no name, an edit cell.
  static HRESULT hrCree(CObjet** ppObjet);
  CColonneArbre(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule);

  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return ox::kTreeColumnType; }
  int32_t nGetDecalageContenu(int64_t nLigne) override;
  bool bSaisissable(int32_t nDrapeaux) override;
  bool bGetLibelleLigne(int64_t nLigne, CChaine& sTexte) override;
  void RemplitFondCellule(CContexteDessin& contexte, const RECT& rect, CStyleTexte* pclStyle, int64_t nLigne,
                          bool bStyleCellule) override;

 private:
  CChampTableHierarchique* pclGetArbre() const;
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_COLUMN_H_
