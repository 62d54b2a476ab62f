// The OLE services module "MainOLE": containers bound to a control's window, in which the library asks for its
// components. Wine here has no web engine, so the only component this host embeds is the web browser control
// ("Shell.Explorer"), answered by the stand-in browser; any other identifier makes no component, as a machine
// without that component would.
#include <ox220obj/module_manager.h>
#include <ox220obj/ole_module.h>

#include <wchar.h>

#include "browser/browser_double.h"
#include "services/module_registry.h"

namespace oxhost::browser {
namespace {

constexpr wchar_t kBrowserProgId[] = L"Shell.Explorer";

class BrowserAccess final : public IAccesComposant {
 public:
  explicit BrowserAccess(IWebBrowser2* browser) : browser_(browser) { browser_->AddRef(); }
  IUnknown* OXSTDCALL pclGetInterface() override { return browser_; }
  void OXSTDCALL Libere() override { delete this; }

 private:
  ~BrowserAccess() { browser_->Release(); }
  IWebBrowser2* browser_;
};

class BrowserComponent final : public IComposantOLE {
 public:
  explicit BrowserComponent(IWebBrowser2* browser) : browser_(browser) {}
  void OXSTDCALL Libere() override { delete this; }
  IAccesComposant* OXSTDCALL pclGetAcces() override { return new BrowserAccess(browser_); }
  void OXSTDCALL Dessine(HDC dc, const RECT* rect) override {
    HWND window = WindowOf(browser_);
    if (!window || !rect) return;
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, rect->left, rect->top, nullptr);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
  }
  void OXSTDCALL SetPosition(int32_t x, int32_t y, int32_t width, int32_t height, OXBOOL redraw) override {
    if (HWND window = WindowOf(browser_)) MoveWindow(window, x, y, width, height, redraw);
  }

 private:
  ~BrowserComponent() { browser_->Release(); }
  IWebBrowser2* browser_;
};

class Container final : public IConteneurOLE {
 public:
  explicit Container(HWND window) : window_(window) {}
  void OXSTDCALL Libere() override { delete this; }
  IComposantOLE* OXSTDCALL pclCreeComposant(HWND* componentWindow, const wchar_t* identifier, int32_t, DWORD, int32_t,
                                            const RECT* rect, HGLOBAL) override {
    if (!identifier || _wcsicmp(identifier, kBrowserProgId) != 0 || !rect) return nullptr;
    IWebBrowser2* browser = CreateBrowserDouble(window_, *rect);
    if (componentWindow) *componentWindow = WindowOf(browser);
    return new BrowserComponent(browser);
  }
  void OXSTDCALL SignalePassif() override {}

 private:
  HWND window_;
};

class OleModule final : public IModuleOLE {
 public:
  void OXSTDCALL Libere() override { delete this; }
  IConteneurOLE* OXSTDCALL pclCreeConteneur(HWND window, const wchar_t*, const wchar_t*, int32_t) override {
    return window ? new Container(window) : nullptr;
  }
};

void* MakeOleModule(int32_t first, int32_t second, CXError*) {
  if (first != ox::kModuleOle.nNombre1 || second != ox::kModuleOle.nNombre2) return nullptr;
  return static_cast<IModuleOLE*>(new OleModule);
}

[[maybe_unused]] const bool registered = (ox::host::RegisterModule(ox::kModuleOle.pszCle, &MakeOleModule), true);

}  // namespace
}  // namespace oxhost::browser
