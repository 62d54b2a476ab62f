// The combo box's current row: the row of its drop-down that it shows, and a copy of that row's record.
#ifndef CONTROLS_LIST_COMBO_COMBO_ROWS_H_
#define CONTROLS_LIST_COMBO_COMBO_ROWS_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/data/bound_row.h"

namespace ox {

// The record of no row: no text, no attributes, no source element or object.
inline RowRecord EnregistrementLigneVide() { return RowRecord{}; }

// The current row and what guards the change events around it. The record copy lets the combo draw and read its
// row while the list changes; it is freed through the list (its row-record release, or the bound-row release for
// a bound list). Each member is the combo's field of the same name with an "m_" prefix.
struct ComboCurrentRow {
  int64_t nLigneCourante = -1;
  RowRecord stLigneCourante = EnregistrementLigneVide();
  // A row text given to add, insert or change a row held a hidden value between two ESC 'K' marks; cleared when
  // every row goes.
  int32_t bTexteBalise = 0;
  int32_t bValidationEnCours = 0;  // the entry and leave checks do not run again inside themselves
  int32_t bModifNotifiee = 0;      // raised around the modification and selection events
  int32_t bValeurDeLigne = 0;      // a combo without typing and without stored values takes its row as its value
  CValeur clValeur2;  // the value kept, and drawn, while a table pushes a row's values into its column controls
};

}  // namespace ox

#endif  // CONTROLS_LIST_COMBO_COMBO_ROWS_H_
