// CInterfaceChampNotation: the interface object of a rating control.
#ifndef CONTROLS_SIMPLE_RATING_RATING_INTERFACE_H_
#define CONTROLS_SIMPLE_RATING_RATING_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/rating_interface.h>

#include "controls/base/interface_object.h"

class CChampNotation;

// What other modules set and read of a rating control, in the slots of `IInterfaceChampNotation`: its value mode,
// its image's size and how the image and the filled marks are laid out.
class CInterfaceChampNotation : public CInterfaceChamp {
 public:
  explicit CInterfaceChampNotation(CChampNotation& notation);
  CChampNotation& Notation() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_RATING_TYPE_SLOTS, 146);
};

#endif  // CONTROLS_SIMPLE_RATING_RATING_INTERFACE_H_
