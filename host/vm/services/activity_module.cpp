// The activity module "MainQRV": off unless a test switches it on, since every window the library creates then
// gets an object of the module and shows its caption button. The object hears nothing else; its button draws a
// plain glyph and counts its clicks.
#include <windows.h>

#include <atomic>

#include <ox220obj/activity_module.h>
#include <ox220obj/module_manager.h>

#include "drawing/gdi_holders.h"
#include "runtime/host_runtime.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

// The glyph's colour: one that nothing else of a window shows.
constexpr COLORREF kCouleurGlyphe = RGB(255, 0, 255);

std::atomic<bool> gActif{false};
std::atomic<int32_t> gClics{0};
std::atomic<int32_t> gGlyphes{0};
std::atomic<int32_t> gVivants{0};

class FenetreActivite final : public IFenetreActivite {
 public:
  FenetreActivite() { ++gVivants; }
  void OXSTDCALL Notifie(void*, const ox::ActivityRecord*) override {}
  void OXSTDCALL TailleClient(void*, int32_t, const RECT*) override {}
  void OXSTDCALL TailleDessin(void*, int32_t, const RECT*) override {}
  void OXSTDCALL AjusteRect(void*, RECT*) override {}
  int32_t OXSTDCALL nValeur(int32_t, int32_t) override { return 0; }
  void OXSTDCALL Libere() override { delete this; }
  void OXSTDCALL DessineBouton(HDC hdc, const RECT* pRect, int32_t) override {
    if (!hdc || !pRect) return;
    RECT glyphe = *pRect;
    InflateRect(&glyphe, -(pRect->right - pRect->left) / 4, -(pRect->bottom - pRect->top) / 4);
    FillRect(hdc, &glyphe, OwnedBrush(CreateSolidBrush(kCouleurGlyphe)).get());
    ++gGlyphes;
  }
  void OXSTDCALL ActionBouton(HWND) override { ++gClics; }
  // The stand-in module keeps no list of remembered values.
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return nullptr; }

 private:
  ~FenetreActivite() { --gVivants; }
};

class ModuleActivite final : public IModuleActivite {
 public:
  IFenetreActivite* OXSTDCALL pclGetFenetre(void*) override { return new FenetreActivite; }
  void OXSTDCALL Libere() override { delete this; }
};

void* MakeActivityModule(int32_t first, int32_t second, CXError*) {
  if (!gActif || first != ox::kModuleQrv.nNombre1 || second != ox::kModuleQrv.nNombre2) return nullptr;
  return static_cast<IModuleActivite*>(new ModuleActivite);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleQrv.pszCle, &MakeActivityModule), true);

}  // namespace

void SetActivityModule(bool on) {
  gActif = on;
  gClics = 0;
  gGlyphes = 0;
}
int32_t ActivityButtonClicks() { return gClics; }
int32_t ActivityButtonGlyphs() { return gGlyphes; }
COLORREF ActivityGlyphColour() { return kCouleurGlyphe; }
int32_t LiveActivityObjects() { return gVivants; }

}  // namespace ox::host
