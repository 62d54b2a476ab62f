// IInterfaceChampSpin: the type table of a spin button's interface object. It starts with the 118 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the spin's own operations, in their
// known order, from slot 118; the last one deletes the interface object. The library implements it
// (controls/simple/spin: CInterfaceChampSpin); the spreadsheet's and the tab control's navigation arrows and the
// language functions call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_SPIN_INTERFACE_H
#define OX220OBJ_SPIN_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SPIN_TYPE_SLOTS(X)                                                                        \
  X(118, int32_t, nGetValeur, (), ())                                                                      \
  X(119, int32_t, nGetMaximum, (), ())                                                                     \
  X(120, int32_t, nGetMinimum, (), ())                                                                     \
  X(121, int32_t, nGetPas, (), ())                                                                         \
  X(122, OXBOOL, bGetBoucle, (), ())                                                                       \
  /* The repeat timings as set: milliseconds, or -1 for the system keyboard's delay and rate. */           \
  X(123, int32_t, nGetDelaiRepetition, (), ())                                                             \
  X(124, int32_t, nGetIntervalleRepetition, (), ())                                                        \
  /* A text of the description; the empty text for none, never null. */                                    \
  X(125, const wchar_t*, pszGetTexte, (), ())                                                              \
  /* Two queries that a spin answers with 0. */                                                            \
  X(126, int32_t, nGetRequete1, (), ())                                                                    \
  X(127, int32_t, nGetRequete2, (), ())                                                                    \
  X(128, int32_t, nGetReserve, (), ())                                                                     \
  /* 0 horizontal, other vertical. */                                                                      \
  X(129, int32_t, nGetOrientation, (), ())                                                                 \
  /* Stores the value, then lowers it to the maximum and raises it to the minimum. */                      \
  X(130, void, SetValeur, (int32_t nValeur), (nValeur))                                                    \
  /* A maximum below the minimum lowers the minimum; a minimum above the maximum raises the maximum. */    \
  X(131, void, SetMaximum, (int32_t nMaximum), (nMaximum))                                                 \
  X(132, void, SetMinimum, (int32_t nMinimum), (nMinimum))                                                 \
  X(133, void, SetPas, (int32_t nPas), (nPas))                                                             \
  X(134, void, SetBoucle, (OXBOOL bBoucle), (bBoucle))                                                     \
  /* Below 1: the system keyboard's delay, or its rate. */                                                 \
  X(135, void, SetDelaiRepetition, (int32_t nDelai), (nDelai))                                             \
  X(136, void, SetIntervalleRepetition, (int32_t nIntervalle), (nIntervalle))                              \
  /* Taken and ignored. */                                                                                 \
  X(137, void, SetOption1, (int32_t nValeur), (nValeur))                                                   \
  X(138, void, SetBorneAvantPas, (OXBOOL bBorne), (bBorne))                                                \
  X(139, void, SetOption2, (int32_t nValeur), (nValeur))                                                   \
  X(140, void, SetOption3, (int32_t nValeur), (nValeur))                                                   \
  /* Lays the buttons out again and repaints. */                                                           \
  X(141, void, SetOrientation, (int32_t nOrientation), (nOrientation))                                     \
  /* The interface object of the control that embeds the spin, with a reference; null without an owner. */ \
  X(142, IInterfaceChampType*, pclGetInterfaceProprietaire, (), ())                                        \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */              \
  X(143, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampSpin : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SPIN_TYPE_SLOTS, 144);

  OX_INTERFACE_BODY(IInterfaceChampSpin)
};

#endif  // OX220OBJ_SPIN_INTERFACE_H
