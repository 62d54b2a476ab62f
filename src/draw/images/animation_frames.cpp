/*
 * Reads the frame count and frame lengths of an animated picture, and treats a missing image or
 * animation as a still picture.
 */
#include "draw/images/animation_frames.h"

#include <ox220obj/painter_image.h>

bool nNombreImagesBouton(IImagePeintre* image, int32_t* nombre) {
  IAnimationImage* animation = image ? image->pclGetAnimation() : nullptr;
  if (!animation) return false;
  const int32_t images = animation->nGetNombreImages();
  if (images <= 0) return false;
  if (nombre) *nombre = images;
  return true;
}

int32_t nDureeImageAnimee(IAnimationImage* animation, int32_t image) {
  constexpr int32_t kDureeParDefaut = 100, kDureeMinimum = 10;
  const int32_t delai = animation ? animation->nGetDelaiImage(image) : 0;
  // A length of 10 gives 100, while 11 stays 11.
  return delai > kDureeMinimum ? delai : kDureeParDefaut;
}
