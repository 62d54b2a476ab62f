/*
 * Makes the virtual machine's object for a holder on first need, forwards calls to it and moves
 * its texts into the library's strings. Operations 7 and 8 go through pclGetObjet, which creates
 * the object, while 10, 11, 17 and 18 read the pointer directly and create nothing.
 */
#include "bridge/types/type_client.h"

#include <ox220obj/vm_type_object.h>
#include <ox220obj/vm_type_service.h>

#include "bridge/vm/vm_services.h"
#include "bridge/vm/vm_string.h"
#include "core/strings/wide_string.h"

namespace {

// Assigns the virtual machine's string to the destination and releases it.
void PrendTexte(CChaine& destination, wchar_t* chaine) {
  if (!chaine) return;
  destination.Affecte(chaine);
  LibereChaineVM(chaine);
}

}  // namespace

CClientTypesVM::~CClientTypesVM() {
  if (m_pclObjet) m_pclObjet->nLibereReference();
}

IObjetTypesVM* CClientTypesVM::pclGetObjet() {
  // A missing service or a null answer leaves the pointer null, so the next call asks again.
  if (!m_pclObjet && pclServiceTypesVM) m_pclObjet = pclServiceTypesVM->pclCreeObjetClient(this);
  return m_pclObjet;
}

void CClientTypesVM::Libere() {
  if (!m_pclObjet) return;
  // The object is told while our reference still holds it; after the release it may be gone.
  m_pclObjet->AvantLiberation();
  m_pclObjet->nLibereReference();
  m_pclObjet = nullptr;
}

int32_t CClientTypesVM::nAppelle7(OXMOT a, OXMOT b) {
  IObjetTypesVM* objet = pclGetObjet();
  return objet ? objet->nAppelle7(a, m_contexteClient, b) : 0;
}

int32_t CClientTypesVM::nAppelle8(OXMOT a, OXMOT b, OXMOT c, OXMOT d) {
  IObjetTypesVM* objet = pclGetObjet();
  return objet ? objet->nAppelle8(a, b, c, m_contexteClient, d) : 0;
}

int32_t CClientTypesVM::nAppelle10(OXMOT a) { return m_pclObjet ? m_pclObjet->nAppelle10(a, 0) : 1; }
int32_t CClientTypesVM::nAppelle11(OXMOT a, OXMOT b, OXMOT c) {
  return m_pclObjet ? m_pclObjet->nAppelle11(a, b, c, 0) : 1;
}
int32_t CClientTypesVM::nAppelle17(OXMOT a) { return m_pclObjet ? m_pclObjet->nAppelle17(a, 0) : 1; }
int32_t CClientTypesVM::nAppelle18(OXMOT a, OXMOT b, OXMOT c) {
  return m_pclObjet ? m_pclObjet->nAppelle18(a, b, c, 0) : 1;
}

void CClientTypesVM::Texte(CChaine& sDestination, const wchar_t* pszTexte, const wchar_t* pszTexte2, OXMOT nValeur) {
  wchar_t* chaine = nullptr;
  if (pclServiceTypesVM && pclServiceTypesVM->nGetVersion() >= ox::kTypeServiceHasText) {
    pclServiceTypesVM->nTexte(&chaine, pszTexte, pszTexte2, nValeur);
  } else if (IObjetTypesVM* objet = pclGetObjet()) {
    objet->nTexte(&chaine, pszTexte, pszTexte2, nValeur);
  }
  // Assigned last because pszTexte may be the destination's own text, which the calls above still
  // have to read.
  PrendTexte(sDestination, chaine);
}

IObjetTypesVM* pclGetObjetVM(void* pclInterfaceSecondaire) {
  // The caller must pass an interface pointer with such a word behind it: 4 bytes further in a
  // 32-bit build, 8 in a 64-bit one.
  auto** objet = reinterpret_cast<IObjetTypesVM**>(static_cast<char*>(pclInterfaceSecondaire) + sizeof(void*));
  if (!*objet && pclServiceTypesVM) *objet = pclServiceTypesVM->pclCreeObjetInterface(pclInterfaceSecondaire);
  if (*objet) (*objet)->nAjouteReference();
  return *objet;
}
