// The combo box's two remembered histories: the texts the user typed, and the rows the user chose last.
#ifndef CONTROLS_LIST_COMBO_COMBO_HISTORIES_H_
#define CONTROLS_LIST_COMBO_COMBO_HISTORIES_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// The settings names under the control's key.
inline constexpr const wchar_t* kComboInputHistorySetting = L"ListeHistoriqueSaisie";
inline constexpr const wchar_t* kComboSelectionHistorySetting = L"ListeHistoriqueSelection";
inline constexpr const wchar_t* kComboInputHistorySwitch = L"MemoriserHistoriqueSaisie";
// The text that the remembered value showed when it was written.
inline constexpr const wchar_t* kComboShownValueSetting = L"ValAff";
// The identifier of the input-history switch in the window's option object.
inline constexpr int32_t kComboInputHistoryOption = 2002;
// The selection history holds at most this many rows, and never more than a page less this many.
inline constexpr int32_t kComboSelectionHistoryMost = 8;
inline constexpr int32_t kComboSelectionHistoryPageMargin = 2;
// The separator of the texts of a history.
inline constexpr wchar_t kComboHistorySeparator = L'\n';

// The input history lives as the first rows of the drop-down, most recent first, and as the text `sHistoriqueSaisie`
// (each typed text once, "\n" between them); the selection history is the drop-down's recent-selection band. Each
// member is the combo's field of the same name with an "m_" prefix.
struct ComboHistories {
  int32_t bMemoriserHistoriqueSaisie = 0;
  int32_t bMemoriserHistoriqueSelection = 0;
  int32_t bHistoriqueSelectionModifie = 0;
  CChaine sHistoriqueSaisie;
  int32_t bHistoriqueSaisieModifie = 0;
};

}  // namespace ox

#endif  // CONTROLS_LIST_COMBO_COMBO_HISTORIES_H_
