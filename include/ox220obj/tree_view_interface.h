// IInterfaceChampArbre: the type table of the interface object of a tree view (control type 19). It is the
// hierarchical table's (<ox220obj/tree_table_interface.h>) up to slot 378, unchanged, then the tree view's own
// operations from 379 to 423 and its destroying slot 424 (the places from 379 on are our choice). Items are named
// by path: the captions from a top-level item down, joined by tabs, each maybe followed by ESC 'I', an
// identifier, ESC 'I'.
//
// An image argument is a name and a default flag (our choice of form): a null name without the flag gives no
// image, the flag the control's default image (on modify: the image falls back on the default), else the name.
//
// The library implements it (controls/tree/tree_view: CInterfaceChampArbre). Calling convention: stdcall with the
// object first. Where only the operation of a slot is known, the argument list is our choice.
#ifndef OX220OBJ_TREE_VIEW_INTERFACE_H
#define OX220OBJ_TREE_VIEW_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/tree_table_interface.h>

class CValeur;             // <ox220obj/value.h>
class CXError;             // <ox220obj/error.h>
class ISourceProcedureVM;  // <ox220obj/procedure_call.h>

namespace ox {
inline constexpr int32_t kTreeViewInterfaceFirstSlot = 379;
inline constexpr int32_t kTreeViewInterfaceSlotCount = 425;
}  // namespace ox

#define OX220OBJ_TREE_VIEW_OPERATION_SLOTS(X)                                                                         \
  /* 379: Adds the item at the end of a path, the missing levels on the way; 1 when the last item was made, its row   \
   * in *pnLigne (the existing row when it was there). */                                                             \
  X(379, OXBOOL, bAjouteElement,                                                                                      \
    (const wchar_t* pszChemin, const wchar_t* pszImage1, OXBOOL bDefaut1, const wchar_t* pszImage2, OXBOOL bDefaut2,  \
     const wchar_t* pszIdentifiant, uint32_t nPosition, int32_t* pnLigne),                                            \
    (pszChemin, pszImage1, bDefaut1, pszImage2, bDefaut2, pszIdentifiant, nPosition, pnLigne))                        \
  /* 380: Inserts an item beside the item of a reference path (before it when the position's low part is 5). */       \
  X(380, OXBOOL, bInsereElement,                                                                                      \
    (const wchar_t* pszReference, const wchar_t* pszLibelle, const wchar_t* pszImage1, OXBOOL bDefaut1,               \
     const wchar_t* pszImage2, OXBOOL bDefaut2, const wchar_t* pszIdentifiant, uint32_t nPosition, int32_t* pnLigne), \
    (pszReference, pszLibelle, pszImage1, bDefaut1, pszImage2, bDefaut2, pszIdentifiant, nPosition, pnLigne))         \
  /* 381: Changes an item's caption (null: kept), images and identifier (null: kept). */                              \
  X(381, OXBOOL, bModifieElement,                                                                                     \
    (const wchar_t* pszChemin, const wchar_t* pszLibelle, const wchar_t* pszImage1, OXBOOL bDefaut1,                  \
     const wchar_t* pszImage2, OXBOOL bDefaut2, const wchar_t* pszIdentifiant),                                       \
    (pszChemin, pszLibelle, pszImage1, bDefaut1, pszImage2, bDefaut2, pszIdentifiant))                                \
  /* 382: Moves a branch under a destination path (null: the top level). */                                           \
  X(382, OXBOOL, bDeplaceElement,                                                                                     \
    (const wchar_t* pszSource, const wchar_t* pszDestination, uint32_t nPosition, CXError* pErreur),                  \
    (pszSource, pszDestination, nPosition, pErreur))                                                                  \
  X(383, OXBOOL, bSupprimeElement, (const wchar_t* pszChemin), (pszChemin))                                           \
  X(384, OXBOOL, bSupprimeTout, (), ())                                                                               \
  X(385, OXBOOL, bDeroule, (const wchar_t* pszChemin), (pszChemin))                                                   \
  X(386, OXBOOL, bEnroule, (const wchar_t* pszChemin), (pszChemin))                                                   \
  /* 387: 1 expanded, 2 collapsed, -1 for a path that names no item. */                                               \
  X(387, int32_t, nGetEtatElement, (const wchar_t* pszChemin), (pszChemin))                                           \
  X(388, int32_t, nCompteElements, (const wchar_t* pszChemin, OXBOOL bDirects), (pszChemin, bDirects))                \
  X(389, OXBOOL, bRendVisible, (const wchar_t* pszChemin), (pszChemin))                                               \
  X(390, OXBOOL, bSelectionne, (const wchar_t* pszChemin), (pszChemin))                                               \
  /* 391: 13 with children, 14 without, -1 for a path that names no item. */                                          \
  X(391, int32_t, nGetTypeElement, (const wchar_t* pszChemin), (pszChemin))                                           \
  X(392, OXBOOL, bTrieBranche, (const wchar_t* pszChemin, int32_t nOrdre), (pszChemin, nOrdre))                       \
  X(393, void, SetOptionAffichage, (int32_t nOption), (nOption))                                                      \
  X(394, int32_t, nGetOptionAffichage, (), ())                                                                        \
  /* 395: Calls the procedure for every item from the start path's children (the caller's reference on the source     \
   * passes to the call); the count of items. */                                                                      \
  X(395, int32_t, nListeElements,                                                                                     \
    (const wchar_t* pszChemin, ISourceProcedureVM* pclProcedure, const CValeur* pValeur, int32_t nNommage,            \
     OXBOOL bIdentifiants),                                                                                           \
    (pszChemin, pclProcedure, pValeur, nNommage, bIdentifiants))                                                      \
  X(396, OXBOOL, bFenetreExiste, (), ())                                                                              \
  X(397, int32_t, nReserveArbre397, (), ())                                                                           \
  X(398, int32_t, nReserveArbre398, (), ())                                                                           \
  X(399, OXBOOL, bDeselectionneTout, (), ())                                                                          \
  /* 400: The height of row 0. */                                                                                     \
  X(400, int32_t, nGetHauteurLigne, (), ())                                                                           \
  X(401, void, GetRectangle, (RECT * pRect), (pRect))                                                                 \
  X(402, int32_t, nGetEdition, (), ())                                                                                \
  X(403, void, SetEdition, (int32_t bEdition), (bEdition))                                                            \
  X(404, int32_t, nGetCaseACocher, (), ())                                                                            \
  X(405, void, SetCaseACocher, (int32_t bCaseACocher), (bCaseACocher))                                                \
  X(406, int32_t, nGetHauteurVariable, (), ())                                                                        \
  X(407, void, SetHauteurVariable, (int32_t bHauteurVariable), (bHauteurVariable))                                    \
  X(408, void, SetMultiSelection, (OXBOOL bMultiple), (bMultiple))                                                    \
  X(409, OXBOOL, bEstMultiSelection, (), ())                                                                          \
  /* 410 to 418: operations shared with the list's interface object; they answer 0 here. */                           \
  X(410, int32_t, nReserveArbre410, (), ())                                                                           \
  X(411, int32_t, nReserveArbre411, (), ())                                                                           \
  X(412, int32_t, nReserveArbre412, (), ())                                                                           \
  X(413, int32_t, nReserveArbre413, (), ())                                                                           \
  X(414, int32_t, nReserveArbre414, (), ())                                                                           \
  X(415, int32_t, nReserveArbre415, (), ())                                                                           \
  X(416, int32_t, nReserveArbre416, (), ())                                                                           \
  X(417, int32_t, nReserveArbre417, (), ())                                                                           \
  X(418, int32_t, nReserveArbre418, (), ())                                                                           \
  X(419, int32_t, nGetOptionCase, (), ())                                                                             \
  X(420, void, SetOptionCase, (int32_t nOption), (nOption))                                                           \
  /* 421: The table's interface object over this control, with one reference for the caller. */                       \
  X(421, void*, pclGetInterfaceTable, (), ())                                                                         \
  X(422, int32_t, nGetDefilementHauteursArbre, (), ())                                                                \
  X(423, void, SetDefilementHauteursArbre, (int32_t bOption), (bOption))

#define OX220OBJ_TREE_VIEW_DESTRUCTOR_SLOT(X)                                                      \
  /* 424: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(424, void, DetruitInterfaceArbreVue, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_TREE_VIEW_TYPE_SLOTS(X) \
  OX220OBJ_TREE_TABLE_TYPE_SLOTS(X) OX220OBJ_TREE_VIEW_OPERATION_SLOTS(X) OX220OBJ_TREE_VIEW_DESTRUCTOR_SLOT(X)

class IInterfaceChampArbre : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TREE_VIEW_TYPE_SLOTS, 425);

  OX_INTERFACE_BODY(IInterfaceChampArbre)
};

#endif  // OX220OBJ_TREE_VIEW_INTERFACE_H
