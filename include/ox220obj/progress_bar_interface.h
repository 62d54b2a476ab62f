// IInterfaceChampJauge: the type table of a progress bar's interface object. It starts with the 118 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the bar's own operations, in
// their known order, from slot 118; the last one deletes the interface object. None repaints unless it says so.
// The library implements it (controls/simple/progress_bar: CInterfaceChampJauge); the language functions and the
// table's progress-bar cells call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_PROGRESS_BAR_INTERFACE_H
#define OX220OBJ_PROGRESS_BAR_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_PROGRESS_BAR_TYPE_SLOTS(X)                                                   \
  /* The value, kept inside the bounds. */                                                    \
  X(118, void, SetValeur, (double dValeur), (dValeur))                                        \
  /* A bound that would cross the other one is refused. */                                    \
  X(119, void, SetMaximum, (double dMaximum), (dMaximum))                                     \
  X(120, void, SetMinimum, (double dMinimum), (dMinimum))                                     \
  /* The bar grows from the right, or from the top; repaints. */                              \
  X(121, void, SetSensInverse, (int32_t bInverse), (bInverse))                                \
  X(122, void, SetAfficheValeur, (int32_t bAffiche), (bAffiche))                              \
  X(123, int32_t, nGetAfficheValeur, (), ())                                                  \
  X(124, int32_t, nGetSansTexteAZero, (), ())                                                 \
  X(125, void, SetSansTexteAZero, (int32_t bSans), (bSans))                                   \
  X(126, void, SetOrientation, (int32_t nOrientation), (nOrientation))                        \
  X(127, int32_t, nGetOrientation, (), ())                                                    \
  /* 0 normal, 1 centred on zero; repaints. */                                                \
  X(128, void, SetMode, (int32_t nMode), (nMode))                                             \
  X(129, int32_t, nGetMode, (), ())                                                           \
  /* How the bar's picture lies over the bar; repaints. */                                    \
  X(130, void, SetAncrageImage, (int32_t nAncrage), (nAncrage))                               \
  X(131, int32_t, nGetAncrageImage, (), ())                                                   \
  X(132, void, SetImageEtiree, (int32_t bEtiree), (bEtiree))                                  \
  X(133, int32_t, nGetImageEtiree, (), ())                                                    \
  X(134, void, SetCadranCumulatif, (int32_t bCumulatif), (bCumulatif))                        \
  X(135, int32_t, nGetCadranCumulatif, (), ())                                                \
  /* How many painting places later the needle is drawn; negative counts as 0; repaints. */   \
  X(136, void, SetDecalageAiguille, (int32_t nDecalage), (nDecalage))                         \
  X(137, int32_t, nGetDecalageAiguille, (), ())                                               \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(138, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampJauge : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_PROGRESS_BAR_TYPE_SLOTS, 139);

  OX_INTERFACE_BODY(IInterfaceChampJauge)
};

#endif  // OX220OBJ_PROGRESS_BAR_INTERFACE_H
