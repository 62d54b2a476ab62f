// IInterfaceChampPotentiometre: the type table of a slider's interface object. It starts with the 134 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the slider's own operations, in
// their known order, from slot 134; the last one deletes the interface object. None repaints unless it says so.
// The library implements it (controls/simple/slider: CInterfaceChampPotentiometre). Calling convention: stdcall
// with the object first.
#ifndef OX220OBJ_SLIDER_INTERFACE_H
#define OX220OBJ_SLIDER_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_SLIDER_TYPE_SLOTS(X)                                                                       \
  X(134, OXBOOL, bGetGraduationsAvant, (), ())                                                              \
  X(135, OXBOOL, bGetGraduationsApres, (), ())                                                              \
  X(136, int32_t, nGetPas, (), ())                                                                          \
  X(137, void, SetGraduationsAvant, (OXBOOL bAvant), (bAvant))                                              \
  X(138, void, SetGraduationsApres, (OXBOOL bApres), (bApres))                                              \
  /* 1 the plain thumb, 2 to 9 a built-in picture; lays the slider out again and repaints. */               \
  X(139, void, SetTypeCurseur, (int32_t nType), (nType))                                                    \
  X(140, int32_t, nGetTypeCurseur, (), ())                                                                  \
  X(141, void, SetPas, (int32_t nPas), (nPas))                                                              \
  /* Milliseconds; below 1 asks the system keyboard's delay or speed. */                                    \
  X(142, void, SetDelais, (int32_t nDelaiInitial, int32_t nIntervalle), (nDelaiInitial, nIntervalle))       \
  /* As stored: -1 for the system keyboard's. */                                                            \
  X(143, void, GetDelais, (int32_t* pnDelaiInitial, int32_t* pnIntervalle), (pnDelaiInitial, pnIntervalle)) \
  X(144, void, Neutre1, (), ())                                                                             \
  X(145, void, SetOptionA, (int32_t nOption), (nOption))                                                    \
  X(146, int32_t, nGetOptionA, (), ())                                                                      \
  X(147, void, SetOptionB, (int32_t nOption), (nOption))                                                    \
  X(148, int32_t, nGetOptionB, (), ())                                                                      \
  X(149, int32_t, nUn, (), ())                                                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */               \
  X(150, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampPotentiometre : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_SLIDER_TYPE_SLOTS, 151);

  OX_INTERFACE_BODY(IInterfaceChampPotentiometre)
};

#endif  // OX220OBJ_SLIDER_INTERFACE_H
