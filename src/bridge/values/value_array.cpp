/*
 * Builds and destroys the value arrays, and gives back the references that the object holders
 * keep. An array's constructor chooses the inline room or a heap block by the count; its
 * destructor finds that choice again by comparing the value pointer with the inline address. The
 * error text of a source is read here too.
 */
#include "bridge/values/value_array.h"

#include <new>

#include <ox220obj/database_manager.h>
#include <ox220obj/error.h>

#include "core/objects/counted_reference.h"

namespace {

// The heap block: a count word, then the values (aligned as a value).
constexpr size_t kEnTeteBloc = alignof(CValeur) > sizeof(int32_t) ? alignof(CValeur) : sizeof(int32_t);

}  // namespace

// A negative count holds no value rather than an array that ends before it begins.
CTableauValeurs::CTableauValeurs(int32_t nValeurs) : m_pValeurs(pInternes()), m_nNombre(nValeurs < 0 ? 0 : nValeurs) {
  if (m_nNombre <= kValeursInternes) {
    for (int32_t i = 0; i < m_nNombre; ++i) new (&m_pValeurs[i]) CValeur();
    return;
  }
  // The header takes a full alignment step of a value, so the first value after the count is
  // itself aligned: 129 values need kEnTeteBloc + 129 * sizeof(CValeur) bytes.
  void* pBloc = ::operator new(kEnTeteBloc + sizeof(CValeur) * static_cast<size_t>(nValeurs));
  *static_cast<int32_t*>(pBloc) = nValeurs;
  m_pValeurs = reinterpret_cast<CValeur*>(static_cast<char*>(pBloc) + kEnTeteBloc);
  for (int32_t i = 0; i < nValeurs; ++i) new (&m_pValeurs[i]) CValeur();
}

CTableauValeurs::~CTableauValeurs() {
  if (m_pValeurs == pInternes()) {
    for (int32_t i = 0; i < m_nNombre; ++i) m_pValeurs[i].~CValeur();
    return;
  }
  char* pBloc = reinterpret_cast<char*>(m_pValeurs) - kEnTeteBloc;
  const int32_t nValeurs = *reinterpret_cast<int32_t*>(pBloc);
  for (int32_t i = 0; i < nValeurs; ++i) m_pValeurs[i].~CValeur();
  ::operator delete(pBloc);
}

CPtrObjet::~CPtrObjet() { ox::Reference<COXUnknown>::Adopt(m_pObjet).Reset(); }

CPtrObjet& CPtrObjet::Affecte(COXUnknown* pObjet) {
  if (pObjet == m_pObjet) return *this;
  // The new pointer is in place before the old reference ends, so a release that reads this holder
  // back finds the new object.
  ox::Reference<COXUnknown>::Adopt(std::exchange(m_pObjet, pObjet)).Reset();
  return *this;
}

CPtrObjetVM::~CPtrObjetVM() {
  if (m_pObjet != nullptr) m_pObjet->nLibere();
}

const wchar_t* pszGetMessageErreurSource(CContexteQF* pclSource) {
  CXError* pclErreur = pclSource != nullptr ? pclSource->pclGetErreur() : nullptr;
  const wchar_t* pszTexte = pclErreur != nullptr ? ox::ErrorFields(pclErreur).pszMessage.psz : nullptr;
  return pszTexte != nullptr ? pszTexte : L"";
}
