#include "controls/base/object_reference.h"

#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_reading.h"
#include "controls/base/root_object.h"

namespace {

constexpr int kHighWordShift = 32;

// The controls whose interface object is a container's, with the table of their children.
bool bEstControleConteneur(int32_t nType) {
  switch (static_cast<ox::ControlType>(nType)) {
    case ox::ControlType::DockableBar:
    case ox::ControlType::Looper:
    case ox::ControlType::InternalWindow:
    case ox::ControlType::InternalWindowLocked:
    case ox::ControlType::CollapsibleContainer:
    case ox::ControlType::ContainerBase:
    case ox::ControlType::Type42Flagged:
    case ox::ControlType::Type43:
    case ox::ControlType::ContainerVariant:
      return true;
    default:
      return false;
  }
}

// The property whose accessors a number reaches; a number outside the table is a property that nobody has.
Property ProprieteVerifiee(int32_t nPropriete) {
  if (!ox::bProprieteValide(nPropriete)) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  return ox::ProprieteAccesseurs(static_cast<Property>(nPropriete));
}

}  // namespace

void ox::OublieInterfaceDetruite(CReferenceObjet& reference, const void* pComplet) {
  CObjet& objet = reference.Objet();
  const void* pclGarde = objet.pclGetInterfaceExistante();
  if (pclGarde == pComplet || pclGarde == static_cast<const IReferenceChamp*>(&reference)) objet.OublieInterface();
}

void CReferenceObjet::Detruit() { ox::DeleteInterfaceObject(this); }

int32_t CReferenceObjet::nAjouteReference() { return m_pclObjet->AjouteReference(); }

int32_t CReferenceObjet::nLibere() { return m_pclObjet->nLibereReference(); }

const wchar_t* CReferenceObjet::pszGetNom() { return m_pclObjet->pszGetNom(); }

void CReferenceObjet::SetNom(const wchar_t* pszNom) { m_pclObjet->SetNom(pszNom); }

uint64_t CReferenceObjet::nGetIdUnique() { return m_pclObjet->nGetIdentifiant(); }

void CReferenceObjet::NouvelIdentifiant() { m_pclObjet->SetIdentifiant(CObjet::GenereIdentifiant()); }

void* CReferenceObjet::pclGetContexteDonnees() { return m_pclObjet->pclGetContexteDonnees(); }

CObjet* CReferenceObjet::pclGetElementIndice(int32_t nIndice) { return m_pclObjet->pclGetElementIndice(nIndice); }

CObjet* CReferenceObjet::pclGetFenetre() { return m_pclObjet->pclGetFenetre(); }

void* CReferenceObjet::pclGetInterfaceEnfant(const wchar_t* pszNom, int32_t nMode) {
  CObjet* pclEnfant = m_pclObjet->pclChercheEnfant(pszNom, nMode);
  return pclEnfant ? pclEnfant->pclGetInterface() : nullptr;
}

void* CReferenceObjet::pclGetInterfacePropre() { return m_pclObjet->pclGetInterface(); }

CObjet* CReferenceObjet::pclChercheMembre(const wchar_t* pszNom, int32_t nMode) {
  return m_pclObjet->pclChercheObjet(pszNom, nMode);
}

int32_t CReferenceObjet::nGetTypeChamp() { return m_pclObjet->nGetType(); }

const wchar_t* CReferenceObjet::pszGetNomModele() {
  CChamp* pclChamp = m_pclObjet->pclCommeChamp();
  return pclChamp && bEstControleConteneur(pclChamp->nGetType()) ? pclChamp->pszGetNomModele() : nullptr;
}

void* CReferenceObjet::pclGetInterfaceConteneur() { return m_pclObjet->pclGetInterfaceConteneur(); }

void CReferenceObjet::SetIdUnique(uint32_t nBas, uint32_t nHaut) {
  m_pclObjet->SetIdentifiant((static_cast<uint64_t>(nHaut) << kHighWordShift) | nBas);
}

void* CReferenceObjet::pclGetServices() { return m_pclObjet->pclGetServices(); }

int32_t CReferenceObjet::SetMotAttache(int32_t nValeur) { return m_pclObjet->SetMotAttache(nValeur); }

int32_t CReferenceObjet::nGetMotAttache() { return m_pclObjet->nGetMotAttache(); }

void CReferenceObjet::NonDisponible31() { m_pclObjet->ErreurNonDisponible(); }

intptr_t CReferenceObjet::NonDisponible32() { m_pclObjet->ErreurNonDisponible(); }

OXBOOL CReferenceObjet::bSupporte(uint32_t nCode) { return m_pclObjet->bSupporte(nCode) ? OXTRUE : OXFALSE; }

CObjet* CReferenceObjet::pclChercheEnfant(const wchar_t* pszNom, int32_t nMode) {
  return m_pclObjet->pclChercheEnfant(pszNom, nMode);
}

void* CReferenceObjet::pclGetInterfaceObjetComplet() { return m_pclObjet->pclGetInterfaceObjetComplet(); }

IReferenceChamp* CReferenceObjet::pclGetReferenceParent() {
  CObjet* pclParent = m_pclObjet->pclGetParent();
  if (!pclParent) return nullptr;
  // A control's interface object starts with its type-specific table; the common table follows it.
  if (CChamp* pclChamp = pclParent->pclGetChamp(); pclChamp && static_cast<CObjet*>(pclChamp) == pclParent)
    return pclChamp->pclGetReference();
  return static_cast<CReferenceObjet*>(pclParent->pclGetInterface());
}

HWND__* CReferenceObjet::hGetHwndParent() {
  CObjet* pclParent = m_pclObjet->pclGetParent();
  return pclParent ? pclParent->hGetFenetreSysteme() : nullptr;
}

CChaineVM* CReferenceObjet::GetLibelleType(CChaineVM* psLibelle) {
  if (psLibelle) m_pclObjet->GetLibelleType(*psLibelle);
  return psLibelle;
}

HWND__* CReferenceObjet::hGetHwnd() { return m_pclObjet->hGetFenetreSysteme(); }

OXBOOL CReferenceObjet::bLitPropriete(int32_t nPropriete, CRecepteurValeur* pRecepteur, CXError* pErreur) {
  if (!pRecepteur) return OXFALSE;
  return bLitProprieteParNumero(*m_pclObjet, nPropriete, *pRecepteur, pErreur) ? OXTRUE : OXFALSE;
}

OXBOOL CReferenceObjet::bEstDansListe(int32_t nEvenement, int32_t nListe) {
  return m_pclObjet->bSupporteIdentifiant(nEvenement, nListe) ? OXTRUE : OXFALSE;
}

void CReferenceObjet::SetPageCode(uint32_t nPageCode) { m_pclObjet->SetPageCode(nPageCode, true); }

int32_t CReferenceObjet::nSetPropriete(int32_t nPropriete, CValeur* pValeur) {
  if (!pValeur || !ox::bProprieteValide(nPropriete)) return 0;
  return m_pclObjet->bSetProprieteParId(ProprieteVerifiee(nPropriete), *pValeur, nullptr) ? 1 : 0;
}

void CReferenceObjet::GetPropriete(int32_t nPropriete, CValeur* pValeur) {
  const Property propriete = ProprieteVerifiee(nPropriete);
  if (pValeur) m_pclObjet->GetProprieteParId(propriete, *pValeur);
}
