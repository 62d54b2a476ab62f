// IInterfaceChampPotentiometreRotatif: the type table of a rotary slider's interface object: the slider's table
// (<ox220obj/slider_interface.h>, whose slot 150 deletes the object here too), then the knob's own operations from
// slot 151; the last one deletes the interface object. Angles are whole degrees, clockwise from the positive x
// axis. The library implements it (controls/simple/slider: CInterfaceChampPotentiometreRotatif). Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_ROTARY_SLIDER_INTERFACE_H
#define OX220OBJ_ROTARY_SLIDER_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/slider_interface.h>

#define OX220OBJ_ROTARY_SLIDER_TYPE_SLOTS(X)                                                       \
  /* Brought into [0, 360). */                                                                     \
  X(151, void, SetAngleDebut, (int32_t nAngle), (nAngle))                                          \
  /* Brought into [start, start + 360]. */                                                         \
  X(152, void, SetAngleFin, (int32_t nAngle), (nAngle))                                            \
  /* Brought into [0, 360). */                                                                     \
  X(153, void, SetRotation, (int32_t nRotation), (nRotation))                                      \
  /* 1 a line, 2 a dot. */                                                                         \
  X(154, void, SetGenreIndicateur, (int32_t nGenre), (nGenre))                                     \
  X(155, void, SetCouleurBouton, (uint32_t nCouleur), (nCouleur))                                  \
  X(156, int32_t, nGetRotation, (), ())                                                            \
  X(157, int32_t, nGetAngleDebut, (), ())                                                          \
  X(158, int32_t, nGetAngleFin, (), ())                                                            \
  X(159, int32_t, nGetGenreIndicateur, (), ())                                                     \
  X(160, uint32_t, nGetCouleurBouton, (), ())                                                      \
  /* A slider's description (type word first), as the next slot writes it; false when it fails. */ \
  X(161, OXBOOL, bLitDescription, (const uint8_t* pOctets, int32_t nTaille), (pOctets, nTaille))   \
  /* Answers the bytes needed, and copies them when the capacity is enough. */                     \
  X(162, int32_t, nEcritDescription, (uint8_t* pOctets, int32_t nCapacite), (pOctets, nCapacite))  \
  X(163, void, DetruitInterfaceRotatif, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampPotentiometreRotatif : public IInterfaceChampPotentiometre {
 public:
  OX_SLOTS_CONTINUE(151);
#define OX220OBJ_ROTARY_SLIDER_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;
  OX220OBJ_ROTARY_SLIDER_TYPE_SLOTS(OX220OBJ_ROTARY_SLIDER_TYPE_SLOT_)
#undef OX220OBJ_ROTARY_SLIDER_TYPE_SLOT_
  OX_SLOTS_END(164);

  OX_INTERFACE_BODY(IInterfaceChampPotentiometreRotatif)
};

#endif  // OX220OBJ_ROTARY_SLIDER_INTERFACE_H
