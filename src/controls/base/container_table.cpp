#include "controls/base/container_table.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"

int32_t CTableChampsConteneur::nAjouteReference() { return ObjetTable().AjouteReference(); }

int32_t CTableChampsConteneur::nLibere() { return ObjetTable().nLibereReference(); }

CObjet* CTableChampsConteneur::pclGetElement() { return &ObjetTable(); }

int32_t CTableChampsConteneur::nGetNbChamps() { return ConteneurTable().nGetNbChamps(); }

CChamp* CTableChampsConteneur::pclGetChamp(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= ConteneurTable().nGetNbChamps()) return nullptr;
  return ConteneurTable().pclGetChampI(nIndice);
}

void* CTableChampsConteneur::pclGetInterfaceChamp(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= ConteneurTable().nGetNbChamps()) return nullptr;
  return ConteneurTable().pclGetInterfaceChamp(nIndice);
}

CChamp* CTableChampsConteneur::pclChercheParNom(const wchar_t* pszNom) {
  return pszNom ? ConteneurTable().pclChercheParNom(pszNom) : nullptr;
}

void CTableChampsConteneur::AjouteChampSimple(CChamp* pclChamp) { ConteneurTable().AjouteChampSimple(pclChamp); }

void CTableChampsConteneur::RetireChamp(CChamp* pclChamp) { ConteneurTable().RetireChamp(pclChamp, 0); }

int32_t CTableChampsConteneur::nCompteChamps() { return ConteneurTable().nCompteChamps(); }

CChamp* CTableChampsConteneur::pclGetDescendant(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= ConteneurTable().nCompteChamps()) return nullptr;
  return ConteneurTable().pclGetDescendant(nIndice);
}

void CTableChampsConteneur::FinChargement() { ConteneurTable().FinChargement(); }

CChamp* CTableChampsConteneur::pclGetChampNumero(int32_t nNumero) {
  if (nNumero < 1 || nNumero > ConteneurTable().nGetNbChamps()) return nullptr;
  return ConteneurTable().pclGetChampI(nNumero - 1);
}

void CTableChampsConteneur::DeplaceChamp(CChamp* pclChamp, int32_t nIndice) {
  ConteneurTable().DeplaceChamp(pclChamp, nIndice);
}

void CTableChampsConteneur::RetireArborescence(CChamp* pclChamp) { ConteneurTable().RetireArborescence(pclChamp, 0); }

void* CTableChampsConteneur::pclGetInterfaceDescendant(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= ConteneurTable().nCompteChamps()) return nullptr;
  return ConteneurTable().pclGetInterfaceDescendant(nIndice);
}
