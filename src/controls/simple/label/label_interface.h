// CInterfaceChampLibelle: the interface object of a static text. Besides what every control's interface object
// offers, it gives the language functions the label's text effect, its effect kind, whether the label is a
// window's title, its mask text and its auxiliary record, in the slots of `IInterfaceChampLibelle`.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/label_interface.h>

#include "controls/base/interface_object.h"

class CChampLibelle;

class CInterfaceChampLibelle : public CInterfaceChamp {
 public:
  explicit CInterfaceChampLibelle(CChampLibelle& libelle);

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_LABEL_TYPE_SLOTS, 140);

 private:
  CChampLibelle& Libelle() const;
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_
