// What the header frame asks of the table column whose title it draws or measures.
#ifndef CONTROLS_TABLE_TABLE_TABLE_HEADER_COLUMN_H_
#define CONTROLS_TABLE_TABLE_TABLE_HEADER_COLUMN_H_

#include <windows.h>

#include <stdint.h>

#include "draw/frames/header_frame.h"

class CChampTable;

namespace ox {
// A column of a table seen by the header frame: the table's header angle, the column's title colour, the titles
// of the columns after it, the table's resolution and width.
class ColonneEnteteTable final : public ColonneEntete {
 public:
  ColonneEnteteTable(CChampTable& table, int32_t nColonne) : m_table(table), m_nColonne(nColonne) {}
  bool bATable() const override { return true; }
  int32_t nAngleEntete() const override;
  bool bRefuseOblique() const override;
  uint32_t nCouleurTexteEntete() const override;
  bool bGroupee() const override { return false; }
  bool bDessinDpi() const override { return true; }
  int32_t nDpiVers96(int32_t length) const override;
  int32_t nDpiDepuis96(int32_t length) const override;
  int32_t nLargeurControle() const override;
  bool bRectColonneDecalee(int32_t offset, RECT* rect) const override;
  CChamp* pclGetChampTable() const override;

 private:
  CChampTable& m_table;
  int32_t m_nColonne;
};
}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_HEADER_COLUMN_H_
