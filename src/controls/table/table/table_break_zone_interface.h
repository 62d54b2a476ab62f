// CInterfaceZoneRupture: the interface object of a break's header or footer zone.
#ifndef CONTROLS_TABLE_TABLE_TABLE_BREAK_ZONE_INTERFACE_H_
#define CONTROLS_TABLE_TABLE_TABLE_BREAK_ZONE_INTERFACE_H_

#include <ox220obj/container_element_interface.h>

#include "controls/base/container_table.h"
#include "controls/base/object_reference.h"

class CZoneRupture;

// The zone's control table over the controls placed in the zone: other modules walk, find, add and remove them
// through it. It lives inside the zone's interface object; its reference operations are the zone's, and its first
// operation destroys the interface object.
class CTableControlesZone : public CTableChampsConteneur {
 public:
  explicit CTableControlesZone(CZoneRupture& zone) : m_zone(zone) {}
  CTableControlesZone(const CTableControlesZone&) = delete;
  CTableControlesZone& operator=(const CTableControlesZone&) = delete;

  void OXSTDCALL Detruit() override;

 private:
  CObjet& ObjetTable() const override;
  CConteneurChamps& ConteneurTable() const override;

  CZoneRupture& m_zone;
};

// The zone's interface object: the element operations of every element (forwarded to the zone's root operations),
// and the table of its controls, which the zone's container query answers.
class CInterfaceZoneRupture : public CReferenceObjet {
 public:
  explicit CInterfaceZoneRupture(CZoneRupture& zone);
  IElementsConteneur* pclGetTableControles() { return &m_table; }
  void OXSTDCALL Detruit() override { ox::DeleteInterfaceObject(this); }
  // The window that holds the zone: its table's.
  CObjet* OXSTDCALL pclGetFenetre() override;

 private:
  CZoneRupture& m_zone;
  CTableControlesZone m_table;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_BREAK_ZONE_INTERFACE_H_
