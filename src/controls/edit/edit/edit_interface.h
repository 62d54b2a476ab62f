// CInterfaceChampSaisie: the interface object of the whole edit family.
#ifndef CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_
#define CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/edit_interface.h>

#include "controls/base/interface_object.h"
#include "core/strings/wide_string.h"

class CChampSaisie;

// What other modules reach of an edit, the grouped edit and the other edits that derive from it: its value kind
// and VM type, its scrolling, its input options (select all, next control when full, mandatory input, zero as
// empty, empty as null), its currency conversion, its masks, its toolbar and completion options, and the options
// that its description keeps for the runtime. Each operation acts on the edit that the object holds; the edit's
// slots follow the shared ones in the order of `IInterfaceChampSaisie`, which callers see.
class CInterfaceChampSaisie : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSaisie(CChampSaisie& saisie);
  CChampSaisie& Saisie() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_EDIT_TYPE_SLOTS, 195);

 private:
  // The formatting toolbar follows its two options: attached while both are on, else hidden.
  void AppliqueBarreOutils();

  // The texts that the text getters answer, kept until the next call.
  CChaine m_sTexteMasque;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_INTERFACE_H_
