/*
 * Lets callers walk the elements of a VM variable through one enumerator interface, whichever form
 * of access the variable offers. `IndexWalk` turns a collection read by index into an enumerator:
 * its moves set a position and hand over to `nCourant`, which delivers the element or ends the
 * walk. `CEnumerateurRelais` forwards to an enumerator obtained elsewhere. The two selectors ask
 * the variable for each form in a fixed order, keep the first one obtained and point to it; the
 * pointer stays null when there is none.
 */
#include "controls/base/data/element_enumerators.h"

namespace ox {

namespace {
// These overloads hide the different method names of the two collection interfaces, so that
// `IndexWalk` is written once for both.
IElementVM* ElementAt(ICollectionVMA* pCollection, int32_t nIndice, CDescTableau* pDemande, CXError* pErreur) {
  return pCollection->pclElement(nIndice, pDemande, pErreur);
}
IElementVM* ElementAt(ICollectionVMB* pCollection, int32_t nIndice, CDescTableau* pDemande, CXError* pErreur) {
  return pCollection->pclElementIndice(nIndice, pDemande, pErreur);
}
}  // namespace

template <class Collection>
void IndexWalk<Collection>::Libere() {
  // The member is cleared before the release, so a second call, even one made during the release,
  // finds nothing to release.
  if (Collection* pCollection = m_pCollection) {
    m_pCollection = nullptr;
    pCollection->Libere();
  }
}

template <class Collection>
int32_t IndexWalk<Collection>::nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  // The count is asked again at each call, so a collection that grows or shrinks during the walk
  // is still checked against its present size.
  const int32_t nNombre = m_pCollection ? m_pCollection->nNombre(pDemande, pErreur) : 0;
  if (nNombre > 0 && m_nIndice >= 0 && m_nIndice < nNombre) {
    IElementVM* pElement = ElementAt(m_pCollection, m_nIndice, pDemande, pErreur);
    *ppElement = pElement;
    // A null element is reported apart from the end and the position is kept, so the walk can go
    // on past it.
    return pElement ? kElementDelivered : kElementNull;
  }
  // Outside the range the walk is over: -1 makes `nSuivant` and `nPrecedent` answer the end until
  // `nPremier`, `nDernier` or `nVaA` sets a new position. `*ppElement` is not written in this
  // case.
  m_nIndice = -1;
  return kElementEnd;
}

template <class Collection>
int32_t IndexWalk<Collection>::nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  m_nIndice = 0;
  return nCourant(ppElement, pDemande, pErreur);
}

template <class Collection>
int32_t IndexWalk<Collection>::nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  // Without this test, -1 would be incremented to 0 and a finished walk would start again. With 3
  // elements, moving on from index 2 gives 3, which `nCourant` turns into -1.
  if (m_nIndice == -1) return kElementEnd;
  ++m_nIndice;
  return nCourant(ppElement, pDemande, pErreur);
}

template <class Collection>
int32_t IndexWalk<Collection>::nDernier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  const int32_t nNombre = m_pCollection ? m_pCollection->nNombre(pDemande, pErreur) : 0;
  if (nNombre <= 0) {
    m_nIndice = -1;
    return kElementEnd;
  }
  m_nIndice = nNombre - 1;
  return nCourant(ppElement, pDemande, pErreur);
}

template <class Collection>
int32_t IndexWalk<Collection>::nPrecedent(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  if (m_nIndice == -1) return kElementEnd;
  // From index 0 this gives -1, which `nCourant` reports as the end.
  --m_nIndice;
  return nCourant(ppElement, pDemande, pErreur);
}

// Answers only delivered or end, so a null element reads as the end here. The position
// nevertheless stays on it, and `nSuivant` continues from there.
template <class Collection>
int32_t IndexWalk<Collection>::nVaA(int32_t nIndice, IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  m_nIndice = nIndice;
  return nCourant(ppElement, pDemande, pErreur) == kElementDelivered ? kElementDelivered : kElementEnd;
}

// The member definitions are in this source file, so other units can link against these two
// instantiations only.
template class IndexWalk<ICollectionVMA>;
template class IndexWalk<ICollectionVMB>;

}  // namespace ox

// A relay without an enumerator behaves as an empty walk, here and in the next two methods.
int32_t CEnumerateurRelais::nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  return m_pEnumerateur ? m_pEnumerateur->nPremier(ppElement, pDemande, pErreur) : ox::kElementEnd;
}

int32_t CEnumerateurRelais::nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  return m_pEnumerateur ? m_pEnumerateur->nSuivant(ppElement, pDemande, pErreur) : ox::kElementEnd;
}

int32_t CEnumerateurRelais::nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) {
  return m_pEnumerateur ? m_pEnumerateur->nCourant(ppElement, pDemande, pErreur) : ox::kElementEnd;
}

// Passes the destruction on once: the pointer is cleared first, and later calls do nothing.
void CEnumerateurRelais::Detruit() {
  if (CEnumerateurEtendu* pEnumerateur = m_pEnumerateur) {
    m_pEnumerateur = nullptr;
    pEnumerateur->Detruit();
  }
}

// Each initializer tests the members before it, so a later form is requested only when the earlier
// ones gave nothing. Members are initialised in the order the class declares them, not the order
// written here, so that declaration order must stay the same as this one.
CSelecteurEnumerateur::CSelecteurEnumerateur(IVariableVM* pVariable)
    : m_pEnumerateur(pVariable ? pVariable->pclGetEnumerateur() : nullptr),
      m_relais(pVariable && !m_pEnumerateur ? pVariable->pclGetEnumerateurVM() : nullptr),
      m_relaisEtendu(pVariable && !m_pEnumerateur && !m_relais.bPret() ? pVariable->pclGetEnumerateurEtendu()
                                                                       : nullptr),
      m_indexeA(pVariable && !m_pEnumerateur && !m_relais.bPret() && !m_relaisEtendu.bPret()
                    ? pVariable->pclGetCollectionA()
                    : nullptr),
      m_indexeB(pVariable && !m_pEnumerateur && !m_relais.bPret() && !m_relaisEtendu.bPret() &&
                        !m_indexeA.pclGetCollection()
                    ? pVariable->pclGetCollectionB()
                    : nullptr) {
  if (m_pEnumerateur) return;
  // Same order as the requests above. The chosen adapter is a member of this selector, so the
  // pointer is valid only as long as the selector itself.
  if (m_relais.bPret())
    m_pEnumerateur = &m_relais;
  else if (m_relaisEtendu.bPret())
    m_pEnumerateur = &m_relaisEtendu;
  else if (m_indexeA.pclGetCollection())
    m_pEnumerateur = &m_indexeA;
  else if (m_indexeB.pclGetCollection())
    m_pEnumerateur = &m_indexeB;
}

// Tries the extended enumerator, then the two collections; the variable's plain enumerators are
// not considered. The initializers depend on declaration order here too.
CSelecteurEnumerateurEtendu::CSelecteurEnumerateurEtendu(IVariableVM* pVariable)
    : m_pEnumerateur(pVariable ? pVariable->pclGetEnumerateurEtendu() : nullptr),
      m_indexeA(pVariable && !m_pEnumerateur ? pVariable->pclGetCollectionA() : nullptr),
      m_indexeB(pVariable && !m_pEnumerateur && !m_indexeA.pclGetCollection() ? pVariable->pclGetCollectionB()
                                                                              : nullptr) {
  if (m_pEnumerateur) {
    // The variable's own extended enumerator is taken to have both capacities, without asking.
    m_nCapacite1 = m_nCapacite2 = 1;
  } else if (ICollectionVMA* pCollection = m_indexeA.pclGetCollection()) {
    m_pEnumerateur = &m_indexeA;
    // The capacity methods are called only from the version that answers them; below it the values
    // are 0 and 1. The second collection follows the same rule with its own version.
    const bool bRepond = pCollection->nGetVersion() >= ox::kCollectionACapabilitiesVersion;
    m_nCapacite1 = bRepond ? pCollection->nCapacite1() : 0;
    m_nCapacite2 = bRepond ? pCollection->nCapacite2() : 1;
  } else if (ICollectionVMB* pCollectionB = m_indexeB.pclGetCollection()) {
    m_pEnumerateur = &m_indexeB;
    const bool bRepond = pCollectionB->nGetVersion() >= ox::kCollectionBCapabilitiesVersion;
    m_nCapacite1 = bRepond ? pCollectionB->nCapacite1() : 0;
    m_nCapacite2 = bRepond ? pCollectionB->nCapacite2() : 1;
  }
}

// The adapters are members, still alive while this body runs and destroyed after it, so calling
// `Detruit` is left to the enumerator that is neither of them.
CSelecteurEnumerateurEtendu::~CSelecteurEnumerateurEtendu() {
  // The VM's own extended enumerator came with a reference; the adapters release their collections themselves.
  if (m_pEnumerateur && m_pEnumerateur != &m_indexeA && m_pEnumerateur != &m_indexeB) m_pEnumerateur->Detruit();
}
