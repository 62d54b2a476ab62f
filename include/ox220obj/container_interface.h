// The type tables of the interface objects of the controls that hold other controls: the container base (type 40),
// the group (types 42 and 43), the collapsible zone (type 34), the internal window (types 31 and 32) and the
// dockable bar (type 22). Each starts
// with the 134 slots that every control type shares (<ox220obj/control_type_interface.h>) and goes on with the type's
// own operations from slot 134; the last one deletes the interface object. Their third table, after the common one, is
// the child-container table `IElementsConteneur` (<ox220obj/container_element_interface.h>), which the common table's
// container slot (22) hands out without a reference. The library implements them (controls/container). Calling
// convention: stdcall with the object first. Lengths are device pixels unless named 96.
#ifndef OX220OBJ_CONTAINER_INTERFACE_H
#define OX220OBJ_CONTAINER_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

class CChamp;  // a control of the library; opaque to the host
class ITampon;

// The container base's own operations; the group's table starts with them.
#define OX220OBJ_CONTAINER_BASE_SLOTS(X)                                                                    \
  /* Whether the children show in a scrollable area; the setter stores the flag and does nothing else. */   \
  X(134, void, SetDefilementActif, (int32_t bActif), (bActif))                                              \
  X(135, int32_t, bGetDefilementActif, (), ())                                                              \
  /* The scrollable area's size; -1 keeps the current content dimension. */                                 \
  X(136, void, SetTailleVirtuelle, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))              \
  X(137, void, GetTailleVirtuelle, (int32_t* pnLargeur, int32_t* pnHauteur), (pnLargeur, pnHauteur))        \
  /* 6 on the horizontal scroll bar, 7 on the vertical one, else 0, for a point of the control's window. */ \
  X(138, int32_t, nTestBarres, (int32_t x, int32_t y), (x, y))                                              \
  /* The interface object of a scroll-bar control of the container, made when missing; null when it         \
     cannot be made. */                                                                                     \
  X(139, void*, pclGetBarreDefilementH, (), ())                                                             \
  X(140, void*, pclGetBarreDefilementV, (), ())                                                             \
  /* The display mode (0 to 3), stored without a check. */                                                  \
  X(141, void, SetModeAffichage, (int32_t nMode), (nMode))                                                  \
  X(142, int32_t, nGetModeAffichage, (), ())                                                                \
  /* Six places that do nothing. */                                                                         \
  X(143, void, Reserve1, (), ())                                                                            \
  X(144, void, Reserve2, (), ())                                                                            \
  X(145, void, Reserve3, (), ())                                                                            \
  X(146, void, Reserve4, (), ())                                                                            \
  X(147, void, Reserve5, (), ())                                                                            \
  X(148, void, Reserve6, (), ())
#define OX220OBJ_CONTAINER_BASE_TYPE_SLOTS(X)                                                 \
  OX220OBJ_CONTAINER_BASE_SLOTS(X)                                                            \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(149, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampConteneurBase : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_CONTAINER_BASE_TYPE_SLOTS, 150);

  OX_INTERFACE_BODY(IInterfaceChampConteneurBase)
};

// The group's: the container base's, then its own.
#define OX220OBJ_GROUP_TYPE_SLOTS(X)                                                                          \
  OX220OBJ_CONTAINER_BASE_SLOTS(X)                                                                            \
  /* Set: the group draws nothing of its own and answers type 42; clear: it draws as a container, type 43. */ \
  X(149, void, SetTransparent, (int32_t bTransparent), (bTransparent))                                        \
  X(150, int32_t, bGetTransparent, (), ())                                                                    \
  /* The group's description as a type-40 container's, read from and written into a byte buffer (the type     \
     word first). */                                                                                          \
  X(151, void, ChargeDescription, (ITampon * pTampon), (pTampon))                                             \
  X(152, void, SauveDescription, (ITampon * pTampon), (pTampon))                                              \
  X(153, int32_t, nGetModeEnfants, (), ())                                                                    \
  X(154, void, SetModeEnfants, (int32_t nMode), (nMode))                                                      \
  X(155, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampType42 : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_GROUP_TYPE_SLOTS, 156);

  OX_INTERFACE_BODY(IInterfaceChampType42)
};

// The collapsible zone's. Heights are at 96 dpi.
#define OX220OBJ_COLLAPSIBLE_ZONE_TYPE_SLOTS(X)                                                         \
  X(134, void, SetDeplieeInitiale, (int32_t bDepliee), (bDepliee))                                      \
  X(135, int32_t, bGetDeplieeInitiale, (), ())                                                          \
  X(136, void, SetHauteurRepliee, (int32_t nHauteur96), (nHauteur96))                                   \
  X(137, int32_t, nGetHauteurRepliee, (), ())                                                           \
  /* Lowers the folded height to the new one when it is greater. */                                     \
  X(138, void, SetHauteurDepliee, (int32_t nHauteur96), (nHauteur96))                                   \
  X(139, int32_t, nGetHauteurDepliee, (), ())                                                           \
  /* The window grows and shrinks with the zone. */                                                     \
  X(140, void, SetRedimensionneFenetre, (int32_t bRedimensionne), (bRedimensionne))                     \
  X(141, int32_t, bGetRedimensionneFenetre, (), ())                                                     \
  X(142, void, SetAnimation, (int32_t bAnimation), (bAnimation))                                        \
  X(143, int32_t, bGetAnimation, (), ())                                                                \
  /* The zone's description into a byte buffer, with or without its children. */                        \
  X(144, void, SauveDescription, (ITampon * pTampon, int32_t bAvecEnfants), (pTampon, bAvecEnfants))    \
  /* Unfolds or folds at once, without animation; bit 0 keeps the window's height property as it is. */ \
  X(145, void, Deplie, (uint32_t nOptions), (nOptions))                                                 \
  X(146, void, Replie, (uint32_t nOptions), (nOptions))                                                 \
  X(147, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampZoneRepliable : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_COLLAPSIBLE_ZONE_TYPE_SLOTS, 148);

  OX_INTERFACE_BODY(IInterfaceChampZoneRepliable)
};

// The internal-window control's (types 31 and 32): the container base's, then its own. A setter of the virtual
// size stores the control's own size (-1 keeps that dimension).
#define OX220OBJ_INTERNAL_WINDOW_TYPE_SLOTS(X)                                                                 \
  OX220OBJ_CONTAINER_BASE_SLOTS(X)                                                                             \
  /* Set: the children are the control's own (type 32) and no window is loaded in it; clear: type 31. */       \
  X(149, void, SetIncorpore, (int32_t bIncorpore), (bIncorpore))                                               \
  X(150, int32_t, bGetIncorpore, (), ())                                                                       \
  /* Names the window to show and, unless the control is type 32, loads it at once; never reports an error. */ \
  X(151, void, ChargeFenetreNommee, (const wchar_t* pszNom), (pszNom))                                         \
  /* The name given, the empty text when none; the control keeps it. */                                        \
  X(152, const wchar_t*, pszGetNomFenetre, (), ())                                                             \
  X(153, void, SetOptionGabarit, (int32_t nOption), (nOption))                                                 \
  X(154, int32_t, nGetOptionGabarit, (), ())                                                                   \
  X(155, void, SetContexteIndependant, (int32_t bIndependant), (bIndependant))                                 \
  X(156, int32_t, bGetContexteIndependant, (), ())                                                             \
  X(157, void, SetOptionFacade, (int32_t nOption), (nOption))                                                  \
  X(158, int32_t, nGetOptionFacade, (), ())                                                                    \
  /* The interface object of the control that the internal window stands in for, with a reference; null when   \
     none. */                                                                                                  \
  X(159, void*, pclGetInterfaceReference, (), ())                                                              \
  X(160, void, SetPagine, (int32_t bPagine), (bPagine))                                                        \
  X(161, int32_t, bGetPagine, (), ())                                                                          \
  X(162, void, SetGenreTransition, (int32_t nGenre), (nGenre))                                                 \
  X(163, int32_t, nGetGenreTransition, (), ())                                                                 \
  X(164, void, SetOptionElementCourant, (int32_t bOption), (bOption))                                          \
  X(165, int32_t, bGetOptionElementCourant, (), ())                                                            \
  X(166, int32_t, nGetModeEnfants, (), ())                                                                     \
  X(167, void, SetModeEnfants, (int32_t nMode), (nMode))                                                       \
  /* The size-dependent layouts of the control, made when missing; null while the control has none to make. */ \
  X(168, void*, pclCreeAgencements, (), ())                                                                    \
  X(169, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampFenInterne : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_INTERNAL_WINDOW_TYPE_SLOTS, 170);

  OX_INTERFACE_BODY(IInterfaceChampFenInterne)
};

// The dockable bar's (type 22). Positions: 0 top, 1 bottom, 2 left, 3 right, 4 floating; the allowed positions
// are bits 0 to 4. Points are in the client coordinates of the window whose interface object is given. The
// setters store their value unchecked.
#define OX220OBJ_DOCKABLE_BAR_TYPE_SLOTS(X)                                                                       \
  /* The rectangle where the bar would land for the pointer at (x, y). */                                         \
  X(134, void, GetRectAncragePoint, (void* pFenetre, int32_t x, int32_t y, RECT* pRect), (pFenetre, x, y, pRect)) \
  X(135, int32_t, nGetPositionPoint, (void* pFenetre, int32_t x, int32_t y), (pFenetre, x, y))                    \
  X(136, int32_t, nGetPosition, (), ())                                                                           \
  /* Docks the bar at an edge (0 to 3) at a point of its window. */                                               \
  X(137, void, AncreEnPoint, (int32_t nPosition, int32_t x, int32_t y), (nPosition, x, y))                        \
  X(138, void, GetTaille, (SIZE * pTaille), (pTaille))                                                            \
  X(139, int32_t, nGetEspacement, (), ())                                                                         \
  X(140, void, SetEspacement, (int32_t nEspacement), (nEspacement))                                               \
  X(141, void, SetPositionAncrage, (int32_t nPosition), (nPosition))                                              \
  X(142, void, SetPositionsAutorisees, (int32_t nPositions), (nPositions))                                        \
  X(143, int32_t, nGetPositionsAutorisees, (), ())                                                                \
  X(144, void, RepositionneChamps, (), ())                                                                        \
  X(145, int32_t, nGetPositionInitiale, (), ())                                                                   \
  X(146, void, SetPositionInitiale, (int32_t nPosition), (nPosition))                                             \
  X(147, int32_t, bGetDecaleChamps, (), ())                                                                       \
  X(148, void, SetDecaleChamps, (int32_t bDecale), (bDecale))                                                     \
  X(149, int32_t, bGetTailleAuto, (), ())                                                                         \
  X(150, void, SetTailleAuto, (int32_t bAuto), (bAuto))                                                           \
  X(151, int32_t, bGetMemorisePosition, (), ())                                                                   \
  X(152, void, SetMemorisePosition, (int32_t bMemorise), (bMemorise))                                             \
  X(153, int32_t, bGetInverseDeplacement, (), ())                                                                 \
  X(154, void, SetInverseDeplacement, (int32_t bInverse), (bInverse))                                             \
  X(155, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampBarreOutils : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_DOCKABLE_BAR_TYPE_SLOTS, 156);

  OX_INTERFACE_BODY(IInterfaceChampBarreOutils)
};

#endif  // OX220OBJ_CONTAINER_INTERFACE_H
