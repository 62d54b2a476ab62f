// CVueChampComboTable_Win32: the view of a combo box whose drop-down is a table.
#ifndef CONTROLS_LIST_COMBO_COMBO_TABLE_VIEW_H_
#define CONTROLS_LIST_COMBO_COMBO_TABLE_VIEW_H_

#include "controls/list/combo/combo_view.h"

class CChampComboTable;

// The combo's view, but the chosen row in the field is the display column's cell, drawn as the column draws its
// cells: the column's own style, its cell attributes and its kind of cell (a picture, a box, a formatted number).
class CVueChampComboTable_Win32 : public CVueChampCombo_Win32 {
 public:
  CVueChampComboTable_Win32(CChampComboTable* pclCombo, int32_t nArgument);

  void DessineLigneChamp(CContexteDessin& contexte, const RECT& rect, const ox::RowRecord& enregistrement, bool bEtat,
                         uint32_t nDrapeaux) override;
};

#endif  // CONTROLS_LIST_COMBO_COMBO_TABLE_VIEW_H_
