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

// A subclass declares its type's own slots, from 118 on, from the X list of its boundary header:
//   OX_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 149);
#define OX_TYPE_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
#define OX_TYPE_OWN_SLOTS(LIST, COUNT) \
  OX_SLOTS_CONTINUE(118);              \
  LIST(OX_TYPE_SLOT_DECLARE_)          \
  OX_SLOTS_END(COUNT)

// A small object of the general heap, one per control at most, made by the control on first request and
// destroyed by the control's destructor: {type table, common table of 102 slots, the control}. It has no count of
// its own: its references are the control's, so whoever holds it holds the control. The type table is
// `IInterfaceChampType`: its 118 shared slots are answered here, once for every type, each acting on the control
// the object holds. A type with operations of its own derives its `CInterfaceChamp...` subclass, which adds them
// as slots from 118 on (its own boundary header numbers them) and overrides `Detruit`, so that deleting it runs
// its own destructor: the tables hold no virtual destructor, which would take slots. The common table is
// `CReferenceObjet`, shared with the elements' interface objects. Both tables keep their slot order: they are the
// boundary. Their first four slots are the same operations, as are the window handle and the type number.
class CInterfaceChamp : public IInterfaceChampType, public CReferenceObjet {
 public:
  explicit CInterfaceChamp(CChamp& champ);

  CChamp& Champ() const;

#define OX_CONTROL_TYPE_SLOT_OVERRIDE_(slot, result, name, parameters, arguments) \
  result OXSTDCALL name parameters override;
#define OX_CONTROL_TYPE_RESERVED_OVERRIDE_(slot) \
  intptr_t OXSTDCALL nReserveType##slot() override { return 0; }
  OX220OBJ_CONTROL_TYPE_SLOTS(OX_CONTROL_TYPE_SLOT_OVERRIDE_, OX_CONTROL_TYPE_RESERVED_OVERRIDE_)
#undef OX_CONTROL_TYPE_RESERVED_OVERRIDE_
#undef OX_CONTROL_TYPE_SLOT_OVERRIDE_
};

#endif  // CONTROLS_BASE_INTERFACE_OBJECT_H_
