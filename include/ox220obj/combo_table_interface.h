// IInterfaceChampComboTable: the type table of the interface object of a combo box whose drop-down is a table
// (control type 70). It holds every slot of the combo's (<ox220obj/combo_interface.h>, 0 to 182) and goes on from
// slot 183 with the operations of its own; their numbers are our choice. The plain combo form is the description
// of a combo box (type 14) whose drop-down is a list box (type 7), in a byte buffer. The library implements it
// (controls/list/combo: CInterfaceChampComboTable). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_COMBO_TABLE_INTERFACE_H
#define OX220OBJ_COMBO_TABLE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/combo_interface.h>

#define OX220OBJ_COMBO_TABLE_TYPE_SLOTS(X)                                                             \
  /* The drop-down table's interface object, with a reference; null without a table. */                \
  X(183, IInterfaceChampType*, pclGetInterfaceTable, (), ())                                           \
  /* The name of the column whose cells the closed field shows and searches; empty for none. */        \
  X(184, void, SetColonneAffichee, (const wchar_t* pszNom), (pszNom))                                  \
  /* The control's own text, valid until the name changes. */                                          \
  X(185, const wchar_t*, pszGetColonneAffichee, (), ())                                                \
  /* Non-zero: the open drop-down takes the table's designed width rather than the combo's. */         \
  X(186, void, SetLargeurPropre, (int32_t bPropre), (bPropre))                                         \
  X(187, int32_t, nGetLargeurPropre, (), ())                                                           \
  /* Non-zero: the drop-down's size can be remembered. */                                              \
  X(188, void, SetTailleListeMemorisee, (int32_t bMemorisee), (bMemorisee))                            \
  X(189, int32_t, nGetTailleListeMemorisee, (), ())                                                    \
  /* Loads the plain combo form from the buffer; a record that the reader refuses throws its error. */ \
  X(190, void, ChargeCommeCombo, (ITampon * pclTampon), (pclTampon))                                   \
  /* Writes the plain combo form into the buffer, which takes its size. */                             \
  X(191, void, SauveCommeCombo, (ITampon * pclTampon), (pclTampon))                                    \
  /* Deletes the interface object when bit 0 of the flags is set. */                                   \
  X(192, void, DetruitInterfaceTable, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampComboTable : public IInterfaceChampCombo {
 public:
  OX220OBJ_TYPE_OWN_SLOTS_FROM(183, OX220OBJ_COMBO_TABLE_TYPE_SLOTS, 193);

  OX_INTERFACE_BODY(IInterfaceChampComboTable)
};

#endif  // OX220OBJ_COMBO_TABLE_INTERFACE_H
