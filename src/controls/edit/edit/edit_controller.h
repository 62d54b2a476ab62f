// CControleurSaisieBase and CControleurSaisie: the controllers of plain and rich-text edits.
#ifndef CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_
#define CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampSaisie;

// Turns the messages of a plain edit's window into the edit's keyboard, focus, mouse, clipboard and scrolling
// operations; every other message goes on to the ordinary controller and then to the system's edit procedure.
class CControleurSaisieBase : public CControleurStandard {
 public:
  explicit CControleurSaisieBase(CChampSaisie* pclSaisie);
  CChampSaisie* pclGetSaisie() const;
  const Carte& CarteMessages() const override;

  // The system's edit draws its text, caret and selection itself, on the background that its colour message gives.
  LRESULT OnPeinture(WPARAM wParam, LPARAM lParam);
  // The window's own colour message, which its parent hands back to it: the view's colours.
  LRESULT OnCouleurs(WPARAM wParam, LPARAM lParam);
};

// The rich-text edit's controller: the plain one and one word of its own.
class CControleurSaisie : public CControleurSaisieBase {
 public:
  using CControleurSaisieBase::CControleurSaisieBase;

 protected:
  int32_t m_nMot = 0;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_
