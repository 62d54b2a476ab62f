// CInterfaceChamp: the interface object through which other modules hold a control.
#ifndef CONTROLS_BASE_INTERFACE_OBJECT_H_
#define CONTROLS_BASE_INTERFACE_OBJECT_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/control_type_interface.h>

#include "controls/base/object_reference.h"

class CChamp;

// A condition as the 32-bit boolean that the interface slots answer.
inline OXBOOL Booleen(bool b) { return b ? OXTRUE : OXFALSE; }

// A subclass declares its type's own slots, from 134 on, from the X list of its boundary header:
//   OX_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 165);
// and the window its own from 65 on: OX_TYPE_OWN_SLOTS_FROM(65, LIST, COUNT).
#define OX_TYPE_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
#define OX_TYPE_RESERVED_DECLARE_(slot) \
  OX_SLOT(slot) virtual intptr_t OXSTDCALL nReserveType##slot() { return 0; }
#define OX_TYPE_OWN_SLOTS_FROM(FIRST, LIST, COUNT) \
  OX_SLOTS_CONTINUE(FIRST);                        \
  LIST(OX_TYPE_SLOT_DECLARE_)                      \
  OX_SLOTS_END(COUNT)
#define OX_TYPE_OWN_SLOTS(LIST, COUNT) OX_TYPE_OWN_SLOTS_FROM(ox::kControlTypeSharedSlotCount, LIST, COUNT)

// The head of every interface object that fronts a control or a window: {type table, common table of 102 slots,
// the control}. It has no count of its own: its references are the control's, so whoever holds it holds the
// control. The type table starts with `IInterfaceChampTete`: its 65 slots are answered here, once for every type
// and for the window, each acting on the control the object holds. The common table is `CReferenceObjet`, shared
// with the elements' interface objects. Both tables keep their slot order: they are the boundary. Their first four
// slots are the same operations, as are the window handle and the type number.
class CInterfaceChampTete : public IInterfaceChampTete, public CReferenceObjet {
 public:
  explicit CInterfaceChampTete(CChamp& champ);

  CChamp& Champ() const;

#define OX_CONTROL_TYPE_SLOT_OVERRIDE_(slot, result, name, parameters, arguments) \
  result OXSTDCALL name parameters override;
#define OX_CONTROL_TYPE_RESERVED_OVERRIDE_(slot) \
  intptr_t OXSTDCALL nReserveType##slot() override { return 0; }
  OX220OBJ_CONTROL_HEAD_SLOTS(OX_CONTROL_TYPE_SLOT_OVERRIDE_, OX_CONTROL_TYPE_RESERVED_OVERRIDE_)
#undef OX_CONTROL_TYPE_RESERVED_OVERRIDE_
#undef OX_CONTROL_TYPE_SLOT_OVERRIDE_
};

// A small object of the general heap, one per control at most, made by the control on first request and
// destroyed by the control's destructor. Its type table is laid out as `IInterfaceChampType`: the head, then the
// description slots 65 to 133 declared here, each acting on the control the object holds. A type with operations
// of its own derives its `CInterfaceChamp...` subclass, which adds them as slots from 134 on (its own boundary
// header numbers them) and overrides `Detruit`, so that deleting it runs its own destructor: the tables hold no
// virtual destructor, which would take slots.
class CInterfaceChamp : public CInterfaceChampTete {
 public:
  explicit CInterfaceChamp(CChamp& champ);

  void OXSTDCALL Detruit() override { ox::DeleteInterfaceObject(this); }

  OX_SLOTS_CONTINUE(ox::kControlHeadSlotCount);
  OX220OBJ_CONTROL_DESCRIPTION_SLOTS(OX_TYPE_SLOT_DECLARE_, OX_TYPE_RESERVED_DECLARE_)
  OX_SLOTS_END(ox::kControlTypeSharedSlotCount);
};

#endif  // CONTROLS_BASE_INTERFACE_OBJECT_H_
