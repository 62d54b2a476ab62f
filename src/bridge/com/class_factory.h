// CFabriqueClasse: the COM class factory that pclCreateFactory hands a host. It answers IUnknown and
// IClassFactory and creates nothing: every creation request is refused. Used by one thread; its count is not
// interlocked.
#ifndef BRIDGE_COM_CLASS_FACTORY_H
#define BRIDGE_COM_CLASS_FACTORY_H

#include <windows.h>
#include <unknwn.h>

class CFabriqueClasse final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pExterieur, REFIID riid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL bVerrouille) override;

  LONG nReferences() const { return m_nReferences; }

 private:
  LONG m_nReferences = 0;
};

// A new factory holding one reference.
IClassFactory* pclCreeFabriqueClasse();

#endif  // BRIDGE_COM_CLASS_FACTORY_H
