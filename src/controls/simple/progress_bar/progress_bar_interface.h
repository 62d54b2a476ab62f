// CInterfaceChampJauge: the interface object of a progress bar.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/progress_bar_interface.h>

#include "controls/base/interface_object.h"

class CChampJauge;

// What other modules set and read of a progress bar, in the slots of `IInterfaceChampJauge`: its value and bounds
// (without a repaint), its direction, value text, orientation, mode, picture layout and dial settings. Each
// operation acts on the bar it holds; only those that say so repaint.
class CInterfaceChampJauge : public CInterfaceChamp {
 public:
  explicit CInterfaceChampJauge(CChampJauge& jauge);
  CChampJauge& Jauge() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(134);
#define OX_PROGRESS_BAR_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_PROGRESS_BAR_TYPE_SLOTS(OX_PROGRESS_BAR_TYPE_SLOT_)
#undef OX_PROGRESS_BAR_TYPE_SLOT_
  OX_SLOTS_END(155);
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_
