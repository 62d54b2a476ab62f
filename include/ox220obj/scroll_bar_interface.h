// IInterfaceChampAscenseur: the type table of a scroll bar's interface object, shared by the range scroll bar. It
// starts with the 134 slots that every control type shares (<ox220obj/control_type_interface.h>) and goes on with
// the scroll bar's own operations, in their known order, from slot 134; the last one deletes the interface object.
// The library implements it (controls/simple/scroll_bar: CInterfaceChampAscenseur); the VM and the language
// functions call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_SCROLL_BAR_INTERFACE_H
#define OX220OBJ_SCROLL_BAR_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SCROLL_BAR_TYPE_SLOTS(X)                                                                            \
  X(134, void, SetOrientation, (OXBOOL bVerticale), (bVerticale))                                                    \
  /* 1 for a vertical bar, 0 for a horizontal one. */                                                                \
  X(135, int32_t, nGetOrientation, (), ())                                                                           \
  X(136, void, SetBornes, (int32_t nMinimum, int32_t nMaximum, int32_t nPage), (nMinimum, nMaximum, nPage))          \
  X(137, int32_t, nGetPositionAscenseur, (), ())                                                                     \
  X(138, void, SetPositionAscenseur, (int32_t nPosition, OXBOOL bRedessine), (nPosition, bRedessine))                \
  /* Milliseconds before the auto-repeat and between its steps; below 1, the system's values. */                     \
  X(139, void, SetRepetition, (int32_t nDelai, int32_t nIntervalle), (nDelai, nIntervalle))                          \
  /* The settings, -1 standing for the system's value. */                                                            \
  X(140, void, GetRepetition, (int32_t* pnDelai, int32_t* pnIntervalle), (pnDelai, pnIntervalle))                    \
  X(141, void, GetBornes, (int32_t* pnMinimum, int32_t* pnMaximum, int32_t* pnPage), (pnMinimum, pnMaximum, pnPage)) \
  /* The part at a client point: 0 first arrow, 1 before the thumb, 2 thumb, 3 after it, 4 second arrow, 5 out. */   \
  X(142, int32_t, nGetZone, (int32_t x, int32_t y), (x, y))                                                          \
  X(143, int32_t, nPositionDepuisPoint, (int32_t x, int32_t y), (x, y))                                              \
  /* Does nothing. */                                                                                                \
  X(144, void, Reserve, (int32_t nArgument), (nArgument))                                                            \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                        \
  X(145, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampAscenseur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SCROLL_BAR_TYPE_SLOTS, 146);

  OX_INTERFACE_BODY(IInterfaceChampAscenseur)
};

#endif  // OX220OBJ_SCROLL_BAR_INTERFACE_H
