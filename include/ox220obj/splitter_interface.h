// IInterfaceChampSeparateur: the type table of a splitter's interface object. It starts with the 134 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the splitter's own operations
// from slot 134; the last one deletes the interface object. The library implements it (controls/simple/splitter:
// CInterfaceChampSeparateur). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_SPLITTER_INTERFACE_H
#define OX220OBJ_SPLITTER_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

class IParamImage;

#define OX220OBJ_SPLITTER_TYPE_SLOTS(X)                                                       \
  /* Whether the bar's position is saved at closing and restored at the next opening. */      \
  X(134, void, SetMemorisePosition, (OXBOOL bMemorise), (bMemorise))                          \
  X(135, OXBOOL, bGetMemorisePosition, (), ())                                                \
  /* The display parameters of the bar's picture, with a reference added. */                  \
  X(136, IParamImage*, pclGetParamImage, (), ())                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(137, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampSeparateur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SPLITTER_TYPE_SLOTS, 138);

  OX_INTERFACE_BODY(IInterfaceChampSeparateur)
};

#endif  // OX220OBJ_SPLITTER_INTERFACE_H
