#include "controls/base/interface_object.h"

#include "controls/base/control.h"
#include "controls/base/property_not_implemented.h"

namespace {
constexpr int kHighWordShift = 32;

Property ProprieteVerifiee(int32_t nPropriete) {
  if (!ox::bProprieteValide(nPropriete)) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  return ox::ProprieteAccesseurs(static_cast<Property>(nPropriete));
}
}  // namespace

void CInterfaceChamp::Detruit() { delete this; }

int32_t CInterfaceChamp::nAjouteReference() { return m_pclChamp->AjouteReference(); }

int32_t CInterfaceChamp::nLibere() { return m_pclChamp->nLibereReference(); }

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
}
