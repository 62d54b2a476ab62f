// CInterfaceChampSaisie: the interface object of the whole edit family.
#ifndef CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_
#define CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_

#include "controls/base/interface_object.h"

class CChampSaisie;

// What other modules reach of an edit, the grouped edit and the other edits that derive from it. Like every
// interface object it keeps no state and forwards to its control.
class CInterfaceChampSaisie : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSaisie(CChampSaisie& saisie);
  CChampSaisie& Saisie() const;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_
