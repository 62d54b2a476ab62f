#include "bridge/com/class_factory.h"

HRESULT STDMETHODCALLTYPE CFabriqueClasse::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
  *ppv = static_cast<IClassFactory*>(this);
  AddRef();
  return S_OK;
}

ULONG STDMETHODCALLTYPE CFabriqueClasse::AddRef() { return static_cast<ULONG>(++m_nReferences); }

ULONG STDMETHODCALLTYPE CFabriqueClasse::Release() {
  if (--m_nReferences == 0) {
    delete this;
    return 0;
  }
  return static_cast<ULONG>(m_nReferences);
}

HRESULT STDMETHODCALLTYPE CFabriqueClasse::CreateInstance(IUnknown*, REFIID, void** ppv) {
  if (ppv != nullptr) *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CFabriqueClasse::LockServer(BOOL) { return S_OK; }

IClassFactory* pclCreeFabriqueClasse() {
  auto* pFabrique = new CFabriqueClasse();
  pFabrique->AddRef();
  return pFabrique;
}
