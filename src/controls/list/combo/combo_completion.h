// The completion of the text typed into a combo box: the text as typed, with the user's letter case.
#ifndef CONTROLS_LIST_COMBO_COMBO_COMPLETION_H_
#define CONTROLS_LIST_COMBO_COMBO_COMPLETION_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// While the user types, the text is completed with the first row that begins with it, the completed tail stays
// selected, and the part before the caret keeps the user's case. Each member is the combo's field of the same name
// with an "m_" prefix.
struct ComboCompletion {
  int32_t bCompletionAuto = 1;  // typed text is completed from the rows
  CChaine sTexteSaisi;          // the text as the user typed it
  // The search ignores case while this is set and the typed text holds no capital; the first Delete or Backspace
  // clears it for the rest of the combo's life.
  int32_t bCompleter = 1;
  int32_t bCaractereTransmis = 0;  // the combo is handing a typed character to its edit part
  int32_t bCompletionEnCours = 0;  // the completion runs: the text it puts in is not completed again
  // The combo is putting its current row's text into its edit part: the change that follows needs no search for
  // the row, which is known (and, among rows of the same text, is not always the first).
  int32_t bTexteDeLaLigne = 0;
};

}  // namespace ox

#endif  // CONTROLS_LIST_COMBO_COMBO_COMPLETION_H_
