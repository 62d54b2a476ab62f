// The one walk that a binding makes over the elements of a language variable, whatever the variable offers: the
// adapters that present the VM's enumerator-like interfaces and indexed collections as `CEnumerateur` or
// `CEnumerateurEtendu`, and the two selectors that ask a variable for the best walk it has.
#ifndef CONTROLS_BASE_DATA_ELEMENT_ENUMERATORS_H_
#define CONTROLS_BASE_DATA_ELEMENT_ENUMERATORS_H_

#include <stdint.h>

#include <ox220obj/vm_elements.h>

namespace ox {

// The answers that every adapter gives to the operations that only the VM's providers give a meaning to.
template <class Interface>
class TrivialEnumerator : public Interface {
 public:
  void OXSTDCALL Reserve0() override {}
  void OXSTDCALL Reserve1() override {}
  int32_t OXSTDCALL nReserve2() override { return 0; }
  int32_t OXSTDCALL nReserve3() override { return 1; }
  void OXSTDCALL Reserve4() override {}
  void OXSTDCALL Reserve5() override {}
  int32_t OXSTDCALL nGetVersion() override { return kEnumeratorVersion; }
};

// An index walk over an indexed collection, which it holds and releases. The count is asked again at every delivery,
// so that a collection that shrinks during a walk ends it cleanly.
template <class Collection>
class IndexWalk {
 public:
  explicit IndexWalk(Collection* pCollection) : m_pCollection(pCollection) {}
  ~IndexWalk() { Libere(); }
  IndexWalk(const IndexWalk&) = delete;
  IndexWalk& operator=(const IndexWalk&) = delete;

  void Libere();
  int32_t nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nDernier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nPrecedent(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nVaA(int32_t nIndice, IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur);
  int32_t nGetIndice() const { return m_nIndice; }
  Collection* pclGetCollection() const { return m_pCollection; }

 private:
  Collection* m_pCollection;
  int32_t m_nIndice = -1;
};

// A forward walk over an indexed collection.
template <class Collection>
class IndexedEnumerator : public TrivialEnumerator<CEnumerateur> {
 public:
  explicit IndexedEnumerator(Collection* pCollection) : m_parcours(pCollection) {}

  int32_t OXSTDCALL nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nPremier(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nSuivant(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nCourant(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nReserve10() override { return 0; }
  int32_t OXSTDCALL nReserve11(OXMOT, OXMOT, OXMOT) override { return 0; }
  // Releases the collection; the adapter itself belongs to its selector.
  void OXSTDCALL Detruit() override { m_parcours.Libere(); }
  int32_t nGetIndice() const { return m_parcours.nGetIndice(); }
  Collection* pclGetCollection() const { return m_parcours.pclGetCollection(); }

 private:
  IndexWalk<Collection> m_parcours;
};

// A walk both ways and by position over an indexed collection.
template <class Collection>
class IndexedExtendedEnumerator : public TrivialEnumerator<CEnumerateurEtendu> {
 public:
  explicit IndexedExtendedEnumerator(Collection* pCollection) : m_parcours(pCollection) {}

  int32_t OXSTDCALL nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nPremier(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nSuivant(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nDernier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nDernier(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nPrecedent(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nPrecedent(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nCourant(ppElement, pDemande, pErreur);
  }
  int32_t OXSTDCALL nGetIndice(OXMOT, OXMOT) override { return m_parcours.nGetIndice(); }
  int32_t OXSTDCALL nVaA(int32_t nIndice, IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override {
    return m_parcours.nVaA(nIndice, ppElement, pDemande, pErreur);
  }
  void OXSTDCALL Reserve14(OXMOT) override {}
  int32_t OXSTDCALL nReserve15() override { return 0; }
  int32_t OXSTDCALL nReserve16(OXMOT, OXMOT, OXMOT) override { return 0; }
  void OXSTDCALL Detruit() override { m_parcours.Libere(); }
  Collection* pclGetCollection() const { return m_parcours.pclGetCollection(); }

 private:
  IndexWalk<Collection> m_parcours;
};

}  // namespace ox

// Forwards a forward walk to one of the VM's enumerator-like interfaces, which it holds and releases.
class CEnumerateurRelais : public ox::TrivialEnumerator<CEnumerateur> {
 public:
  explicit CEnumerateurRelais(CEnumerateurEtendu* pEnumerateur) : m_pEnumerateur(pEnumerateur) {}
  ~CEnumerateurRelais() { CEnumerateurRelais::Detruit(); }
  CEnumerateurRelais(const CEnumerateurRelais&) = delete;
  CEnumerateurRelais& operator=(const CEnumerateurRelais&) = delete;

  int32_t OXSTDCALL nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override;
  int32_t OXSTDCALL nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override;
  int32_t OXSTDCALL nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) override;
  int32_t OXSTDCALL nReserve10() override { return 0; }
  int32_t OXSTDCALL nReserve11(OXMOT, OXMOT, OXMOT) override { return 0; }
  void OXSTDCALL Detruit() override;
  bool bPret() const { return m_pEnumerateur != nullptr; }

 private:
  CEnumerateurEtendu* m_pEnumerateur;
};

class CEnumerateurIndexeA : public ox::IndexedEnumerator<ICollectionVMA> {
 public:
  using IndexedEnumerator::IndexedEnumerator;
};
class CEnumerateurIndexeB : public ox::IndexedEnumerator<ICollectionVMB> {
 public:
  using IndexedEnumerator::IndexedEnumerator;
};
class CEnumerateurEtenduIndexeA : public ox::IndexedExtendedEnumerator<ICollectionVMA> {
 public:
  using IndexedExtendedEnumerator::IndexedExtendedEnumerator;
};
class CEnumerateurEtenduIndexeB : public ox::IndexedExtendedEnumerator<ICollectionVMB> {
 public:
  using IndexedExtendedEnumerator::IndexedExtendedEnumerator;
};

// The best forward walk that a variable offers, for as long as the selector lives: the variable's own walk, its
// enumerator-like interface, its extended enumerator, collection A or collection B, the first that it answers. Null
// when it offers none.
class CSelecteurEnumerateur {
 public:
  explicit CSelecteurEnumerateur(IVariableVM* pVariable);
  CSelecteurEnumerateur(const CSelecteurEnumerateur&) = delete;
  CSelecteurEnumerateur& operator=(const CSelecteurEnumerateur&) = delete;

  CEnumerateur* pclGetEnumerateur() const { return m_pEnumerateur; }

 private:
  // Released in the reverse order of these fields.
  CEnumerateur* m_pEnumerateur = nullptr;
  CEnumerateurRelais m_relais;
  CEnumerateurRelais m_relaisEtendu;
  CEnumerateurIndexeA m_indexeA;
  CEnumerateurIndexeB m_indexeB;
};

// The best walk both ways that a variable offers: its extended enumerator (both capability words 1), collection A or
// collection B with their capability words (0 and 1 before the version that answers them). The second word says
// that rows may keep their elements; with 0 the binding falls back to the forward walk.
class CSelecteurEnumerateurEtendu {
 public:
  explicit CSelecteurEnumerateurEtendu(IVariableVM* pVariable);
  ~CSelecteurEnumerateurEtendu();
  CSelecteurEnumerateurEtendu(const CSelecteurEnumerateurEtendu&) = delete;
  CSelecteurEnumerateurEtendu& operator=(const CSelecteurEnumerateurEtendu&) = delete;

  CEnumerateurEtendu* pclGetEnumerateur() const { return m_pEnumerateur; }
  int32_t nGetCapacite1() const { return m_nCapacite1; }
  int32_t nGetCapacite2() const { return m_nCapacite2; }

 private:
  CEnumerateurEtendu* m_pEnumerateur = nullptr;
  CEnumerateurEtenduIndexeA m_indexeA;
  CEnumerateurEtenduIndexeB m_indexeB;
  int32_t m_nCapacite1 = 0;
  int32_t m_nCapacite2 = 0;
};

#endif  // CONTROLS_BASE_DATA_ELEMENT_ENUMERATORS_H_
