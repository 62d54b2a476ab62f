/*
 * Answers window, object and container queries on a break zone's interface object and its embedded
 * control table from the one zone both refer to.
 */
#include "controls/table/table/table_break_zone_interface.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table_breaks.h"

CInterfaceZoneRupture::CInterfaceZoneRupture(CZoneRupture& zone) : CReferenceObjet(zone), m_zone(zone), m_table(zone) {}

// Null while no table holds the zone.
CObjet* CInterfaceZoneRupture::pclGetFenetre() { return m_zone.pclGetFenetreTable(); }

// ---- The zone's controls

CObjet& CTableControlesZone::ObjetTable() const { return m_zone; }

CConteneurChamps& CTableControlesZone::ConteneurTable() const { return m_zone.Conteneur(); }

void CTableControlesZone::Detruit() {
  // The interface object goes with its table; the zone forgets it first.
  if (auto* pclInterface = static_cast<IReferenceChamp*>(m_zone.pclGetInterfaceExistante())) {
    m_zone.OublieInterface();
    // This control table is a member of the object being destroyed, so nothing here may touch
    // m_zone afterwards.
    pclInterface->Detruit();
  }
}
