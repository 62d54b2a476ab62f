// CControleurTreeMap: the mouse of a tree map.
#ifndef CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_CONTROLLER_H_
#define CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_CONTROLLER_H_

#include <stdint.h>

#include "controls/base/standard_controller.h"
#include "core/strings/wide_string.h"

class CChampTreeMap;

// A press on an item selects it and raises event 129; moving over the items shows each one's tooltip; the
// deferred drawing of a large tree map runs on its posted message.
class CControleurTreeMap : public CControleurStandard {
 public:
  explicit CControleurTreeMap(CChampTreeMap* pclTreeMap);

  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  // Whether an item lies under the point, and which.
  bool bElementEnPoint(int32_t x, int32_t y, int32_t& nIndice);
  LRESULT OnDessinDiffere(WPARAM wParam, LPARAM lParam);

 private:
  CChampTreeMap& TreeMap() const;
  CChaine m_sBulle;
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_CONTROLLER_H_
