// IInterfaceChampNotation: the type table of a rating control's interface object. It starts with the 134 slots
// that every control type shares (<ox220obj/control_type_interface.h>) and goes on with the rating's own
// operations from slot 134; the last one deletes the interface object.
// The library implements it (controls/simple/rating: CInterfaceChampNotation). Calling convention: stdcall with
// the object first.
#ifndef OX220OBJ_RATING_INTERFACE_H
#define OX220OBJ_RATING_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_RATING_TYPE_SLOTS(X)                                                            \
  /* 0 whole marks, 1 halves, 2 any value; the control repaints. */                              \
  X(134, int32_t, nGetModeValeur, (), ())                                                        \
  X(135, void, SetModeValeur, (int32_t nMode), (nMode))                                          \
  /* The mark image's size, loaded first when needed; 0 x 0 without a view or an image. */       \
  X(136, void, GetTailleImage, (int32_t* pnLargeur, int32_t* pnHauteur), (pnLargeur, pnHauteur)) \
  X(137, int32_t, nGetImageParMarque, (), ())                                                    \
  X(138, void, SetImageParMarque, (int32_t bParMarque), (bParMarque))                            \
  X(139, int32_t, nGetMarqueUnique, (), ())                                                      \
  X(140, void, SetMarqueUnique, (int32_t bUnique), (bUnique))                                    \
  /* Four places that do nothing. */                                                             \
  X(141, void, Reserve1, (), ())                                                                 \
  X(142, void, Reserve2, (), ())                                                                 \
  X(143, void, Reserve3, (), ())                                                                 \
  X(144, void, Reserve4, (), ())                                                                 \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */    \
  X(145, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampNotation : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_RATING_TYPE_SLOTS, 146);

  OX_INTERFACE_BODY(IInterfaceChampNotation)
};

#endif  // OX220OBJ_RATING_INTERFACE_H
