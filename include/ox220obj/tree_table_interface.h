// IInterfaceChampTableHierarchique: the type table of the interface object of a hierarchical table (control type
// 35). It is the table's (<ox220obj/table_interface.h>) up to slot 369, unchanged, then the hierarchical table's
// own operations from 370 to 377 and its destroying slot 378. Rows are 32-bit here, as in the table's slots.
//
// The library implements it (controls/tree/tree_table: CInterfaceChampTableHierarchique). Calling convention:
// stdcall with the object first. Where only the operation of a slot is known, the argument list is our choice and
// is marked so.
#ifndef OX220OBJ_TREE_TABLE_INTERFACE_H
#define OX220OBJ_TREE_TABLE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/table_interface.h>

class ITampon;  // <ox220obj/byte_buffer.h>

namespace ox {
inline constexpr int32_t kTreeTableInterfaceFirstSlot = 370;
inline constexpr int32_t kTreeTableInterfaceSlotCount = 379;
}  // namespace ox

#define OX220OBJ_TREE_TABLE_OPERATION_SLOTS(X)                                                                     \
  /* 370: Takes the style part only of a control's description (its bytes after their first word), read as a       \
   * table's; false when the bytes are no description (our choice of arguments). */                                \
  X(370, OXBOOL, bAppliqueStyleDescription, (const void* pDonnees, uint32_t nOctets), (pDonnees, nOctets))         \
  /* 371: Writes the control as a table's description (type 9, the table's style element) into the buffer (our     \
   * choice of arguments). */                                                                                      \
  X(371, void, EcritDescriptionTable, (ITampon * pclSortie), (pclSortie))                                          \
  X(372, int32_t, nGetColonneArbre, (), ())                                                                        \
  /* 373: A column index of the control only; any other leaves the tree column unchanged. */                       \
  X(373, void, SetColonneArbre, (int32_t nColonne), (nColonne))                                                    \
  X(374, int32_t, nGetDefilementHauteurs, (), ())                                                                  \
  X(375, void, SetDefilementHauteurs, (int32_t bOption), (bOption))                                                \
  /* 376: The depth of a row's node (0 at the top level), -1 for a row without a node. */                          \
  X(376, int32_t, nGetNiveauLigne, (int32_t nLigne), (nLigne))                                                     \
  /* 377: Adds a row as the last child of a parent row (-1: the top level) from a text of tab-separated cells; the \
   * new row, -1 when none was added. */                                                                           \
  X(377, int32_t, nAjouteFilsTexte, (int32_t nParent, const wchar_t* pszTexte), (nParent, pszTexte))

#define OX220OBJ_TREE_TABLE_DESTRUCTOR_SLOT(X)                                                     \
  /* 378: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(378, void, DetruitInterfaceArbre, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_TREE_TABLE_TYPE_SLOTS(X) \
  OX220OBJ_LIST_OPERATION_SLOTS(X)        \
  OX220OBJ_TABLE_OPERATION_SLOTS(X) OX220OBJ_TREE_TABLE_OPERATION_SLOTS(X) OX220OBJ_TREE_TABLE_DESTRUCTOR_SLOT(X)

class IInterfaceChampTableHierarchique : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TREE_TABLE_TYPE_SLOTS, 379);

  OX_INTERFACE_BODY(IInterfaceChampTableHierarchique)
};

#endif  // OX220OBJ_TREE_TABLE_INTERFACE_H
