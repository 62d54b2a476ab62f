// CSiteClientActiveX: the client site that the library puts in a web component.
#ifndef CONTROLS_HOSTED_ACTIVEX_CLIENT_SITE_H_
#define CONTROLS_HOSTED_ACTIVEX_CLIENT_SITE_H_

#include <windows.h>
#include <ole2.h>
#include <urlmon.h>

class CHoteNavigateur;

// A client site whose only work is to say what a web component may download and run: with the restriction flag,
// images and videos but no scripts, Java or ActiveX controls (the host's own scripts excepted). Its four
// interfaces share one reference count; it goes away when the component lets the last reference go.
class CSiteClientActiveX : public IOleClientSite,
                           public IDispatch,
                           public IServiceProvider,
                           public IInternetSecurityManager {
 public:
  // One reference for the caller.
  CSiteClientActiveX(bool bRestreint, CHoteNavigateur* pclHote) : m_bRestreint(bRestreint), m_pclHote(pclHote) {}
  virtual ~CSiteClientActiveX() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  // Counts, but answers 1 whatever the count. A component may take and drop the site on any of its threads.
  ULONG STDMETHODCALLTYPE AddRef() override {
    InterlockedIncrement(&m_nReferences);
    return 1;
  }
  ULONG STDMETHODCALLTYPE Release() override;

  // IOleClientSite: nothing is kept or shown for the component.
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
  // IDispatch: the ambient download control.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID nMembre, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* pResultat, EXCEPINFO*,
                                   UINT*) override;
  // IServiceProvider: only the interface asked is looked at.
  HRESULT STDMETHODCALLTYPE QueryService(REFGUID, REFIID iid, void** ppv) override;
  // IInternetSecurityManager: the URL actions; everything else is the system's default.
  HRESULT STDMETHODCALLTYPE SetSecuritySite(IInternetSecurityMgrSite*) override { return INET_E_DEFAULT_ACTION; }
  HRESULT STDMETHODCALLTYPE GetSecuritySite(IInternetSecurityMgrSite**) override { return INET_E_DEFAULT_ACTION; }
  HRESULT STDMETHODCALLTYPE MapUrlToZone(LPCWSTR, DWORD*, DWORD) override { return INET_E_DEFAULT_ACTION; }
  HRESULT STDMETHODCALLTYPE GetSecurityId(LPCWSTR, BYTE*, DWORD*, DWORD_PTR) override { return INET_E_DEFAULT_ACTION; }
  HRESULT STDMETHODCALLTYPE ProcessUrlAction(LPCWSTR pszURL, DWORD nAction, BYTE* pPolitique, DWORD nTaille, BYTE*,
                                             DWORD, DWORD, DWORD) override;
  HRESULT STDMETHODCALLTYPE QueryCustomPolicy(LPCWSTR, REFGUID, BYTE**, DWORD*, BYTE*, DWORD, DWORD) override {
    return INET_E_DEFAULT_ACTION;
  }
  HRESULT STDMETHODCALLTYPE SetZoneMapping(DWORD, LPCWSTR, DWORD) override { return INET_E_DEFAULT_ACTION; }
  HRESULT STDMETHODCALLTYPE GetZoneMappings(DWORD, IEnumString**, DWORD) override { return INET_E_DEFAULT_ACTION; }

 private:
  LONG m_nReferences = 1;
  bool m_bRestreint;
  CHoteNavigateur* m_pclHote;
};

#endif  // CONTROLS_HOSTED_ACTIVEX_CLIENT_SITE_H_
