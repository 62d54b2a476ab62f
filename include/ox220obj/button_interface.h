// IInterfaceChampBouton: the type table of a push button's interface object. It starts with the 134 slots that
// every control type shares (<ox220obj/control_type_interface.h>) and goes on with the button's own operations,
// in their known order, from slot 134; the last one deletes the interface object. The library implements it
// (controls/simple/button: CInterfaceChampBouton); the VM and the language functions call it by place. Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_BUTTON_INTERFACE_H
#define OX220OBJ_BUTTON_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_BUTTON_TYPE_SLOTS(X)                                                                       \
  X(134, OXBOOL, bEstBoutonValidation, (), ())                                                              \
  X(135, void, SetOptionVue, (int32_t nOption), (nOption))                                                  \
  /* The view mode; setting it asks for a redraw. */                                                        \
  X(136, void, SetModeVue, (int32_t nMode), (nMode))                                                        \
  X(137, int32_t, nGetModeVue, (), ())                                                                      \
  X(138, void, SetGenre, (int32_t nGenre), (nGenre))                                                        \
  X(139, int32_t, nGetGenre, (), ())                                                                        \
  /* The mouse state, as if the pointer had made it (no point). */                                          \
  X(140, void, SetEtatSouris, (int32_t nEtat), (nEtat))                                                     \
  X(141, int32_t, nGetEtatForce, (), ())                                                                    \
  X(142, void, SetInterrupteur, (OXBOOL bInterrupteur), (bInterrupteur))                                    \
  X(143, OXBOOL, bGetInterrupteur, (), ())                                                                  \
  /* The frame count of the button image. */                                                                \
  X(144, void, SetImagesParEtat, (int32_t nImages), (nImages))                                              \
  X(145, int32_t, nGetImagesParEtat, (), ())                                                                \
  /* The view's text and image rectangles; four zeros without a view. */                                    \
  X(146, void, GetRectTexte, (RECT * prc), (prc))                                                           \
  X(147, void, GetRectImage, (RECT * prc), (prc))                                                           \
  /* The text rectangle that a state gives a rectangle. */                                                  \
  X(148, void, GetRectZone, (int32_t nEtat, const RECT* prc, RECT* prcResultat), (nEtat, prc, prcResultat)) \
  X(149, void, SetModeMenu, (int32_t nMode), (nMode))                                                       \
  X(150, int32_t, nGetModeMenu, (), ())                                                                     \
  X(151, void, SetOptionZone1, (int32_t nOption), (nOption))                                                \
  X(152, int32_t, nGetOptionZone1, (), ())                                                                  \
  X(153, void, SetNomMenu, (const wchar_t* pszNom), (pszNom))                                               \
  X(154, const wchar_t*, pszGetNomMenu, (), ())                                                             \
  X(155, void, SetProcedure, (const wchar_t* pszNom), (pszNom))                                             \
  X(156, const wchar_t*, pszGetProcedure, (), ())                                                           \
  X(157, void, SetOptionZone2, (int32_t nOption), (nOption))                                                \
  X(158, int32_t, nGetOptionZone2, (), ())                                                                  \
  /* The state animation table, made empty on the first request. */                                         \
  X(159, void*, pclGetAnimationsEtats, (), ())                                                              \
  /* The content size at 96 dpi. */                                                                         \
  X(160, void, GetTailleContenu, (SIZE * pTaille), (pTaille))                                               \
  /* The state images' drawing object, null when the button has none. */                                    \
  X(161, void*, pclGetDessinImagesEtats, (), ())                                                            \
  X(162, void, AttacheImagesEtats, (), ())                                                                  \
  X(163, void, SetEtatImagesEtats, (int32_t nEtat), (nEtat))                                                \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */               \
  X(164, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampBouton : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 165);

  OX_INTERFACE_BODY(IInterfaceChampBouton)
};

#endif  // OX220OBJ_BUTTON_INTERFACE_H
