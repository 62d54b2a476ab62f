// What a window's key routing asks of the control that has the keyboard focus, before it decides whether a key
// moves the focus, presses a button or belongs to the control. Each kind of control that keeps some keys for
// itself (edits, combo boxes, calendars, tables) implements it; a control without it keeps none of them.
#ifndef CONTROLS_BASE_KEY_ROUTING_H_
#define CONTROLS_BASE_KEY_ROUTING_H_

#include <stdint.h>

class CChamp;

namespace ox {

class KeyRouting {
 public:
  // An edit of several lines: Enter and Ctrl+Tab stay in it.
  virtual bool bSaisieMultiligne() { return false; }
  // An edit that keeps Tab (its Tab flag).
  virtual bool bGardeTabulation() { return false; }
  // An edit whose pop-up list shows, or a combo box whose list is dropped down: Enter goes to the list.
  virtual bool bGardeEntree() { return false; }
  // An edit that offers its input history: Down opens it.
  virtual bool bOffreHistorique() { return false; }
  // A rich-text edit: Ctrl+Tab belongs to the window.
  virtual bool bTexteRiche() { return false; }
  // The in-place editor of a table cell, and of a table column.
  virtual bool bEditeurCellule() { return false; }
  virtual bool bEditeurColonne() { return false; }
  // A calendar whose own Enter flag is set.
  virtual bool bCalendrierGardeEntree() { return false; }
  // An edit owned by a table whose flag lets plain Delete reach the window's shortcuts.
  virtual bool bSuppressionVersRaccourcis() { return false; }
  // Ends the in-place editing of the cell without validation (Escape).
  virtual void AnnuleSaisieCellule() {}
  // Closes the control's pop-up (its list, its history) for the reason (3: cancel); true when one was shown.
  virtual bool bFermePopup(int32_t /*nRaison*/) { return false; }

 protected:
  ~KeyRouting() = default;
};

// The control's answers, or null for a control that keeps no key.
inline KeyRouting* pclRoutageTouches(CChamp* pclChamp);

}  // namespace ox

#include "controls/base/control.h"

namespace ox {
inline KeyRouting* pclRoutageTouches(CChamp* pclChamp) { return dynamic_cast<KeyRouting*>(pclChamp); }
}  // namespace ox

#endif  // CONTROLS_BASE_KEY_ROUTING_H_
