#include "controls/base/interface_object.h"

#include "controls/base/control.h"
#include "controls/base/property_not_implemented.h"

<<<<<<< HEAD
=======
    namespace {
  constexpr int kHighWordShift = 32;

  Property ProprieteVerifiee(int32_t nPropriete) {
    if (!ox::bProprieteValide(nPropriete)) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
    return ox::ProprieteAccesseurs(static_cast<Property>(nPropriete));
  }
}  // namespace

>>>>>>> a50e9939b59ca901734689bada7658731e9c42af
void CInterfaceChamp::Detruit() { delete this; }

int32_t CInterfaceChamp::nAjouteReference() { return m_pclChamp->AjouteReference(); }

int32_t CInterfaceChamp::nLibere() { return m_pclChamp->nLibereReference(); }

<<<<<<< HEAD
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
=======
CObjet* CInterfaceChamp::pclGetElement() { return m_pclChamp; }

const wchar_t* CInterfaceChamp::pszGetNom() { return m_pclChamp->pszGetNom(); }

void CInterfaceChamp::SetNom(const wchar_t* pszNom) { m_pclChamp->SetNom(pszNom); }

uint64_t CInterfaceChamp::nGetIdUnique() { return m_pclChamp->nGetIdentifiant(); }

void CInterfaceChamp::NouvelIdentifiant() { m_pclChamp->SetIdentifiant(CObjet::GenereIdentifiant()); }

int32_t CInterfaceChamp::nGetTypeChamp() { return m_pclChamp->nGetTypeChamp(); }

void CInterfaceChamp::SetIdUnique(uint32_t nBas, uint32_t nHaut) {
  m_pclChamp->SetIdentifiant((static_cast<uint64_t>(nHaut) << kHighWordShift) | nBas);
}

IReferenceChamp* CInterfaceChamp::pclGetReferenceParent() {
  CObjet* pclParent = m_pclChamp->pclGetParent();
  CChamp* pclChampParent = pclParent ? pclParent->pclGetChamp() : nullptr;
  if (!pclChampParent || static_cast<CObjet*>(pclChampParent) != pclParent) return nullptr;
  return pclChampParent->pclGetReference();
}

int32_t CInterfaceChamp::nSetPropriete(int32_t nPropriete, CValeur* pValeur) {
  if (!pValeur) return 0;
  return m_pclChamp->bSetProprieteParId(ProprieteVerifiee(nPropriete), *pValeur, nullptr) ? 1 : 0;
}

void CInterfaceChamp::GetPropriete(int32_t nPropriete, CValeur* pValeur) {
  const Property propriete = ProprieteVerifiee(nPropriete);
  if (pValeur) m_pclChamp->GetProprieteParId(propriete, *pValeur);
>>>>>>> a50e9939b59ca901734689bada7658731e9c42af
}
