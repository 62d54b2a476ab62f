// IInterfaceChampImage: the type table of an image control's interface object (also of the controls built on
// it). It starts with the 134 slots that every control type shares (<ox220obj/control_type_interface.h>) and goes
// on with the image's own operations from slot 134; the last one deletes the interface object. The bar code's type
// table (IInterfaceChampCodeBarre) has the image's operations up to slot 218, then its own.
// The library implements it (controls/media/image: CInterfaceChampImage). Calling convention: stdcall with the
// object first.
#ifndef OX220OBJ_IMAGE_INTERFACE_H
#define OX220OBJ_IMAGE_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/painter_records.h>

class CEffetAnimation;  // the library's animation of a control
class IAnimationImage;  // <ox220obj/painter_image.h>
class IImagePeintre;    // <ox220obj/painter_image.h>
class IParamImage;      // <ox220obj/image_parameters.h>

// The image's operations that the controls built on it share, slots 134 to 218.
#define OX220OBJ_IMAGE_SHARED_SLOTS(X)                                                                     \
  /* The picture by name (a file, a resource, a named image); the control loads it. */                     \
  X(134, void, SetNomImage, (const wchar_t* pszNom), (pszNom))                                             \
  /* The part of the picture shown, in picture pixels {left, top, right, bottom}. */                       \
  X(135, void, SetRectSourcePixels, (const RECT* prc), (prc))                                              \
  X(136, void, GetRectSourcePixels, (RECT * prc), (prc))                                                   \
  X(137, void, CalculeRectSource, (), ())                                                                  \
  /* The display mode word: the mode in the low half, its flags in the high half. */                       \
  X(138, void, SetModeAffichage, (uint32_t nMode), (nMode))                                                \
  X(139, uint32_t, nGetModeAffichage, (), ())                                                              \
  /* The layout kind of the display parameters; a new one loads the picture again and repaints. */         \
  X(140, void, SetParametreAffichage, (int32_t nGenre), (nGenre))                                          \
  /* The display parameters' accessors, as those of IParamImage from its slot 6 to its slot 21. */         \
  X(141, int32_t, SetGenre, (int32_t nGenre), (nGenre))                                                    \
  X(142, int32_t, nGetGenre, (), ())                                                                       \
  X(143, void, SetNombreDessins, (int32_t nTravers, int32_t nHaut), (nTravers, nHaut))                     \
  X(144, int32_t, nGetDessinsX, (), ())                                                                    \
  X(145, int32_t, nGetDessinsY, (), ())                                                                    \
  X(146, int32_t, nGetReglageA, (), ())                                                                    \
  X(147, int32_t, SetReglageA, (int32_t n), (n))                                                           \
  X(148, int32_t, SetDessinCourant, (int32_t n), (n))                                                      \
  X(149, int32_t, nGetDessinCourant, (), ())                                                               \
  X(150, int32_t, SetReglageB, (int32_t n), (n))                                                           \
  X(151, int32_t, nGetReglageB, (), ())                                                                    \
  X(152, void, SetOrigine, (PointPeintre origine), (origine))                                              \
  X(153, void, GetOrigine, (PointPeintre * pOrigine), (pOrigine))                                          \
  X(154, int32_t, SetEtendueX, (int32_t n), (n))                                                           \
  X(155, int32_t, SetEtendueY, (int32_t n), (n))                                                           \
  X(156, int32_t, nGetEtendueX, (), ())                                                                    \
  /* Not used by this library's callers: does nothing. */                                                  \
  X(157, void, Reserve157, (), ())                                                                         \
  /* The display parameters themselves (the control keeps them). */                                        \
  X(158, IParamImage*, pclGetParamImage, (), ())                                                           \
  X(159, void, SetCliquable, (OXBOOL bCliquable), (bCliquable))                                            \
  X(160, OXBOOL, bGetCliquable, (), ())                                                                    \
  /* The bitmap of the control's drawing picture; none while nothing was drawn on the control. */          \
  X(161, HBITMAP, hGetBitmapDessin, (), ())                                                                \
  X(162, void, FinDessin, (), ())                                                                          \
  /* The further accessors of IParamImage, its slots 28 to 35. */                                          \
  X(163, int32_t, nGetReglageD, (), ())                                                                    \
  X(164, int32_t, SetReglageD, (int32_t n), (n))                                                           \
  X(165, int32_t, nGetReglageE, (), ())                                                                    \
  X(166, int32_t, SetReglageE, (int32_t n), (n))                                                           \
  X(167, int32_t, nGetReglageF, (), ())                                                                    \
  X(168, int32_t, SetReglageF, (int32_t n), (n))                                                           \
  X(169, int32_t, nGetReglageG, (), ())                                                                    \
  X(170, int32_t, SetReglageG, (int32_t n), (n))                                                           \
  X(171, int32_t, nGetOptionCliquable, (), ())                                                             \
  X(172, void, SetOptionCliquable, (int32_t nOption), (nOption))                                           \
  X(173, void, Redessine, (), ())                                                                          \
  /* The control's own animation object with a reference for the caller; none without one. */              \
  X(174, CEffetAnimation*, pclGetAnimation, (), ())                                                        \
  /* Kind 0: cells of a strip in turn, 1: steps; the animation restarts in its kind; -1 keeps the kind. */ \
  X(175, void, SetModeAnimation, (int32_t nMode), (nMode))                                                 \
  X(176, void, SetCadreImage, (OXBOOL bCadre), (bCadre))                                                   \
  X(177, OXBOOL, bGetCadreImage, (), ())                                                                   \
  /* The display parameters of the image frame's picture. */                                               \
  X(178, IParamImage*, pclGetParamCadre, (), ())                                                           \
  X(179, void, ChoisitImageIcone, (), ())                                                                  \
  /* The picture object with a reference for the caller; none without a picture. */                        \
  X(180, IImagePeintre*, pclGetDecodeur, (), ())                                                           \
  /* A bitmap of the whole control as it paints (the caller deletes it); none without a window. */         \
  X(181, HBITMAP, hCaptureControle, (), ())                                                                \
  X(182, int32_t, nGetOptionSansEditeur, (), ())                                                           \
  X(183, void, SetOptionSansEditeur, (int32_t nOption), (nOption))                                         \
  X(184, OXBOOL, bGetDefilement, (), ())                                                                   \
  X(185, void, SetDefilement, (OXBOOL bDefilement), (bDefilement))                                         \
  X(186, void, ReinitialiseDefilement, (), ())                                                             \
  X(187, void, RafraichitDessin, (), ())                                                                   \
  X(188, void, Reserve188, (), ())                                                                         \
  X(189, IImagePeintre*, pclGetImageDessin, (), ())                                                        \
  X(190, void, FinDessin2, (), ())                                                                         \
  X(191, intptr_t, nReserve191, (), ())                                                                    \
  X(192, intptr_t, nReserve192, (), ())                                                                    \
  X(193, double, dReserve193, (), ())                                                                      \
  X(194, intptr_t, nReserve194, (), ())                                                                    \
  X(195, double, dReserve195, (), ())                                                                      \
  X(196, intptr_t, nReserve196, (), ())                                                                    \
  X(197, intptr_t, nReserve197, (), ())                                                                    \
  X(198, intptr_t, nReserve198, (), ())                                                                    \
  /* Whether a picture is turned as its EXIF orientation says when it loads. */                            \
  X(199, OXBOOL, bGetSuiviRechargement, (), ())                                                            \
  X(200, void, SetSuiviRechargement, (OXBOOL bSuivi), (bSuivi))                                            \
  X(201, OXBOOL, bGetChargementAsynchrone, (), ())                                                         \
  X(202, void, SetChargementAsynchrone, (OXBOOL bAsynchrone), (bAsynchrone))                               \
  /* Takes the picture object (a reference is added); none releases the picture. */                        \
  X(203, void, SetImageObjet, (IImagePeintre * pImage), (pImage))                                          \
  X(204, intptr_t, nReserve204, (), ())                                                                    \
  X(205, intptr_t, nReserve205, (), ())                                                                    \
  X(206, intptr_t, nReserve206, (), ())                                                                    \
  X(207, intptr_t, nReserve207, (), ())                                                                    \
  X(208, intptr_t, nReserve208, (), ())                                                                    \
  X(209, intptr_t, nReserve209, (), ())                                                                    \
  X(210, intptr_t, nReserve210, (), ())                                                                    \
  X(211, intptr_t, nReserve211, (), ())                                                                    \
  X(212, intptr_t, nReserve212, (), ())                                                                    \
  X(213, intptr_t, nReserve213, (), ())                                                                    \
  X(214, intptr_t, nReserve214, (), ())                                                                    \
  X(215, intptr_t, nReserve215, (), ())                                                                    \
  X(216, intptr_t, nReserve216, (), ())                                                                    \
  X(217, intptr_t, nReserve217, (), ())                                                                    \
  X(218, intptr_t, nReserve218, (), ())

#define OX220OBJ_IMAGE_TYPE_SLOTS(X)                                                          \
  OX220OBJ_IMAGE_SHARED_SLOTS(X)                                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(219, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

// The bar code's: the image's shared operations, then its own, then the deleting one.
#define OX220OBJ_BARCODE_TYPE_SLOTS(X)                                                                           \
  OX220OBJ_IMAGE_SHARED_SLOTS(X)                                                                                 \
  /* The symbology kind; setting it makes the symbol again (from the sample text first in the window's mode). */ \
  X(219, int32_t, nGetTypeCodeBarre, (), ())                                                                     \
  X(220, void, SetTypeCodeBarre, (int32_t nType), (nType))                                                       \
  /* The whole option word; setting it makes the symbol again. */                                                \
  X(221, uint32_t, nGetOptionsCodeBarre, (), ())                                                                 \
  X(222, void, SetOptionsCodeBarre, (uint32_t nOptions), (nOptions))                                             \
  /* What the engine said of the last symbol; "" when it was sound or there is no view. */                       \
  X(223, const wchar_t*, pszGetErreurCodeBarre, (), ())                                                          \
  /* The engine's integer options: the first two, then the third (a version-3 option). */                        \
  X(224, void, SetOptionCodeBarre1, (int32_t n), (n))                                                            \
  X(225, void, SetOptionCodeBarre2, (int32_t n), (n))                                                            \
  X(226, int32_t, nGetOptionCodeBarre1, (), ())                                                                  \
  X(227, int32_t, nGetOptionCodeBarre2, (), ())                                                                  \
  X(228, int32_t, nGetOptionCodeBarre3, (), ())                                                                  \
  X(229, void, SetOptionCodeBarre3, (int32_t n), (n))                                                            \
  X(230, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampImage : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_IMAGE_TYPE_SLOTS, 220);

  OX_INTERFACE_BODY(IInterfaceChampImage)
};

class IInterfaceChampCodeBarre : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_BARCODE_TYPE_SLOTS, 231);

  OX_INTERFACE_BODY(IInterfaceChampCodeBarre)
};

#endif  // OX220OBJ_IMAGE_INTERFACE_H
