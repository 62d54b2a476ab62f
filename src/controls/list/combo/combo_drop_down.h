// The state of a combo box's drop-down: open or closing, its button, the text before it opened, its own width and
// the pop-up window that may stand in its place.
#ifndef CONTROLS_LIST_COMBO_COMBO_DROP_DOWN_H_
#define CONTROLS_LIST_COMBO_COMBO_DROP_DOWN_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;

namespace ox {

// Why a combo's drop-down opens or closes. The reason decides whether the opening event is raised, whether the
// combo's own row goes back into the list on closing, and whether the closed event is raised.
enum ComboReason : int32_t {
  kComboReasonCode = 0,        // the control's own code, the window frame, the combo's view
  kComboReasonKeyboard = 1,    // opened by the keyboard; closed by a click outside the drop-down
  kComboReasonMouse = 2,       // opened by the mouse; closed after a row was chosen with the mouse
  kComboReasonEscape = 3,      // Escape; a click in the window outside the drop-down
  kComboReasonProgram = 4,     // opened by a language function; closed by Enter
  kComboReasonFocusLost = 5,   // the edit part lost the focus, or the combo's view
  kComboReasonFrame = 6,       // the window frame's message handling
  kComboReasonFunction = 7,    // closed by a language function
  kComboReasonPopupEnded = 8,  // the pop-up window that served as the drop-down ended
};

// The drop-down's state: what the view draws (button pressed, open, hot), what the opening and the closing keep
// between their steps, and the pop-up window mode, which is on while `sFenetrePopup` names a window. Each member is
// the combo's field of the same name with an "m_" prefix.
struct ComboDropDown {
  int32_t bBoutonEnfonce = 0;  // the button is drawn pressed
  // The drop-down is open, as last noted when it opened or closed; the open state itself in the pop-up mode.
  int32_t bListeOuverte = 0;
  int32_t bSurvol = 0;          // the mouse is over the control
  int32_t bListeAPreparer = 1;  // never opened yet: the list has not measured its widest row
  // The application handled the opening: cleared before the opening event, set through `SetMarqueOuverture`; in
  // the pop-up mode it stops the opening.
  int32_t bOuvertureTraitee = 0;
  int32_t bFermetureEnCours = 0;      // `FermeListeDeroulante` runs
  int32_t bLargeurListePropre = 0;    // the drop-down opens at its own designed width
  CChaine sTexteAvantOuverture;       // the edit part's text when the drop-down opened
  int32_t bTexteAvantOuverture = 0;   // that text is to be put back
  CValeur clValeurSaisie;             // the combo's value when the drop-down opened; Escape puts it back
  CChaine sFenetrePopup;              // the window that serves as the drop-down; empty: the native drop-down
  CChamp* pclFenetrePopup = nullptr;  // kept, set by no operation of the combo
  int32_t bPopupOuverte = 0;          // kept, set by no operation of the combo
};

}  // namespace ox

#endif  // CONTROLS_LIST_COMBO_COMBO_DROP_DOWN_H_
