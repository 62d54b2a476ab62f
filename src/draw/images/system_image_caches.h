// Per-owner caches of the image objects made from the library's recoloured pictures: CCacheImagesSysteme for
// bitmap resources (images made by the image module), CCacheImagesBIN for "BIN" bitmap files (images made by the
// drawing module). Each resource and colour set gives one image that the owner's users share while the image
// module allows it; otherwise every request makes an image of its own.
#ifndef DRAW_IMAGES_SYSTEM_IMAGE_CACHES_H_
#define DRAW_IMAGES_SYSTEM_IMAGE_CACHES_H_

#include <stdint.h>

#include <memory>
#include <unordered_map>

#include "draw/images/system_colour_bitmaps.h"

class IImagePeintre;

// One cached image: its users and the image object, released with the entry.
class CEntreeCacheImage {
 public:
  explicit CEntreeCacheImage(IImagePeintre* pclImage) : pclImage(pclImage) {}
  CEntreeCacheImage(const CEntreeCacheImage&) = delete;
  CEntreeCacheImage& operator=(const CEntreeCacheImage&) = delete;
  virtual ~CEntreeCacheImage();

  int32_t nUtilisations = 1;
  IImagePeintre* pclImage;
};

// The cache of one owner. `pclImage` answers the entry (its image is the caller's to draw, not to release) and
// whether it was made for this call; every answered entry is given back through `Libere`.
class CCacheImagesSysteme {
 public:
  CCacheImagesSysteme() = default;
  CCacheImagesSysteme(const CCacheImagesSysteme&) = delete;
  CCacheImagesSysteme& operator=(const CCacheImagesSysteme&) = delete;
  virtual ~CCacheImagesSysteme();

  CEntreeCacheImage* pclImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs, bool* pbCree);
  void Libere(uint32_t nIdentifiant, const uint32_t* pnCouleurs, CEntreeCacheImage* pclEntree);
  int32_t nEntrees() const { return int32_t(m_entrees.size()); }

 protected:
  // A new image of the resource, or null.
  virtual IImagePeintre* pclCreeImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs);

 private:
  std::unordered_map<ox::SystemBitmapKey, CEntreeCacheImage*, ox::SystemBitmapKeyHash> m_entrees;
};

// The same for "BIN" bitmap files.
class CCacheImagesBIN : public CCacheImagesSysteme {
 protected:
  IImagePeintre* pclCreeImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs) override;
};

#endif  // DRAW_IMAGES_SYSTEM_IMAGE_CACHES_H_
