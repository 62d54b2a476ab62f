// CElementColonne and CElementCellule: a table's row (element type 53) and one of its cells (type 54), as the
// language reads and writes them.
#ifndef CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_
#define CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_

#include <stdint.h>

#include "controls/base/element.h"

class CChampTable;

namespace ox {
inline constexpr int32_t kTableRowElementType = 53;
inline constexpr int32_t kTableCellElementType = 54;
}  // namespace ox

// Despite its name, a table's row: {table, row}. Its properties are read from and written to the row's cells,
// attributes and flags; the row number may be the marker of a row still to be appended.
class CElementColonne : public CObjetElement {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementColonne(CChampTable* pclTable, int64_t nLigne);
  int32_t nGetType() const override { return ox::kTableRowElementType; }

  // ---- Table, tree-table and looper row elements
  void SetHauteurLigne(int32_t nHauteur, bool bAjuste, bool bGardeInitiale);
  // ---- Members of a row element
  CObjet* pclChercheMembreLigne(const wchar_t* pszNom, int32_t nMode);
  CObjet* pclChercheMembreConteneur(const wchar_t* pszNom, int32_t nMode);

  CChampTable* m_pclTable = nullptr;  // null for a row made by the factory
  int64_t m_nLigne = 0;
};

// A table's cell: {table, row, column index in creation order}. It owns no value: every property is read from or
// written to the table, the column or the cell's attributes, so it always addresses whatever row now has its
// number.
class CElementCellule : public CObjetElement {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementCellule(CChampTable* pclTable, int64_t nLigne, int32_t nColonne);
  ~CElementCellule() override;
  int32_t nGetType() const override { return ox::kTableCellElementType; }

  // ---- Cell elements
  // The member made for a container column's child; the cell keeps the last one.
  CObjet* pclChercheMembreCellule(const wchar_t* pszNom);
  // Appends the row of a cell still to be appended, and answers the row it now addresses.
  int64_t nResoutLigne();

  CChampTable* m_pclTable = nullptr;
  int64_t m_nLigne = -1;
  int32_t m_nColonne = -1;
  CObjet* m_pclMembre = nullptr;  // one reference
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_
