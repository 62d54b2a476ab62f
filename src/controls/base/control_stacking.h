// Stacking order, planes, layers and panes of a control.
#ifndef CONTROLS_BASE_CONTROL_STACKING_H_
#define CONTROLS_BASE_CONTROL_STACKING_H_

#include <stdint.h>

#include <vector>

namespace ox {

// A main layer of 0 puts the control on every layer.
inline constexpr int32_t kEveryLayer = 0;

// Where a control stands among its siblings and on which planes, layers and panes it shows. The container keeps
// the stacking array; the control keeps its numbers. Every control has a place in the stacking array, number 0
// included, so that removal by index stays consistent; moving one control recomputes only its own overlaps.
struct Stacking {
  int32_t nNumeroPlan = 0;          // stacking plane (property 77)
  int32_t nCouche = kEveryLayer;    // main layer
  std::vector<int32_t> tabCouches;  // further layers
  // Property 36: one plane, or a list of planes ("1,3"); the list is empty for a single value.
  int32_t nPlan = 0;
  std::vector<int32_t> tabPlans;
  // Panes (property 263): 0-based numbers of the panes that show the control; empty for none.
  std::vector<int32_t> tabVolets;
  bool bAttacheVolet = false;  // tied to the tab pane that holds it
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_STACKING_H_
