// CInterfaceColonne: the interface object through which the VM and the other modules reach a table's column: the
// common table of every interface object, then the column's operations of <ox220obj/column_interface.h>, each
// acting on the column held.
#ifndef CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_
#define CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_

#include <ox220obj/column_interface.h>

#include "controls/base/object_reference.h"

class CColonne;

#define OX_COLUMN_SLOT_IMPLEMENT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;

class CInterfaceColonne : public CReferenceObjet {
 public:
  explicit CInterfaceColonne(CColonne& colonne);
  CColonne& Colonne() const;
  IInterfaceColonne* pclGetFacade() { return reinterpret_cast<IInterfaceColonne*>(pclGetReference()); }

  // The common table's destroy slot goes through the column's own last slot.
  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(102);
  OX220OBJ_COLUMN_SLOTS(OX_COLUMN_SLOT_IMPLEMENT_)
  OX_RESERVED_4(OXSTDCALL);  // 147 to 150
  OX_RESERVED_2(OXSTDCALL);  // 151, 152
  OX_SLOT(153) virtual void OXSTDCALL DetruitInterface(uint32_t nDrapeaux);
  OX_SLOTS_END(154);
};

#undef OX_COLUMN_SLOT_IMPLEMENT_

#endif  // CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_
