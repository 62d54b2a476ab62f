// CControleurZoneRepetee: the mouse of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_CONTROLLER_H_
#define CONTROLS_LOOPER_LOOPER_CONTROLLER_H_

#include "controls/table/table/table_controller.h"

class CChampZoneRepetee;

// The table's controller with the looper's mouse: a press on a repetition's grip starts dragging its extent; a
// press in a row makes it the caret row and gives the input to the template control under the point, which the
// live row then holds there. Escape during a drag puts the extent back; other keys stay the table's, whose neighbour
// rows the looper answers.
// TODO(tree): the hover, the context menu, the drag and drop and the click option's rules come with the looper's
// controller.
class CControleurZoneRepetee : public CControleurTable {
 public:
  explicit CControleurZoneRepetee(CChampZoneRepetee* pclZone);

  CChampZoneRepetee* pclGetZoneRepetee() const;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
};

#endif  // CONTROLS_LOOPER_LOOPER_CONTROLLER_H_
