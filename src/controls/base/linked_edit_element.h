// The role that an element opening an edit over itself plays for that edit.
#ifndef CONTROLS_BASE_LINKED_EDIT_ELEMENT_H_
#define CONTROLS_BASE_LINKED_EDIT_ELEMENT_H_

class CChampSaisie;

namespace ox {

// An element that shows its text in an edit opened over it (a status bar's pane): the edit tells it of each change
// of its value and asks it at each exit whether the exit may go on.
class ElementSaisieLiee {
 public:
  // The edit's value changed.
  virtual void SaisieLieeModifiee(CChampSaisie& saisie) = 0;
  // The edit is left: true lets the focus go.
  virtual bool bFinSaisieLiee(CChampSaisie& saisie) = 0;

 protected:
  ~ElementSaisieLiee() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_LINKED_EDIT_ELEMENT_H_
