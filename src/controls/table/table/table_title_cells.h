// CElementTitreCellule and CCollectionTitresColonne: one title cell of a table whose titles are laid out on several
// lines, as the language reads and changes it, and the collection of a column's title cells that gives them out.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TITLE_CELLS_H_
#define CONTROLS_TABLE_TABLE_TABLE_TITLE_CELLS_H_

#include <stdint.h>

#include "controls/base/element.h"
#include "controls/base/property_table.h"
#include "core/objects/weak_reference.h"

class CCelluleTitre;
class CChampTable;
class CPolice;
class CXError;

namespace ox {
// The identification number of a title cell and of a column's collection of them.
inline constexpr int32_t kTitleCellElementType = 9213;
}  // namespace ox

// Despite its name, a title cell of a table: {table, column index, line of the title layout}. It holds no cell: each
// access finds the cell at the column's display position on its line again, so it stays usable across layout
// changes; without a layout or a cell its getters answer defaults (an empty caption, the default colour) and its
// setters do nothing. Each setter that changes the cell redraws the table's titles.
class CElementTitreCellule : public CObjetElement {
 public:
  CElementTitreCellule(CChampTable* pclTable, int32_t nColonne, int32_t nLigne);
  int32_t nGetType() const override { return ox::kTitleCellElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTitleCellElementType; }
  OX_PROPERTY_TABLE

  // The cell's caption style's font; the setter takes the font, and the colour unless it is to be kept.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;

  // The title cell that the element names now, with a reference for the caller; null without table or cell.
  CCelluleTitre* pclGetCellule();
  CChampTable* pclGetTable() const { return m_table.Get(); }
  int32_t nGetColonne() const { return m_nColonne; }
  int32_t nGetLigne() const { return m_nLigne; }
  void RedessineTitres();

 private:
  ox::WeakReference<CChampTable> m_table;
  int32_t m_nColonne;
  int32_t m_nLigne;
};

// The title cells of one column of a table: index 1 is the bottom line (the column's own title) and higher indexes
// go up to its group titles.
class CCollectionTitresColonne : public CObjetElement {
 public:
  CCollectionTitresColonne(CChampTable* pclTable, int32_t nColonne);
  int32_t nGetType() const override { return ox::kTitleCellElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTitleCellElementType; }
  // The number of lines of the table's title layout, 0 while the table has none.
  int32_t nGetNombre();
  // The title cell of the 1-based index, with a reference for the caller: the column is the one whose cell spans
  // the column at that line (a merged group title answers its first column). Outside 1 to the count: error 10015
  // with the index and the table's visible name in the error record, and no element.
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur);

 private:
  ox::WeakReference<CChampTable> m_table;
  int32_t m_nColonne;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_TITLE_CELLS_H_
