// IInterfaceChampBouton: the type table of a push button's interface object. It starts with the 118 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the button's own operations,
// in their known order, from slot 118; the last one deletes the interface object. The library implements it
// (controls/simple/button: CInterfaceChampBouton); the VM and the language functions call it by place. Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_BUTTON_INTERFACE_H
#define OX220OBJ_BUTTON_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_BUTTON_TYPE_SLOTS(X)                                                                       \
  X(118, OXBOOL, bEstBoutonValidation, (), ())                                                              \
  X(119, void, SetOptionVue, (int32_t nOption), (nOption))                                                  \
  /* The view mode; setting it asks for a redraw. */                                                        \
  X(120, void, SetModeVue, (int32_t nMode), (nMode))                                                        \
  X(121, int32_t, nGetModeVue, (), ())                                                                      \
  X(122, void, SetGenre, (int32_t nGenre), (nGenre))                                                        \
  X(123, int32_t, nGetGenre, (), ())                                                                        \
  /* The mouse state, as if the pointer had made it (no point). */                                          \
  X(124, void, SetEtatSouris, (int32_t nEtat), (nEtat))                                                     \
  X(125, int32_t, nGetEtatForce, (), ())                                                                    \
  X(126, void, SetInterrupteur, (OXBOOL bInterrupteur), (bInterrupteur))                                    \
  X(127, OXBOOL, bGetInterrupteur, (), ())                                                                  \
  /* The frame count of the button image. */                                                                \
  X(128, void, SetImagesParEtat, (int32_t nImages), (nImages))                                              \
  X(129, int32_t, nGetImagesParEtat, (), ())                                                                \
  /* The view's text and image rectangles; four zeros without a view. */                                    \
  X(130, void, GetRectTexte, (RECT * prc), (prc))                                                           \
  X(131, void, GetRectImage, (RECT * prc), (prc))                                                           \
  /* The text rectangle that a state gives a rectangle. */                                                  \
  X(132, void, GetRectZone, (int32_t nEtat, const RECT* prc, RECT* prcResultat), (nEtat, prc, prcResultat)) \
  X(133, void, SetModeMenu, (int32_t nMode), (nMode))                                                       \
  X(134, int32_t, nGetModeMenu, (), ())                                                                     \
  X(135, void, SetOptionZone1, (int32_t nOption), (nOption))                                                \
  X(136, int32_t, nGetOptionZone1, (), ())                                                                  \
  X(137, void, SetNomMenu, (const wchar_t* pszNom), (pszNom))                                               \
  X(138, const wchar_t*, pszGetNomMenu, (), ())                                                             \
  X(139, void, SetProcedure, (const wchar_t* pszNom), (pszNom))                                             \
  X(140, const wchar_t*, pszGetProcedure, (), ())                                                           \
  X(141, void, SetOptionZone2, (int32_t nOption), (nOption))                                                \
  X(142, int32_t, nGetOptionZone2, (), ())                                                                  \
  /* The state animation table, made empty on the first request. */                                         \
  X(143, void*, pclGetAnimationsEtats, (), ())                                                              \
  /* The content size at 96 dpi. */                                                                         \
  X(144, void, GetTailleContenu, (SIZE * pTaille), (pTaille))                                               \
  /* The state images' drawing object, null when the button has none. */                                    \
  X(145, void*, pclGetDessinImagesEtats, (), ())                                                            \
  X(146, void, AttacheImagesEtats, (), ())                                                                  \
  X(147, void, SetEtatImagesEtats, (int32_t nEtat), (nEtat))                                                \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */               \
  X(148, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampBouton : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 149);

  OX_INTERFACE_BODY(IInterfaceChampBouton)
};

#endif  // OX220OBJ_BUTTON_INTERFACE_H
