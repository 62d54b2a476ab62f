// CInterfaceChampForme: the interface object of a shape.
#ifndef CONTROLS_SIMPLE_SHAPE_SHAPE_INTERFACE_H_
#define CONTROLS_SIMPLE_SHAPE_SHAPE_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/shape_interface.h>

#include "controls/base/interface_object.h"

class CChampForme;

// What other modules and the language functions do with a shape: its kind, its values one by one and its
// smoothing.
class CInterfaceChampForme : public CInterfaceChamp {
 public:
  explicit CInterfaceChampForme(CChampForme& forme);
  CChampForme& Forme() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_SHAPE_TYPE_SLOTS, 141);
};

#endif  // CONTROLS_SIMPLE_SHAPE_SHAPE_INTERFACE_H_
