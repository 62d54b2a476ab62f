#include "controls/base/interface_object.h"

#include "controls/base/control.h"
#include "controls/base/property_not_implemented.h"

void CInterfaceChamp::Detruit() { delete this; }

int32_t CInterfaceChamp::nAjouteReference() { return m_pclChamp->AjouteReference(); }

int32_t CInterfaceChamp::nLibere() { return m_pclChamp->nLibereReference(); }

void* CInterfaceChamp::pclGetObjet() { return static_cast<CObjet*>(m_pclChamp); }

const wchar_t* CInterfaceChamp::pszGetNom() { return m_pclChamp->pszGetNom(); }

int32_t CInterfaceChamp::nGetIdentifiant() { return static_cast<int32_t>(m_pclChamp->nGetIdentifiant()); }

uint64_t CInterfaceChamp::nGetIdUnique() { return m_pclChamp->nGetIdentifiant(); }

IReferenceChamp* CInterfaceChamp::pclChercheRelatif(const wchar_t* pszNom, int32_t nMode) {
  CObjet* pclTrouve = m_pclChamp->pclChercheObjet(pszNom, nMode);
  CChamp* pclChamp = pclTrouve ? pclTrouve->pclGetChamp() : nullptr;
  // Only controls hand out this reference; an element that a control finds answers through its own interface.
  return pclChamp && static_cast<CObjet*>(pclChamp) == pclTrouve ? pclChamp->pclGetReference() : nullptr;
}

void CInterfaceChamp::SetProprieteParIndice(int32_t nPropriete, CValeur* pValeur) {
  if (!ox::bProprieteValide(nPropriete) || !pValeur) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  m_pclChamp->SetProprieteParId(ox::ProprieteAccesseurs(static_cast<Property>(nPropriete)), *pValeur);
}

void CInterfaceChamp::GetProprieteParIndice(int32_t nPropriete, CValeur* pValeur) {
  if (!ox::bProprieteValide(nPropriete) || !pValeur) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  m_pclChamp->GetProprieteParId(ox::ProprieteAccesseurs(static_cast<Property>(nPropriete)), *pValeur);
}
