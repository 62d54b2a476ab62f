// CControleurArbre: the controller of a tree view.
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_VIEW_CONTROLLER_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_VIEW_CONTROLLER_H_

#include "controls/table/table/table_controller.h"

class CChampArbre;

// The table's controller with the tree view's notifications around its handling: the click (18) after a left
// press that started no in-place edit, or on the release over an empty tree; the check-box change (17) on a
// press on an item's check box or the space bar in caption mode; the right press (30), which selects the row under
// the mouse first when the control has no context menu.
class CControleurArbre : public CControleurTable {
 public:
  explicit CControleurArbre(CChampArbre* pclArbre);

  CChampArbre* pclGetArbre() const;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;

  // Set while a left press is handled; the start of an in-place edit sends the click itself and clears it.
  int32_t m_bClicEnAttente = 0;
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_VIEW_CONTROLLER_H_
