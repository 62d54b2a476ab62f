// CInterfaceZoneRupture: the interface object of a break's header or footer zone.
#ifndef CONTROLS_TABLE_TABLE_TABLE_BREAK_ZONE_INTERFACE_H_
#define CONTROLS_TABLE_TABLE_TABLE_BREAK_ZONE_INTERFACE_H_

#include <ox220obj/container_element_interface.h>

#include "controls/base/object_reference.h"

class CZoneRupture;

// The zone's control table over the controls placed in the zone: other modules walk, find, add and remove them
// through it. It lives inside the zone's interface object; its reference operations are the zone's, and its first
// operation destroys the interface object.
class CTableControlesZone : public IElementsConteneur {
 public:
  explicit CTableControlesZone(CZoneRupture& zone) : m_zone(zone) {}
  CTableControlesZone(const CTableControlesZone&) = delete;
  CTableControlesZone& operator=(const CTableControlesZone&) = delete;

  void OXSTDCALL Detruit() override;
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override;
  int32_t OXSTDCALL nGetNbChamps() override;
  CChamp* OXSTDCALL pclGetChamp(int32_t nIndice) override;
  void* OXSTDCALL pclGetInterfaceChamp(int32_t nIndice) override;
  CChamp* OXSTDCALL pclChercheParNom(const wchar_t* pszNom) override;
  void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) override;
  void OXSTDCALL RetireChamp(CChamp* pclChamp) override;
  int32_t OXSTDCALL nCompteChamps() override;
  CChamp* OXSTDCALL pclGetDescendant(int32_t nIndice) override;
  void OXSTDCALL FinChargement() override;
  // Counted from 1; a number outside the zone's controls answers null.
  CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) override;
  void OXSTDCALL DeplaceChamp(CChamp* pclChamp, int32_t nIndice) override;
  void OXSTDCALL RetireArborescence(CChamp* pclChamp) override;
  void* OXSTDCALL pclGetInterfaceDescendant(int32_t nIndice) override;

 private:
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
