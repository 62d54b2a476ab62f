// The web browser control's host: its browser, document and body, the page's text and colours, the zoom and the
// client site.
#include "controls/hosted/activex/browser_host.h"

#include <oleauto.h>

#include <ox220obj/ole_module.h>

#include <cstdio>
#include <utility>

#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/hosted/activex/client_site.h"
#include "core/colours/colour.h"
#include "core/strings/bstr_holder.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {
constexpr wchar_t kPageVide[] = L"about:blank";
constexpr wchar_t kCorpsVide[] = L"<BODY></BODY>";
constexpr int32_t kZoomOptique = 63;  // OLECMDID_OPTICAL_ZOOM

// The text "#RRGGBB" of a colour, red first.
std::wstring sCouleurHTML(uint32_t nCouleur) {
  // Resolves the value to a plain COLORREF first, because the caller may pass one of the library's
  // own colour constants.
  const COLORREF rgb = nCouleurRGB(nCouleur);
  wchar_t sz[16];
  // A COLORREF keeps red in its low byte, while HTML wants it first, so the bytes are put back in
  // order. RGB(255, 128, 0) is stored as 0x000080FF and comes out as 0xFF8000, the text "#FF8000".
  swprintf(sz, 16, L"#%06X", unsigned((GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb)));
  return sz;
}

bool bCouleurEnvoyee(uint32_t nCouleur) { return nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur; }
}  // namespace

CHoteNavigateur::CHoteNavigateur(CChamp* pclChamp, IWebBrowser2* pclNavigateur)
    : CHoteActiveX(pclChamp), m_pclWebBrowser(pclNavigateur) {
  // This reference is the host's own, which the destructor gives back; the caller keeps and
  // releases its own.
  if (m_pclWebBrowser) m_pclWebBrowser->AddRef();
}

CHoteNavigateur::~CHoteNavigateur() { OublieNavigateur(); }

void CHoteNavigateur::OublieNavigateur() {
  // The member is emptied before the release, so a second call finds null and does nothing, and
  // the next pclGetNavigateurWeb asks the component again.
  if (IWebBrowser2* pclAncien = std::exchange(m_pclWebBrowser, nullptr)) pclAncien->Release();
}

// Looks the browser up once and keeps it. The reference from QueryInterface stays with the member
// and the AddRef below is the caller's, so a first successful call takes two references and later
// ones take one.
IWebBrowser2* CHoteNavigateur::pclGetNavigateurWeb() {
  if (!m_pclWebBrowser) {
    IAccesComposant* pclAcces = pclGetAccesComposant();
    if (!pclAcces) return nullptr;
    if (IUnknown* pComposant = pclAcces->pclGetInterface())
      pComposant->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&m_pclWebBrowser));
    // Given back before the result is tested, so that a component without the interface does not
    // keep the access object held.
    pclAcces->Libere();
    if (!m_pclWebBrowser) return nullptr;
  }
  m_pclWebBrowser->AddRef();
  return m_pclWebBrowser;
}

IHTMLDocument2* CHoteNavigateur::pclGetDocument() {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  if (!pNavigateur) return nullptr;
  ox::ComPtr<IDispatch> pDispatch;
  // A browser that has loaded nothing can succeed with a null document, which counts as no
  // document.
  if (FAILED(pNavigateur->get_Document(pDispatch.put())) || !pDispatch) return nullptr;
  IHTMLDocument2* pDocument = nullptr;
  if (FAILED(pDispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&pDocument)))) return nullptr;
  return pDocument;
}

IHTMLElement* CHoteNavigateur::pclGetCorps() {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  IHTMLElement* pCorps = nullptr;
  if (!pDocument || FAILED(pDocument->get_body(&pCorps))) return nullptr;
  return pCorps;
}

bool CHoteNavigateur::bOccupe() {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  VARIANT_BOOL bOccupe = VARIANT_FALSE;
  // A missing browser or a failed query reads as not busy, which also ends the waiting loop in
  // Navigue.
  return pNavigateur && SUCCEEDED(pNavigateur->get_Busy(&bOccupe)) && bOccupe == VARIANT_TRUE;
}

void CHoteNavigateur::Navigue(const wchar_t* pszURL, bool bAttend) {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  if (!pNavigateur) return;
  // A load still under way is stopped first, so that it does not compete with the new one.
  if (bOccupe()) pNavigateur->Stop();
  CChaineBSTR url(pszURL ? pszURL : L"");
  pNavigateur->Navigate(url.bstr, nullptr, nullptr, nullptr, nullptr);
  AppliqueCouleursEtat();
  // The browser answers when the page is there; no limit is put on the wait.
  while (bAttend && bOccupe()) Sleep(1);
}

void CHoteNavigateur::SetHTML(const wchar_t* pszHTML) {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  if (!pNavigateur) return;
  if (bOccupe()) {
    pNavigateur->Stop();
    pNavigateur = ox::ComPtr<IWebBrowser2>(pclGetNavigateurWeb());
    if (!pNavigateur) return;
  }
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  // Writing needs an existing document, so a browser without one first loads the empty page and
  // waits for it.
  if (!pDocument) {
    Navigue(kPageVide, true);
    pDocument = ox::ComPtr<IHTMLDocument2>(pclGetDocument());
    if (!pDocument) return;
  }
  // Newer engines make no body for an empty text, and a page without a body takes no editing.
  const bool bMoteurRecent = bEstWindows8();
  if (!pszHTML) pszHTML = L"";
  if (bMoteurRecent && !*pszHTML) pszHTML = kCorpsVide;
  // IHTMLDocument2::write takes an array of VARIANTs; here it has a single element that holds the
  // whole text.
  SAFEARRAY* pTextes = SafeArrayCreateVector(VT_VARIANT, 0, 1);
  if (!pTextes) return;
  VARIANT* pElement = nullptr;
  if (SUCCEEDED(SafeArrayAccessData(pTextes, reinterpret_cast<void**>(&pElement)))) {
    pElement->vt = VT_BSTR;
    // The string belongs to the array from here on: SafeArrayDestroy clears the VARIANT and frees
    // the BSTR with it.
    pElement->bstrVal = SysAllocString(pszHTML);
    // The lock must end before the array is destroyed, since a locked array cannot be freed.
    SafeArrayUnaccessData(pTextes);
  }
  // Writing the page can move the keyboard focus, so the window that had it is noted and gets it
  // back at the end, provided that it still exists.
  const HWND hFocus = GetFocus();
  pDocument->write(pTextes);
  SafeArrayDestroy(pTextes);
  ox::ComPtr<IHTMLElement> pCorps;
  // Older systems close the document unconditionally; from Windows 8 on it is closed only once a
  // body is there.
  if (!bMoteurRecent || (SUCCEEDED(pDocument->get_body(pCorps.put())) && pCorps)) pDocument->close();
  // The write replaces the page, and the colours set on the former one with it.
  AppliqueCouleursEtat();
  if (hFocus && IsWindow(hFocus)) SetFocus(hFocus);
}

void CHoteNavigateur::sGetSourceHTML(CChaine& sSource) {
  sSource.Vide();
  ox::ComPtr<IHTMLElement> pCorps(pclGetCorps());
  BSTR bstr = nullptr;
  if (!pCorps || FAILED(pCorps->get_outerHTML(&bstr))) return;
  sSource.Affecte(bstr ? bstr : L"");
  // SysFreeString accepts null, so a body that gave no text needs no separate case.
  SysFreeString(bstr);
}

void CHoteNavigateur::AppliqueCouleursDocument(uint32_t nFond, uint32_t nTexte) {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  if (!pDocument) return;
  // The setter is passed as a member pointer, so both colours share one path: filter, convert,
  // send, free. A filtered colour leaves the document's own untouched.
  const auto Envoie = [&](uint32_t nCouleur, HRESULT (STDMETHODCALLTYPE IHTMLDocument2::*pfnEcrit)(VARIANT)) {
    if (!bCouleurEnvoyee(nCouleur)) return;
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(sCouleurHTML(nCouleur).c_str());
    (pDocument.get()->*pfnEcrit)(v);
    // The setter only borrows the VARIANT, so the string is freed here.
    VariantClear(&v);
  };
  Envoie(nTexte, &IHTMLDocument2::put_fgColor);
  Envoie(nFond, &IHTMLDocument2::put_bgColor);
}

void CHoteNavigateur::AppliqueCouleursEtat() {
  // A host without a control takes the normal window colours.
  const bool bGrise = m_pclChamp && m_pclChamp->EtatAffichage().nEtat == ox::kStateGreyed;
  if (bGrise)
    AppliqueCouleursDocument(ox::kCouleur3DFace, ox::kCouleur3DOmbre);
  else
    AppliqueCouleursDocument(ox::kCouleurFondFenetre, ox::kCouleurTexteBouton);
}

bool CHoteNavigateur::bZoomOptique(int32_t nZoom) {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  if (!pNavigateur) return false;
  VARIANT entree;
  entree.vt = VT_I4;
  entree.lVal = nZoom;
  // The outcome of the command is not passed on: true tells only that there was a browser to ask.
  pNavigateur->ExecWB(static_cast<OLECMDID>(kZoomOptique), OLECMDEXECOPT_DONTPROMPTUSER, &entree, nullptr);
  return true;
}

void CHoteNavigateur::CreeInterfacesSite(bool bRestreint) {
  // On a new host, false does nothing. After a call with true, false puts in an unrestricted site,
  // which replaces the restricted one.
  if (!bRestreint && !m_bSiteInstalle) return;
  IAccesComposant* pclAcces = pclGetAccesComposant();
  if (!pclAcces) return;
  IOleObject* pObjet = nullptr;
  IUnknown* pComposant = pclAcces->pclGetInterface();
  if (pComposant && SUCCEEDED(pComposant->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObjet)))) {
    auto* pclSite = new CSiteClientActiveX(bRestreint, this);
    pObjet->SetClientSite(pclSite);
    // The site starts with one reference, which is dropped here once the component has taken its
    // own; the component then decides how long the site lives.
    pclSite->Release();
    m_bSiteInstalle = true;
    pObjet->Release();
  }
  pclAcces->Libere();
}
