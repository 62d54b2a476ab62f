// CInterfaceChamp: the interface object through which other modules hold a control.
#ifndef CONTROLS_BASE_INTERFACE_OBJECT_H_
#define CONTROLS_BASE_INTERFACE_OBJECT_H_

#include <stdint.h>

#include <ox220obj/control_type_interface.h>

#include "controls/base/object_reference.h"

class CChamp;

// A small object of the general heap, one per control at most, made by the control on first request and
// destroyed by the control's destructor: {type-specific table, common table of 102 slots, the control}. It has no
// count of its own: its references are the control's, so whoever holds it holds the control. The type-specific
// table is `IInterfaceChampType` (a type with public operations of its own derives its `CInterfaceChamp...`
// subclass and adds its forwarders there); the common table is `CReferenceObjet`, shared with the elements'
// interface objects. Both tables keep their slot order: they are the boundary. Their first four slots are the
// same operations.
class CInterfaceChamp : public IInterfaceChampType, public CReferenceObjet {
 public:
  explicit CInterfaceChamp(CChamp& champ);

  CChamp& Champ() const;

  // Both tables.
  void OXSTDCALL Detruit() override { CReferenceObjet::Detruit(); }
  int32_t OXSTDCALL nAjouteReference() override { return CReferenceObjet::nAjouteReference(); }
  int32_t OXSTDCALL nLibere() override { return CReferenceObjet::nLibere(); }
  CObjet* OXSTDCALL pclGetElement() override { return CReferenceObjet::pclGetElement(); }
};

#endif  // CONTROLS_BASE_INTERFACE_OBJECT_H_
