// The image module "MainIMG": pictures made from bitmaps for the library's caches of system-coloured bitmaps.
// Each request gives a module object, released by its holder.
#include <windows.h>

#include <atomic>

#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>

#include "image_module.h"
#include "picture.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

std::atomic<long> liveImageModules{0};

// The module object of one request; the application context keeps it and releases it.
class ImageModule final : public IModuleImage {
 public:
  ImageModule() { ++liveImageModules; }
  ImageModule(const ImageModule&) = delete;
  ImageModule& operator=(const ImageModule&) = delete;

  void OXSTDCALL Libere() override { delete this; }
  // A picture of this module never changes once made, so owners may share it.
  int32_t OXSTDCALL nRefusePartage() override { return 0; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP bitmap) override {
    auto* picture = new Picture;
    if (!picture->LoadBitmap(bitmap)) {
      picture->nLibere();
      return nullptr;
    }
    return picture;
  }

 private:
  ~ImageModule() { --liveImageModules; }
};

// The first number is the caller's own; the second is the interface's.
void* MakeImageModule(int32_t, int32_t second, CXError*) {
  if (second != ox::kModuleImage.nNombre2) return nullptr;
  return static_cast<IModuleImage*>(new ImageModule);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleImage.pszCle, &MakeImageModule), true);

}  // namespace

long LiveImageModules() { return liveImageModules; }

}  // namespace ox::host
