// What a progress planning shown in a table column keeps in step with the table's rows: each of its items names the
// row it belongs to, and the table tells the planning when rows go, change places, move, are numbered again or are
// filtered, and when a row changes. The planning object that a planning column's control answers implements it.
#ifndef CONTROLS_TABLE_TABLE_TABLE_PLANNING_ROWS_H_
#define CONTROLS_TABLE_TABLE_TABLE_PLANNING_ROWS_H_

#include <stdint.h>

class CXError;

namespace ox {

class PlanningRows {
 public:
  // The items of the row go; those of later rows name the row before theirs.
  virtual void SupprimeLigne(int64_t nLigne) = 0;
  // The items of the two rows swap their rows, and so do the two rows' entries of the per-row index.
  virtual void EchangeLignes(int64_t nLigne, int64_t nLigne2) = 0;
  // The items that the per-row index lists at the row of origin name the destination (the index stays as it is);
  // nothing without a per-row index.
  virtual void DeplaceLigne(int64_t nDepuis, int64_t nVers) = 0;
  // False releases the per-row index, true builds it again from the items.
  virtual void IndexeLignes(bool bConstruit) = 0;
  // Before a filter applies, each item remembers its row's record; after, it names the row that holds that record
  // now, or -1 when the record is not shown any more.
  virtual void NotifieFiltre(bool bAvant) = 0;
  // The items of the row are shown again from the row's cells, in the planning shown by the table's column, with
  // the row refresh's options; what goes wrong is added to the error list.
  virtual void RafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions, CXError* pclErreur) = 0;

 protected:
  ~PlanningRows() = default;
};

}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_PLANNING_ROWS_H_
