// CInterfaceChampSeparateur: the interface object of a splitter.
#ifndef CONTROLS_SIMPLE_SPLITTER_SPLITTER_INTERFACE_H_
#define CONTROLS_SIMPLE_SPLITTER_SPLITTER_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/splitter_interface.h>

#include "controls/base/interface_object.h"

class CChampSeparateur;

// Whether the splitter remembers its position, and its picture's display parameters.
class CInterfaceChampSeparateur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSeparateur(CChampSeparateur& separateur);
  CChampSeparateur& Separateur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }
  // A move of the bar takes its attached controls with it and updates the window at once.
  void OXSTDCALL SetPosition(int32_t x, int32_t y) override;

  OX_SLOTS_CONTINUE(134);
#define OX_SPLITTER_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_SPLITTER_TYPE_SLOTS(OX_SPLITTER_TYPE_SLOT_)
#undef OX_SPLITTER_TYPE_SLOT_
  OX_SLOTS_END(138);
};

#endif  // CONTROLS_SIMPLE_SPLITTER_SPLITTER_INTERFACE_H_
