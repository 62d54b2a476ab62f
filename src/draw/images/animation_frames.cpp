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
