// IInterfaceChampSpin: the type table of a spin button's interface object. It starts with the 134 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the spin's own operations, in their
// known order, from slot 134; the last one deletes the interface object. The library implements it
// (controls/simple/spin: CInterfaceChampSpin); the spreadsheet's and the tab control's navigation arrows and the
// language functions call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_SPIN_INTERFACE_H
#define OX220OBJ_SPIN_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SPIN_TYPE_SLOTS(X)                                                                        \
  X(134, int32_t, nGetValeur, (), ())                                                                      \
  X(135, int32_t, nGetMaximum, (), ())                                                                     \
  X(136, int32_t, nGetMinimum, (), ())                                                                     \
  X(137, int32_t, nGetPas, (), ())                                                                         \
  X(138, OXBOOL, bGetBoucle, (), ())                                                                       \
  /* The repeat timings as set: milliseconds, or -1 for the system keyboard's delay and rate. */           \
  X(139, int32_t, nGetDelaiRepetition, (), ())                                                             \
  X(140, int32_t, nGetIntervalleRepetition, (), ())                                                        \
  /* A text of the description; the empty text for none, never null. */                                    \
  X(141, const wchar_t*, pszGetTexte, (), ())                                                              \
  /* Two queries that a spin answers with 0. */                                                            \
  X(142, int32_t, nGetRequete1, (), ())                                                                    \
  X(143, int32_t, nGetRequete2, (), ())                                                                    \
  X(144, int32_t, nGetReserve, (), ())                                                                     \
  /* 0 horizontal, other vertical. */                                                                      \
  X(145, int32_t, nGetOrientation, (), ())                                                                 \
  /* Stores the value, then lowers it to the maximum and raises it to the minimum. */                      \
  X(146, void, SetValeur, (int32_t nValeur), (nValeur))                                                    \
  /* A maximum below the minimum lowers the minimum; a minimum above the maximum raises the maximum. */    \
  X(147, void, SetMaximum, (int32_t nMaximum), (nMaximum))                                                 \
  X(148, void, SetMinimum, (int32_t nMinimum), (nMinimum))                                                 \
  X(149, void, SetPas, (int32_t nPas), (nPas))                                                             \
  X(150, void, SetBoucle, (OXBOOL bBoucle), (bBoucle))                                                     \
  /* Below 1: the system keyboard's delay, or its rate. */                                                 \
  X(151, void, SetDelaiRepetition, (int32_t nDelai), (nDelai))                                             \
  X(152, void, SetIntervalleRepetition, (int32_t nIntervalle), (nIntervalle))                              \
  /* Taken and ignored. */                                                                                 \
  X(153, void, SetOption1, (int32_t nValeur), (nValeur))                                                   \
  X(154, void, SetBorneAvantPas, (OXBOOL bBorne), (bBorne))                                                \
  X(155, void, SetOption2, (int32_t nValeur), (nValeur))                                                   \
  X(156, void, SetOption3, (int32_t nValeur), (nValeur))                                                   \
  /* Lays the buttons out again and repaints. */                                                           \
  X(157, void, SetOrientation, (int32_t nOrientation), (nOrientation))                                     \
  /* The interface object of the control that embeds the spin, with a reference; null without an owner. */ \
  X(158, IInterfaceChampType*, pclGetInterfaceProprietaire, (), ())                                        \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */              \
  X(159, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampSpin : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SPIN_TYPE_SLOTS, 160);

  OX_INTERFACE_BODY(IInterfaceChampSpin)
};

#endif  // OX220OBJ_SPIN_INTERFACE_H
