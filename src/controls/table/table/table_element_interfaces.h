// CInterfaceColonne and CInterfaceColonneConteneur: the interface objects through which the VM and the other modules
// reach a table's column: the common table of every interface object, then the column's operations of
// <ox220obj/column_interface.h>, each acting on the column held; a container column's adds the operations on its
// value child of <ox220obj/container_column_interface.h>.
#ifndef CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_
#define CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_

#include <ox220obj/column_interface.h>
#include <ox220obj/container_column_interface.h>

#include "controls/base/object_reference.h"

class CColonne;
class CColonneConteneur;

#define OX_COLUMN_SLOT_IMPLEMENT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;

// The column's operations in their places, shared by both interfaces; each concrete class adds its last slots.
class CInterfaceColonneCommune : public CReferenceObjet {
 public:
  explicit CInterfaceColonneCommune(CColonne& colonne);
  CColonne& Colonne() const;
  // A progress-planning column is of nature 3; a column shows while its table has a window.
  int32_t OXSTDCALL nGetNature() override;
  OXBOOL OXSTDCALL bAffichable() override;
  // The second operation that no object offers: a column answers 0; a progress-planning column asks its cell
  // control.
  intptr_t OXSTDCALL NonDisponible32() override;

  OX_SLOTS_CONTINUE(102);
  OX220OBJ_COLUMN_SLOTS(OX_COLUMN_SLOT_IMPLEMENT_)
  OX_RESERVED_4(OXSTDCALL, 147);
  OX_RESERVED_2(OXSTDCALL, 151);
  OX_SLOTS_END(153);
};

class CInterfaceColonne : public CInterfaceColonneCommune {
 public:
  explicit CInterfaceColonne(CColonne& colonne) : CInterfaceColonneCommune(colonne) {}
  IInterfaceColonne* pclGetFacade() { return reinterpret_cast<IInterfaceColonne*>(pclGetReference()); }

  // The common table's destroy slot goes through the column's own last slot.
  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(153);
  OX_SLOT(153) virtual void OXSTDCALL DetruitInterface(uint32_t nDrapeaux);
  OX_SLOTS_END(154);
};

class CInterfaceColonneConteneur : public CInterfaceColonneCommune {
 public:
  explicit CInterfaceColonneConteneur(CColonneConteneur& colonne);
  CColonneConteneur& ColonneConteneur() const;
  IInterfaceColonneConteneur* pclGetFacade() {
    return reinterpret_cast<IInterfaceColonneConteneur*>(pclGetReference());
  }

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(153);
  OX220OBJ_CONTAINER_COLUMN_SLOTS(OX_COLUMN_SLOT_IMPLEMENT_)
  OX_SLOT(156) virtual void OXSTDCALL DetruitInterface(uint32_t nDrapeaux);
  OX_SLOTS_END(157);
};

#undef OX_COLUMN_SLOT_IMPLEMENT_

#endif  // CONTROLS_TABLE_TABLE_TABLE_ELEMENT_INTERFACES_H_
