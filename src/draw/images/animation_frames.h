// How many frames an animated picture holds, for the code that cuts pictures into cells: the frames of an
// animation are stacked in time, not laid side by side, so they take no room of their own in the picture.
#ifndef DRAW_IMAGES_ANIMATION_FRAMES_H_
#define DRAW_IMAGES_ANIMATION_FRAMES_H_

#include <stdint.h>

class IImagePeintre;

// True when the image object is an animation that tells its frame count; the count goes to `nombre` when it
// is given. False for a still picture or no image.
bool nNombreImagesBouton(IImagePeintre* image, int32_t* nombre);

class IAnimationImage;
// How long a frame of an animated picture shows, in milliseconds: its own length, or 100 ms for a frame of 10 ms
// or less (a file that gives none, or a length no screen keeps up with).
int32_t nDureeImageAnimee(IAnimationImage* animation, int32_t image);

#endif  // DRAW_IMAGES_ANIMATION_FRAMES_H_
