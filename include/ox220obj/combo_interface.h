// IInterfaceChampCombo: the type table of a combo box's interface object. It starts with the 134 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the combo's own operations, in their
// known order, from slot 134; the last one deletes the interface object. Rows pass as 32-bit integers: the combo
// sign-extends them to its 64-bit rows and answers the low 32 bits of its own. The library implements it
// (controls/list/combo: CInterfaceChampCombo). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_COMBO_INTERFACE_H
#define OX220OBJ_COMBO_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_COMBO_TYPE_SLOTS(X)                                                                           \
  /* Adds a row with the text; the new row, low 32 bits. */                                                    \
  X(134, int32_t, nAjouteLigne, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(135, int32_t, nGetNbLignes, (), ())                                                                        \
  /* Makes the row (-1: none) the combo's current row. */                                                      \
  X(136, void, SelectionneLigne, (int32_t nLigne), (nLigne))                                                   \
  X(137, int32_t, nGetLigneCourante, (), ())                                                                   \
  /* -1 deletes the current row. */                                                                            \
  X(138, void, SupprimeLigne, (int32_t nLigne), (nLigne))                                                      \
  /* The drop-down's content mode: 1 (the binding's rows) when not 0, else 0; the list is refreshed. */        \
  X(139, void, SetListeLiee, (OXBOOL bLiee), (bLiee))                                                          \
  X(140, void, ModifieLigne, (int32_t nLigne, const wchar_t* pszTexte), (nLigne, pszTexte))                    \
  X(141, void, SupprimeTout, (), ())                                                                           \
  /* Setting it makes the edit part at once; clearing it keeps the edit part, which the combo then ignores. */ \
  X(142, void, SetSaisissable, (OXBOOL bSaisissable), (bSaisissable))                                          \
  X(143, OXBOOL, bGetSaisissable, (), ())                                                                      \
  X(144, void, SetCompletionAuto, (OXBOOL bCompletion), (bCompletion))                                         \
  X(145, OXBOOL, bGetCompletionAuto, (), ())                                                                   \
  X(146, OXBOOL, bListeLiee, (), ())                                                                           \
  /* The drop-down's interface object, with a reference; null without one. */                                  \
  X(147, IInterfaceChampType*, pclGetInterfaceListe, (), ())                                                   \
  /* Only for an editable combo whose edit part is numeric. */                                                 \
  X(148, void, SetSousTypeNumerique, (int32_t nSousType), (nSousType))                                         \
  /* The type code of the combo's value: the edit part's, or the list's (8 for a row number). */               \
  X(149, int32_t, nGetTypeValeurCombo, (), ())                                                                 \
  /* The drop-down button's rectangle in the control's client coordinates. */                                  \
  X(150, void, GetRectBouton, (RECT * pRect), (pRect))                                                         \
  X(151, void, SetLargeurListePropre, (OXBOOL bPropre), (bPropre))                                             \
  X(152, OXBOOL, bGetLargeurListePropre, (), ())                                                               \
  X(153, void, SetNullSiVide, (OXBOOL bNull), (bNull))                                                         \
  X(154, OXBOOL, bGetNullSiVide, (), ())                                                                       \
  /* The edit part's interface object, with a reference (the edit part is made first); null without typing. */ \
  X(155, IInterfaceChampType*, pclGetInterfaceSaisie, (), ())                                                  \
  /* The name of the window that serves as the drop-down; null when there is none. */                          \
  X(156, const wchar_t*, pszGetFenetrePopup, (), ())                                                           \
  /* A null or empty name ends the pop-up window mode. */                                                      \
  X(157, void, SetFenetrePopup, (const wchar_t* pszNom), (pszNom))                                             \
  X(158, void, SetTailleListeMemorisable, (OXBOOL b), (b))                                                     \
  X(159, OXBOOL, bGetTailleListeMemorisable, (), ())                                                           \
  X(160, void, SetMemoriserTailleListe, (OXBOOL b), (b))                                                       \
  X(161, OXBOOL, bGetMemoriserTailleListe, (), ())                                                             \
  X(162, void, SetMemoriserHistoriqueSaisie, (OXBOOL b), (b))                                                  \
  X(163, OXBOOL, bGetMemoriserHistoriqueSaisie, (), ())                                                        \
  X(164, void, SetValeurDeLigne, (OXBOOL b), (b))                                                              \
  X(165, OXBOOL, bGetValeurDeLigne, (), ())                                                                    \
  X(166, void, SetMemoriserHistoriqueSelection, (OXBOOL b), (b))                                               \
  X(167, OXBOOL, bGetMemoriserHistoriqueSelection, (), ())                                                     \
  /* Two queries that a combo answers with 0. */                                                               \
  X(168, intptr_t, nRequeteCombo1, (intptr_t a, intptr_t b), (a, b))                                           \
  X(169, intptr_t, nRequeteCombo2, (), ())                                                                     \
  /* The kind of drop-down: 0 a list box, any other an image list view; a new kind rebuilds the drop-down. */  \
  X(170, void, SetTypeListe, (int32_t nType), (nType))                                                         \
  X(171, int32_t, nGetTypeListe, (), ())                                                                       \
  /* A setting that the description keeps. */                                                                  \
  X(172, int32_t, nGetReglage, (), ())                                                                         \
  X(173, void, SetReglage, (int32_t nReglage), (nReglage))                                                     \
  X(174, void, Neutre174, (), ())                                                                              \
  X(175, void, Neutre175, (), ())                                                                              \
  X(176, void, Neutre176, (), ())                                                                              \
  X(177, void, Neutre177, (), ())                                                                              \
  X(178, void, Neutre178, (), ())                                                                              \
  X(179, void, Neutre179, (), ())                                                                              \
  X(180, void, Neutre180, (), ())                                                                              \
  X(181, void, Neutre181, (), ())                                                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                  \
  X(182, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampCombo : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_COMBO_TYPE_SLOTS, 183);

  OX_INTERFACE_BODY(IInterfaceChampCombo)
};

#endif  // OX220OBJ_COMBO_INTERFACE_H
