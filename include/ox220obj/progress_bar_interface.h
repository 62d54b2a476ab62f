// IInterfaceChampJauge: the type table of a progress bar's interface object. It starts with the 134 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the bar's own operations, in
// their known order, from slot 134; the last one deletes the interface object. None repaints unless it says so.
// The library implements it (controls/simple/progress_bar: CInterfaceChampJauge); the language functions and the
// table's progress-bar cells call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_PROGRESS_BAR_INTERFACE_H
#define OX220OBJ_PROGRESS_BAR_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_PROGRESS_BAR_TYPE_SLOTS(X)                                                   \
  /* The value, kept inside the bounds. */                                                    \
  X(134, void, SetValeur, (double dValeur), (dValeur))                                        \
  /* A bound that would cross the other one is refused. */                                    \
  X(135, void, SetMaximum, (double dMaximum), (dMaximum))                                     \
  X(136, void, SetMinimum, (double dMinimum), (dMinimum))                                     \
  /* The bar grows from the right, or from the top; repaints. */                              \
  X(137, void, SetSensInverse, (int32_t bInverse), (bInverse))                                \
  X(138, void, SetAfficheValeur, (int32_t bAffiche), (bAffiche))                              \
  X(139, int32_t, nGetAfficheValeur, (), ())                                                  \
  X(140, int32_t, nGetSansTexteAZero, (), ())                                                 \
  X(141, void, SetSansTexteAZero, (int32_t bSans), (bSans))                                   \
  X(142, void, SetOrientation, (int32_t nOrientation), (nOrientation))                        \
  X(143, int32_t, nGetOrientation, (), ())                                                    \
  /* 0 normal, 1 centred on zero; repaints. */                                                \
  X(144, void, SetMode, (int32_t nMode), (nMode))                                             \
  X(145, int32_t, nGetMode, (), ())                                                           \
  /* How the bar's picture lies over the bar; repaints. */                                    \
  X(146, void, SetAncrageImage, (int32_t nAncrage), (nAncrage))                               \
  X(147, int32_t, nGetAncrageImage, (), ())                                                   \
  X(148, void, SetImageEtiree, (int32_t bEtiree), (bEtiree))                                  \
  X(149, int32_t, nGetImageEtiree, (), ())                                                    \
  X(150, void, SetCadranCumulatif, (int32_t bCumulatif), (bCumulatif))                        \
  X(151, int32_t, nGetCadranCumulatif, (), ())                                                \
  /* How many painting places later the needle is drawn; negative counts as 0; repaints. */   \
  X(152, void, SetDecalageAiguille, (int32_t nDecalage), (nDecalage))                         \
  X(153, int32_t, nGetDecalageAiguille, (), ())                                               \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(154, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampJauge : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_PROGRESS_BAR_TYPE_SLOTS, 155);

  OX_INTERFACE_BODY(IInterfaceChampJauge)
};

#endif  // OX220OBJ_PROGRESS_BAR_INTERFACE_H
