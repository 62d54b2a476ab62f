// IInterfaceChampLibelle: the type table of a static text's interface object. It starts with the 134 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the label's own operations, in
// their known order, from slot 134; the last one deletes the interface object. The library implements it
// (controls/simple/label: CInterfaceChampLibelle); the VM and the language functions call it by place. Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_LABEL_INTERFACE_H
#define OX220OBJ_LABEL_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_LABEL_TYPE_SLOTS(X)                                                                     \
  /* The text effect with a reference added; a blinking effect is made first when the label has none. */ \
  X(134, void*, pclGetEffet, (), ())                                                                     \
  /* Kinds count from 0 here (0 scrolling, 1 blinking... as the language numbers them). */               \
  X(135, void, SetGenreEffet, (int32_t nGenre), (nGenre))                                                \
  X(136, OXBOOL, bEstTitre, (), ())                                                                      \
  /* The mask text of the mask object; the label then repaints. */                                       \
  X(137, void, SetTexteMasque, (const wchar_t* pszTexte), (pszTexte))                                    \
  /* The auxiliary record, made on the first request. */                                                 \
  X(138, void*, pclGetAuxiliaire, (), ())                                                                \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */            \
  X(139, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampLibelle : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_LABEL_TYPE_SLOTS, 140);

  OX_INTERFACE_BODY(IInterfaceChampLibelle)
};

#endif  // OX220OBJ_LABEL_INTERFACE_H
