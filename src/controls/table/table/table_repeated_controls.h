// The code that repeats a set of controls on every row of a table-like control: the slots it registers for each
// control, the focus it keeps while another row is lent to the controls, the redraw lock around such a loan, the
// control under a point, the refresh after a resize, the mouse tracking and the order in which a row's slots are
// given to the controls. It reaches the object that repeats the controls through that object's `CHoteZoneRepetee`.
#ifndef CONTROLS_TABLE_TABLE_TABLE_REPEATED_CONTROLS_H_
#define CONTROLS_TABLE_TABLE_TABLE_REPEATED_CONTROLS_H_

#include <windows.h>

#include <stdint.h>

#include "controls/edit/edit/edit.h"
#include "controls/table/table/table_container_row_host.h"
#include "core/containers/linked_list.h"
#include "core/objects/counted_reference.h"

class CChamp;

namespace ox {

// The property that a control keeping a selection of its own stores per row in place of its value.
inline constexpr int32_t kRepeatedSelection = 132;

// The focus of the repeated controls, kept while another row is lent to them: the window that has the focus, the
// control of the set that holds it and, for an edit or a combo box, its text, caret and selection (the row lent
// gives the control its own text, which the user never typed). It owns the kept text.
struct EtatFocusRepetes {
  EtatFocusRepetes() = default;
  EtatFocusRepetes(const EtatFocusRepetes&) = delete;
  EtatFocusRepetes& operator=(const EtatFocusRepetes&) = delete;
  ~EtatFocusRepetes() { delete saisie.pclValeur; }

  HWND hFocus = nullptr;
  Reference<CChamp> focus;
  EditStateRecord saisie;
  bool bSaisie = false;
};

// One slot of a row as it is given to its control: the slot's column index, its property and its control.
struct AttributRepete {
  int32_t nIndice;
  int32_t nPropriete;
  CChamp* pclChamp;
};

// True for the controls whose per-row value is their selection (a toggle button's checked state), kept under
// `kRepeatedSelection`.
bool bGardeSelection(CChamp* pclChamp);
// The property a control keeps per row: its selection for one that keeps one, else its value.
int32_t nProprieteRepetee(CChamp* pclChamp);
// The order of a row's slots: the properties 61, 164, 57, 75 and 16 first, in that order, then by column index.
// Negative, zero or positive as a goes before, with or after b.
int32_t nCompareAttributs(const AttributRepete& a, const AttributRepete& b);

// Registers a control repeated on every row: the slot of its value (or of its selection) is made when the host has
// none. The host's value control keeps its value in the host's own cells; the controls whose value is their design
// caption (labels, plain buttons) and the controls holding controls get no slot.
void EnregistreControleRepete(CHoteZoneRepetee& hote, CChamp* pclChamp);

// Keeps the focus of the host's controls, and gives it back: the kept text, caret and selection, then the focus
// itself, without the control's entry running again (the user never left it). The text given back is the row's
// own: the caller holds its loading flag meanwhile, so that nothing is stored back from it.
void SauveFocusRepetes(CHoteZoneRepetee& hote, EtatFocusRepetes& etat);
void RestaureFocusRepetes(CHoteZoneRepetee& hote, EtatFocusRepetes& etat);

// Holds (true) or releases (false) the drawing of each control of a list.
void VerrouilleRedessinControles(CListeChainee<CChamp*>& liste, bool bVerrouille);

// The visible control of the host's set under a point of the set's area (the coordinates that the set's direct
// controls are placed in), the topmost first; null when none.
CChamp* pclControleSousPoint(CHoteZoneRepetee& hote, int32_t x, int32_t y);
// The same among a list of controls placed side by side in one area.
CChamp* pclControleSousPoint(CListeChainee<CChamp*>& liste, int32_t x, int32_t y);

// After a resize, each listed control that has a window redraws itself with the windows inside it.
void RafraichitControlesInternes(CListeChainee<CChamp*>& liste);

// The pointer moved to the point `b` (MAKELPARAM, in the set's area; `a` is the mouse keys, which the hover does not
// depend on): the control under the point shows the hover, the others lose it.
void SuitSourisRepetes(CHoteZoneRepetee& hote, WPARAM a, LPARAM b);

}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_REPEATED_CONTROLS_H_
