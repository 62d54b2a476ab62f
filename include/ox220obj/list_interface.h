// IInterfaceChampListe: the type table of the interface object of a list box and of the controls made on it. It
// starts with the 134 slots that every control type shares (<ox220obj/control_type_interface.h>) and goes on with
// the list's own operations from slot 134, in their known order; the slots that no caller uses answer 0, and the
// last one deletes the interface object. Rows are 32-bit here: the list sign-extends them to its 64-bit rows, and
// answers the low 32 bits of its own. The library implements it (controls/list/list: CInterfaceChampListe).
// Calling convention: stdcall with the object first.
#ifndef OX220OBJ_LIST_INTERFACE_H
#define OX220OBJ_LIST_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_LIST_OPERATION_SLOTS(X)                                                                          \
  /* Adds a row with the text at its place (sorted lists keep their order); the new row, -1 on failure. */        \
  X(134, int32_t, nAjouteLigne, (const wchar_t* pszTexte), (pszTexte))                                            \
  X(135, void, AjouteSelection, (int32_t nLigne), (nLigne))                                                       \
  X(136, void, DeselectionneLigne, (int32_t nLigne), (nLigne))                                                    \
  X(137, void, DeselectionneTout, (), ())                                                                         \
  X(138, intptr_t, nReserveListe138, (), ())                                                                      \
  X(139, intptr_t, nReserveListe139, (), ())                                                                      \
  X(140, void, SelectionneLigne, (int32_t nLigne), (nLigne))                                                      \
  /* Content mode 1 (the binding's rows) when not 0, else 0 (memory rows); the count is refreshed. */             \
  X(141, void, SetModeLie, (OXBOOL bLie), (bLie))                                                                 \
  X(142, OXBOOL, bEstLiee, (), ())                                                                                \
  X(143, void, SupprimeLigne, (int32_t nLigne), (nLigne))                                                         \
  X(144, void, SupprimeTout, (), ())                                                                              \
  X(145, void, ModifieTexteLigne, (int32_t nLigne, const wchar_t* pszTexte), (nLigne, pszTexte))                  \
  X(146, intptr_t, nReserveListe146, (), ())                                                                      \
  X(147, void, ChargeLignesVisibles, (), ())                                                                      \
  X(148, intptr_t, nReserveListe148, (), ())                                                                      \
  X(149, intptr_t, nReserveListe149, (), ())                                                                      \
  X(150, intptr_t, nReserveListe150, (), ())                                                                      \
  X(151, intptr_t, nReserveListe151, (), ())                                                                      \
  X(152, intptr_t, nReserveListe152, (), ())                                                                      \
  X(153, intptr_t, nReserveListe153, (), ())                                                                      \
  /* Inserts a row with the text at the position; the new row. */                                                 \
  X(154, int32_t, nInsereTexte, (const wchar_t* pszTexte, int32_t nPosition), (pszTexte, nPosition))              \
  /* The memory rows sorted ascending, without redraw. */                                                         \
  X(155, void, Trie, (), ())                                                                                      \
  X(156, intptr_t, nReserveListe156, (), ())                                                                      \
  X(157, intptr_t, nReserveListe157, (), ())                                                                      \
  /* The vertical and the horizontal scroll-bar objects of the windowed control; null without one. */             \
  X(158, void*, pclGetAscenseurVertical, (), ())                                                                  \
  X(159, void*, pclGetAscenseurHorizontal, (), ())                                                                \
  X(160, OXBOOL, bEstActif, (), ())                                                                               \
  /* A scroll bar's mode: 0 always, 1 as needed, 2 never. */                                                      \
  X(161, void, SetModeAscenseur, (int32_t nMode, OXBOOL bVertical), (nMode, bVertical))                           \
  X(162, int32_t, nGetModeAscenseur, (OXBOOL bVertical), (bVertical))                                             \
  /* Fills the list from a source that the caller names. */                                                       \
  X(163, void, RafraichitAvecSource, (const wchar_t* pszSource), (pszSource))                                     \
  X(164, void, SetValeurCachee, (OXBOOL bCachee), (bCachee))                                                      \
  X(165, OXBOOL, bGetValeurCachee, (), ())                                                                        \
  X(166, void, SetNbColonnes, (int32_t nNombre), (nNombre))                                                       \
  X(167, intptr_t, nReserveListe167, (), ())                                                                      \
  X(168, intptr_t, nReserveListe168, (), ())                                                                      \
  X(169, intptr_t, nReserveListe169, (), ())                                                                      \
  /* The extra first row: shown, its text and the value that stands for it; a null output is skipped. */          \
  X(170, void, SetLigneVide, (OXBOOL bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur),               \
    (bAffichee, pszTexte, pszValeur))                                                                             \
  X(171, void, GetLigneVide, (OXBOOL * pbAffichee, const wchar_t** ppszTexte, const wchar_t** ppszValeur),        \
    (pbAffichee, ppszTexte, ppszValeur))                                                                          \
  /* One step of the row iterator: 0 first, 1 next, 2 previous, 3 end (answers 1); other codes answer 0. */       \
  X(172, int32_t, nPasIteration, (int32_t nCode), (nCode))                                                        \
  X(173, void, SetAscenseurProportionnel, (OXBOOL bProportionnel), (bProportionnel))                              \
  X(174, OXBOOL, bGetAscenseurProportionnel, (), ())                                                              \
  X(175, void, SetValeurMemorisee, (OXBOOL bMemorisee), (bMemorisee))                                             \
  X(176, OXBOOL, bGetValeurMemorisee, (), ())                                                                     \
  /* The pending current row; a bound list also fetches it into the binding's cache. */                           \
  X(177, void, SetLigneEnAttente, (int32_t nLigne), (nLigne))                                                     \
  X(178, void, SetBasculeSelection, (OXBOOL bBascule), (bBascule))                                                \
  X(179, OXBOOL, bGetBasculeSelection, (), ())                                                                    \
  X(180, intptr_t, nReserveListe180, (), ())                                                                      \
  X(181, void, SetModeContenu, (int32_t nMode), (nMode))                                                          \
  X(182, int32_t, nGetModeContenu, (), ())                                                                        \
  /* The most rows taken from the source; values below 1 answer 0. */                                             \
  X(183, void, SetMaxLignesSource, (int32_t nMax), (nMax))                                                        \
  X(184, int32_t, nGetMaxLignesSource, (), ())                                                                    \
  X(185, void, SetDefilementPixel, (OXBOOL bPixel), (bPixel))                                                     \
  X(186, OXBOOL, bGetDefilementPixel, (), ())                                                                     \
  /* The row of the row iterator, low 32 bits. */                                                                 \
  X(187, int32_t, nGetLigneForcee, (), ())                                                                        \
  X(188, void, SetDefilementPixelForce, (OXBOOL bForce), (bForce))                                                \
  X(189, OXBOOL, bGetDefilementPixelForce, (), ())                                                                \
  X(190, intptr_t, nReserveListe190, (), ())                                                                      \
  X(191, intptr_t, nReserveListe191, (), ())                                                                      \
  /* A setting of the derived controls that the list keeps in its description. */                                 \
  X(192, void, SetReglageExterne2, (int32_t nReglage), (nReglage))                                                \
  X(193, int32_t, nGetReglageExterne2, (), ())                                                                    \
  /* The hovered row drawn as the selected one: 1 or 0, and its answer in force (never in multiple selection). */ \
  X(194, void, SetSelectionSurvol, (OXBOOL bSurvol), (bSurvol))                                                   \
  X(195, OXBOOL, bGetSelectionSurvol, (), ())                                                                     \
  X(196, intptr_t, nReserveListe196, (), ())                                                                      \
  X(197, intptr_t, nReserveListe197, (), ())                                                                      \
  X(198, intptr_t, nReserveListe198, (), ())                                                                      \
  X(199, intptr_t, nReserveListe199, (), ())                                                                      \
  X(200, intptr_t, nReserveListe200, (), ())                                                                      \
  X(201, intptr_t, nReserveListe201, (), ())                                                                      \
  X(202, intptr_t, nReserveListe202, (), ())                                                                      \
  X(203, intptr_t, nReserveListe203, (), ())                                                                      \
  X(204, intptr_t, nReserveListe204, (), ())                                                                      \
  X(205, intptr_t, nReserveListe205, (), ())                                                                      \
  X(206, intptr_t, nReserveListe206, (), ())                                                                      \
  X(207, intptr_t, nReserveListe207, (), ())                                                                      \
  X(208, intptr_t, nReserveListe208, (), ())                                                                      \
  X(209, intptr_t, nReserveListe209, (), ())                                                                      \
  X(210, intptr_t, nReserveListe210, (), ())                                                                      \
  X(211, intptr_t, nReserveListe211, (), ())                                                                      \
  X(212, intptr_t, nReserveListe212, (), ())                                                                      \
  X(213, intptr_t, nReserveListe213, (), ())                                                                      \
  X(214, intptr_t, nReserveListe214, (), ())                                                                      \
  X(215, intptr_t, nReserveListe215, (), ())                                                                      \
  X(216, intptr_t, nReserveListe216, (), ())

// The list box's own last slot. The tables keep 134 to 216 as they stand and go on with their own from 217
// (<ox220obj/table_interface.h>).
#define OX220OBJ_LIST_DESTRUCTOR_SLOT(X)                                                      \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(217, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_LIST_TYPE_SLOTS(X) OX220OBJ_LIST_OPERATION_SLOTS(X) OX220OBJ_LIST_DESTRUCTOR_SLOT(X)

class IInterfaceChampListe : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_LIST_TYPE_SLOTS, 218);

  OX_INTERFACE_BODY(IInterfaceChampListe)
};

#endif  // OX220OBJ_LIST_INTERFACE_H
