// CInterfaceChampZoneRepetee: the interface object of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_INTERFACE_H_
#define CONTROLS_LOOPER_LOOPER_INTERFACE_H_

#include <ox220obj/looper_interface.h>

#include "controls/container/container_interface.h"
#include "controls/list/list/list_interface.h"

class CChampZoneRepetee;

// What other modules ask of a looper, in the slots of `IInterfaceChampZoneRepetee`: the list box's slots 134 to 216
// as the list's interface object answers them, then the looper's own (its attributes, breaks, line heights and the
// table's options that it keeps) and slot 349, which deletes it. The table of the template controls lives inside
// it, as a container control's table of children does.
class CInterfaceChampZoneRepetee : public CInterfaceChampListe {
 public:
  explicit CInterfaceChampZoneRepetee(CChampZoneRepetee& zone);
  CChampZoneRepetee& Zone() const;
  IElementsConteneur* pclGetTableConteneur() { return &m_table; }

  void OXSTDCALL Detruit() override { DetruitInterfaceZR(1); }
  void OXSTDCALL SupprimeLigne(int32_t nLigne) override;
  // A looper's row holds its attributes' cells, not a text: the list's sort of the memory rows sorts them on their
  // attributes, the first first, ascending.
  void OXSTDCALL Trie() override;
  // A move of the looper takes the positions that its attributes keep for the rows' controls along.
  void OXSTDCALL SetPosition(int32_t x, int32_t y) override;

#define OX_LOOPER_OWN_SLOTS_(X) \
  OX220OBJ_LOOPER_RESERVED_SLOTS(X) OX220OBJ_LOOPER_OPERATION_SLOTS(X) OX220OBJ_LOOPER_DESTRUCTOR_SLOT(X)
  OX_TYPE_OWN_SLOTS_FROM(ox::kLooperInterfaceFirstSlot, OX_LOOPER_OWN_SLOTS_, ox::kLooperInterfaceSlotCount);
#undef OX_LOOPER_OWN_SLOTS_

 private:
  CTableConteneurChamps m_table;
};

#endif  // CONTROLS_LOOPER_LOOPER_INTERFACE_H_
