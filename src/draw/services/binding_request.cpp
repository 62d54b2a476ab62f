/*
 * Creates request records and destroys them when their last reference is released.
 */
#include "draw/services/binding_request.h"

CRequeteLiaison* CRequeteLiaison::pclCree(ox::ProprietaireRequetes* pclProprietaire) {
  auto* pclRequete = new CRequeteLiaison;
  pclRequete->Init(pclProprietaire);
  return pclRequete;
}

void CRequeteLiaison::Init(ox::ProprietaireRequetes* pclProprietaire) {
  nMot1 = nMot2 = nMot4 = nMot6 = 0;
  nIndice = nIndice2 = -1;
  m_nReferences = 1;
  m_pclProprietaire = pclProprietaire;
}

int32_t CRequeteLiaison::nLibere() {
  const int32_t nReste = --m_nReferences;
  if (nReste != 0) return nReste;
  // The owner finds the record by nIndice, so the index is reset and the memory freed only after
  // this call.
  if (m_pclProprietaire) m_pclProprietaire->RetireRequete(*this);
  nIndice = -1;
  delete this;
  return 0;
}
