#include "controls/table/table/table_break_zone_interface.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table_breaks.h"

CInterfaceZoneRupture::CInterfaceZoneRupture(CZoneRupture& zone) : CReferenceObjet(zone), m_zone(zone), m_table(zone) {}

CObjet* CInterfaceZoneRupture::pclGetFenetre() { return m_zone.pclGetFenetreTable(); }

// ---- The zone's controls

void CTableControlesZone::Detruit() {
  // The interface object goes with its table; the zone forgets it first.
  if (auto* pclInterface = static_cast<IReferenceChamp*>(m_zone.pclGetInterfaceExistante())) {
    m_zone.OublieInterface();
    pclInterface->Detruit();
  }
}

int32_t CTableControlesZone::nAjouteReference() { return m_zone.AjouteReference(); }

int32_t CTableControlesZone::nLibere() { return m_zone.nLibereReference(); }

CObjet* CTableControlesZone::pclGetElement() { return &m_zone; }

int32_t CTableControlesZone::nGetNbChamps() { return m_zone.Conteneur().nGetNbChamps(); }

CChamp* CTableControlesZone::pclGetChamp(int32_t nIndice) { return m_zone.Conteneur().pclGetChampI(nIndice); }

void* CTableControlesZone::pclGetInterfaceChamp(int32_t nIndice) {
  return m_zone.Conteneur().pclGetInterfaceChamp(nIndice);
}

CChamp* CTableControlesZone::pclChercheParNom(const wchar_t* pszNom) {
  return m_zone.Conteneur().pclChercheParNom(pszNom);
}

void CTableControlesZone::AjouteChampSimple(CChamp* pclChamp) { m_zone.Conteneur().AjouteChampSimple(pclChamp); }

void CTableControlesZone::RetireChamp(CChamp* pclChamp) { m_zone.Conteneur().RetireChamp(pclChamp, 0); }

int32_t CTableControlesZone::nCompteChamps() { return m_zone.Conteneur().nCompteChamps(); }

CChamp* CTableControlesZone::pclGetDescendant(int32_t nIndice) { return m_zone.Conteneur().pclGetDescendant(nIndice); }

void CTableControlesZone::FinChargement() { m_zone.Conteneur().FinChargement(); }

CChamp* CTableControlesZone::pclGetChampNumero(int32_t nNumero) {
  CConteneurChamps& conteneur = m_zone.Conteneur();
  if (nNumero < 1 || nNumero > conteneur.nGetNbChamps()) return nullptr;
  return conteneur.pclGetChampI(nNumero - 1);
}

void CTableControlesZone::DeplaceChamp(CChamp* pclChamp, int32_t nIndice) {
  m_zone.Conteneur().DeplaceChamp(pclChamp, nIndice);
}

void CTableControlesZone::RetireArborescence(CChamp* pclChamp) { m_zone.Conteneur().RetireArborescence(pclChamp, 0); }

void* CTableControlesZone::pclGetInterfaceDescendant(int32_t nIndice) {
  return m_zone.Conteneur().pclGetInterfaceDescendant(nIndice);
}
