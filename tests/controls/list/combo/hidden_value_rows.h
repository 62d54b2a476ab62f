// Rows that the combo tests fill their combo boxes with.
#pragma once

#include <utility>

#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/strings/wide_string.h"

namespace ox::test {

// Three towns, each row carrying its code as its hidden value: Berne/BE, Cork/CK and Dax/DX, in that order.
// The combo's list must already take hidden values.
inline void AddTownsWithHiddenValues(CChampCombo& combo) {
  for (auto [text, hidden] : {std::pair{L"Berne", L"BE"}, std::pair{L"Cork", L"CK"}, std::pair{L"Dax", L"DX"}}) {
    CChaine row(text);
    ox::AjouteValeurCachee(row, hidden);
    combo.AjouteLigneTexte(row.pszOuVide());
  }
}

}  // namespace ox::test
