// The picture loaders of the application context that belong to no control: a picture file, or a bitmap of
// this library's own resources, into a new image object of the host's drawing module.
#include <windows.h>

#include <wchar.h>

#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "draw/context/drawing_module_request.h"

namespace {

// The image flag of an icon file: without flags of its own, a ".ico" file is loaded as an icon.
constexpr uint32_t kDrapeauImageIcone = 1;
constexpr wchar_t kExtensionIcone[] = L".ico";

bool bExtensionIco(const wchar_t* pszFichier) {
  const wchar_t* point = wcsrchr(pszFichier, L'.');
  return point && !wcschr(point, L'\\') && !wcschr(point, L'/') && _wcsicmp(point, kExtensionIcone) == 0;
}

void LibereImage(IImagePeintre** ppImage) {
  if (!ppImage) return;
  if (*ppImage) (*ppImage)->nLibere();
  *ppImage = nullptr;
}

// The size of a loaded picture; an animated one answers the size of its current frame.
SIZE TailleImage(IImagePeintre& image) {
  IImagePeintre* trame = nullptr;
  if (ISourceImages* source = image.pclGetSourceImages()) trame = source->pclGetImageCourante();
  IImagePeintre& mesuree = trame ? *trame : image;
  return SIZE{mesuree.nGetLargeur(), mesuree.nGetHauteur()};
}

}  // namespace

int32_t CContexteApplication::nChargeImageFichier(void* pclSource, const wchar_t* pszFichier, OXMOT /*nInutilise*/,
                                                  IImagePeintre** ppImage, SIZE* pTaille, OXMOT /*nValeurSource*/,
                                                  uint32_t nDrapeaux) {
  LibereImage(ppImage);
  if (!ppImage || !pszFichier || !pszFichier[0]) return 0;
  if (pclSource) {
    // TODO(base): load through the control's picture source: from version 3 on it first receives the
    // value for the source, then loads the name in mode 0, or (internal calls) 2 with flag 0x10000, else 1.
    // Until sources exist nothing is loaded.
    return 0;
  }
  if (nDrapeaux == 0 && bExtensionIco(pszFichier)) nDrapeaux = kDrapeauImageIcone;
  IImagePeintre* image = pclCreeImagePeintre(nDrapeaux);
  if (!image) return 0;
  if (!image->bChargeFichier(pszFichier, nullptr)) {
    image->nLibere();
    return 0;
  }
  if (pTaille) *pTaille = TailleImage(*image);
  *ppImage = image;
  return 1;
}

int32_t CContexteApplication::nChargeImageBin(OXMOT nRessource, OXMOT nValeur, IImagePeintre** ppImage) {
  LibereImage(ppImage);
  if (!ppImage) return 0;
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return 0;
  // Failures are described in the image's own error table: the caller only learns that nothing was loaded.
  if (!image->bChargeRessource(nullptr, ghModuleBibliotheque, nRessource, ox::kImageResourceBitmap, nValeur)) {
    image->nLibere();
    return 0;
  }
  *ppImage = image;
  return 1;
}
