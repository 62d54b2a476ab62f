// IInterfaceChampForme: the type table of a shape's interface object. It starts with the 134 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the shape's own operations from slot
// 134; the last one deletes the interface object.
// The library implements it (controls/simple/shape: CInterfaceChampForme). Calling convention: stdcall with the
// object first.
#ifndef OX220OBJ_SHAPE_INTERFACE_H
#define OX220OBJ_SHAPE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SHAPE_TYPE_SLOTS(X)                                                          \
  /* The figure's kind, stored without a repaint. */                                          \
  X(134, void, SetGenreForme, (int32_t nGenre), (nGenre))                                     \
  X(135, int32_t, nGetGenreForme, (), ())                                                     \
  /* Value i of the figure; setting it repaints. */                                           \
  X(136, void, SetValeurForme, (int32_t i, int32_t nValeur), (i, nValeur))                    \
  X(137, int32_t, nGetValeurForme, (int32_t i), (i))                                          \
  /* Smoothing, stored without a repaint. */                                                  \
  X(138, void, SetLissage, (int32_t bLissage), (bLissage))                                    \
  X(139, int32_t, nGetLissage, (), ())                                                        \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(140, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampForme : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SHAPE_TYPE_SLOTS, 141);

  OX_INTERFACE_BODY(IInterfaceChampForme)
};

#endif  // OX220OBJ_SHAPE_INTERFACE_H
