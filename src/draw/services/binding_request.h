// CRequeteLiaison: the counted request record of the data-binding objects.
#ifndef DRAW_SERVICES_BINDING_REQUEST_H_
#define DRAW_SERVICES_BINDING_REQUEST_H_

#include <stdint.h>

class CRequeteLiaison;

namespace ox {
// The binding object that holds a request: it removes the record by its index and tells its listener.
class ProprietaireRequetes {
 public:
  virtual void RetireRequete(CRequeteLiaison& requete) = 0;

 protected:
  ~ProprietaireRequetes() = default;
};
}  // namespace ox

// Made by its owner with a count of 1; the release that takes the count to 0 has the owner remove it, then frees it.
class CRequeteLiaison {
 public:
  static CRequeteLiaison* pclCree(ox::ProprietaireRequetes* pclProprietaire);
  CRequeteLiaison(const CRequeteLiaison&) = delete;
  CRequeteLiaison& operator=(const CRequeteLiaison&) = delete;

  void Init(ox::ProprietaireRequetes* pclProprietaire);
  void AjouteReference() { ++m_nReferences; }
  // Answers the new count.
  int32_t nLibere();

  int32_t nMot1 = 0;
  int32_t nMot2 = 0;
  int32_t nIndice = -1;  // the record's place in its owner, -1 once removed
  int32_t nMot4 = 0;
  int32_t nIndice2 = -1;
  int32_t nMot6 = 0;

 private:
  CRequeteLiaison() = default;
  ~CRequeteLiaison() = default;
  int32_t m_nReferences = 1;
  ox::ProprietaireRequetes* m_pclProprietaire = nullptr;
};

#endif  // DRAW_SERVICES_BINDING_REQUEST_H_
