// IInterfaceColonneConteneur: the interface object of a container column (cell type 40), whose cells show a
// container of controls. It has every slot of the column's interface (<ox220obj/column_interface.h>) in the same
// place, then three slots on the column's value child (the child control whose value the column shows) from slot
// 153, and its destroying slot last. The library implements it (controls/table: CInterfaceColonneConteneur); the VM
// and the other modules call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_CONTAINER_COLUMN_INTERFACE_H
#define OX220OBJ_CONTAINER_COLUMN_INTERFACE_H

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/column_interface.h>
#include <ox220obj/control_reference.h>

#define OX220OBJ_CONTAINER_COLUMN_SLOTS(X)                                                                 \
  /* The value child's interface object, with a reference; null without a value child or its interface. */ \
  X(153, void*, pclGetInterfaceEnfantValeur, (), ())                                                       \
  /* A new value child's name, resolved again among the controls of the column's cells. */                 \
  X(154, void, SetNomEnfantValeur, (const wchar_t* pszNom), (pszNom))                                      \
  /* The value child's name, the empty text when none. */                                                  \
  X(155, const wchar_t*, pszGetNomEnfantValeur, (), ())

#define OX220OBJ_CONTAINER_COLUMN_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;

class IInterfaceColonneConteneur : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  OX220OBJ_COLUMN_SLOTS(OX220OBJ_CONTAINER_COLUMN_SLOT_DECLARE_)
  OX_RESERVED_4(OXSTDCALL, 147);
  OX_RESERVED_2(OXSTDCALL, 151);
  OX220OBJ_CONTAINER_COLUMN_SLOTS(OX220OBJ_CONTAINER_COLUMN_SLOT_DECLARE_)
  // Deletes the interface object when bit 0 of the flags is set.
  OX_SLOT(156) virtual void OXSTDCALL DetruitInterface(uint32_t nDrapeaux) = 0;
  OX_SLOTS_END(157);

  OX_INTERFACE_BODY(IInterfaceColonneConteneur)
};

#undef OX220OBJ_CONTAINER_COLUMN_SLOT_DECLARE_

#endif  // OX220OBJ_CONTAINER_COLUMN_INTERFACE_H
