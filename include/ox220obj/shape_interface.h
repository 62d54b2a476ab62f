// IInterfaceChampForme: the type table of a shape's interface object. It starts with the 118 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the shape's own operations from slot
// 118; the last one deletes the interface object.
// The library implements it (controls/simple/shape: CInterfaceChampForme). Calling convention: stdcall with the
// object first.
#ifndef OX220OBJ_SHAPE_INTERFACE_H
#define OX220OBJ_SHAPE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SHAPE_TYPE_SLOTS(X)                                                          \
  /* The figure's kind, stored without a repaint. */                                          \
  X(118, void, SetGenreForme, (int32_t nGenre), (nGenre))                                     \
  X(119, int32_t, nGetGenreForme, (), ())                                                     \
  /* Value i of the figure; setting it repaints. */                                           \
  X(120, void, SetValeurForme, (int32_t i, int32_t nValeur), (i, nValeur))                    \
  X(121, int32_t, nGetValeurForme, (int32_t i), (i))                                          \
  /* Smoothing, stored without a repaint. */                                                  \
  X(122, void, SetLissage, (int32_t bLissage), (bLissage))                                    \
  X(123, int32_t, nGetLissage, (), ())                                                        \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(124, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampForme : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SHAPE_TYPE_SLOTS, 125);

  OX_INTERFACE_BODY(IInterfaceChampForme)
};

#endif  // OX220OBJ_SHAPE_INTERFACE_H
