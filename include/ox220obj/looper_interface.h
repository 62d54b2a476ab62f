// IInterfaceChampZoneRepetee: the type table of the interface object of a looper (control type 30). It is the
// list box's table (<ox220obj/list_interface.h>) up to slot 216, unchanged, where a row added from a text takes
// its tab-separated cells as the attributes' values; then 21 places that do nothing (217 to 237), the looper's own
// operations from 238 to 348, and slot 349, which deletes the object.
//
// The second table is the common one of every control (<ox220obj/control_reference.h>); the common table's
// container slot (22) answers the third, `IElementsConteneur` (<ox220obj/container_element_interface.h>), over the
// looper's template controls, without a reference.
//
// Attributes are counted from 0; an invalid index is ignored by a setter, and answers the empty text, 0, -1 or
// null from a getter. Where only the operation of a slot is known, the argument list is our choice. The library
// implements it (controls/looper: CInterfaceChampZoneRepetee). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_LOOPER_INTERFACE_H
#define OX220OBJ_LOOPER_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/list_interface.h>

class CChaine;    // a library string
class CChaineVM;  // a VM string variable (<ox220obj/vm_string.h>)
class CValeur;    // <ox220obj/value.h>

namespace ox {
inline constexpr int32_t kLooperInterfaceFirstSlot = 217;
inline constexpr int32_t kLooperInterfaceOwnSlot = 238;
inline constexpr int32_t kLooperInterfaceSlotCount = 350;
}  // namespace ox

#define OX220OBJ_LOOPER_RESERVED_SLOTS(X) \
  X(217, intptr_t, nReserveZR217, (), ()) \
  X(218, intptr_t, nReserveZR218, (), ()) \
  X(219, intptr_t, nReserveZR219, (), ()) \
  X(220, intptr_t, nReserveZR220, (), ()) \
  X(221, intptr_t, nReserveZR221, (), ()) \
  X(222, intptr_t, nReserveZR222, (), ()) \
  X(223, intptr_t, nReserveZR223, (), ()) \
  X(224, intptr_t, nReserveZR224, (), ()) \
  X(225, intptr_t, nReserveZR225, (), ()) \
  X(226, intptr_t, nReserveZR226, (), ()) \
  X(227, intptr_t, nReserveZR227, (), ()) \
  X(228, intptr_t, nReserveZR228, (), ()) \
  X(229, intptr_t, nReserveZR229, (), ()) \
  X(230, intptr_t, nReserveZR230, (), ()) \
  X(231, intptr_t, nReserveZR231, (), ()) \
  X(232, intptr_t, nReserveZR232, (), ()) \
  X(233, intptr_t, nReserveZR233, (), ()) \
  X(234, intptr_t, nReserveZR234, (), ()) \
  X(235, intptr_t, nReserveZR235, (), ()) \
  X(236, intptr_t, nReserveZR236, (), ()) \
  X(237, intptr_t, nReserveZR237, (), ())

#define OX220OBJ_LOOPER_OPERATION_SLOTS(X)                                                                           \
  /* 238: Adds an attribute of that name (not one added at run time); the attribute object, null when none. */       \
  X(238, CObjet*, pclAjouteAttribut, (const wchar_t* pszNom), (pszNom))                                              \
  /* 239: The width of attribute i, set as the table sets a column's (its third mode). */                            \
  X(239, void, SetAttribut, (int32_t nAttribut, int32_t nValeur), (nAttribut, nValeur))                              \
  X(240, void, SupprimeAttribut, (int32_t nAttribut), (nAttribut))                                                   \
  X(241, const wchar_t*, pszGetNomAttribut, (int32_t nAttribut), (nAttribut))                                        \
  X(242, void, RenommeAttribut, (int32_t nAttribut, const wchar_t* pszNom), (nAttribut, pszNom))                     \
  X(243, int32_t, nGetNbAttributs, (), ())                                                                           \
  /* 244, 245: The background colours of the odd rows' and the rows' styles. */                                      \
  X(244, void, SetCouleursLignes, (uint32_t nImpaire, uint32_t nLigne), (nImpaire, nLigne))                          \
  X(245, void, GetCouleursLignes, (uint32_t* pnImpaire, uint32_t* pnLigne), (pnImpaire, pnLigne))                    \
  X(246, void, EchangeAttributs, (int32_t nAttribut1, int32_t nAttribut2), (nAttribut1, nAttribut2))                 \
  /* 247: Binds attribute i to a control's property; a null name clears the control and keeps the property. */       \
  X(247, void, LieAttribut, (int32_t nAttribut, const wchar_t* pszChamp, int32_t nPropriete),                        \
    (nAttribut, pszChamp, nPropriete))                                                                               \
  /* 248: The interface object of attribute i, with a reference; null for an invalid index. */                       \
  X(248, void*, pclGetInterfaceAttribut, (int32_t nAttribut), (nAttribut))                                           \
  X(249, const wchar_t*, pszGetLiaisonAttribut, (int32_t nAttribut, int32_t* pnPropriete), (nAttribut, pnPropriete)) \
  /* 250, 251: The stored number of repetitions per line; the looper is not laid out again. */                       \
  X(250, void, SetNbRepetitionsParLigne, (int32_t nNombre), (nNombre))                                               \
  X(251, int32_t, nGetNbRepetitionsParLigne, (), ())                                                                 \
  X(252, void, SetModeHauteur1, (int32_t bMode), (bMode))                                                            \
  X(253, int32_t, nGetModeHauteur1, (), ())                                                                          \
  /* 254, 255: The height of a line at 96 dpi; the looper is laid out and painted again. */                          \
  X(254, void, SetHauteurLigne, (int32_t nHauteur96), (nHauteur96))                                                  \
  X(255, int32_t, nGetHauteurLigne, (), ())                                                                          \
  X(256, void, SetOptionA, (int32_t nOption), (nOption))                                                             \
  X(257, int32_t, nGetOptionA, (), ())                                                                               \
  X(258, void, SetOptionN, (int32_t nOption), (nOption))                                                             \
  X(259, int32_t, nGetOptionN, (), ())                                                                               \
  /* 260, 261: Whether a blank input row ends the rows. */                                                           \
  X(260, void, SetLigneSaisie, (OXBOOL bLigne), (bLigne))                                                            \
  X(261, OXBOOL, bGetLigneSaisie, (), ())                                                                            \
  X(262, void, SetOptionD, (int32_t nOption), (nOption))                                                             \
  X(263, int32_t, nGetOptionD, (), ())                                                                               \
  X(264, void, SetModeHauteur2, (int32_t bMode), (bMode))                                                            \
  X(265, int32_t, nGetModeHauteur2, (), ())                                                                          \
  X(266, intptr_t, nReserveZR266, (), ())                                                                            \
  X(267, intptr_t, nReserveZR267, (), ())                                                                            \
  X(268, intptr_t, nReserveZR268, (), ())                                                                            \
  X(269, intptr_t, nReserveZR269, (), ())                                                                            \
  X(270, intptr_t, nReserveZR270, (), ())                                                                            \
  X(271, intptr_t, nReserveZR271, (), ())                                                                            \
  X(272, intptr_t, nReserveZR272, (), ())                                                                            \
  X(273, intptr_t, nReserveZR273, (), ())                                                                            \
  X(274, intptr_t, nReserveZR274, (), ())                                                                            \
  X(275, intptr_t, nReserveZR275, (), ())                                                                            \
  X(276, intptr_t, nReserveZR276, (), ())                                                                            \
  X(277, intptr_t, nReserveZR277, (), ())                                                                            \
  X(278, intptr_t, nReserveZR278, (), ())                                                                            \
  X(279, intptr_t, nReserveZR279, (), ())                                                                            \
  X(280, intptr_t, nReserveZR280, (), ())                                                                            \
  /* 281, 313: Entries of the control core that this library does not have; they answer 0. */                        \
  X(281, intptr_t, nReserveZR281, (), ())                                                                            \
  /* 282: The first attribute whose name is that text (case ignored), -1 when none. */                               \
  X(282, int32_t, nChercheAttribut, (const wchar_t* pszNom), (pszNom))                                               \
  /* 283, 284: The attributes bound to a control's value or its alternative value, and the k-th of them. */          \
  X(283, int32_t, nCompteAttributsValeur, (), ())                                                                    \
  X(284, void*, pclGetInterfaceAttributValeur, (int32_t k), (k))                                                     \
  X(285, int32_t, nAjouteRupture, (), ())                                                                            \
  X(286, void, SupprimeRupture, (int32_t nRupture), (nRupture))                                                      \
  X(287, int32_t, nGetNbRuptures, (), ())                                                                            \
  X(288, int32_t, nInsereRupture, (int32_t nRupture), (nRupture))                                                    \
  X(289, void, SetEnteteVisible, (int32_t nRupture, OXBOOL bVisible), (nRupture, bVisible))                          \
  X(290, OXBOOL, bGetEnteteVisible, (int32_t nRupture), (nRupture))                                                  \
  X(291, void, SetPiedVisible, (int32_t nRupture, OXBOOL bVisible), (nRupture, bVisible))                            \
  X(292, OXBOOL, bGetPiedVisible, (int32_t nRupture), (nRupture))                                                    \
  X(293, void, SetRubriqueRupture, (int32_t nRupture, const wchar_t* pszRubrique), (nRupture, pszRubrique))          \
  X(294, const wchar_t*, pszGetRubriqueRupture, (int32_t nRupture), (nRupture))                                      \
  X(295, void, SetColonneRupture, (int32_t nRupture, int32_t nAttribut), (nRupture, nAttribut))                      \
  X(296, int32_t, nGetColonneRupture, (int32_t nRupture), (nRupture))                                                \
  /* 297, 298: A break's header and footer zones, without a reference; null for an invalid index. */                 \
  X(297, void*, pclGetEnteteRupture, (int32_t nRupture), (nRupture))                                                 \
  X(298, void*, pclGetPiedRupture, (int32_t nRupture), (nRupture))                                                   \
  X(299, int32_t, nGetHauteurEntete, (int32_t nRupture), (nRupture))                                                 \
  X(300, int32_t, nGetHauteurPied, (int32_t nRupture), (nRupture))                                                   \
  X(301, void, SetHauteurEntete, (int32_t nRupture, int32_t nHauteur), (nRupture, nHauteur))                         \
  X(302, void, SetHauteurPied, (int32_t nRupture, int32_t nHauteur), (nRupture, nHauteur))                           \
  /* 303: Takes a break out of the looper and hands it to the caller; 304 puts one back at a place. */               \
  X(303, void*, pclRetireRupture, (int32_t nRupture), (nRupture))                                                    \
  X(304, int32_t, nInsereObjetRupture, (int32_t nRupture, void* pclRupture), (nRupture, pclRupture))                 \
  X(305, void, EchangeRuptures, (int32_t nRupture1, int32_t nRupture2), (nRupture1, nRupture2))                      \
  /* 306: The text that a control (its interface object) shows for a value; 0 when an argument is null. */           \
  X(306, OXBOOL, bTexteValeur, (void* pInterfaceChamp, const CValeur* pValeur, CChaine* psTexte),                    \
    (pInterfaceChamp, pValeur, psTexte))                                                                             \
  X(307, void, SetLignesRedimensionnables, (OXBOOL b), (b))                                                          \
  X(308, OXBOOL, bGetLignesRedimensionnables, (), ())                                                                \
  X(309, void, SetRedimTransversal, (OXBOOL b), (b))                                                                 \
  X(310, OXBOOL, bGetRedimTransversal, (), ())                                                                       \
  X(311, OXBOOL, bTexteValeurVM, (void* pInterfaceChamp, const CValeur* pValeur, CChaineVM* psTexte),                \
    (pInterfaceChamp, pValeur, psTexte))                                                                             \
  /* 312: The window that hosts the live row's controls (the looper's own while it has none). */                     \
  X(312, HWND, hGetFenetreSaisie, (), ())                                                                            \
  X(313, intptr_t, nReserveZR313, (), ())                                                                            \
  X(314, int32_t, nCompteAttributsDecrits, (), ())                                                                   \
  /* 315: A word of the template control of that name: its type (0) or its identifier's low word (1); 0 when the     \
     name is null or no template control has it. */                                                                  \
  X(315, void, GetMotModele, (const wchar_t* pszNom, int32_t nMot, uint32_t* pnMot), (pszNom, nMot, pnMot))          \
  X(316, int32_t, nGetOptionL, (), ())                                                                               \
  X(317, void, SetOptionL, (int32_t nOption), (nOption))                                                             \
  X(318, void, SetOptionM, (int32_t nOption), (nOption))                                                             \
  X(319, int32_t, nGetOptionM, (), ())                                                                               \
  X(320, void, SetTexteT, (const wchar_t* pszTexte), (pszTexte))                                                     \
  X(321, const wchar_t*, pszGetTexteT, (), ())                                                                       \
  X(322, int32_t, nGetGenreAffichage, (), ())                                                                        \
  X(323, void, SetGenreAffichage, (int32_t nGenre), (nGenre))                                                        \
  X(324, int32_t, nGetOptionInterfaceB, (), ())                                                                      \
  X(325, void, SetOptionInterfaceB, (int32_t nOption), (nOption))                                                    \
  /* 326: The table's companion object, made on demand; null while the table has none to give. */                    \
  X(326, void*, pclGetCompagnon, (), ())                                                                             \
  X(327, void, SetOptionParLigne, (int32_t nOption), (nOption))                                                      \
  X(328, int32_t, nGetOptionParLigne, (), ())                                                                        \
  X(329, int32_t, nGetOptionElementsEnFin, (), ())                                                                   \
  X(330, void, SetOptionElementsEnFin, (int32_t nOption), (nOption))                                                 \
  X(331, const wchar_t*, pszGetTexteElementsEnFin, (), ())                                                           \
  X(332, void, SetTexteElementsEnFin, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(333, int64_t, nGetValeurElementsEnFin, (), ())                                                                   \
  X(334, void, SetValeurElementsEnFin, (int32_t nValeur), (nValeur))                                                 \
  /* 335: "FI_AjoutElemSuppl_OX" for the desktop edition (0); else by language, 1 the French name. */                \
  X(335, const wchar_t*, pszNomFenetreElemSupplDefaut, (int32_t nLangue, int32_t nEdition), (nLangue, nEdition))     \
  X(336, void, SetTexteOptionListe, (int32_t nSelecteur, const wchar_t* pszTexte), (nSelecteur, pszTexte))           \
  X(337, const wchar_t*, pszGetTexteOptionListe, (int32_t nSelecteur), (nSelecteur))                                 \
  X(338, void, SetOptionS, (int32_t nSelecteur, int32_t nOption), (nSelecteur, nOption))                             \
  X(339, int32_t, nGetOptionS, (int32_t nSelecteur), (nSelecteur))                                                   \
  X(340, void, SetOptionSaisie, (int32_t nSelecteur, int32_t nOption), (nSelecteur, nOption))                        \
  X(341, int32_t, nGetOptionSaisie, (int32_t nSelecteur), (nSelecteur))                                              \
  X(342, int32_t, nGetOptionInterfaceA, (), ())                                                                      \
  X(343, void, SetOptionInterfaceA, (int32_t nOption), (nOption))                                                    \
  X(344, int32_t, nGetOptionChargement, (), ())                                                                      \
  X(345, void, SetOptionChargement, (int32_t nOption), (nOption))                                                    \
  X(346, void, SetTexteChargement, (const wchar_t* pszTexte), (pszTexte))                                            \
  X(347, const wchar_t*, pszGetTexteChargement, (), ())                                                              \
  /* 348: One of the table's two constant descriptor tables, the second for 1. */                                    \
  X(348, const void*, pclGetTableDescripteurs, (int32_t nTable), (nTable))

#define OX220OBJ_LOOPER_DESTRUCTOR_SLOT(X)                                                         \
  /* 349: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(349, void, DetruitInterfaceZR, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_LOOPER_TYPE_SLOTS(X) \
  OX220OBJ_LIST_OPERATION_SLOTS(X)    \
  OX220OBJ_LOOPER_RESERVED_SLOTS(X)   \
  OX220OBJ_LOOPER_OPERATION_SLOTS(X)  \
  OX220OBJ_LOOPER_DESTRUCTOR_SLOT(X)

class IInterfaceChampZoneRepetee : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_LOOPER_TYPE_SLOTS, 350);

  OX_INTERFACE_BODY(IInterfaceChampZoneRepetee)
};

#endif  // OX220OBJ_LOOPER_INTERFACE_H
