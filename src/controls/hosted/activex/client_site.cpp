// The client site of web components: what a page may download and run.
#include "controls/hosted/activex/client_site.h"

#include <wchar.h>

#include "controls/hosted/activex/browser_host.h"
#include "core/system/windows_version.h"

namespace {
// What a restricted page may download: images and videos, no scripts, Java or ActiveX controls.
constexpr LONG kTelechargementRestreint = 0x3B0;
// The ambient property through which the browser asks its site what a page may download.
constexpr DISPID kDispidAmbientDlControl = -5512;
constexpr DWORD kUrlActionActiveXRun = 0x1200, kUrlActionScriptRun = 0x1400;
constexpr BYTE kUrlPolicyDisallow = 3;
}  // namespace

// Each interface is a separate base with its own address, hence the casts: returning this uncast
// would hand out the wrong method table. IUnknown goes through IOleClientSite, so that it gives
// the same pointer at each request.
HRESULT STDMETHODCALLTYPE CSiteClientActiveX::QueryInterface(REFIID iid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (iid == IID_IUnknown || iid == IID_IOleClientSite)
    *ppv = static_cast<IOleClientSite*>(this);
  else if (iid == IID_IDispatch)
    *ppv = static_cast<IDispatch*>(this);
  else if (iid == IID_IServiceProvider)
    *ppv = static_cast<IServiceProvider*>(this);
  else if (iid == IID_IInternetSecurityManager)
    *ppv = static_cast<IInternetSecurityManager*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG STDMETHODCALLTYPE CSiteClientActiveX::Release() {
  // The count is kept in a local because the member is gone after the delete.
  const ULONG nReste = ULONG(InterlockedDecrement(&m_nReferences));
  if (nReste == 0) delete this;
  return nReste;
}

HRESULT STDMETHODCALLTYPE CSiteClientActiveX::Invoke(DISPID nMembre, REFIID, LCID, WORD, DISPPARAMS*,
                                                     VARIANT* pResultat, EXCEPINFO*, UINT*) {
  if (!m_bRestreint) return S_OK;
  // Under the restriction this is the one property answered; for the others the browser is told
  // that the site has none.
  if (nMembre != kDispidAmbientDlControl) return DISP_E_MEMBERNOTFOUND;
  if (pResultat) {
    pResultat->vt = VT_I4;
    pResultat->lVal = kTelechargementRestreint;
  }
  return S_OK;
}

// Hands out the site itself as the security manager, which is how the browser comes to call
// ProcessUrlAction.
HRESULT STDMETHODCALLTYPE CSiteClientActiveX::QueryService(REFGUID, REFIID iid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (iid == IID_IUnknown || iid == IID_IInternetSecurityManager)
    *ppv = static_cast<IInternetSecurityManager*>(this);
  else if (iid == IID_IServiceProvider)
    *ppv = static_cast<IServiceProvider*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CSiteClientActiveX::ProcessUrlAction(LPCWSTR pszURL, DWORD nAction, BYTE* pPolitique,
                                                               DWORD nTaille, BYTE*, DWORD, DWORD, DWORD) {
  // This code leaves the decision to the system's own security manager.
  if (!m_bRestreint) return INET_E_DEFAULT_ACTION;
  const auto Refuse = [&] {
    // The policy is written only when the buffer can take its first byte; the refusal is returned
    // either way.
    if (pPolitique && nTaille >= 1) *pPolitique = kUrlPolicyDisallow;
    return S_FALSE;
  };
  if (nAction == kUrlActionActiveXRun) return Refuse();
  if (nAction == kUrlActionScriptRun) {
    // The host is asked again at each script action, so a derived host's answer may change while
    // the site is in place. When it refuses, "about:blank" still gets the default on Windows 8,
    // but is refused on Windows 7.
    if (m_pclHote && m_pclHote->bScriptsAutorises()) return INET_E_DEFAULT_ACTION;
    // From Windows 8 on, the empty page that the host writes into must run.
    if (bEstWindows8() && pszURL && wcscmp(pszURL, L"about:blank") == 0) return INET_E_DEFAULT_ACTION;
    return Refuse();
  }
  return INET_E_DEFAULT_ACTION;
}
