// The drawing module "VuvuZed": each request of the module service gives a module object, released after use,
// that makes painters for device contexts and blank image objects.
#include <windows.h>

#include <atomic>

#include <ox220obj/drawing_module.h>
#include <ox220obj/module_manager.h>

#include "border_elements.h"
#include "drawing.h"
#include "image_module.h"
#include "model_module.h"
#include "painter.h"
#include "painter_text.h"
#include "picture.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

std::atomic<long> liveModules{0};

// The module object of one request: makes painters and pictures; released by the one who asked.
class DrawingModule final : public IFabriquePeintre {
 public:
  DrawingModule() { ++liveModules; }
  DrawingModule(const DrawingModule&) = delete;
  DrawingModule& operator=(const DrawingModule&) = delete;

  void OXSTDCALL Libere() override { delete this; }
  // A picture's own device context gets a painter of the picture, which keeps its alpha.
  IPeintre* OXSTDCALL pclCreePeintre(HDC dc, uint32_t flags) override {
    return dc != nullptr ? new Painter(dc, nullptr, flags, Picture::FromDc(dc)) : nullptr;
  }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC dc, HDC second, uint32_t flags) override {
    return dc != nullptr ? new Painter(dc, second, flags, nullptr) : nullptr;
  }
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t) override { return new Picture; }
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t* key, int32_t) override { return BorderElementClass(key); }

 private:
  ~DrawingModule() { --liveModules; }
};

void* MakeDrawingModule(int32_t first, int32_t second, CXError*) {
  if (first != ox::kModuleDrawing.nNombre1 || second != ox::kModuleDrawing.nNombre2) return nullptr;
  GdiplusReady();
  return static_cast<IFabriquePeintre*>(new DrawingModule);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleDrawing.pszCle, &MakeDrawingModule), true);

long LiveModuleObjects() { return liveModules; }

}  // namespace

long LiveDrawingObjects() {
  return Painter::Live() + Picture::Live() + Font::Live() + TextLayout::Live() + LiveModuleObjects() +
         LiveModelObjects() + LiveImageModules() + LiveBorderElements();
}

void RegisterDrawingLeakCounters(void (*registrar)(const char* name, long (*count)())) {
  registrar("host painters", &Painter::Live);
  registrar("host pictures", &Picture::Live);
  registrar("host fonts", &Font::Live);
  registrar("host text layouts", &TextLayout::Live);
  registrar("host drawing modules", &LiveModuleObjects);
  registrar("host models", &LiveModelObjects);
  registrar("host image modules", &LiveImageModules);
  registrar("host border elements", &LiveBorderElements);
  registrar("host bar-code engines", &LiveBarcodeEngines);
}

}  // namespace ox::host
