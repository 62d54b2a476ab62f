// CHoteNavigateur: the component host made for the system's web browser control.
#ifndef CONTROLS_HOSTED_ACTIVEX_BROWSER_HOST_H_
#define CONTROLS_HOSTED_ACTIVEX_BROWSER_HOST_H_

#include <windows.h>
#include <exdisp.h>
#include <mshtml.h>

#include <stdint.h>

#include "controls/base/native_window.h"
#include "controls/hosted/activex/activex_host.h"

class CChaine;

namespace ox {
// The web browser control's identifier.
inline constexpr wchar_t kProgIdNavigateur[] = L"Shell.Explorer";
}  // namespace ox

// The ActiveX host of the web browser control ("Shell.Explorer"): access to the browser, its document and body,
// writing an HTML text into the page and reading its source back, the document's colours, the optical zoom and the
// client site that the browser asks about what it may run. The HTML edit's view derives from it.
// TODO(hosted): scripts, navigation history, the UI handler, the HTML drawing of table cells and the HTML
// control's own options come with the HTML control.
class CHoteNavigateur : public CHoteActiveX {
 public:
  explicit CHoteNavigateur(CChamp* pclChamp) : CHoteActiveX(pclChamp) {}
  ~CHoteNavigateur() override;

  // The library's own window class, not the plain host's static one.
  const wchar_t* pszGetClasseFenetre() const override { return ox::kWindowClassName; }
  const wchar_t* pszGetIdentifiant() override { return ox::kProgIdNavigateur; }
  // Whether the page may run its scripts; the browser control alone never lets it.
  virtual bool bScriptsAutorises() { return false; }

  // Browser access; each answer carries one reference for the caller, null when there is none.
  IWebBrowser2* pclGetNavigateurWeb();
  IHTMLDocument2* pclGetDocument();
  IHTMLElement* pclGetCorps();
  bool bOccupe();

  // Navigates to the URL; with bAttend, waits until the browser is no longer busy.
  void Navigue(const wchar_t* pszURL, bool bAttend);
  // Writes the HTML text into the page.
  void SetHTML(const wchar_t* pszHTML);
  // The body's outer HTML, empty without one.
  void sGetSourceHTML(CChaine& sSource);
  // The document's colours: each that is neither the default nor none goes to the document.
  void AppliqueCouleursDocument(uint32_t nFond, uint32_t nTexte);
  // The state colours: greyed, or the window's.
  void AppliqueCouleursEtat();
  // The browser's optical zoom, in percent; true when the browser exists.
  bool bZoomOptique(int32_t nZoom);
  // Installs the library's client site in the browser; with bRestreint the page may download images and videos but
  // run no scripts, Java or ActiveX controls. Without bRestreint the site is installed only when one was before.
  void CreeInterfacesSite(bool bRestreint);

 protected:
  // A host over a browser made elsewhere (it takes one reference): no container or component of its own.
  CHoteNavigateur(CChamp* pclChamp, IWebBrowser2* pclNavigateur);
  // The browser found again in a newly made component.
  void OublieNavigateur();

 private:
  IWebBrowser2* m_pclWebBrowser = nullptr;  // one reference held
  bool m_bSiteInstalle = false;
};

#endif  // CONTROLS_HOSTED_ACTIVEX_BROWSER_HOST_H_
